// What GDI and a font's own tables say about the installed fonts.
#include "fonts/gdi/font_enumeration_cache.h"
#include "fonts/gdi/font_query_dc.h"

#include "common/import_redirection.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFace = "Liberation Sans";

// Two Windows subtables, of which only the first has format 4. Its segments: "A" to "Z" by a delta of -29, "a" to "d"
// through three glyph words, and the usual last one.
std::vector<int> SampleCmap()
{
    // clang-format off
    return {0, 2,  3, 1, 0, 20,  3, 10, 0, 0,
            4, 46, 0, 6, 0, 0, 0,
            'Z', 'd', 0xFFFF,  0,  'A', 'a', 0xFFFF,  65507, 5, 1,  0, 4, 0,
            100, 0, 102};
    // clang-format on
}

// Each word is stored high byte first, as in font files.
std::optional<CharacterMap> Parse(const std::vector<int>& words)
{
    Bytes bytes;
    for (const int word : words)
        bytes.insert(bytes.end(), {HIBYTE(word), LOBYTE(word)});
    return CharacterMap::Parse(bytes);
}

TEST(CharacterMap, FollowsDeltasAndRangeOffsets)
{
    const std::optional<CharacterMap> map = Parse(SampleCmap());
    ASSERT_TRUE(map);
    // Glyphs are computed modulo 65536: 'A' is 65 + 65507 - 65536 = 36. For 'a' the range offset
    // of 4 bytes, counted from its own place, leads to the word 100, and the delta of 5 makes it
    // 105. The word for 'b' is 0, which stays 0 without the delta. 'd' would need a fourth glyph
    // word, past the end of the table, and 0xFFFF + 1 wraps to 0.
    const std::pair<uint16_t, int> cases[] = {{'@', 0}, {'A', 36},  {'Z', 61}, {'[', 0},   {'a', 105},
                                              {'b', 0}, {'c', 107}, {'d', 0},  {0xFFFF, 0}};
    for (const auto& [code, glyph] : cases)
        EXPECT_EQ(map->GetGlyphIndex(code), glyph) << code;
}

TEST(CharacterMap, RefusesDamagedAndForeignTables)
{
    // Each case spoils one word of the sample. Word 4 is the high half of an offset, so 1 turns 20
    // into 65556. Word 7 turns the second record into one that counts; its offset 0 leads to the
    // start of the table, where the format word is 0. Three segments need 16 + 3 * 8 = 40 bytes,
    // so a length of 38 is too short.
    const struct {
        const char* Fault;
        // Index into the words of SampleCmap, not a byte offset.
        size_t Word;
        int Value;
    } cases[] = {
        {"more records than fit", 1, 50},    {"no Windows subtable", 2, 1},
        {"subtable outside", 4, 1},          {"the last Windows subtable has another format", 7, 0},
        {"length beyond the table", 11, 48}, {"length below the segments", 11, 38},
        {"length below the header", 11, 2},  {"more segments than fit", 13, 0xFFFE},
    };
    for (const auto& each : cases) {
        // A new copy for each case, so that a refusal comes from one fault alone.
        std::vector<int> words = SampleCmap();
        words[each.Word] = each.Value;
        EXPECT_FALSE(Parse(words)) << each.Fault;
    }
}

TEST(FontQuery, FindsTheGlyphsThatGdiFindsInTheFirstFontSelected)
{
    FontDC reference;
    reference.SelectFont(MakeLogFont(kFace, ANSI_CHARSET));
    FontQueryDC query;
    // Without a selected font there is no character map, and the answer is 0, as for a missing
    // glyph.
    EXPECT_EQ(query.GetGlyphIndex('A'), 0);
    query.SelectFont(MakeLogFont(kFace, ANSI_CHARSET));
    // A later selection must not replace the character map: the glyphs below are still compared
    // with those of the first font.
    query.SelectFont(MakeLogFont("Liberation Mono", ANSI_CHARSET));

    for (const wchar_t character : {L'A', L'é', L'Ж', L'€'}) {
        WORD glyph = 0;
        GetGlyphIndicesW(reference.GetDC(), &character, 1, &glyph, 0);
        // Without this, two zeros would pass as agreement on a character that the font lacks.
        EXPECT_NE(glyph, 0);
        EXPECT_EQ(query.GetGlyphIndex(character), glyph);
    }
    EXPECT_EQ(query.GetGlyphIndex(L'漢'), 0);
}

