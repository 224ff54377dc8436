// A named encoding table that the user made, to which custom fonts refer in place of a code page.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>

class ORegistry;

struct CustomCharSetInfo {
    CustomCharSetInfo() = default;
    CustomCharSetInfo(OString name, uint16_t sourceCodePage, CharacterTable table);

    [[nodiscard]] uint32_t ComputeChecksum(uint32_t seed) const;

    // Both work on the registry's base path. Missing values read as empty or 0; false means that a write failed.
    void ReadRegistry(const ORegistry& registry);
    [[nodiscard]] bool WriteRegistry(const ORegistry& registry) const;

    // The key that the record was loaded from or last saved under; empty when it has none. Not part of the checksum. A
    // copy that becomes another record must drop it.
    OString StoredKey;
    OString Name;
    uint16_t SourceCodePage = static_cast<uint16_t>(GetACP());  // the code page that the set was derived from
    CharacterTable EncodingTable;
};
