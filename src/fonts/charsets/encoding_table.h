// Encoding tables: which Unicode character each of the 256 codes of a font or character set stands for.
#pragma once

#include "foundation/array.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <span>

class ORegistry;

// Either empty or exactly kEncodingTableSize entries; 0 means "no character".
using CharacterTable = OTypedArray<uint16_t>;

constexpr int kEncodingTableSize = 256;
constexpr size_t kEncodingTableByteCount = kEncodingTableSize * sizeof(uint16_t);

constexpr unsigned kSymbolCodePage = 2;

// A code page whose upper half is a run of Unicode characters: the ISCII code pages and the driver's own, from 64001.
struct UnicodeBlock {
    unsigned CodePage;
    uint16_t First, Last;
};

// In the order in which the download dialog offers them.
[[nodiscard]] std::span<const UnicodeBlock> GetUnicodeBlocks();

// Codes below 32 are unmapped, those up to 127 are ASCII, the rest follow the code page. The upper half stays unmapped
// for a code page that the system does not know.
void FillEncodingTableForCodePage(unsigned codePage, CharacterTable& table);

// The stored form, little-endian. An empty table gives no bytes.
[[nodiscard]] ByteSpan EncodingTableBytes(const CharacterTable& table);
// A whole table; entries that the bytes do not cover are unmapped.
[[nodiscard]] CharacterTable EncodingTableFromBytes(ByteSpan bytes);

// Always a whole table, all unmapped when the value is missing or too long.
[[nodiscard]] CharacterTable ReadEncodingTable(const ORegistry& registry, const OString& valuePath);
// For an empty table the value is deleted. False when the registry refused.
[[nodiscard]] bool WriteEncodingTable(const ORegistry& registry, const OString& valuePath, const CharacterTable& table);
