// The block of a bar-code font, and how it is tested against and fitted to a model.
#include "fonts/datafonts/barcode_font.h"

#include "data_font_records.h"
#include "font_fixture.h"

#include <set>

namespace {

// Checks the binary block of a bar-code font as pairs of byte offset and 16-bit word, and then how
// a font is accepted by and fitted to a model. The first tests need no model and cover the
// defaults, the header, the change of symbology and the reading of records with wrong sizes. The
// fitting tests set the capabilities of a symbology in the fixture, build a font with FontOf and
// look at the answer of IsSupportedByModel or at the block after ApplyModel. With lays changed
// words over a base set, here often the words of a new font.
const BlockWords kNewFontWords = {{0, kBarCodeBlockSize}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};

// A new font of the symbology, with some words of its block changed.
DataFont_BarCode FontOf(int symbology, const BlockWords& changes = {})
{
    DataFont_BarCode font;
    font.SetSymbology(static_cast<BarCodeSymbology>(symbology));
    EXPECT_TRUE(font.ReadRecord(TextBytes(RecordOf(static_cast<int>(font.GetKind()), With(changes, WordsOf(font))))));
    return font;
}

TEST(BarCodeFont, StartsAsCode39WithItsTextBelow)
{
    DataFont_BarCode font;
    font.SetNameQuoted(" \"Code 39\" ");
    EXPECT_EQ(AsText(font.GetRecord()), RecordOf(kLinearBarCodeKind, kNewFontWords, "Code 39"));
    EXPECT_EQ(font.GetModuleWidthMils(), 17);
}

TEST(BarCodeFont, WritesItsHeaderByteForByte)
{
    DataFont_BarCode font;
    font.Attributes = {700, -10, 1, 2, 3, 204, 5, 6, 7, 8};
    font.Resolution = 203;
    font.SetNameQuoted(std::string(40, 'x'));
    // Follows from the character set 204, the Windows one for Cyrillic, as no code page has been
    // set yet.
    EXPECT_EQ(font.GetCodePage(), 1251u);
    EXPECT_FALSE(font.IsUnicodeCodePage());
    font.SetCodePage(65001);
    font.SetOptionFlag(true);

    // The name of 40 letters is cut to the 32 bytes of its field. The last attribute is written
    // "\x08" because an octal escape cannot contain an 8.
    const std::string header = Words({700, -10}) + "\1\2\3\xCC\5\6\7\x08" + std::string(32, 'x') +
                               Longs({kLinearBarCodeKind, 203, 0x80000002}) + Padded(Words({65001}), 16);
    EXPECT_EQ(AsText(font.GetRecord()).substr(0, kHeaderSize), header);

    DataFont_BarCode read;
    ASSERT_TRUE(read.ReadRecord(font.GetRecord()));
    // Set by hand, so the comparison holds whether or not reading a record brings the name along.
    read.SetNameQuoted(font.GetName());
    EXPECT_EQ(read.GetRecord(), font.GetRecord());
    EXPECT_TRUE(read.IsUnicodeCodePage());
}

TEST(BarCodeFont, GivesEachTwoDimensionalSymbologyItsDefaults)
{
    const std::map<int, BlockWords> defaults = {
        {14, {}},
        {15, {{44, 12}, {46, 65535}, {54, 3}}},
        {16, {{44, 20}, {46, 200}}},
        {17, {{44, 12}, {46, 2}}},
        {18, {{44, 16}, {46, 2}, {48, 9}, {50, 76}}},
        {25, {{44, 4}, {46, 10}}},
        {26, {{44, 6}, {46, 10}}},
        {28, {{44, 12}, {46, 65535}, {54, 3}}},
        {29, {{44, 10}}},
        {30, {}},
        {31, {{44, 8}, {48, 3}}},
        {32, {{44, 26}, {48, 3}}},
        {34, {}},
        {35, {}},
        {37, {{44, 16}, {48, 9}, {50, 76}}},
    };
    // One font passes through all the codes, so a word left over from the symbology before would
    // show up in the next comparison.
    DataFont_BarCode font;
    font.SetOption(3);
    font.SetHumanReadableMode(HumanReadableText::Above);
    for (int code = 0; code <= 38; ++code) {
        font.SetSymbology(static_cast<BarCodeSymbology>(code));
        ASSERT_EQ(static_cast<int>(font.GetKind()),
                  defaults.contains(code) ? kTwoDimensionalBarCodeKind : kLinearBarCodeKind)
            << code;
        if (defaults.contains(code)) {
            const BlockWords kept = {{0, kTwoDimensionalBlockSize}, {6, code}, {24, 3}, {26, 5}, {32, 1}, {34, 1}};
            EXPECT_EQ(WordsOf(font), With(kept, defaults.at(code))) << code;
        }
    }
    // The last code, 38, is linear. Its option and text place are those set before the loop,
    // although the two-dimensional symbologies in between had values of their own there.
    EXPECT_EQ(WordsOf(font), With({{32, 38}, {46, 3}, {54, 1}}, kNewFontWords));
}

TEST(BarCodeFont, KeepsItsParametersAmongLinearSymbologies)
{
    DataFont_BarCode font = FontOf(0, {{2, 77}});
    // The ratio is split into whole and hundredths: 250 is stored as 2 and 50.
    font.SetRatio(250);
    font.SetSymbology(BarCodeSymbology::Codabar);
    EXPECT_EQ(WordsOf(font), With({{2, 77}, {32, 4}, {42, 2}, {44, 50}, {56, 97}, {58, 97}}, kNewFontWords));
    font.SetSymbology(BarCodeSymbology::Code128);
    // The words at 56 and 58 came with Codabar and are gone again, while the ratio and the word at
    // 2 stay.
    EXPECT_EQ(WordsOf(font), With({{2, 77}, {32, 3}, {42, 2}, {44, 50}}, kNewFontWords));
    EXPECT_EQ(font.GetRatio(), 250);
}

TEST(BarCodeFont, ReadsNoMoreOfABlockThanBothSidesHold)
{
    const auto read = [](const std::string& record) {
        DataFont_BarCode font;
        // An empty result can only mean that reading failed, since a block that was read has its
        // size at offset 0.
        return font.ReadRecord(TextBytes(record)) ? WordsOf(font) : BlockWords();
    };
    const std::string oversized = RecordOf(kLinearBarCodeKind, {{0, 5000}, {28, 9}, {94, 7}});
    EXPECT_EQ(read(oversized + "beyond"), (BlockWords{{0, kBarCodeBlockSize}, {28, 9}, {94, 7}}));
    // The record ends after 30 bytes of its block. The word at 28 is just inside and is read; the
    // one at 94 is not there, and the rest keeps the values of a new font.
    EXPECT_EQ(read(oversized.substr(0, kHeaderSize + 30)), With({{28, 9}}, kNewFontWords));
    EXPECT_EQ(read(RecordOf(kLinearBarCodeKind, {{0, 30}, {28, 9}, {94, 7}})), With({{28, 9}}, kNewFontWords));
    // The two-dimensional block is shorter, so the word at 94 is dropped and the size is corrected
    // to that of the block.
    EXPECT_EQ(read(RecordOf(kTwoDimensionalBarCodeKind, {{0, kBarCodeBlockSize}, {6, 16}, {94, 7}})),
              (BlockWords{{0, kTwoDimensionalBlockSize}, {6, 16}}));
    EXPECT_EQ(read(oversized.substr(0, kHeaderSize - 1)), BlockWords());
}

TEST(BarCodeFont, AllowsOnlyTheRatiosOfTheOptionWord)
{
    const std::pair<int, int> ratioOfBit[] = {{2, 1},  {11, 5}, {9, 4},  {7, 3},  {12, 5}, {5, 2},
                                              {13, 5}, {8, 3},  {11, 4}, {14, 5}, {3, 1}};
    for (int bit = 0; bit < 11; ++bit) {
        for (int other = 0; other < 11; ++other) {
            const auto [wide, narrow] = ratioOfBit[other];
            // Both sides are doubled, so a ratio must be recognised by its value: for bit 3, 14 to
            // 6 has to count as 7 to 3, with 0x2000 << 3 = 0x10000.
            EXPECT_EQ(DataFont_BarCode::IsRatioSupported(2 * narrow, 2 * wide, 0x2000u << bit), bit == other);
        }
    }
    // 10 to 3 is not among the ratios. It passes here because none of the ratio bits 13 to 23 is
    // set, and in the next line because bit 12 admits it although bit 13 is set.
    EXPECT_TRUE(DataFont_BarCode::IsRatioSupported(3, 10, 0xFF000FFF));
    EXPECT_TRUE(DataFont_BarCode::IsRatioSupported(3, 10, 0x3000));
}

TEST(BarCodeFont, OffersSymbologiesInDisplayOrder)
{
    std::vector<int> codes;
    for (const BarCodeSymbology symbology : DataFont_BarCode::GetSymbologyOrder())
        codes.push_back(static_cast<int>(symbology));
    // Codes 27 and 34 do not appear in this order, although code 34 can be set, as the test of the
    // defaults does.
    EXPECT_EQ(codes, (std::vector{20, 29, 30, 14, 24, 25, 0,  1, 26, 2,  3,  4,  16, 10, 9,  11, 12, 23, 32,
                                  31, 5,  21, 22, 17, 28, 37, 6, 15, 18, 19, 36, 7,  8,  33, 13, 38, 35}));
}

using BarCodeFitting = FontFixture;

TEST_F(BarCodeFitting, TestsParametersAgainstTheModelsOptions)
{
    constexpr uint32_t kEcc200 = 1 << 13;
    // Each row gives one option word that must refuse the font and one that must accept it. Where
    // the refusing word has all the lower bits set, it shows that one particular bit is needed:
    // symbology 31 with 6 at offset 46 fails with 0x3F and passes with 0x40.
    const struct {
        int Symbology;
        BlockWords Words;
        uint32_t Refusing, Accepting;
    } cases[] = {
        {3, {{56, 232}, {92, 0}}, 0xF, 0x0},
        {3, {{56, 231}, {92, 2}}, 0x6, 0xA},
        {3, {{56, 233}, {92, 5}}, 0xA, 0x6},
        {15, {{48, 1}}, 0x1, 0x0},
        {16, {}, 0x1FFF, kEcc200},
        {16, {{46, 50}}, kEcc200, 1 << 3},
        {16, {}, kEcc200 | 1 << 20, kEcc200 | 1 << 16},
        {16, {{50, 0x103}}, kEcc200, kEcc200 | 1 << 16 | 1 << 22},
        {16, {{50, 0x105}}, kEcc200 | 1 << 16 | 1 << 22, kEcc200},
        {17, {{46, 6}}, 0x0F, 0x10},
        {18, {}, 0x1, 0x2},
        {18, {{46, 1}, {48, 8}}, 0x01, 0x11},
        {28, {}, 0x1, 0x0},
        {28, {{50, 2}}, 1 << 20, 0x1},
        {31, {{46, 6}}, 0x3F, 0x40},
        {32, {{46, 4}}, 0x0F, 0x10},
        {32, {{46, 21}}, 0x1FFF, 0x2000},
        {37, {{48, 0}}, 0x0, 0x10},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        const DataFont_BarCode font = FontOf(each.Symbology, each.Words);
        CapabilitiesOf(each.Symbology) = {.flags = 1, .options = each.Refusing};
        EXPECT_FALSE(font.IsSupportedByModel(Model()));
        // The same font is asked again after the change, so the answer must come from the current
        // capabilities.
        CapabilitiesOf(each.Symbology).options = each.Accepting;
        EXPECT_TRUE(font.IsSupportedByModel(Model()));
    }
}

TEST_F(BarCodeFitting, NeedsEachSupplementThatTheFontMayPrint)
{
    CapabilitiesOf(11).options = 0x10;
    CapabilitiesOf(12).options = 0x20;
    // The font has symbology 7, but its supplement depends on the entries for 11 and 12 set above.
    // With these, 0 and 2 pass, while 5 and 65535 do not.
    for (const auto& [supplement, supported] : {std::pair{0, true}, {2, true}, {5, false}, {65535, false}})
        EXPECT_EQ(FontOf(7, {{68, supplement}}).IsSupportedByModel(Model()), supported) << supplement;
}

TEST_F(BarCodeFitting, LeavesAnUnsupportedOrUnknownSymbologyAlone)
{
    CapabilitiesOf(13) = {};
    for (const int symbology : {13, 39, 65535}) {
        DataFont_BarCode font = FontOf(symbology);
        // ApplyModel sets the character set of a supported font to ANSI, so this value shows that
        // it left the font before changing anything.
        font.Attributes.CharacterSet = 77;
        const Bytes before = font.GetRecord();
        font.ApplyModel(Model());
        EXPECT_EQ(font.GetRecord(), before);
        EXPECT_FALSE(font.IsSupportedByModel(Model()));
    }
}

TEST_F(BarCodeFitting, SetsFixedModuleWidthsAndDropsTextThatCannotBePrinted)
{
    const std::map<int, int> fixedMils = {{13, 25}, {17, 35}, {19, 20}, {20, 20}, {21, 20},
                                          {22, 20}, {23, 20}, {33, 25}, {38, 25}};
    const std::set withoutText = {13, 14, 15, 16, 17, 18, 19, 20, 25, 28, 29, 30, 33, 34, 35, 37, 38};
    for (int code = 0; code <= 38; ++code) {
        CapabilitiesOf(code) = {.flags = 1, .hrOptions = 0xC};
        DataFont_BarCode font = FontOf(code);
        // At 1000 dots per inch one dot is one mil, so the widths in the table can be compared
        // with the module width directly.
        font.Resolution = 1000;
        font.Attributes.CharacterSet = SYMBOL_CHARSET;
        font.ApplyModel(Model());
        EXPECT_EQ(font.GetModuleWidth(), fixedMils.contains(code) ? fixedMils.at(code) : 5) << code;
        EXPECT_EQ(font.GetHumanReadableMode() == HumanReadableText::None, withoutText.contains(code)) << code;
        EXPECT_EQ(font.Attributes.CharacterSet, ANSI_CHARSET);
    }
}

TEST_F(BarCodeFitting, MovesTheTextToAPlaceThatIsOffered)
{
    using enum HumanReadableText;
    using enum HumanReadableMode;
    // The bit 0x8 offers the place below and 0x4 the one above. Text moves below if that is
    // offered and is otherwise dropped; it never moves above, not even when text is required.
    const std::tuple<HumanReadableMode, uint32_t, HumanReadableText, HumanReadableText> cases[] = {
        {Selectable, 0xC, Above, Above}, {Selectable, 0xC, None, None}, {Selectable, 0x8, Above, Below},
        {Selectable, 0x4, Below, None},  {Never, 0xC, Above, None},     {Always, 0xC, None, Below},
        {Always, 0x4, None, None},
    };
    for (const auto& [mode, places, before, after] : cases) {
        CapabilitiesOf(0) = {.flags = 1, .hrMode = mode, .hrOptions = places};
        DataFont_BarCode font;
        font.SetHumanReadableMode(before);
        font.ApplyModel(Model());
        EXPECT_EQ(font.GetHumanReadableMode(), after);
    }
}

TEST_F(BarCodeFitting, ConvertsOldCode128EncodingsAndReplacesMissingModes)
{
    // The first six rows convert the old numbers 0 to 5 and the last three replace a mode that the
    // options lack. A flag of 0x100 survives: 3 with 0x100 becomes 0x105, and a 1 at offset 58
    // moves into the word at 92, giving 0x102.
    const struct {
        BlockWords Before;
        uint32_t Options;
        int Start, Encoding;
    } cases[] = {
        {{{56, 0}}, 0x0, 232, 1},
        {{{56, 1}}, 0x0, 231, 3},
        {{{56, 2}}, 0x0, 232, 4},
        {{{56, 3}, {92, 0x100}}, 0x0, 233, 0x105},
        {{{56, 4}, {58, 1}}, 0x0, 231, 0x102},
        {{{56, 5}}, 0x0, 232, 0},
        {{{56, 231}, {92, 2}}, 0x3, 232, 1},
        {{{56, 232}, {92, 0}}, 0x6, 232, 4},
        {{{56, 233}, {92, 9}}, 0x1, 232, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        CapabilitiesOf(3) = {.flags = 1, .options = each.Options};
        DataFont_BarCode font = FontOf(3, each.Before);
        font.ApplyModel(Model());
        // Not const, because the index operator adds a missing word as 0, which is how words that
        // are zero are read here.
        BlockWords words = WordsOf(font);
        EXPECT_EQ((std::vector{words[56], words[58], words[92]}), (std::vector{each.Start, 0, each.Encoding}));
    }
}

}  // namespace
