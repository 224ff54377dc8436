// The optional fonts in the registry and in settings documents.
#include "fonts/optional/optional_font_list.h"
#include "services/key_names.h"

#include "font_fixture.h"

namespace {

// Sets every field but FontGroup, most of them away from the defaults, so that a value dropped on
// the way to the registry or a document shows up. Widths and ratios are fixed-point numbers with
// 0x10000 as the whole: 0x18000 is 150%, 0x2000 is 12.5%. BaseSize counts tenths, so 5 is half a
// point.
OptionalFontInfo SampleCustomFont()
{
    return {.Name = "Mine",
            .Provider = "Us",
            .Type = DownloadedFontType::Bitmap,
            .Category = OptionalFontCategory::Custom,
            .Description = "Narrow",
            .CharacterSet = "Euro",
            .FileName = "MINE.VF1",
            .FontID = "12",
            .Location = ' ',
            .CodePage = 1251,
            .SourceCodePage = 866,
            .ScreenFont = "Tahoma",
            .Italic = true,
            .Weight = 700,
            .NominalWidth = 0x2000,
            .HorizontalRatio = 0x18000,
            .VerticalRatio = 0x8000,
            .BaseSize = 5,
            .EncodingTable = EuroTable()};
}

class OptionalFonts : public FontFixture {
protected:
    // The list owns the copy made here, so changing the caller's font later does not reach the
    // list.
    void Add(const OptionalFontInfo& font) { list.Add(std::make_unique<OptionalFontInfo>(font)); }
    RegistryKey Key() { return DataKey(L"Optional Fonts"); }
    int Import(const std::string& text) { return list.ReadTextRecords(FileOf(text), Model()); }

    OptionalFontList list;
};

TEST(OptionalFont, ChecksumIsTheCrcOfItsBytes)
{
    // The CRC below is a fixed number. ASSERT ends the test under any other ANSI code page, so
    // that this difference is reported instead of a checksum mismatch.
    ASSERT_EQ(GetACP(), 1252u);
    EXPECT_EQ(OptionalFontInfo().ComputeChecksum(0), 0xB2DB7492u);
    // Fonts that differ in nothing but their encoding table are unequal, so the comparisons in the
    // tests below cover the table too.
    EXPECT_NE(OptionalFontInfo(), OptionalFontInfo{.EncodingTable = EuroTable()});
}

TEST(OptionalFont, RoundsHalvesAwayFromZero)
{
    OptionalFontInfo font;
    // 10.25 has an exact binary form, so ten times it is a true half: 102.5 goes to 103, where
    // rounding to even would give 102.
    font.SetBaseSize(10.25f);
    EXPECT_FLOAT_EQ(font.GetBaseSize(), 10.3f);
    font.SetBaseSize(-1.25f);
    // The field is unsigned, so a negative size is stored modulo 2^32: -12.5 tenths rounds to -13
    // and is held as 0xFFFFFFF3.
    EXPECT_EQ(font.BaseSize, static_cast<uint32_t>(-13));
}

TEST_F(OptionalFonts, StoreOnlyTheValuesThatTheirCategoryUses)
{
    // The weight is set on a predefined font on purpose: it is not among the ten values written,
    // and the load below gives a Kanji without it.
    Add({.Name = "Kanji", .FontGroup = "K", .Weight = 900});
    Add(SampleCustomFont());
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    EXPECT_EQ((Key() / L"Kanji").ValueNames().size(), 10u);
    const StoredValues expected = {
        {L"Name", Text(L"Mine")},
        {L"Provider", Text(L"Us")},
        {L"Type", Dword(2)},
        {L"Category", Dword(1)},
        {L"Description", Text(L"Narrow")},
        {L"Character Set", Text(L"Euro")},
        {L"File Name", Text(L"MINE.VF1")},
        {L"Font ID", Text(L"12")},
        {L"Font Group", Text(L"")},
        {L"Location", Dword(32)},
        {L"Code Page", Dword(1251)},
        {L"Source Code Page", Dword(866)},
        {L"Screen Font", Text(L"Tahoma")},
        {L"Italic", Binary("\1")},
        {L"Weight", Dword(700)},
        {L"Nominal Width", Dword(0x2000)},
        {L"Horizontal Ratio", Dword(0x18000)},
        {L"Vertical Ratio", Dword(0x8000)},
        {L"Base Size", Dword(5)},
        {L"Encoding Table", Binary(EuroTableBytes())},
    };
    // The whole key is compared, so a value too many fails just as a missing or changed one does.
    // The empty Font Group must be present as well.
    EXPECT_EQ(ValuesOf(Key() / L"Mine"), expected);

    // The load replaces what the list held: two fonts are expected afterwards, not four.
    list.LoadFromRegistry(Model());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0], (OptionalFontInfo{.Name = "Kanji", .FontGroup = "K"}));
    EXPECT_EQ(list[1], SampleCustomFont());
    // The result points at the list's own records, so it must not be used after those records are
    // removed or reloaded.
    EXPECT_EQ(list.GetPredefinedFonts(), std::vector<const OptionalFontInfo*>{&list[0]});

    // Saved over a font of another type or category, a font keeps none of the values that it does not use.
    list[1].Type = DownloadedFontType::TrueType;
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    // As a TrueType font it uses two values fewer than the twenty of the bitmap font, and the save
    // has to delete those two from the existing key.
    EXPECT_EQ((Key() / L"Mine").ValueNames().size(), 18u);
    list[1].Category = OptionalFontCategory::Predefined;
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ((Key() / L"Mine").ValueNames().size(), 10u);
}

