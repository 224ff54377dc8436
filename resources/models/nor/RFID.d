! The tags that an RFID encoder writes.

[KEVO2]
! UHF
EPC=true
EPC.Types=Class1,Class0+
EPC.WriteProtect=true
EPCGen2=true
EPCGen2.Types=Class1
EPCGen2.Segments=EPC,TID,User,Reserved
EPCGen2.Segments.Default=EPC
EPCGen2.StartBlock=true
EPCGen2.StartBlock.Default=2
EPCGen2.Block.Maximum=31
EPCGen2.WriteProtect=true
UCODE_EPC119=true
UCODE_EPC119.Segments=Header,Data
UCODE_EPC119.Segments.Default=Header

! HF
ISO15693=true
ISO15693.Types=Generic,Tag-It,I-Code
ISO15693.StartBlock=true
ISO15693.Block.Maximum=63
ISO15693.WriteProtect=true
ISO15693.RestrictedMethods=RTC
ISO14443A=true
ISO14443A.Types=MifareUltraLight
ISO14443A.StartBlock=true
ISO14443A.StartBlock.Default=4
ISO14443A.Block.Minimum=4
ISO14443A.Block.Maximum=15
ICode1=true
TagIt=true
