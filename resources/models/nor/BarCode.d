! The bar codes that the firmware draws by itself.

[.default]
Code39=true
Code39.FullASCII=true
Code39.Ratio=Variable,2:1,7:3,5:2,3:1
Code39.StartStop.Variable=true
Code39.HR=On,Off
Code39.HR.Placement=Above,Below
Code39.HR.Alignment=Left,Center,Right
Code39.HR.CheckDigit=Show,Hide
Code39.HR.StartStop=Show,Hide
Code39.HR.Font.Name=OCR-B
Code39.HR.Font.Size=8
Code39.HR.Translation=On,Off
Code39.HR.Font.Select=true

Code128=true
Code128.Encoding=Auto,Manual,Fixed
Code128.HR=On,Off
Code128.HR.Placement=Above,Below
Code128.HR.Alignment=Left,Center,Right
Code128.HR.Font.Name=OCR-B
Code128.HR.Font.Size=8
Code128.HR.Offset=Vertical
Code128.HR.Font.Select=true

I-2/5=true
I-2/5.Ratio=2:1,5:2,3:1
I-2/5.HR=On,Off
I-2/5.HR.Placement=Above,Below
I-2/5.HR.Alignment=Left,Center,Right
I-2/5.HR.CheckDigit=Show,Hide
I-2/5.HR.Font.Name=OCR-B
I-2/5.HR.Font.Size=8

UPC-A=true
UPC-A.CheckDigit.Required=true
UPC-A.GuardBar.Variable=true
UPC-A.SplitDigit=None,Small,Full
UPC-A.HR=On,Off
UPC-A.HR.Placement=Below
UPC-A.HR.CheckDigit=Show,Hide
UPC-A.HR.Font.Name=OCR-B
UPC-A.HR.Font.Size=8

EAN-13=true
EAN-13.CheckDigit.Required=true
EAN-13.GuardBar.Variable=true
EAN-13.HR=On,Off
EAN-13.HR.Placement=Below
EAN-13.HR.CheckDigit=Show,Hide
EAN-13.HR.Font.Name=OCR-B
EAN-13.HR.Font.Size=8

DataMatrix=true
DataMatrix.ECC=000,050,080,100,140,200
DataMatrix.Size=Auto,Manual
DataMatrix.Rectangle=Manual
DataMatrix.FormatID=Auto
DataMatrix.FunctionCodes=1,3,7
DataMatrix.WhiteOnBlack=true
DataMatrix.StructuredAppend=true

QRCode=true
QRCode.Model=1,2
QRCode.Mode=Auto,Manual
QRCode.Mask=Auto,Manual
QRCode.StructuredAppend=true

[KEVO2]
! Linear
Code93=true
Code93.FullASCII=true
Code93.Ratio=2:1,5:2,3:1
Code93.HR=On,Off
Code93.HR.Placement=Above,Below
Code93.HR.Alignment=Left,Center,Right
Code93.HR.CheckDigit=Show,Hide
Code93.HR.Font.Name=OCR-B
Code93.HR.Font.Size=8

Codabar=true
Codabar.Ratio=2:1,5:2,3:1
Codabar.StartStop.Uppercase=true
Codabar.HR=On,Off
Codabar.HR.Placement=Above,Below
Codabar.HR.Alignment=Left,Center,Right
Codabar.HR.StartStop=Show,Hide
Codabar.HR.Font.Name=OCR-B
Codabar.HR.Font.Size=8

MSI=true
MSI.Ratio=2:1,5:2,3:1
MSI.CheckDigit.Required=true
MSI.HR=On,Off
MSI.HR.Placement=Above,Below
MSI.HR.Alignment=Left,Center,Right
MSI.HR.CheckDigit=Show,Hide
MSI.HR.Font.Name=OCR-B
MSI.HR.Font.Size=8

Code11=true
Code11.Ratio=2:1,5:2,3:1
Code11.HR=On,Off
Code11.HR.Placement=Above,Below
Code11.HR.Alignment=Left,Center,Right
Code11.HR.CheckDigit=Show,Hide
Code11.HR.Font.Name=OCR-B
Code11.HR.Font.Size=8