TEST_F(OptionalFonts, KeepTheStoredItalicByteAsItIs)
{
    Add(SampleCustomFont());
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    (Key() / L"Mine").SetBinary(L"Italic", "\2");

    list.LoadFromRegistry(Model());
    ASSERT_EQ(list.GetCount(), 1);
    // Read as a truth value, the 2 would turn into 1 here and be written back as 1 by the save
    // below.
    EXPECT_EQ(list[0].Italic, 2);
    Add({.Name = "Kanji"});  // so that the next save writes
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ((Key() / L"Mine").Get(L"Italic"), Binary("\2"));
}

TEST_F(OptionalFonts, ReportARefusedSave)
{
    Add(SampleCustomFont());
    // Fetched before writes are refused, so that the save is the only step that runs under the
    // refusal.
    const PrinterModel& model = Model();
    // The refusal needs a name: an unnamed temporary would be destroyed at the end of this line,
    // before the save.
    const auto refusal = RefuseRegistryWrites();
    EXPECT_FALSE(list.SaveToRegistry(model));
}

TEST_F(OptionalFonts, AreExportedLineByLineAndReturnUnchanged)
{
    Add({.Name = "Kanji", .FontGroup = "K"});
    Add(SampleCustomFont());
    // Each category has its own set of lines: Kanji gets FontGroup but no Description or FileName,
    // and Mine the reverse. A location that is not set is written as "*", and the blank as its
    // code in hexadecimal, 00000020.
    const std::string document =
        Lines({"<font type='Optional'>", "FontName=Kanji", "Category=Predefined", "CharacterSet=", "FontGroup=K",
               "Provider=", "Location=*", "Type=TrueType", "</font>", ""}) +
        Lines({"<font type='Optional'>",
               "FontName=Mine",
               "Category=Custom",
               "CharacterSet=Euro",
               "Description=Narrow",
               "FileName=MINE.VF1",
               "Provider=Us",
               "Location=00000020",
               "FileID=12",
               "Type=Bitmap",
               "ScreenFontName=Tahoma",
               "CodePage=1251",
               "SourceCodePage=866",
               "Weight=700",
               "Italic=true",
               "NominalWidth=12.5%",
               "HorizontalRatio=150%",
               "VerticalRatio=50%",
               "PointSize=.5",
               "EncodingTable=" + Packed(EuroTableBytes()),
               "</font>",
               ""});
    EXPECT_EQ(Exported(list, &OptionalFontList::WriteTextRecords, 2), document);

    const uint32_t checksum = list.ComputeChecksum(0);
    // Without this, an import that did nothing would still leave the expected checksum. The fonts
    // now have to come from the text alone.
    list.Clear();
    EXPECT_EQ(Import(document), 2);
    EXPECT_EQ(list.ComputeChecksum(0), checksum);
}

