// The rendering library's list of the variants of an RFID tag type.
#include "fonts/datafonts/rfid_variant_list.h"

#include "fonts/datafonts/rfid_reply_texts.h"

namespace {

struct VariantListHeader {
    uint8_t Reserved1[8];
    uint16_t EntryCount;
    uint16_t Reserved2;
};
static_assert(sizeof(VariantListHeader) == 12);

// The offsets count from the start of the reply.
struct VariantListEntry {
    uint16_t Code;
    uint16_t ListNameOffset;
    uint16_t NameOffset;
    uint8_t Reserved[6];
};
static_assert(sizeof(VariantListEntry) == 12);

}  // namespace

std::vector<RfidVariant> ParseRfidVariantList(ByteSpan reply)
{
    ByteReader reader(reply);
    std::vector<RfidVariant> variants;
    RfidReplyTexts texts(reply);
    for (int remaining = reader.Read<VariantListHeader>().EntryCount; remaining > 0; --remaining) {
        const std::optional<VariantListEntry> entry = reader.TryRead<VariantListEntry>();
        if (!entry)
            break;
        if (const auto listName = texts.At(entry->ListNameOffset))
            variants.push_back({entry->Code, *listName, texts.At(entry->NameOffset)});
    }
    return variants;
}
