/*
 * Answers a tag type with a binary block of numbering schemes, or with nothing if the type is not
 * in the UHF mask. The block is a header that repeats the tag type, then fixed-size entries, then
 * the texts, which the entries find by their offset from the start of the block.
 */
#include "renderer/rfid_variants.h"

#include "common/text.h"

#include <iterator>

namespace {

constexpr uint32_t kUhfTagTypes = 0x400 | 0x800 | 0x1000 | 0x10000 | 0x20000 | 0x40000 | 0x80000 | 0x400000;

struct NumberingScheme {
    uint16_t Code;
    const char* Name;
    const char* FieldBits;
};

// The field widths of a scheme add up to the size in its name: for SGTIN-96, 8 + 3 + 3 + 24 + 20 +
// 38 = 96.
constexpr NumberingScheme kNumberingSchemes[] = {
    {0xFFFF, "", ""},
    {257, "Trade item (SGTIN-64)", "2,3,14,20,25"},
    {258, "Shipping container (SSCC-64)", "8,3,14,39"},
    {513, "General identifier (GID-96)", "8,28,24,36"},
    {514, "Trade item (SGTIN-96)", "8,3,3,24,20,38"},
    {515, "Shipping container (SSCC-96)", "8,3,3,24,34,24"},
    {516, "Location (SGLN-96)", "8,3,3,24,17,41"},
    {517, "Returnable asset (GRAI-96)", "8,3,3,24,20,38"},
    {518, "Individual asset (GIAI-96)", "8,3,3,24,58"},
};

struct VariantListHeader {
    uint32_t Size, TagType;
    uint16_t Count, Reserved;
};

struct VariantListEntry {
    uint16_t Code, NameOffset, TextOffset;
    uint16_t Reserved[3];
};

}  // namespace

std::optional<std::string> RfidVariantList(uint32_t tagType)
{
    // One shared bit is enough: 0x20000 gets the list, 0x8 gets nothing.
    if (!(tagType & kUhfTagTypes))
        return std::nullopt;

    constexpr uint16_t kCount = std::size(kNumberingSchemes);
    constexpr size_t kTextsOffset = sizeof(VariantListHeader) + kCount * sizeof(VariantListEntry);

    std::string entries, texts;
    const auto addText = [&texts](const char* text) {
        const auto offset = static_cast<uint16_t>(kTextsOffset + texts.size());
        texts += std::string(text) + '\0';
        return offset;
    };
    // The braces fix the order of evaluation, so each name is stored just before its field widths.
    for (const auto& [code, name, fieldBits] : kNumberingSchemes)
        entries += BytesOf(VariantListEntry{code, addText(name), addText(fieldBits), {}});
    const auto size = static_cast<uint32_t>(kTextsOffset + texts.size());
    return BytesOf(VariantListHeader{size, tagType, kCount, 0}) + entries + texts;
}
