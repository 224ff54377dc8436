// Reading and ordering the cache's contents.
#include "pages/tools/cache/cache_contents.h"

#include "foundation/ascii.h"
#include "foundation/crc32.h"

#include <algorithm>
#include <compare>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// The items follow it.
struct CacheBlockHeader {
    uint16_t Reserved1;
    uint16_t Length;  // of the whole block
    uint16_t ItemCount;
    uint16_t Reserved2;
    uint32_t UsedBytes;
    uint32_t FreeBytes;
};
static_assert(sizeof(CacheBlockHeader) == 16);

// Up to the first nul, or the whole field.
std::string_view NameOfField(std::span<const char> field)
{
    return {field.data(), static_cast<size_t>(std::ranges::find(field, '\0') - field.begin())};
}

// Byte by byte as signed values, a to z taken as A to Z; a name that the other one begins with comes first.
std::strong_ordering CompareNames(std::span<const char> a, std::span<const char> b)
{
    const std::string_view first = NameOfField(a);
    const std::string_view second = NameOfField(b);
    const auto [left, right] = std::ranges::mismatch(first, second, [](char x, char y) {
        return FoldAsciiCase(static_cast<signed char>(x)) == FoldAsciiCase(static_cast<signed char>(y));
    });
    if (left == first.end() || right == second.end())
        return first.size() <=> second.size();
    return FoldAsciiCase(static_cast<signed char>(*left)) <=> FoldAsciiCase(static_cast<signed char>(*right));
}

std::strong_ordering CompareItems(const UTCacheItemInfo& a, const UTCacheItemInfo& b, CacheSortMode mode)
{
    switch (mode) {
    case CacheSortMode::Object: break;
    case CacheSortMode::Size: return b.Size <=> a.Size;
    case CacheSortMode::Age: return a.Age <=> b.Age;
    case CacheSortMode::Uses: return b.Uses <=> a.Uses;
    case CacheSortMode::Name: return CompareNames(a.Name, b.Name);
    }
    return std::tie(a.Kind, a.Number) <=> std::tie(b.Kind, b.Number);
}

}  // namespace

std::optional<CacheContents> ParseCacheContents(ByteSpan block)
{
    ByteReader reader(block);
    const auto header = reader.Read<CacheBlockHeader>();
    CacheContents contents{.UsedBytes = header.UsedBytes, .FreeBytes = header.FreeBytes};
    for (int i = 0; i < header.ItemCount && reader.Ok(); ++i)
        contents.Items.push_back(reader.Read<UTCacheItemInfo>());
    if (!reader.Ok() || header.Length > block.size())
        return std::nullopt;

    contents.Checksum = Crc32(block.first(header.Length));
    return contents;
}

// A reply may list tens of thousands of objects. Those that tie in every key (one kind and number in two locations)
// keep the order of the reply.
void SortCacheItems(std::span<UTCacheItemInfo> items, CacheSortMode mode, bool descending)
{
    const auto comesBefore = [=](const UTCacheItemInfo& a, const UTCacheItemInfo& b) {
        std::strong_ordering order = CompareItems(a, b, mode);
        if (std::is_eq(order))
            order = CompareItems(a, b, CacheSortMode::Object);
        return descending ? std::is_gt(order) : std::is_lt(order);
    };
    std::ranges::stable_sort(items, comesBefore);
}
