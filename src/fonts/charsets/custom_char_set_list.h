// The custom character sets of one printer.
#pragma once

#include "fonts/charsets/custom_char_set.h"
#include "fonts/charsets/encoding_table.h"
#include "fonts/named_font_list.h"
#include "foundation/string.h"

class CustomCharSetList : public NamedFontList<CustomCharSetInfo> {
public:
    CustomCharSetList() : NamedFontList("DATA:Custom Character Sets") {}

    // The table of the first set of that name; empty when there is none.
    [[nodiscard]] CharacterTable GetEncodingTable(const OString& name) const
    {
        const int index = FindByName(name);
        return index == kNotFound ? CharacterTable() : (*this)[index].EncodingTable;
    }
};
