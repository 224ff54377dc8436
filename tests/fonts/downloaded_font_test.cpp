// The downloaded fonts in the registry and in settings documents.
#include "fonts/downloaded/downloaded_font_manager.h"

#include "font_fixture.h"
#include "support/deny_writes.h"
#include "support/registry_faults.h"
#include "support/save_faults.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <string_view>
#include <tuple>

namespace {

DownloadedFont SampleBitmapFont()
{
    DownloadedFont font;
    font.Type = DownloadedFontType::Bitmap;
    font.FaceName = L"Шрифт";
    font.Weight = 700;
    font.Italic = true;
    font.CharacterSet = 204;
    // Point sizes are in tenths of a point: 85 is exported as 8.5.
    font.PointSize = 85;
    // The scale has 16 fraction bits: 0x18000 / 0x10000 is 1.5, exported as 150%.
    font.ScaleFactor = 0x18000;
    font.EncodingTable = EuroTable();
    font.Info = {.CellHeight = 40,
                 .CharHeight = 34,
                 .AverageWidth = 15,
                 .MaximumWidth = 45,
                 .Ascent = 31,
                 .Descent = 9,
                 .InternalLeading = 6,
                 .Location = 'E'};
    font.SetFullName("Sans Bold");
    font.SetFileID("7");
    font.SetFileName("SANS8BI.VF1");
    font.SetFilePath(L"É:");
    return font;
}

// The FontInfo value of the sample font, 348 bytes in all: 4 + 128 + 16 + 4 + 3 * 64 + 4. The full
// name is stored in UTF-16 and the other texts in one byte per character, so the É of the path
// becomes 0xC9. The last number is the location, 'E' or 69.
std::string SampleInfoBytes()
{
    return Words({0, 0}) + Padded(Utf16(L"Sans Bold"), 128) + Words({40, 34, 15, 45, 31, 9, 6, 0}) + Longs({0}) +
           Padded("7", 64) + Padded("SANS8BI.VF1", 64) + Padded("\xC9:", 64) + Longs({69});
}

class DownloadedFonts : public FontFixture {
protected:
    // Appends a copy and returns the font that the list holds, so that a test can go on editing it
    // in place.
    DownloadedFont& Add(const DownloadedFont& font = {})
    {
        return *list.Append(std::make_unique<DownloadedFont>(font));
    }
    RegistryKey Key() { return DataKey(L"Downloaded Fonts"); }
    std::string Export() { return Exported(list, &DownloadedFontManager::WriteTextRecords, list.GetCount()); }
    int Import(const std::string& text) { return list.ReadTextRecords(FileOf(text), Model()); }

    // The one font that a record of these lines gives.
    DownloadedFont ImportOne(std::initializer_list<std::string> lines)
    {
        // An import updates a font that it matches, so an earlier font left in the list could lend
        // its values to this one.
        list.Clear();
        EXPECT_EQ(Import("<font type='Downloaded'>\n" + Lines(lines) + "</font>"), 1);
        // A failed import gives a default font, so the caller's checks fail without reading the
        // head of an empty list.
        return list.IsEmpty() ? DownloadedFont() : *list.GetHead();
    }

    // Saves the list while the fault lives: whether the save said it succeeded, and whether the fault was met.
    std::pair<bool, bool> SaveUnder(const std::shared_ptr<RegistryFault>& fault)
    {
        // The save has to finish before the fault is asked, as only then is it known whether the
        // save ran into it.
        const bool saved = list.SaveToRegistry(Model());
        return {saved, fault->Met()};
    }

