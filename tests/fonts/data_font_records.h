// Data-font records spelled out by offset, so that tests state the stored layout and not the structs' field names.
#pragma once

#include "fonts/datafonts/data_font.h"
#include "support/stored_bytes.h"

#include <map>
#include <string>

// The 16-bit words of a block that are not 0, by their offsets.
using BlockWords = std::map<int, int>;

// The kinds that a record's header names.
constexpr int kLinearBarCodeKind = 1;
constexpr int kTwoDimensionalBarCodeKind = 2;
constexpr int kRfidKind = 3;
constexpr int kUtilityKind = 4;

// The header comes first; the block behind it begins with its own size.
constexpr int kHeaderSize = 72;
constexpr int kBarCodeBlockSize = 96;
constexpr int kTwoDimensionalBlockSize = 72;  // what a two-dimensional symbology uses of a bar code's block
constexpr int kRfidBlockSize = 156;

// A font of the default face attributes at 300 dpi. An RFID kind gives an RFID record, any other one of a bar code's
// size.
inline std::string RecordOf(int kind, const BlockWords& words, const std::string& name = "")
{
    std::string block(kind == kRfidKind ? kRfidBlockSize : kBarCodeBlockSize, '\0');
    for (const auto& [offset, value] : words)
        block.replace(offset, 2, Words({value}));
    const std::string attributes = Words({400, 0, 0, 0, 0, 0x3000});
    return Padded(attributes + Padded(name, 32) + Longs({kind, 300, kind == kRfidKind ? 2 : 0}), kHeaderSize) + block;
}

inline BlockWords WordsOf(const DataFont& font)
{
    const Bytes record = font.GetRecord();
    BlockWords words;
    for (ByteReader reader(ByteSpan(record).subspan(kHeaderSize)); !reader.AtEnd();) {
        const int offset = static_cast<int>(reader.Position());
        if (const int value = reader.Read<uint16_t>())
            words[offset] = value;
    }
    return words;
}

// `words`, and those of `defaults` that it does not name.
inline BlockWords With(BlockWords words, BlockWords defaults)
{
    words.merge(defaults);
    return words;
}
