// The rendering library's list of the variants of an RFID tag type.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

struct RfidVariant {
    uint16_t Code;
    OString ListName;  // shown to the user
    OString Name;      // stored in a font of this variant
};

// The entries that lie inside the reply. A text ends with the reply at the latest, and is empty if it lies outside.
[[nodiscard]] std::vector<RfidVariant> ParseRfidVariantList(ByteSpan reply);
