// What the font pages ask of the rendering library through its private escapes.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class prtstream;

namespace RendererEscape {
inline constexpr int kPrinterFontMetrics = 11035;  // input: a LOGFONTW
inline constexpr int kRfidTagTypes = 12005;
inline constexpr int kRfidVariants = 12006;  // input: an RfidTagType bit
inline constexpr int kEncodingData = 15014;  // input: the encoding's name as narrow text, with its nul
}  // namespace RendererEscape

// Both ask for the size of the reply and then for the reply. Empty when either call fails.
[[nodiscard]] Bytes FetchEscapeReply(HDC dc, int escape, ByteSpan input = {});
[[nodiscard]] Bytes FetchEscapeReply(prtstream& stream, int escape, ByteSpan input = {});

// ---- Printer fonts

enum class PrinterFontKind : uint16_t { Resident = 1, Downloaded = 2, Data = 5 };

// How the reply to kPrinterFontMetrics begins.
struct PrinterFontMetrics {
    static constexpr uint8_t kBitmapFlag = 0x01;

    [[nodiscard]] bool IsBitmap() const { return (Flags & kBitmapFlag) != 0; }
    [[nodiscard]] bool IsTextFont() const;
    // Whether the face is a font at its own proportions, and not a narrowed or widened form of one.
    [[nodiscard]] bool IsUnstretched() const;

    uint8_t Reserved1[4];
    PrinterFontKind Kind;
    uint8_t Flags;
    uint8_t Reserved2[5];
    uint16_t MagnificationX, MagnificationY;  // of a bitmap font
    uint32_t Scale;                           // of a scalable font; 16.16
};
static_assert(sizeof(PrinterFontMetrics) == 20);
static_assert(offsetof(PrinterFontMetrics, MagnificationX) == 12);

// For a caller that reads only Kind and Flags.
constexpr size_t kPrinterFontKindAndFlagsSize = offsetof(PrinterFontMetrics, Reserved2);

// Nothing without a reply of the size needed. Fields beyond a shorter reply are 0.
[[nodiscard]] std::optional<PrinterFontMetrics> QueryPrinterFontMetrics(HDC dc, const LOGFONTW& font,
                                                                        size_t neededSize = sizeof(PrinterFontMetrics));

// ---- RFID

// As FetchEscapeReply, for kRfidTagTypes and kRfidVariants. A reply too short for the head of a list counts as none.
[[nodiscard]] Bytes FetchRfidList(prtstream& stream, int escape, ByteSpan input = {});

struct RfidTagTypeName {
    uint32_t TagType;  // an RfidTagType bit
    OString Name;
};

// The entries of a reply to kRfidTagTypes, without those that do not lie wholly inside it; each name is held as
// RfidReplyTexts says.
[[nodiscard]] std::vector<RfidTagTypeName> ParseRfidTagTypeList(ByteSpan reply);
// The name of the first such entry for a tag type; empty when there is none.
[[nodiscard]] OString FindRfidTagTypeName(ByteSpan reply, uint32_t tagType);
