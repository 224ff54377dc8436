// The code pages and custom sets that the font dialogs list.
#include "pages/fonts/charsets/character_set_entry.h"

#include "core/page/prtpage.h"
#include "fonts/charsets/custom_char_set_list.h"
#include "fonts/font_keys.h"
#include "foundation/code_pages.h"

#include <algorithm>

namespace {

// Builds and searches the list of entries from which the font dialogs choose a character set.
// AddCodePageEntries picks the code pages of one Windows character set from a fixed table and
// appends an entry for each that the system supports. An entry gets its characters from its code
// page, or from the list of custom sets if it stands for one. The searches give an index or
// kNotFound, which callers have to test before they use it.
struct OfferedCodePage {
    uint8_t CharSet;
    const char* Family;
    uint16_t CodePage;
};

// clang-format off
constexpr OfferedCodePage kOfferedCodePages[] = {
    {ANSI_CHARSET,        "ANSI", 1252}, {ANSI_CHARSET,       "OEM", 850},
    {SHIFTJIS_CHARSET,    "ANSI", 932},
    {HANGUL_CHARSET,      "ANSI", 949},
    {GB2312_CHARSET,      "ANSI", 936},
    {CHINESEBIG5_CHARSET, "ANSI", 950},
    {GREEK_CHARSET,       "ANSI", 1253}, {GREEK_CHARSET,      "OEM", 737}, {GREEK_CHARSET,   "OEM", 869},
    {TURKISH_CHARSET,     "ANSI", 1254}, {TURKISH_CHARSET,    "OEM", 857},
    {HEBREW_CHARSET,      "ANSI", 1255}, {HEBREW_CHARSET,     "OEM", 862},
    {BALTIC_CHARSET,      "ANSI", 1257}, {BALTIC_CHARSET,     "OEM", 775},
    {RUSSIAN_CHARSET,     "ANSI", 1251}, {RUSSIAN_CHARSET,    "OEM", 855}, {RUSSIAN_CHARSET, "OEM", 866},
    {THAI_CHARSET,        "ANSI", 874},
    {EASTEUROPE_CHARSET,  "ANSI", 1250}, {EASTEUROPE_CHARSET, "OEM", 852},
};
// clang-format on

int IndexOfEntry(const CharacterSetEntries& entries, CharacterSetEntries::const_iterator found)
{
    return found == entries.end() ? kNotFound : static_cast<int>(found - entries.begin());
}

}  // namespace

bool CharacterSetEntry::HasName(const OString& name) const
{
    // Custom names count as equal when they lead to the same font key, even if spelled
    // differently. Code page names must match exactly.
    return IsCustomSet() ? ShareFontKey(Name, name) : Name == name;
}

CharacterTable CharacterSetEntry::GetTable(const CustomCharSetList& customSets) const
{
    if (IsCustomSet())
        return customSets.GetEncodingTable(Name);
    CharacterTable table;
    FillEncodingTableForCodePage(CodePage, table);
    return table;
}

int FindEntryByName(const CharacterSetEntries& entries, const OString& name)
{
    return IndexOfEntry(entries, std::ranges::find_if(
                                     entries, [&name](const CharacterSetEntry& entry) { return entry.HasName(name); }));
}

int FindEntryByCodePage(const CharacterSetEntries& entries, unsigned codePage)
{
    return IndexOfEntry(entries, std::ranges::find(entries, codePage, &CharacterSetEntry::CodePage));
}

int FindEntryByItemValue(const CharacterSetEntries& entries, uint32_t itemValue)
{
    return IndexOfEntry(entries, std::ranges::find(entries, itemValue, &CharacterSetEntry::GetItemValue));
}

int FindDefaultEntry(const CharacterSetEntries& entries)
{
    // Prefers the ANSI code page of the system. The fallback is the first entry, and 0 comes back
    // for an empty list too, so the caller must make sure that there is one.
    const int index = FindEntryByCodePage(entries, GetACP());
    return index == kNotFound ? 0 : index;
}

OString MakeCodePageName(const OString& description, const OString& label)
{
    return description + " (" + label + ")";
}

void AddCodePageEntries(CharacterSetEntries& entries, const prtpage& page, uint8_t charSet)
{
    // Appends in the order of the table: GREEK_CHARSET gives 1253, 737 and 869, if all are valid.
    // Entries already in the list are kept and not compared.
    for (const OfferedCodePage& offered : kOfferedCodePages) {
        // IsValidCodePage is false for a code page that is not installed, and such a page is left
        // out.
        if (offered.CharSet != charSet || !IsValidCodePage(offered.CodePage))
            continue;
        // Gives for instance "OEM 850", which MakeCodePageName puts in parentheses after the
        // description. The number tells apart pages of the same character set and family, such as
        // 855 and 866.
        const OString label = OString(offered.Family) + " " + OString(int{offered.CodePage});
        entries.push_back(
            CharacterSetEntry::ForCodePage(MakeCodePageName(page.GetValueText(charSet), label), offered.CodePage));
    }
}

uint8_t AnyCodePageToCharset(unsigned codePage)
{
    const uint8_t charSet = CodePageToCharset(codePage);
    // The OEM pages are searched only after the ANSI ones fail, so a page known to both gets its
    // ANSI character set.
    return charSet == kUnknownCharset ? OemCodePageToCharset(codePage) : charSet;
}