    DownloadedFontManager list;
};

TEST_F(DownloadedFonts, AreStoredAsNumberedValues)
{
    Add(SampleBitmapFont()).Status = DownloadedFontStatus::Present;
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    // The status of a present font is stored as 0, and the one-byte fields as binary values.
    // Numbers have at least two digits.
    const StoredValues expected = {
        {L"Downloaded Font Total", Dword(1)},
        {L"Downloaded Font 01: Type", Dword(2)},
        {L"Downloaded Font 01: Status", Dword(0)},
        {L"Downloaded Font 01: FontInfo", Binary(SampleInfoBytes())},
        {L"Downloaded Font 01: Italic", Binary("\1")},
        {L"Downloaded Font 01: Weight", Dword(700)},
        {L"Downloaded Font 01: Face Name", Text(L"Шрифт")},
        {L"Downloaded Font 01: Character Set", Binary("\xCC")},
        {L"Downloaded Font 01: Point Size", Dword(85)},
        {L"Downloaded Font 01: Scale Factor", Dword(0x18000)},
        {L"Downloaded Font 01: Encoding Table", Binary(EuroTableBytes())},
    };
    EXPECT_EQ(ValuesOf(Key()), expected);

    list.LoadFromRegistry(Model());
    // The list has not changed since it was loaded, and the save still writes every value. Unlike
    // the custom character sets, it does not skip an unchanged list.
    Key().Delete();
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ(ValuesOf(Key()), expected);
}

// The font's record is written last, so an entry without one is what a stopped save left, and does not load.
TEST_F(DownloadedFonts, LoadUpToTheTotalWithZerosForWhatIsMissingButTheRecord)
{
    // Entry 1 has a short record, entry 2 one that is a byte too long, entry 3 none, entry 4 a
    // whole one, and entry 5 lies past the total. That leaves 1, 2 and 4. A short record is filled
    // up with zeros, while one that is too long counts as blank but still makes the font load.
    Key().SetNumber(L"Downloaded Font Total", 4);
    Key().SetNumber(L"Downloaded Font 01: Status", 1);
    Key().SetNumber(L"Downloaded Font 01: Type", 2);
    Key().SetBinary(L"Downloaded Font 01: FontInfo", Words({0, 0}) + Utf16(std::wstring(65, L'x')));
    Key().SetNumber(L"Downloaded Font 02: Status", 2);
    Key().SetBinary(L"Downloaded Font 02: FontInfo", std::string(349, 'x'));
    Key().SetNumber(L"Downloaded Font 03: Type", 1);
    Key().SetBinary(L"Downloaded Font 04: FontInfo", std::string(348, '\0'));
    Key().SetNumber(L"Downloaded Font 05: Type", 1);
    list.LoadFromRegistry(Model());

    ASSERT_EQ(list.GetCount(), 3);
    const DownloadedFont& bitmap = *list.GetHead();
    EXPECT_EQ(bitmap.Status, DownloadedFontStatus::NotVerified);
    // The name was stored with 65 characters. The field ends after 64, all of which are used,
    // without a closing zero.
    EXPECT_EQ(bitmap.GetFullName(), std::wstring(64, L'x'));
    EXPECT_EQ(bitmap.PointSize, 0);
    EXPECT_EQ(bitmap.EncodingTable.GetCount(), 256);
    const DownloadedFont& other = *list.GetNext(bitmap);
    EXPECT_EQ(other.Status, DownloadedFontStatus::NotPresent);
    EXPECT_EQ(other.GetFileName(), "");
    EXPECT_EQ(other.Weight, 0);
    EXPECT_EQ(other.FaceName, "");
    // Size and table are read for bitmaps only, so this font keeps the default of 120 tenths,
    // whereas the bitmap's missing size reads as 0.
    EXPECT_EQ(other.PointSize, 120);
    EXPECT_TRUE(other.EncodingTable.IsEmpty());
}

TEST_F(DownloadedFonts, BelieveALargeTotalOnlyAsFarAsTheKeyBearsItOut)
{
    // The key holds nothing but this total. Trusting it would mean trying two billion entries.
    Key().SetNumber(L"Downloaded Font Total", 0x7FFFFFFF);
    list.LoadFromRegistry(Model());
    EXPECT_LE(list.GetCount(), 1);

    while (list.GetCount() < 101)
        Add().SetFullName(OString::FromNumber(list.GetCount(), 0));
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    // Numbers above 99 simply grow a third digit.
    EXPECT_EQ(Key().Number(L"Downloaded Font 101: Weight"), 400u);
    list.LoadFromRegistry(Model());
    EXPECT_EQ(list.GetCount(), 101);

    // Entries 102 to 799 do not exist. The load must pass over the gap and still reach entry 800,
    // which makes 101 + 1 fonts.
    Key().SetNumber(L"Downloaded Font Total", 800);
    Key().SetBinary(L"Downloaded Font 800: FontInfo", SampleInfoBytes());
    list.LoadFromRegistry(Model());
    EXPECT_EQ(list.GetCount(), 102) << "a plausible total counts even where entries are missing";
}

TEST_F(DownloadedFonts, DoNotInheritTheTableOfTheFontThatHadTheirNumber)
{
    DownloadedFont& font = Add(SampleBitmapFont());
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    // The save now has no table to write for a number that has one stored. Leaving the old value
    // alone would give the font its former table back on loading.
    font.EncodingTable.RemoveAll();
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    list.LoadFromRegistry(Model());
    EXPECT_EQ(std::ranges::count(list.GetHead()->EncodingTable, 0), 256);
}

// A font that is no bitmap has no size, scale or table stored, also where a bitmap font had its number before.
TEST_F(DownloadedFonts, KeepNoBitmapValuesOfTheFontThatHadTheirNumber)
{
    Add(SampleBitmapFont());
    DownloadedFont& outline = Add(SampleBitmapFont());
    // The font still carries the sample's size, scale and table in memory, so the save has to
    // decide by type what it writes.
    outline.Type = DownloadedFontType::TrueType;
    outline.SetFullName("Outline");
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    // The outline font moves from number 2 to number 1, where the bitmap's three values are stored
    // and have to be deleted.
    list.Remove(list.GetHead());
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    ASSERT_EQ(Key().Number(L"Downloaded Font 01: Type"), 1u);
    for (const wchar_t* value : {L"Point Size", L"Scale Factor", L"Encoding Table"})
        EXPECT_FALSE(Key().Get(L"Downloaded Font 01: " + std::wstring(value))) << value;
}

TEST_F(DownloadedFonts, KeepTheirOneByteFlagsAsStored)
{
    // Both entries need a FontInfo value, since without one they would not load at all.
    Key().SetNumber(L"Downloaded Font Total", 2);
    Key().SetBinary(L"Downloaded Font 01: Italic", "\2");
    Key().SetBinary(L"Downloaded Font 01: FontInfo", std::string(348, '\0'));
    Key().SetBinary(L"Downloaded Font 02: Italic", Words({1}));
    Key().SetBinary(L"Downloaded Font 02: FontInfo", SampleInfoBytes());
    list.LoadFromRegistry(Model());
    ASSERT_EQ(list.GetCount(), 2);
    // The byte is kept as a number and not reduced to true or false, so the 2 survives the next
    // save too.
    EXPECT_EQ(list.GetHead()->Italic, 2);
    EXPECT_EQ(list.GetTail()->Italic, 0) << "a flag of two bytes is not read";

    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ(ValuesOf(Key()).at(L"Downloaded Font 01: Italic"), Binary("\2"));
}

TEST_F(DownloadedFonts, CarryTheirSettingsAndTheModelsFacts)
{
    // The model's data has to be in place before the load, which is when the list takes its
    // rotation and resolution from the model.
    AppendModelData("Drawing.d", "[.default]\r\nText.Rotation=Any");
    const RegistryKey settings = DataKey(L"Settings") / L"Fonts";
    // Two bytes of binary data are no flag, so the setting keeps its default of true although the
    // bytes are zero.
    settings.SetBinary(L"Downloaded: Enabled", Words({0}));
    settings.SetFlag(L"Downloaded: Allow Magnifications", false);
    list.LoadFromRegistry(Model());

    EXPECT_TRUE(list.Enabled);
    EXPECT_FALSE(list.AllowMagnifications);
    EXPECT_TRUE(list.AlwaysUseClosest);
    EXPECT_TRUE(list.AnyTextRotation);
    EXPECT_EQ(list.PrinterResolution, 203u);
}

TEST_F(DownloadedFonts, ReportARefusedSave)
{
    // Even an empty list has its total to write, so the refusal is met without any font.
    const auto denial = DenyWrites(Key().Path());
    EXPECT_FALSE(list.SaveToRegistry(Model()));
}

// Wherever the save stops, every font that was stored comes back, even when two trade places; none comes back with
// the values of another; and a save of what comes back leaves no spare.
TEST_F(DownloadedFonts, KeepEveryStoredFontWhereverASaveStops)
{
    const auto fontsOf = [](const DownloadedFontManager& fonts) {
        std::vector<std::tuple<std::string, std::wstring, uint16_t>> held;
        for (const DownloadedFont& font : fonts)
            held.emplace_back(font.GetFullName().NarrowView(), font.FaceName.WideView(), font.Weight);
        return held;
    };
    const auto contains = [](const auto& held, const auto& font) {
        return std::ranges::find(held, font) != held.end();
    };
    // The two stored fonts trade places and a third is added after them, or they keep their order and one is added
    // before them, which moves each to a number past the stored total.
    for (const bool tradePlaces : {true, false}) {
        ForEachChangePoint(80, [&](int stop) {
            SCOPED_TRACE("stopped at change " + std::to_string(stop) + (tradePlaces ? "" : ", one added first"));
            list.Clear();
            for (const char* name : {"First", "Second"}) {
                DownloadedFont& font = Add(SampleBitmapFont());
                font.SetFullName(name);
                font.FaceName = name;
                // The weight follows from the name's length, 500 for "First" and 600 for "Second",
                // so values that end up with the wrong font show.
                font.Weight = static_cast<uint16_t>(font.FaceName.GetLength() * 100);
            }
            EXPECT_TRUE(list.SaveToRegistry(Model()));
            list.LoadFromRegistry(Model());
            const auto stored = fontsOf(list);
            if (tradePlaces) {
                // The order becomes Second, First, Third: each stored font needs the number that
                // the other still holds.
                list.Append(list.Remove(list.GetHead()));
                Add().SetFullName("Third");
            } else {
                // The order becomes Third, First, Second: First moves from 1 to 2 and Second from
                // 2 to 3, while the stored total is still 2.
                list.InsertBefore(std::make_unique<DownloadedFont>(), list.GetHead())->SetFullName("Third");
            }

            // The fault exists only within this statement, so the loads and saves that follow run
            // unhindered.
            const auto [saved, met] = SaveUnder(StopChangesAt(stop));
            // A save may report success only if no change was stopped, and failure only if one
            // was.
            EXPECT_EQ(saved, !met);
            DownloadedFontManager loaded;
            loaded.LoadFromRegistry(Model());
            for (const auto& font : stored)
                EXPECT_TRUE(contains(fontsOf(loaded), font)) << std::get<0>(font);
            // The new font may or may not have arrived, but whatever loads must equal a font of
            // the old list or of the new one in name, face and weight together.
            for (const auto& font : fontsOf(loaded))
                EXPECT_TRUE(contains(stored, font) || contains(fontsOf(list), font)) << std::get<0>(font);
            if (!met) {
                EXPECT_EQ(fontsOf(loaded), fontsOf(list));
                return false;
            }
            // What was loaded is saved, not the edited list, as after a stop only the registry's
            // content is left. Loading it again must give the same fonts in the same order.
            EXPECT_TRUE(loaded.SaveToRegistry(Model()));
            list.LoadFromRegistry(Model());
            EXPECT_EQ(fontsOf(list), fontsOf(loaded));
            const int total = loaded.GetCount();
            EXPECT_EQ(Key().Number(L"Downloaded Font Total"), static_cast<DWORD>(total));
            for (const auto& [name, value] : ValuesOf(Key())) {
                constexpr std::wstring_view kWords = L"Downloaded Font ";
                // The digit test leaves out "Downloaded Font Total", which begins with the same
                // words. For "Downloaded Font 03: Type" the conversion stops at the colon and
                // gives 3.
                if (name.starts_with(kWords) && std::iswdigit(name[kWords.size()])) {
                    EXPECT_LE(std::stoi(name.substr(kWords.size())), total) << OString(name.c_str());
                }
            }
            return true;
        });
    }
}

// A font whose identifying fields change is still known by its stored number, and loses nothing when it moves to
// another number in the same save, wherever the save stops; nor does it load twice.
TEST_F(DownloadedFonts, KeepAFontThatChangedAndMovedOnceWhereverASaveStops)
{
    // The face is not edited below, so it still tells the renamed font from the other one.
    const auto fontsOf = [](const DownloadedFontManager& fonts) {
        std::vector<std::tuple<std::string, std::wstring>> held;
        for (const DownloadedFont& font : fonts)
            held.emplace_back(font.GetFullName().NarrowView(), font.FaceName.WideView());
        return held;
    };
    struct Change {
        const char* About;
        void (*Make)(DownloadedFontManager& fonts);
    };
    // In each, the second stored font is renamed.
    constexpr Change kChanges[] = {
        {"moved ahead of the first",
         [](DownloadedFontManager& fonts) { fonts.InsertBefore(fonts.Remove(fonts.GetTail()), fonts.GetHead()); }},
        {"one added before both",
         [](DownloadedFontManager& fonts) { fonts.InsertBefore(std::make_unique<DownloadedFont>(), fonts.GetHead()); }},
    };
    for (const Change& change : kChanges) {
        ForEachChangePoint(80, [&](int stop) {
            SCOPED_TRACE(std::string(change.About) + ", stopped at change " + std::to_string(stop));
            list.Clear();
            for (const char* name : {"First", "Second"}) {
                DownloadedFont& font = Add(SampleBitmapFont());
                font.SetFullName(name);
                font.FaceName = name;
            }
            EXPECT_TRUE(list.SaveToRegistry(Model()));
            list.LoadFromRegistry(Model());
            const auto before = fontsOf(list);
            // The rename falls between the two snapshots and the reordering comes after both, so
            // the same index in `before` and `after` means the same font.
            list.GetTail()->SetFullName("Renamed");
            const auto after = fontsOf(list);
            change.Make(list);

            const auto [saved, met] = SaveUnder(StopChangesAt(stop));
            EXPECT_EQ(saved, !met);
            DownloadedFontManager loaded;
            loaded.LoadFromRegistry(Model());
            const auto held = fontsOf(loaded);
            // Under its old name or its new one, never both.
            for (size_t font = 0; font < before.size(); ++font) {
                // A count of 0 is a lost font; a count of 2 is one that loaded from both its old
                // and its new number.
                EXPECT_EQ(
                    std::ranges::count_if(
                        held, [&](const auto& loaded) { return loaded == before[font] || loaded == after[font]; }),
                    1)
                    << std::get<0>(before[font]);
            }
            // Only a complete save has to show the new order as well.
            if (!met) {
                EXPECT_EQ(held, fontsOf(list));
            }
            return met;
        });
    }
}

// A save that fails keeps the stored total, so that the values of a font that an earlier save left behind past it
// never come back as a font; and a save leaves none behind.
TEST_F(DownloadedFonts, NeverBringBackAFontThatAnEarlierSaveLeftBehind)
{
    const auto fullNames = [this] {
        DownloadedFontManager loaded;
        loaded.LoadFromRegistry(Model());
        std::vector<std::string> names;
        for (const DownloadedFont& font : loaded)
            names.emplace_back(font.GetFullName().NarrowView());
        return names;
    };
    Add().SetFullName("Kept");
    Add().SetFullName("Deleted");
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    // Lowering the total by hand leaves all values of "Deleted" stored as number 2, just past the
    // end. "New" then gets that same number.
    Key().SetNumber(L"Downloaded Font Total", 1);
    list.LoadFromRegistry(Model());
    Add().SetFullName("New");
    {
        // Only the record of number 2 is refused; its other values can still be written. If the
        // total went up to 2 all the same, the record of "Deleted" would load along with values of
        // "New".
        const auto refusal = REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegSetValueExW,
                                             [](auto original, HKEY key, LPCWSTR name, auto... rest) -> LSTATUS {
                                                 return std::wstring_view(name) == L"Downloaded Font 02: FontInfo"
                                                            ? ERROR_ACCESS_DENIED
                                                            : original(key, name, rest...);
                                             });
        EXPECT_FALSE(list.SaveToRegistry(Model()));
    }
    EXPECT_EQ(fullNames(), std::vector<std::string>{"Kept"});
    // The refusal ended with its block, so the same list can now be saved in full.
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ(fullNames(), (std::vector<std::string>{"Kept", "New"}));