Telepen=true
Telepen.CheckDigit.Required=true
Telepen.Mode=ASCII,Numeric
Telepen.HR=On,Off
Telepen.HR.Placement=Above,Below
Telepen.HR.Alignment=Left,Center,Right
Telepen.HR.Font.Name=OCR-B
Telepen.HR.Font.Size=8

! Retail
UPC-E=true
UPC-E.CheckDigit.Required=true
UPC-E.GuardBar.Variable=true
UPC-E.SplitDigit=Small,Full
UPC-E.NumberSystem=0,1
UPC-E.HR=On,Off
UPC-E.HR.Placement=Below
UPC-E.HR.CheckDigit=Show,Hide
UPC-E.HR.Font.Name=OCR-B
UPC-E.HR.Font.Size=8

EAN-8=true
EAN-8.CheckDigit.Required=true
EAN-8.GuardBar.Variable=true
EAN-8.HR=On,Off
EAN-8.HR.Placement=Below
EAN-8.HR.CheckDigit=Show,Hide
EAN-8.HR.Font.Name=OCR-B
EAN-8.HR.Font.Size=8

Supplemental2=true
Supplemental2.Attached=1,2,3,4,5
Supplemental2.HR=On,Off
Supplemental2.HR.Placement=Above

Supplemental5=true
Supplemental5.Attached=1,2,3,4,5
Supplemental5.HR=On,Off
Supplemental5.HR.Placement=Above

RSS=true
RSS.Type=RSS14,Truncated,Stacked,Omnidirectional,Limited,Expanded,ExpandedStacked
RSS.SegmentsPerRow=Auto,Manual
RSS.HR=On,Off
RSS.HR.Placement=Below

Composite=true
Composite.Type=RSS14,Truncated,Stacked,Omnidirectional,Limited,Expanded,ExpandedStacked
Composite.Type+=EAN8,EAN13,UPCA,UPCE,128_CC_AB,128_CC_C
Composite.SegmentsPerRow=Auto,Manual
Composite.RestrictedMethods=Serialization,RTC

! Postal
Postnet=true
Postnet.HR=On,Off
Postnet.HR.Placement=Below

Planet=true
Planet.Digits=12,14
Planet.HR=On,Off
Planet.HR.Placement=Below

USPS4State=true
USPS4State.HR=On,Off
USPS4State.HR.Placement=Below

FIM=true

RoyalMail=true
RoyalMail.HR=On,Off
RoyalMail.HR.Placement=Below

KIX=true
KIX.HR=On,Off
KIX.HR.Placement=Below

AustralianPost=true
AustralianPost.HR=On,Off
AustralianPost.HR.Placement=Below

JapanPost=true
JapanPost.HighPriority=true

! Stacked
PDF417=true
PDF417.Truncated=true
PDF417.CorrectionLevel=Auto,Manual
PDF417.Columns=Auto,Manual

MicroPDF417=true
MicroPDF417.Size=Auto,Manual

Codablock=true
Codablock.Type=A,E,F

Code16K=true

Code49=true
Code49.HR=On,Off
Code49.HR.Placement=Below

! Matrix
MaxiCode=true
MaxiCode.Mode=2,3,4,5,6
MaxiCode.ZipperBlock=true
MaxiCode.ContrastBlock=true
MaxiCode.StructuredAppend=true
MaxiCode.RestrictedMethods=Serialization,RTC

MicroQRCode=true
MicroQRCode.Mode=Auto,Manual
MicroQRCode.Mask=Auto,Manual

Aztec=true
Aztec.FinderPattern=Auto,Compact,Full
Aztec.ErrorCorrection=Auto,Manual
Aztec.Layers=Auto,Manual
Aztec.WhiteOnBlack=true
Aztec.StructuredAppend=true

AztecMesa=true

CodeOne=true

CPCode=true

Vericode=true

[KEVO3 Color]
Code39.Color=true
Code128.Color=true
I-2/5.Color=true
UPC-A.Color=true
EAN-13.Color=true
DataMatrix.Color=true
QRCode.Color=true
