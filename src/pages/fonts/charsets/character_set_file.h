// The "*.scs" files in which users keep an encoding table.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <bitset>
#include <cstdint>
#include <optional>

// Which codes of an encoding table are wanted.
using CodeSelection = std::bitset<kEncodingTableSize>;

constexpr int kFirstPrintableCode = 32;

// Every code but the control codes.
[[nodiscard]] inline CodeSelection GetPrintableCodes()
{
    return ~CodeSelection() << kFirstPrintableCode;
}

// A file is a "PCP1" header, the 16-bit entries that the header's flags do not imply, and perhaps a selection bitmap.
struct CharacterSetFile {
    // Nothing for another kind of file, or one that is shorter than its header promises. The table is always whole.
    [[nodiscard]] static std::optional<CharacterSetFile> Parse(ByteSpan bytes);
    // The same; a file that cannot be read gives nothing too.
    [[nodiscard]] static std::optional<CharacterSetFile> Load(const OString& path);

    // Entries that the table lacks count as unmapped.
    [[nodiscard]] Bytes Serialize() const;
    // Gives the system's error code, or ERROR_SUCCESS.
    [[nodiscard]] DWORD Save(const OString& path) const;

    uint16_t CodePage = 0;  // from which the table was derived; 0 for none
    CharacterTable Table;
    std::optional<CodeSelection> Selection;
};
