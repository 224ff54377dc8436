/*
 * Builds one binary block from a fixed table: a header, then a fixed-size entry for each tag type,
 * then the zero-terminated names that the entries point to. Entries and names grow side by side in
 * one pass, and the header is made last because it holds the total size.
 */
#include "renderer/rfid_tag_types.h"

#include "common/text.h"

#include <cstdint>
#include <iterator>

namespace {

struct NamedTagType {
    uint32_t Id;
    const char* Name;
};

constexpr NamedTagType kNamedTagTypes[] = {
    {0x2000, "EPC Class 0"},
    {0x800, "EPC Class 0+"},
    {0x1000, "EPC Class 1"},
    {0x20000, "EPC Gen 2 Class 1"},
    {0x40000, "EPC Gen 2 Class 2"},
    {0x80000, "EPC Gen 2 Class 3"},
    {0x10000, "UCODE EPC 1.19"},
    {0x400000, "ISO 18000-6A"},
    {0x400, "ISO 18000-6B"},
    {0x8, "ISO 15693"},
    {0x100, "ISO 15693 I-Code"},
    {0x40, "ISO 15693 my-d"},
    {0x80, "ISO 15693 Tag-it"},
    {0x100000, "ISO 14443A"},
    {0x200000, "Mifare UltraLight"},
    {0x10, "I-Code 1"},
    {0x20, "Picotag"},
    {0x4, "Tag-it"},
    {0x200, "TagSys"},
};

struct TagListHeader {
    uint32_t Size, Reserved1;
    uint16_t Count, Reserved2;
};

struct TagListEntry {
    uint32_t Id;
    uint16_t NameOffset, Reserved;
};

}  // namespace

std::string RfidTagTypeList()
{
    constexpr uint16_t kCount = std::size(kNamedTagTypes);
    // Offsets count from the start of the block. With 19 types this is 12 + 19 * 8 = 164, so the
    // first name is at 164 and the second, after 11 characters and a zero, at 176.
    constexpr size_t kNamesOffset = sizeof(TagListHeader) + kCount * sizeof(TagListEntry);

    std::string entries, names;
    for (const auto& [id, name] : kNamedTagTypes) {
        entries += BytesOf(TagListEntry{id, static_cast<uint16_t>(kNamesOffset + names.size()), 0});
        names += std::string(name) + '\0';
    }
    return BytesOf(TagListHeader{static_cast<uint32_t>(kNamesOffset + names.size()), 0, kCount, 0}) + entries + names;
}