    list.Remove(list.GetTail());
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    const Names valueNames = Key().ValueNames();
    // Lowering the total would be enough to hide the font, but its values have to be deleted as
    // well.
    EXPECT_TRUE(std::ranges::none_of(valueNames, [](const std::wstring& name) {
        return name.starts_with(L"Downloaded Font 02");
    })) << "values of a font past the total";
}

// A font as the tests of refused and stopped saves know it: its full name, and a mark that its weight, its face and
// its file all carry, so that a font with the record of one version and the values of another shows.
struct MarkedFont {
    std::string FullName;
    int Mark = 0;
    // The defaulted operator also supplies the == that the comparisons of marks use.
    auto operator<=>(const MarkedFont&) const = default;
};
// It lies far outside the marks from -2 to 3 that the changes use, so it cannot equal an expected
// one.
constexpr int kMixed = -1000;  // the mark of a font whose values are of two versions
using MarkedFonts = std::vector<MarkedFont>;

// The reverse of Fill. Weight 200, face "face 2" and file "G2.VF1" give -2; with the file "F1.VF1"
// the same font gives kMixed.
MarkedFont MarkOf(const DownloadedFont& font)
{
    const int mark = font.Weight / 100;
    const auto file = [mark](const char* letter) { return letter + OString(mark) + ".VF1"; };
    // A face that does not fit the weight gives an empty name, which matches neither file and so
    // ends as kMixed.
    const OString name = font.FaceName == "face " + OString(mark) ? font.GetFileName() : OString();
    return {std::string(font.GetFullName().NarrowView()), name == file("F")   ? mark
                                                          : name == file("G") ? -mark
                                                                              : kMixed};
}

