// Ways to spell out stored bytes by hand.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/codecs.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Little-endian numbers, as they are stored.
inline std::string Words(std::initializer_list<int> values)
{
    // Each cast keeps the low 16 bits, so 0x1234 is stored as 34 12 and -1 as FF FF.
    std::string bytes;
    for (const int value : values)
        bytes += AsText(AsBytes(static_cast<uint16_t>(value)));
    return bytes;
}

inline std::string Longs(std::initializer_list<int64_t> values)
{
    std::string bytes;
    // Values come as 64 bits, so 0xFFFFFFFF fits the list unchanged; after the cast it gives the
    // same four bytes as -1.
    for (const int64_t value : values)
        bytes += AsText(AsBytes(static_cast<uint32_t>(value)));
    return bytes;
}

inline std::string Padded(std::string bytes, size_t size)
{
    // Fills up with zero bytes, and cuts off whatever exceeds `size`.
    bytes.resize(size);
    return bytes;
}

inline std::string Packed(std::string_view bytes)
{
    return EncodePackedText(TextBytes(bytes)).NarrowStr();
}
