/*
 * Checks the binary RFID capability block that model keys are turned into, and the lookups that
 * read it. The block is a 16-byte header, with the default tag type in its last four bytes,
 * followed by ten entries of 24 bytes. The tests build a block for each row of keys and compare
 * raw words, so a change of layout fails here even if reader and writer agree.
 */
#include "model_data_test.h"

#include <algorithm>

using RfidRecord = ModelDataTest;

TEST_F(RfidRecord, EntriesTakeTheirKeysOrTheirTypesDefaults)
{
    // Trailing members left out of a row are zero. Spelling counts for the class types: "class1"
    // adds no bit to the EPC entry, and "class2" is missing from 0xA0000. StartBlock=true without
    // a default gives 0 in place of ICode1's usual 5.
    const struct {
        std::string Keys;
        size_t Index;
        uint32_t TagTypes;
        uint16_t Segments, BlockMaximum, StartBlock;
        uint32_t Flags;
        uint16_t DefaultSegment, BlockMinimum;
    } cases[] = {
        {"TagIt=true", 0, 0x4, 0x4, 7},
        {"ICode1=true", 2, 0x10, 0x1, 15, 5},
        {"Picotag=true", 3, 0x20, 0x1, 0, 3},
        {"TagSys=true", 4, 0x200, 0x4},
        {"UCODE_EPC119=true", 7, 0x10000, 0x2, 31},
        {"ISO15693=true\nISO15693.Types=generic,My-d", 1, 0x48, 0x4},
        {"ISO15693=true\nISO15693.Types=My-d,Tag-It", 1, 0xC0, 0x1},
        {"ISO15693=true\nISO15693.Types=I-Code", 1, 0x100, 0x4},
        {"ISO18000=true", 5, 0, 0, 223},
        {"ISO18000=true\nISO18000.Types=6a", 5, 0x400000, 0x4, 223},
        {"EPC=true\nEPC.Types=class1", 6, 0, 0x4, 23},
        {"EPC=true\nEPC.Types=Class0+", 6, 0x800, 0x4, 23},
        {"EPCGen2=true\nEPCGen2.Types=Class1,class2,Class3", 8, 0xA0000, 0x100, 23},
        {"ISO14443A=true\nISO14443A.Types=MifareUltraLight", 9, 0x200000, 0x4},
        {"ICode1=true\nICode1.StartBlock=true\nICode1.Block.Maximum=20", 2, 0x10, 0x1, 20, 0, 0x2},
        {"TagIt=true\nTagIt.Segments=tid,Control\nTagIt.Segments.Default=All,Data", 0, 0x4, 0xA00, 7},
        {"TagSys=true\nTagSys.Segments=User,Reserved,Header\nTagSys.Segments.Default=user\nTagSys.StartBlock=true\n"
         "TagSys.StartBlock.Default=6\nTagSys.Block.Minimum=2\nTagSys.WriteProtect=true\n"
         "TagSys.RestrictedMethods=rtc,Serialization",
         4, 0x200, 0x1402, 0, 6, 0x88000003, 0x400, 2},
    };
    InstallCases("RFID", cases);

    for (const auto& each : cases) {
        // Ten entries of six 32-bit words; those the keys do not mention must stay zero.
        // "TagIt=true" gives 1, 0, 0x4, 0x4, 0x70000, 0 in entry 0, its maximum of 7 being in the
        // upper half.
        std::vector<uint32_t> expected(60);
        std::ranges::copy(std::initializer_list<uint32_t>{1u + each.StartBlock * 0x10000u, each.Flags, each.TagTypes,
                                                          each.Segments + each.DefaultSegment * 0x10000u,
                                                          each.BlockMinimum + each.BlockMaximum * 0x10000u},
                          expected.begin() + each.Index * 6);
        const RFIDCapabilities block = OpenCase(each.Keys)->LoadRfidCapabilities();
        // The total length, the entry size, the offset of the first entry and their count: 16 + 10
        // * 24 = 256.
        EXPECT_EQ(WordsAt(block, 0, 6), (Words{256, 24, 16, 10, 0, 0}));
        EXPECT_EQ(WordsAt<uint32_t>(block, 16, 60), expected) << each.Keys;
    }
}

TEST_F(RfidRecord, DefaultTagTypeIsTheFirstInOrderOfPrecedence)
{
    // Precedence follows neither the bit values nor the entry order: of 0x4, 0x10 and 0x20,
    // ICode1's 0x10 wins. EPC.Types without EPC=true counts for nothing.
    const struct {
        std::string Keys;
        uint32_t Default, Mask;
    } cases[] = {
        {"EPC.Types=Class1", 0, 0},
        {"TagIt=true\nEPC=true\nEPC.Types=Class0,Class1", 0x2000, 0x3004},
        {"EPC=true\nEPC.Types=Class1\nISO18000=true\nISO18000.Types=6B", 0x400, 0x1400},
        {"ISO18000=true\nUCODE_EPC119=true\nEPCGen2=true\nEPCGen2.Types=Class2", 0x40000, 0x50000},
        {"TagIt=true\nPicotag=true\nICode1=true", 0x10, 0x34},
        {"ISO14443A=true\nISO14443A.Types=Generic\nTagSys=true", 0x200, 0x100200},
    };
    InstallCases("RFID", cases);

    for (const auto& [keys, defaultTagType, mask] : cases) {
        const RFIDCapabilities block = OpenCase(keys)->LoadRfidCapabilities();
        EXPECT_EQ(WordsAt<uint32_t>(block, 12, 1)[0], defaultTagType) << keys;
        EXPECT_EQ(GetRfidTagTypeMask(block), mask) << keys;
    }
}

TEST(RfidEntries, TagTypeSelectsItsEntryAndOtherValuesTheEpcEntry)
{
    // The position is the bit number, so bit 2 (0x4) selects entry 0. Bits 0, 1 and 23 stand for
    // no type with an entry of its own and fall to entry 6.
    const int entryOfBit[] = {6, 6, 0, 1, 2, 3, 1, 1, 1, 4, 5, 6, 6, 6, 6, 6, 7, 8, 8, 8, 9, 9, 5, 6};
    for (int bit = 0; bit < std::ssize(entryOfBit); ++bit)
        EXPECT_EQ(static_cast<int>(GetRfidEntry(1u << bit)), entryOfBit[bit]) << bit;
    // Two bits together are not one tag type, even though each alone has an entry.
    EXPECT_EQ(GetRfidEntry(0x4 | 0x8), RfidEntry::Epc);
}