MarkedFonts MarksOf(const DownloadedFontManager& fonts)
{
    // The marks keep the list's order, so comparing two results also compares the order of the
    // fonts.
    MarkedFonts marks;
    for (const DownloadedFont& font : fonts)
        marks.push_back(MarkOf(font));
    return marks;
}

// A negative mark keeps the weight and face of its positive one and names another file.
void Fill(DownloadedFont& font, const MarkedFont& marked)
{
    // For mark -2 this gives weight 200, face "face 2" and file "G2.VF1". Fields that carry no
    // mark are left as they are.
    const int mark = std::abs(marked.Mark);
    font.SetFullName(marked.FullName.c_str());
    font.Weight = static_cast<uint16_t>(100 * mark);
    font.FaceName = "face " + OString(mark);
    font.SetFileName((marked.Mark < 0 ? "G" : "F") + OString(mark) + ".VF1");
}

// A stored list and what the person makes of it, in its order: each saved font continues the stored one of that
// index (-1: new).
struct FontChange {
    // This text also becomes the name of the test case, and names within a suite must differ.
    const char* About;
    MarkedFonts Stored;
    // An index that does not appear is a deleted font: {0, "A"} and {2, "C"} drop the one in the
    // middle. An index may appear only once, because Begin moves the font out of its place.
    std::vector<std::pair<int, MarkedFont>> Saved;
};

