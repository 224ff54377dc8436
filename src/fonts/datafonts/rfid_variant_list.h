// The rendering library's list of the variants of an RFID tag type.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <optional>
#include <vector>

struct RfidVariant {
    uint16_t Code;
    OString ListName;             // shown to the user
    std::optional<OString> Name;  // stored in a font of this variant; nothing unless it lies wholly inside the reply
};

// The entries that lie, with their list names, wholly inside the reply, each text held as RfidReplyTexts says.
[[nodiscard]] std::vector<RfidVariant> ParseRfidVariantList(ByteSpan reply);
