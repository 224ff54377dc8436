// What the font pages ask of the rendering library through its private escapes.
#include "pages/fonts/renderer_queries.h"

#include "comm/printer_stream.h"
#include "fonts/datafonts/rfid_reply_texts.h"
#include "fonts/fixed_point.h"

#include <span>

namespace {

struct TagTypeListHeader {
    uint8_t Reserved1[8];
    uint16_t Count;
    uint16_t Reserved2;
};
static_assert(sizeof(TagTypeListHeader) == 12);

struct TagTypeListEntry {
    uint32_t TagType;
    uint16_t NameOffset;  // from the start of the reply
    uint16_t Reserved;
};
static_assert(sizeof(TagTypeListEntry) == 8);

// `send(input, output)` makes the escape call.
template <typename Send>
Bytes FetchSizedReply(int escape, ByteSpan input, Send send)
{
    // The size of a font's metrics is asked for without the font.
    const int size = send(escape == RendererEscape::kPrinterFontMetrics ? ByteSpan() : input, std::span<uint8_t>());
    if (size <= 0)
        return {};
    Bytes reply(size);
    return send(input, reply) > 0 ? reply : Bytes();
}

}  // namespace

Bytes FetchEscapeReply(HDC dc, int escape, ByteSpan input)
{
    if (!dc)
        return {};
    return FetchSizedReply(escape, input, [&](ByteSpan in, std::span<uint8_t> out) {
        return ExtEscape(dc, escape, static_cast<int>(in.size()), reinterpret_cast<const char*>(in.data()),
                         static_cast<int>(out.size()), reinterpret_cast<char*>(out.data()));
    });
}

Bytes FetchEscapeReply(prtstream& stream, int escape, ByteSpan input)
{
    return FetchSizedReply(escape, input,
                           [&](ByteSpan in, std::span<uint8_t> out) { return stream.Escape(escape, in, out); });
}

bool PrinterFontMetrics::IsTextFont() const
{
    return Kind == PrinterFontKind::Resident || Kind == PrinterFontKind::Downloaded;
}

bool PrinterFontMetrics::IsUnstretched() const
{
    return IsBitmap() ? MagnificationX == MagnificationY : Scale == kFixedPointOne;
}

std::optional<PrinterFontMetrics> QueryPrinterFontMetrics(HDC dc, const LOGFONTW& font, size_t neededSize)
{
    Bytes reply = FetchEscapeReply(dc, RendererEscape::kPrinterFontMetrics, AsBytes(font));
    if (reply.size() < neededSize)
        return std::nullopt;
    reply.resize(sizeof(PrinterFontMetrics));
    return ByteReader(reply).Read<PrinterFontMetrics>();
}

Bytes FetchRfidList(prtstream& stream, int escape, ByteSpan input)
{
    const Bytes reply = FetchEscapeReply(stream, escape, input);
    return reply.size() < sizeof(TagTypeListHeader) ? Bytes() : reply;
}

std::vector<RfidTagTypeName> ParseRfidTagTypeList(ByteSpan reply)
{
    std::vector<RfidTagTypeName> tagTypes;
    ByteReader entries(reply);
    RfidReplyTexts texts(reply);
    for (int remaining = entries.Read<TagTypeListHeader>().Count; remaining > 0; --remaining) {
        const auto entry = entries.TryRead<TagTypeListEntry>();
        if (!entry)
            break;
        if (const std::optional<OString> name = texts.At(entry->NameOffset))
            tagTypes.push_back({entry->TagType, *name});
    }
    return tagTypes;
}

OString FindRfidTagTypeName(ByteSpan reply, uint32_t tagType)
{
    for (const RfidTagTypeName& entry : ParseRfidTagTypeList(reply)) {
        if (entry.TagType == tagType)
            return entry.Name;
    }
    return {};
}