TEST(FontQuery, GivesTheCharacterSetOfAnInstalledStyleOnly)
{
    FontQueryDC query;
    // The character set in the request is not echoed: symbol is asked for, and that of the
    // installed bold italic comes back. DEFAULT_CHARSET means that the face has no such style, as
    // with the weight of 300.
    EXPECT_EQ(query.GetFaceCharSet(MakeLogFont(kFace, SYMBOL_CHARSET, 700, true)), ANSI_CHARSET);
    EXPECT_EQ(query.GetFaceCharSet(MakeLogFont(kFace, ANSI_CHARSET, 300)), DEFAULT_CHARSET);
}

TEST(FontEnumeration, CutsALongFaceName)
{
    // lfFaceName has room for 32 characters, the last of which is the terminating null.
    EXPECT_EQ(MakeLogFont(std::string(99, 'x'), ANSI_CHARSET).lfFaceName, std::wstring(31, L'x'));
}

TEST(FontEnumeration, NeverTakesInstalledPostScriptFontsForDeviceFonts)
{
    // The last three results share the bits 0x09 and differ in one more bit each; the raster font
    // has none of these, even with the device flag set.
    EXPECT_EQ(ClassifyFont(RASTER_FONTTYPE | DEVICE_FONTTYPE, 0), 0x06u);
    EXPECT_EQ(ClassifyFont(TRUETYPE_FONTTYPE, 0), 0x19u);
    EXPECT_EQ(ClassifyFont(DEVICE_FONTTYPE, NTM_TYPE1), 0x29u);
    EXPECT_EQ(ClassifyFont(DEVICE_FONTTYPE, NTM_PS_OPENTYPE), 0x49u);
}

TEST(FontEnumerationCache, ListsEachFaceOnceInDescendingHashOrder)
{
    const OStringArray faces = FontEnumerationCache().GetFontList();
    EXPECT_EQ(std::ranges::count(faces, kFace), 1);
    // Sorting by std::greater lets faces with equal hashes stand side by side in either order.
    EXPECT_TRUE(
        std::ranges::is_sorted(faces, std::greater(), [](const OString& face) { return Crc32OfNarrowText(face); }));
}

TEST(FontEnumerationCache, GivesOneFontForEachStyleAndWantedCharacterSet)
{
    FontEnumerationCache cache;
    cache.SetCharSets({ANSI_CHARSET, RUSSIAN_CHARSET});
    // Four styles in each of two character sets make 8; without the Russian set, 4 are left.
    EXPECT_EQ(cache.GetFonts(kFace).Fonts.size(), 8u);
    // Faces are looked up with exact letter case. The repeated question after it shows that a
    // failed lookup leaves the stored fonts as they were.
    EXPECT_TRUE(cache.GetFonts("liberation sans").Fonts.empty());
    EXPECT_EQ(cache.GetFonts(kFace).Fonts.size(), 8u);
    EXPECT_TRUE(cache.GetFonts(kFace).Class & FontClass::kTrueType);
    EXPECT_EQ(std::ranges::count(cache.GetCharSets(), RUSSIAN_CHARSET), 1);

    cache.SetExcludedCharSets({RUSSIAN_CHARSET}, false);
    EXPECT_EQ(cache.GetFonts(kFace).Fonts.size(), 4u);
    EXPECT_EQ(std::ranges::count(cache.GetCharSets(), RUSSIAN_CHARSET), 0);

    // The exclusion and the choice of character sets are separate limits, and both must be lifted
    // before the other sets of the face appear.
    cache.ClearExcludedCharSets();
    cache.ResetCharSets();
    EXPECT_GT(cache.GetFonts(kFace).Fonts.size(), 8u);
}