// In a ring every font needs a number that another one still holds. In the ring of three, C goes
// to 1, A to 2 and B to 3, so writing straight to any new number would cover a font that has not
// moved yet.
const FontChange kFontChanges[] = {
    {"one added before the stored ones", {{"B", 1}, {"C", 2}}, {{-1, {"A", 3}}, {0, {"B", 1}}, {1, {"C", 2}}}},
    {"one deleted from the middle", {{"A", 1}, {"B", 2}, {"C", 3}}, {{0, {"A", 1}}, {2, {"C", 3}}}},
    {"a rename", {{"A", 1}, {"B", 2}, {"C", 3}}, {{0, {"A", 1}}, {1, {"Bb", 2}}, {2, {"C", 3}}}},
    {"a rename in letter case only", {{"A", 1}, {"Bee", 2}, {"C", 3}}, {{0, {"A", 1}}, {1, {"BEE", 2}}, {2, {"C", 3}}}},
    {"another file", {{"A", 1}, {"B", 2}}, {{0, {"A", 1}}, {1, {"B", -2}}}},
    {"a ring of two", {{"A", 1}, {"B", 2}}, {{1, {"B", 2}}, {0, {"A", 1}}}},
    {"a ring of three", {{"A", 1}, {"B", 2}, {"C", 3}}, {{2, {"C", 3}}, {0, {"A", 1}}, {1, {"B", 2}}}},
    {"a rename with a move", {{"A", 1}, {"B", 2}, {"C", 3}}, {{2, {"Z", 3}}, {0, {"A", 1}}, {1, {"B", 2}}}},
};

