// What a bitmap font's characters can follow: a code page, or one of the user's own character sets.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>
#include <vector>

class CustomCharSetList;
class prtpage;

struct CharacterSetEntry {
    [[nodiscard]] static CharacterSetEntry ForCodePage(const OString& name, uint16_t codePage)
    {
        return {name, codePage, codePage};
    }
    [[nodiscard]] static CharacterSetEntry ForCustomSet(const OString& name, uint16_t sourceCodePage)
    {
        return {name, 0, sourceCodePage};
    }

    [[nodiscard]] bool IsCustomSet() const { return CodePage == 0; }
    // A custom set also has every name that its key would take for its own.
    [[nodiscard]] bool HasName(const OString& name) const;
    // What a list item carries for the entry.
    [[nodiscard]] uint32_t GetItemValue() const { return MAKELONG(CodePage, SourceCodePage); }
    // Empty for a custom set that the list lacks.
    [[nodiscard]] CharacterTable GetTable(const CustomCharSetList& customSets) const;

    OString Name;
    uint16_t CodePage = 0;
    uint16_t SourceCodePage = 0;
};

using CharacterSetEntries = std::vector<CharacterSetEntry>;

// Each gives the index of the first such entry, or kNotFound. Names compare as HasName does.
[[nodiscard]] int FindEntryByName(const CharacterSetEntries& entries, const OString& name);
[[nodiscard]] int FindEntryByCodePage(const CharacterSetEntries& entries, unsigned codePage);
// Both code pages must agree: a font that reads one code page and prints another has no entry.
[[nodiscard]] int FindEntryByItemValue(const CharacterSetEntries& entries, uint32_t itemValue);

// The entry of the system's ANSI code page, else 0.
[[nodiscard]] int FindDefaultEntry(const CharacterSetEntries& entries);

// "Western (ANSI 1252)".
[[nodiscard]] OString MakeCodePageName(const OString& description, const OString& label);
// Appends the ANSI and OEM code pages of a GDI character set, as far as the system has them.
void AddCodePageEntries(CharacterSetEntries& entries, const prtpage& page, uint8_t charSet);

// The GDI character set of an ANSI or OEM code page, or kUnknownCharset.
[[nodiscard]] uint8_t AnyCodePageToCharset(unsigned codePage);