TEST(FontEnumerationCache, CallsAFaceForeignWhenOnlyAnsiIsLeftOfIt)
{
    // The first list holds the character sets of the face, the second the excluded ones. Taking
    // 128 away leaves just 0, so the face is foreign. It is not when nothing was taken away, when
    // nothing is left, or when another set such as 204 remains.
    EXPECT_TRUE(IsForeignFace({128, 0}, {128}));
    EXPECT_FALSE(IsForeignFace({0}, {128}));
    EXPECT_FALSE(IsForeignFace({128}, {128}));
    EXPECT_FALSE(IsForeignFace({0, 128, 204}, {128}));
    EXPECT_FALSE(IsForeignFace({0, 128, 162}, {128, 162}));  // Turkish is written in Latin letters
}

TEST(FontEnumerationCache, AnswersForTheCurrentDevice)
{
    FontEnumerationCache cache;
    EXPECT_TRUE(cache.HasFont(MakeLogFont(kFace, ANSI_CHARSET, 700, true)));
    EXPECT_FALSE(cache.HasFont(MakeLogFont(kFace, ANSI_CHARSET, 300)));
    // The list must follow the device: a printer that can't be found has no fonts, and those of
    // the previous device may not linger.
    cache.SetDevice("No such printer");
    EXPECT_TRUE(cache.GetFontList().IsEmpty());
}

// GDI offers one font of each sort, which no real machine can be counted on to have.
class AssortedFonts : public testing::Test {
protected:
    // Stands in for EnumFontFamiliesExW. It ignores the character set in the pattern and the
    // callback's result, so each matching font is reported, in the order of the table.
    static int Enumerate(HDC, LOGFONTW* pattern, FONTENUMPROCW callback, LPARAM context, DWORD)
    {
        const std::tuple<std::wstring, BYTE, DWORD> fonts[] = {
            {L"Printer", SYMBOL_CHARSET, DEVICE_FONTTYPE},    {L"Raster", ANSI_CHARSET, RASTER_FONTTYPE},
            {L"Kanji", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE},  {L"Kanji", ANSI_CHARSET, TRUETYPE_FONTTYPE},
            {L"@Kanji", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE},
        };
        for (const auto& [face, charSet, type] : fonts) {
            ENUMLOGFONTEXW names{.elfLogFont = MakeLogFont(face, charSet, 400)};
            // copy() adds no terminating null; the zeroed structure supplies it.
            face.copy(names.elfFullName, face.size());
            // Each font gets the long structure, device fonts included, so a test can tell whether
            // the cache reads fields that it should leave alone for them.
            const NEWTEXTMETRICEXW metrics{.ntmTm = {.tmHeight = 20, .ntmSizeEM = 2048}};
            // An empty face in the pattern asks for all fonts. Otherwise the match is exact, so
            // "Kanji" does not bring in "@Kanji".
            if (pattern->lfFaceName[0] == 0 || face == pattern->lfFaceName)
                callback(&names.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&metrics), type, context);
        }
        return TRUE;
    }

    OString Faces()
    {
        // The cache lists faces in the order of their hashes; sorting lets the tests expect plain
        // alphabetical text.
        OStringArray faces = cache.GetFontList();
        faces.Sort();
        return faces.Join(" ");
    }

    FontEnumerationCache cache;

private:
    // The redirection lasts as long as this pointer. The lambda drops its first argument, the
    // original function, so no installed font gets through.
    std::shared_ptr<void> m_enumeration =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), EnumFontFamiliesExW,
                        [](auto, auto... arguments) { return Enumerate(arguments...); });
};