class DownloadedFontSaveFaults : public DownloadedFonts, public testing::WithParamInterface<FontChange> {
protected:
    // The values of the list's key, one a line.
    std::string Stored()
    {
        std::string text;
        for (const auto& [name, value] : ValuesOf(Key())) {
            // The type is part of the line, so equal bytes under another type differ. A total of 1
            // reads "Downloaded Font Total 4: 1 0 0 0".
            text += std::string(OString(name.c_str()).NarrowView()) + " " + std::to_string(value.Type) + ":";
            // As unsigned values, bytes from 128 up print as 128 to 255 and not as negative
            // numbers.
            for (const unsigned char byte : value.Data)
                text += " " + std::to_string(byte);
            text += "\n";
        }
        return text;
    }

    // What a printer that never had a downloaded font stores for the list's fonts.
    std::string FreshFormOf(const DownloadedFontManager& fonts)
    {
        // This wipes the key and fills it anew, so whoever wants to compare must read the stored
        // values before calling.
        Key().Delete();
        DownloadedFontManager fresh;
        // The copies would carry the numbers under which their originals were stored. Setting them
        // to 0 makes the save treat the fonts as new.
        for (const DownloadedFont& font : fonts)
            fresh.Append(std::make_unique<DownloadedFont>(font))->StoredNumber = 0;
        EXPECT_TRUE(fresh.SaveToRegistry(Model()));
        return Stored();
    }

    // Stores the change's fonts, loads them, and puts the list in the change's order, each font edited in place.
    void Begin(const FontChange& change)
    {
        Key().Delete();
        list.Clear();
        for (const MarkedFont& marked : change.Stored)
            Fill(Add(SampleBitmapFont()), marked);
        EXPECT_TRUE(list.SaveToRegistry(Model()));
        // The fonts under test are the loaded ones, which know the numbers they are stored under.
        list.LoadFromRegistry(Model());
        std::vector<std::unique_ptr<DownloadedFont>> stored;
        // Taking every font out first lets the change pick them by stored index in any order.
        // Those it does not pick are deleted along with the vector.
        while (!list.IsEmpty())
            stored.push_back(list.Remove(list.GetHead()));
        for (const auto& [from, marked] : change.Saved) {
            DownloadedFont& font = from < 0 ? Add(SampleBitmapFont()) : *list.Append(std::move(stored[from]));
            Fill(font, marked);
        }
    }

    // Each stored font that the change keeps loads once, as stored or as saved; each font that loads is one of those,
    // or a stored one that the change deletes.
    static void ExpectWholeFonts(const FontChange& change, const MarkedFonts& loaded)
    {
        ExpectWholeRecords(change, loaded, [](const MarkedFont& record) { return record.FullName; });
    }
};

// Whether the process ends before any change of the save, one change is refused, or the writes or deletions of the
// key are: a fresh load finds every stored font whole, the save said that it failed, and once the fault is lifted the
// next save leaves the form of a fresh printer's save.
TEST_P(DownloadedFontSaveFaults, LoseNoStoredFontMixNoneAndLeaveTheFreshFormAfterwards)
{
    const FontChange& change = GetParam();
    Begin(change);
    // A trial run without a fault finds the keys that the save changes, from which the faults are
    // then made.
    const std::vector<std::wstring> keys = KeysChangedBy([&] { EXPECT_TRUE(list.SaveToRegistry(Model())); });
    ForEachSaveFault(120, keys, [&](const SaveFault& fault) {
        SCOPED_TRACE(fault.What);
        // The round before left other values in the key and a saved list, so both are set up
        // again.
        Begin(change);
        // Taken before the save, as the order and content that a complete save must give back.
        const MarkedFonts saved = MarksOf(list);
        // The fault is released at the end of this statement; the load that follows sees the
        // registry as the save left it.
        const auto [done, met] = SaveUnder(fault.Make());
        EXPECT_EQ(done, !met);
        DownloadedFontManager loaded;
        loaded.LoadFromRegistry(Model());
        ExpectWholeFonts(change, MarksOf(loaded));
        if (!met) {
            EXPECT_EQ(MarksOf(loaded), saved);
            return false;
        }
        // After a crash only what loads is left to save; otherwise the person's list is saved again.
        DownloadedFontManager& next = fault.Stops ? loaded : list;
        EXPECT_TRUE(next.SaveToRegistry(Model()));
        // Read before FreshFormOf below, which deletes the key.
        const std::string stored = Stored();
        DownloadedFontManager again;
        again.LoadFromRegistry(Model());
        EXPECT_EQ(MarksOf(again), MarksOf(next));
        // Comparing name, type and bytes of every value also finds spare entries that no load
        // would show.
        EXPECT_EQ(stored, FreshFormOf(next));
        return true;
    });
}

// The names come from the descriptions, as GoogleTest allows only letters, digits and underscores
// in them.
INSTANTIATE_TEST_SUITE_P(EveryChange, DownloadedFontSaveFaults, testing::ValuesIn(kFontChanges),
                         [](const testing::TestParamInfo<FontChange>& info) { return TestNameOf(info.param.About); });

