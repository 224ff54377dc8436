// What the rendering library reports about the formats and graphics that it has cached in the printer.
#pragma once

#include "foundation/byte_reader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Other kinds may be reported too.
enum class CacheItemKind : uint16_t { Graphic = 0, Format = 1 };

struct UTCacheItemInfo {
    uint32_t Id;  // never 0
    CacheItemKind Kind;
    uint16_t Locked;
    int32_t Number;
    uint32_t Location;
    uint32_t Size;  // bytes
    uint16_t Age;
    uint16_t Uses;
    char Name[32];  // a full field has no terminator
};
static_assert(sizeof(UTCacheItemInfo) == 56);

struct CacheContents {
    uint32_t Checksum = 0;  // of the block that this was read from
    uint32_t UsedBytes = 0;
    uint32_t FreeBytes = 0;
    std::vector<UTCacheItemInfo> Items;
};

// Reads the reply of RendererEscape::kReadData; nothing when it is shorter than it claims to be.
[[nodiscard]] std::optional<CacheContents> ParseCacheContents(ByteSpan block);

// In the order of the list's columns. Sizes and uses start with the largest, the others with the smallest.
enum class CacheSortMode { Object, Size, Age, Uses, Name };

// Items that are equal in the mode go by kind and number, and then by their order in the reply.
void SortCacheItems(std::span<UTCacheItemInfo> items, CacheSortMode mode, bool descending);
