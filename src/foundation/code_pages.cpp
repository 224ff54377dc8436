// Character sets of code pages, and the languages that have resource libraries.
#include "foundation/code_pages.h"

#include "foundation/ascii.h"
#include "platform/win32.h"

#include <algorithm>
#include <span>

namespace {

// Linear searches through constant tables translate code pages to character sets and back, and
// language abbreviations to resource language codes. The ANSI table serves both directions, the
// OEM table only the one from code page to character set. A search without a match gives a
// fallback, not an error: kUnknownCharset, kAnsiCodePage or "enu".
struct CodePageRow {
    unsigned CodePage;
    uint8_t Charset;
};

// clang-format off
constexpr CodePageRow kAnsiCodePages[] = {
    {874, THAI_CHARSET},        {932, SHIFTJIS_CHARSET},    {936, GB2312_CHARSET},   {949, HANGUL_CHARSET},
    {950, CHINESEBIG5_CHARSET}, {1250, EASTEUROPE_CHARSET}, {1251, RUSSIAN_CHARSET}, {1252, ANSI_CHARSET},
    {1253, GREEK_CHARSET},      {1254, TURKISH_CHARSET},    {1255, HEBREW_CHARSET},  {1256, ARABIC_CHARSET},
    {1257, BALTIC_CHARSET},     {1258, VIETNAMESE_CHARSET}, {1361, JOHAB_CHARSET},   {2, SYMBOL_CHARSET},
};

// Several code pages share a character set here, such as 437 and 850, so this table cannot be
// searched in reverse.
constexpr CodePageRow kOemCodePages[] = {
    {437, ANSI_CHARSET},       {737, GREEK_CHARSET},   {775, BALTIC_CHARSET},  {850, ANSI_CHARSET},
    {852, EASTEUROPE_CHARSET}, {855, RUSSIAN_CHARSET}, {857, TURKISH_CHARSET}, {858, ANSI_CHARSET},
    {860, ANSI_CHARSET},       {861, ANSI_CHARSET},    {862, HEBREW_CHARSET},  {863, ANSI_CHARSET},
    {864, ARABIC_CHARSET},     {865, ANSI_CHARSET},    {866, RUSSIAN_CHARSET}, {869, GREEK_CHARSET},
};
// clang-format on

constexpr unsigned kDbcsCodePages[] = {932, 936, 949, 950, 1361};

struct NamedCharset {
    const char* Name;
    uint8_t Charset;
};

constexpr NamedCharset kNamedCharsets[] = {{"JIS", SHIFTJIS_CHARSET}, {"Mac-Western", ANSI_CHARSET}};

// Prefix is compared with the start of the requested language, ignoring case; Code is what the
// caller gets.
struct LanguageRow {
    const char* Prefix;
    const char* Code;
};

// The first match wins, so "ptg" stands before "pt".
constexpr LanguageRow kLanguages[] = {
    {"chs", "chs"}, {"cht", "cht"}, {"cs", "csy"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"},
    {"en", "enu"},  {"es", "esp"},  {"fi", "fin"}, {"fr", "fra"}, {"hu", "hun"}, {"it", "ita"},
    {"jpn", "jpn"}, {"ko", "kor"},  {"nl", "nld"}, {"no", "nor"}, {"pl", "plk"}, {"ptg", "ptg"},
    {"pt", "ptb"},  {"ru", "rus"},  {"sv", "sve"}, {"th", "tha"}, {"tr", "trk"},
};
constexpr const char* kFallbackLanguage = "enu";

uint8_t FindCharset(std::span<const CodePageRow> table, unsigned codePage)
{
    const auto row = std::ranges::find(table, codePage, &CodePageRow::CodePage);
    return row == table.end() ? kUnknownCharset : row->Charset;
}

}  // namespace

unsigned CharsetToCodePage(uint8_t charset)
{
    // Each character set stands in one row of this table, so the result does not depend on row
    // order; a second row for the same set would never be found from here. kUnknownCharset has no
    // row and gives kAnsiCodePage.
    const auto row = std::ranges::find(kAnsiCodePages, charset, &CodePageRow::Charset);
    return row == std::end(kAnsiCodePages) ? kAnsiCodePage : row->CodePage;
}

uint8_t CodePageToCharset(unsigned ansiCodePage)
{
    return FindCharset(kAnsiCodePages, ansiCodePage);
}

uint8_t OemCodePageToCharset(unsigned oemCodePage)
{
    return FindCharset(kOemCodePages, oemCodePage);
}

uint8_t CharsetFromName(const OString& name)
{
    for (const NamedCharset& row : kNamedCharsets) {
        if (name.EqualsNoCase(row.Name))
            return row.Charset;
    }
    return kUnknownCharset;
}

bool IsDbcsCodePage(unsigned codePage)
{
    return std::ranges::find(kDbcsCodePages, codePage) != std::end(kDbcsCodePages);
}

const char* LanguageCodeToWindowsAbbreviation(const OString& language)
{
    for (const auto& [prefix, code] : kLanguages) {
        // "PTB" fails on "ptg" and matches "pt", which gives "ptb". A language shorter than the
        // prefix cannot match, so an empty one ends at the fallback.
        if (StartsWithNoCase(language, prefix))
            return code;
    }
    return kFallbackLanguage;
}