TEST_F(DownloadedFonts, MatchByFullNameAndBitmapsAlsoByShape)
{
    const DownloadedFont* bitmap = &Add(SampleBitmapFont());
    DownloadedFont& outline = Add(SampleBitmapFont());
    outline.Type = DownloadedFontType::TrueType;

    // Each case starts from an unchanged sample, so only the edited field can decide the match.
    // The lambdas passed in capture nothing, which is what lets them convert to a function
    // pointer.
    const auto matchAfter = [this](void (*change)(DownloadedFont&)) {
        DownloadedFont font = SampleBitmapFont();
        change(font);
        return list.FindMatching(font);
    };
    EXPECT_EQ(matchAfter([](auto& font) { font.SetFullName("SANS bold"); }), bitmap);
    EXPECT_EQ(matchAfter([](auto& font) { font.Weight = 400; }), bitmap);
    // The bitmap stands first and has the same full name but is passed over, and TrueType and
    // Speedo count as a match. Between fonts that are no bitmaps the type does not matter.
    EXPECT_EQ(matchAfter([](auto& font) { font.Type = DownloadedFontType::Speedo; }), &outline);
    EXPECT_EQ(matchAfter([](auto& font) { font.SetFullName("Sans"); }), nullptr);
    // The outline font has this full name too and still is not returned, so a bitmap matches
    // nothing but a bitmap.
    EXPECT_EQ(matchAfter([](auto& font) { ++font.PointSize; }), nullptr);
    EXPECT_EQ(matchAfter([](auto& font) { ++font.ScaleFactor; }), nullptr);
    EXPECT_EQ(matchAfter([](auto& font) { font.EncodingTable[255] = 1; }), nullptr);
    EXPECT_EQ(matchAfter([](auto& font) { font.EncodingTable.RemoveAll(); }), nullptr);
}

// The registry gives a missing table back as one of zeros, so the two are one table.
TEST_F(DownloadedFonts, MatchTheirStoredSelvesWhenImportedWithoutATable)
{
    const std::string document = Lines(
        {"<font type='Downloaded'>", "FontName=Sans", "Type=Bitmap", "FullName=Sans 8", "PointSize=8", "</font>"});
    // The first round stores the font without a table and loads it with 256 zeros. In the second
    // round the import has to recognize it, or the list would hold two fonts.
    for (int import = 0; import < 2; ++import) {
        EXPECT_EQ(Import(document), 1);
        ASSERT_TRUE(list.SaveToRegistry(Model()));
        list.LoadFromRegistry(Model());
    }
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetHead()->EncodingTable.GetCount(), 256);

    DownloadedFont zeros = *list.GetHead();
    DownloadedFont none = zeros;
    none.EncodingTable.RemoveAll();
    EXPECT_TRUE(none.Matches(zeros));
    // A single entry other than 0 makes it a real table, which no longer equals a missing one.
    zeros.EncodingTable[32] = L' ';
    EXPECT_FALSE(none.Matches(zeros));
}

TEST_F(DownloadedFonts, AreExportedLineByLine)
{
    Add(SampleBitmapFont());
    // The type is outside the known ones and is written as Unknown. The table set here must not
    // appear in the export, because only a bitmap has one written.
    DownloadedFont& unknown = Add();
    unknown.Type = static_cast<DownloadedFontType>(7);
    unknown.EncodingTable = EuroTable();

    // Fifteen numbers of four bytes, 60 in all. The height is the character height of 34, not the
    // cell height of 40; the last two are the italic flag and the character set.
    const std::string sampleMetrics = Longs({34, 31, 9, 6, 0, 15, 45, 700, 0, 0, 0, 0, 0, 1, 204});
    const std::string emptyMetrics = Padded(Longs({0, 0, 0, 0, 0, 0, 0, 400}), 60);
    EXPECT_EQ(Export(),
              Lines({"<font type='Downloaded'>", "FontName=Шрифт", "TextMetric=" + Packed(sampleMetrics), "Type=Bitmap",
                     "FullName=Sans Bold", "FileID=7", "FileName=SANS8BI.VF1", "FilePath=É:", "Location=E",
                     "PointSize=8.5", "ScaleFactor=150%", "EncodingTable=" + Packed(EuroTableBytes()), "</font>", ""}) +
                  Lines({"<font type='Downloaded'>", "FontName=Arial", "TextMetric=" + Packed(emptyMetrics),
                         "Type=Unknown", "Location=00000000", "</font>", ""}));
}

TEST_F(DownloadedFonts, ReturnFromAnExportAndASecondImportAddsNothing)
{
    Add(SampleBitmapFont());
    const std::string document = Export();
    list.Clear();

    EXPECT_EQ(Import(document), 1);
    const DownloadedFont& font = *list.GetHead();
    // Marking the font as not present makes it visible that the second import reaches it: its
    // status has to become NotVerified.
    list.SetAllNotPresent();
    EXPECT_EQ(font.Status, DownloadedFontStatus::NotPresent);
    // Both records are counted although each only updates the font already held, so `font` still
    // refers to the same object afterwards.
    EXPECT_EQ(Import(document + document), 2);

    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(font.Status, DownloadedFontStatus::NotVerified);
    // No exported line holds the cell height of 40, yet it comes back: in the metrics, 31 + 9 and
    // 34 + 6 both give it.
    EXPECT_EQ(AsText(AsBytes(font.Info)), SampleInfoBytes());
    EXPECT_EQ(Export(), document);
}