TEST_F(AssortedFonts, AreFilteredByTypeAndOrientation)
{
    // Type filter, orientation filter and the faces left. Orientation 1 lets through the faces
    // without "@", 2 those with it, and 3 both. Type bits add up as conditions: no font is both a
    // device font (1) and TrueType (16), so the last case is empty.
    const std::tuple<uint32_t, uint32_t, const char*> cases[] = {
        {0, 3, "@Kanji Kanji Printer Raster"},
        {1, 3, "Printer"},
        {2, 1, "Kanji Raster"},
        {4, 1, "Kanji Printer"},
        {8, 3, "Raster"},
        {16, 2, "@Kanji"},
        {1 | 16, 3, ""},
    };
    for (const auto& [type, orientation, faces] : cases) {
        cache.SetTypeFilter(type);
        cache.SetOrientationFilter(orientation);
        EXPECT_EQ(Faces(), faces);
    }
}

TEST_F(AssortedFonts, LoseTheFacesOfExcludedScriptsOnRequest)
{
    // "@Kanji" has no other character set and goes either way. "Kanji" still has ANSI_CHARSET, so
    // it goes only when the second argument asks for foreign faces to be dropped.
    cache.SetExcludedCharSets({SHIFTJIS_CHARSET}, false);
    EXPECT_EQ(Faces(), "Kanji Printer Raster");
    cache.SetExcludedCharSets({SHIFTJIS_CHARSET}, true);
    EXPECT_EQ(Faces(), "Printer Raster");
}

TEST_F(AssortedFonts, HaveTrueTypeMetricsUnlessTheyAreDeviceFonts)
{
    EXPECT_EQ(cache.GetFonts("Kanji").Fonts.at(0).Metrics.ntmSizeEM, 2048u);
    // For a device font GDI promises only a TEXTMETRICW, so the size of the em stays 0 although
    // Enumerate supplies 2048. The height is in both structures and is kept.
    EXPECT_EQ(cache.GetFonts("Printer").Fonts.at(0).Metrics.ntmSizeEM, 0u);
    EXPECT_EQ(cache.GetFonts("Printer").Fonts.at(0).Metrics.tmHeight, 20);
}

TEST_F(AssortedFonts, GiveTheFirstCharacterSetOfAFaceOnceThereIsAContext)
{
    EXPECT_EQ(FontQueryDC().GetFaceCharSet(MakeLogFont("Kanji", ANSI_CHARSET, 400)), SHIFTJIS_CHARSET);
    // Before a context has been asked for, the answer is ANSI_CHARSET, although GDI reports
    // "Kanji" with SHIFTJIS_CHARSET first. The same question after GetDC and SetDevice gives the
    // reported set.
    EXPECT_EQ(cache.GetFaceCharSet("Kanji"), ANSI_CHARSET);
    ASSERT_TRUE(cache.GetDC());
    cache.SetDevice("");
    EXPECT_EQ(cache.GetFaceCharSet("Kanji"), SHIFTJIS_CHARSET);
}

TEST_F(AssortedFonts, GiveTheCharacterSetOfAFaceOnlyWhenItHasNoOther)
{
    // DEFAULT_CHARSET covers two cases that a caller can't tell apart: a face with several
    // character sets and a face that isn't there. The style plays no part here: bold italic is
    // asked for, Enumerate has only a weight of 400, and "Printer" still gets its answer.
    const std::pair<const char*, uint8_t> cases[] = {
        {"Printer", SYMBOL_CHARSET}, {"Kanji", DEFAULT_CHARSET}, {"Missing", DEFAULT_CHARSET}};
    for (const auto& [face, charSet] : cases)
        EXPECT_EQ(FontQueryDC().GetFaceOnlyCharSet(MakeLogFont(face, ANSI_CHARSET, 700, true)), charSet) << face;
}

}  // namespace