// A record takes the place of the font that would share its key, and one that no key could hold is not taken at all.
TEST_F(OptionalFonts, ImportMergesByKeyAndLeavesOutWhatNoKeyHolds)
{
    // Three of these four share a key with a record of the document, by case, by escape or by case
    // beyond ASCII. "Abc" shares none and must stay, although "A*" would match it as a pattern.
    Add({.Name = "Euro", .Provider = "Old"});
    Add({.Name = "A\\B", .Provider = "Old"});
    Add({.Name = "Abc", .Provider = "Old"});
    Add({.Name = L"\u00e9t\u00e9", .Provider = "Old"});
    const auto record = [](const std::string& name, const std::string& provider) {
        return Lines({"<font type='Optional'>", "FontName=" + name, "Provider=" + provider, "</font>"});
    };
    const std::string longest(kMaxKeyNameLength, 'n');
    // Seven of the eleven records are taken. The four left out are the empty name, the missing
    // name, the name one character too long, and the one ending in a backslash: that is one
    // character short of the limit, but its escape "%5C" adds two and takes it one past.
    const std::string document = record("euro", "case twin") + record("a%5cb", "escape twin") + record("A*", "new") +
                                 record("", "empty") + Lines({"<font type='Optional'>", "Provider=none", "</font>"}) +
                                 record(longest, "longest") + record(longest + "n", "too long") +
                                 record(longest.substr(2) + "\\", "too long once escaped") +
                                 record("\u00c9t\u00c9", "case twin beyond ASCII") + record("\U00010400x", "capital") +
                                 record("\U00010428x", "small");
    // The second round finds each record's key already in the list. It still counts seven, because
    // a replacement counts as taken, and the list stays at eight fonts.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Import(document), 7);
        ASSERT_EQ(list.GetCount(), 8);
        // The newcomer takes the old font's position and brings its own spelling of the name.
        EXPECT_EQ(list[0], (OptionalFontInfo{.Name = "euro", .Provider = "case twin"}));
        EXPECT_EQ(list[1], (OptionalFontInfo{.Name = "a%5cb", .Provider = "escape twin"}));
        EXPECT_EQ(list[2].Provider, "Old");
        EXPECT_EQ(list[3], (OptionalFontInfo{.Name = L"\u00c9t\u00c9", .Provider = "case twin beyond ASCII"}));
        EXPECT_EQ(list[4].Name, "A*");
        EXPECT_EQ(list[5].Name, longest);
        // Two fonts: the registry keeps letters beyond U+FFFF apart, whatever their case.
        EXPECT_EQ(list[6].Provider, "capital");
        EXPECT_EQ(list[7].Provider, "small");
    }

    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ(Key().ValueNames(), Names());
    // One key for each of the eight fonts, so no two of them have overwritten each other.
    EXPECT_EQ(Key().Subkeys().size(), 8u);
}

TEST_F(OptionalFonts, IgnoreUnknownWordsAndTablesOfAnotherSize)
{
    // The valid word comes first each time and differs from the default, so a reset would show as
    // well as a wrong value. Words are matched by case: "predefined" is unknown, whereas
    // "Predefined" is a category.
    Import(Lines({"<font type='Optional'>", "FontName=Odd", "Category=Custom", "Category=predefined", "Type=Bitmap",
                  "Type=Vector", "EncodingTable=" + Packed(std::string(510, 'x')),
                  "EncodingTable=" + Packed(std::string(514, 'x')), "</font>"}));
    EXPECT_TRUE(list[0].IsCustom());
    EXPECT_TRUE(list[0].IsBitmap());
    EXPECT_TRUE(list[0].EncodingTable.IsEmpty());
}

}  // namespace