TEST_F(DownloadedFonts, KeepEveryLocationThroughAnExport)
{
    // Codes from 33 to 127 are written as the character itself, others as eight hexadecimal
    // digits: 200 is 000000C8. A space counts among the others, and an equals sign must survive as
    // the value of its line.
    const std::pair<uint32_t, std::string> cases[] = {{1, "00000001"}, {32, "00000020"}, {33, "!"},
                                                      {'=', "="},      {127, "\x7F"},    {200, "000000C8"}};
    for (const auto& [location, text] : cases) {
        list.Clear();
        Add().Info.Location = location;
        // With the line breaks on both sides in the search, a longer value that merely begins with
        // the text is not accepted.
        EXPECT_NE(Export().find("\nLocation=" + text + "\r"), std::string::npos) << location;
        EXPECT_EQ(ImportOne({"Location=" + text}).Info.Location, location);
    }
}

TEST_F(DownloadedFonts, ReadValuesThatTheWriterNeverProduces)
{
    const std::string tooLong(100, 'x');
    // Numbers are read up to the first character that does not fit. The character set keeps its
    // low byte, as 460 - 256 is 204, and 10.25 points are 102.5 tenths, rounded up to 103. The
    // name of a type must match in letter case, so "bitmap" gives None.
    const DownloadedFont font =
        ImportOne({"Type=bitmap", "Italic=true", "Weight= 700pt", "Charset=460", "PointSize= 10.25",
                   "ScaleFactor= 50 %", "FullName=" + tooLong, "FileID=" + tooLong, "FileName=" + tooLong,
                   "FilePath=" + tooLong, "TextMetric=" + Packed("short"), "EncodingTable=" + Packed("short")});
    EXPECT_EQ(font.Type, DownloadedFontType::None);
    EXPECT_TRUE(font.Italic);
    // The short TextMetric follows the Weight line and would have replaced the weight if any of it
    // had been taken.
    EXPECT_EQ(font.Weight, 700);
    EXPECT_EQ(font.CharacterSet, 204);
    EXPECT_EQ(font.PointSize, 103);
    EXPECT_EQ(font.ScaleFactor, 0x8000u);
    // Imported texts are cut to 63 characters, which leaves room for a closing zero in the 64 of
    // the field.
    for (const OString& text : {font.GetFullName(), font.GetFileID(), font.GetFileName(), font.GetFilePath()})
        EXPECT_EQ(text, tooLong.substr(0, 63));
    EXPECT_TRUE(font.EncodingTable.IsEmpty());
}

TEST_F(DownloadedFonts, TakeTheLaterOfTheMetricsAndTheirOwnLines)
{
    // The metrics carry a weight and an italic flag of their own, so either form can overwrite the
    // other and the order of the lines decides.
    const std::string metrics = "TextMetric=" + Packed(Padded(Longs({0, 0, 0, 0, 0, 0, 0, 300}), 60));
    EXPECT_EQ(ImportOne({metrics, "Weight=700"}).Weight, 700);
    EXPECT_EQ(ImportOne({"Weight=700", metrics}).Weight, 300);
    EXPECT_EQ(ImportOne({"Italic=true", metrics}).Italic, false);
}

TEST_F(DownloadedFonts, TakeOnlyCompleteRecordsThatAreMeantForThePrinter)
{
    const std::string open = "<font type='Downloaded'>\n";
    // A line is split at its first equals sign, keys must match exactly, and the last of equal
    // keys wins. A second opening tag of the same type starts over, so "A" is lost and the default
    // Arial remains; with data fonts the open record goes on instead. An inner tag of another type
    // is ignored, and the first closing tag ends the record.
    const std::pair<std::string, Names> cases[] = {
        {" \t" + open + "  FontName=A=B \n\n</font>", {L"A=B"}},
        {open + "FontName=A\nFontName=B\nFontName =C\nfontname=D\n=E\nF\n</font>", {L"B"}},
        {open + "FontName=A\n" + open + "</font>", {L"Arial"}},
        {open + "<font type='Optional'>\nFontName=A\n</font>\n</font>", {L"A"}},
        {"<font type='Downloaded' model='X;norvik kevo?'>\n</font>", {L"Arial"}},
        {"<font type='Downloaded' driver='nor'>\n</font>", {L"Arial"}},
        {"<font type='Downloaded' model='Other'>\n</font>", {}},
        {"<FONT type='Downloaded'>\n</font>\n<font type='downloaded'>\n</font>", {}},
        {open + "FontName=A\n", {}},
    };
    for (const auto& [document, expected] : cases) {
        // Every case here leaves the full name empty, so fonts kept from the case before could be
        // matched and updated instead of added.
        list.Clear();
        // The number of records taken has to agree with the expected faces, so a refused record
        // must not be counted either.
        EXPECT_EQ(Import(document), std::ssize(expected)) << document;
        Names faces;
        for (const DownloadedFont& font : list)
            faces.emplace_back(font.FaceName.WideView());
        EXPECT_EQ(faces, expected) << document;
    }
}

}  // namespace
