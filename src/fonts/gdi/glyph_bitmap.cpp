// Packs a drawn glyph into the form that the rendering library takes.
#include "fonts/gdi/glyph_bitmap.h"

#include <limits>

namespace {

constexpr int kBitsPerByte = 8;

int64_t BytesForBits(int64_t bits)
{
    return (bits + kBitsPerByte - 1) / kBitsPerByte;
}

uint8_t MaskOfBit(int column)
{
    constexpr uint8_t kLeftmostBit = 0x80;
    return kLeftmostBit >> column % kBitsPerByte;
}

}  // namespace

bool GlyphFitsHeader(int width, int cellHeight)
{
    constexpr int64_t kLimit = std::numeric_limits<decltype(GlyphHeader::ByteCount)>::max();
    return BytesForBits(width) * cellHeight <= kLimit && BytesForBits(cellHeight) * width <= kLimit;
}

GlyphHeader MakeGlyphHeader(uint16_t code, uint16_t width, const FontDownloadRecord& font)
{
    const bool rotated = font.Orientation == GlyphOrientation::Rotated;
    const uint16_t rowCount = rotated ? width : font.CellHeight;
    const auto bytesPerRow = static_cast<uint16_t>(BytesForBits(rotated ? font.CellHeight : width));
    return {.Code = code,
            .Width = width,
            .CellHeight = font.CellHeight,
            .Ascent = font.Ascent,
            .Orientation = font.Orientation,
            .ByteCount = static_cast<uint16_t>(size_t{rowCount} * bytesPerRow),
            .RowCount = rowCount,
            .BytesPerRow = bytesPerRow};
}

std::optional<Bytes> PackGlyphBitmap(const GlyphHeader& header, HBITMAP bitmap)
{
    BITMAP layout{};
    if (!GetObjectW(bitmap, sizeof layout, &layout) || layout.bmWidth < header.Width ||
        layout.bmHeight < header.CellHeight)
        return std::nullopt;

    const LONG size = layout.bmWidthBytes * layout.bmHeight;
    Bytes drawn(size);
    if (GetBitmapBits(bitmap, size, drawn.data()) != size)
        return std::nullopt;

    const bool rotated = header.Orientation == GlyphOrientation::Rotated;
    Bytes packed(size_t{header.RowCount} * header.BytesPerRow);
    for (int y = 0; y < header.CellHeight; ++y) {
        for (int x = 0; x < header.Width; ++x) {
            const bool isWhite = drawn[y * layout.bmWidthBytes + x / kBitsPerByte] & MaskOfBit(x);
            if (isWhite)
                continue;
            const int row = rotated ? x : y;
            const int column = rotated ? header.CellHeight - 1 - y : x;
            packed[row * header.BytesPerRow + column / kBitsPerByte] |= MaskOfBit(column);
        }
    }
    return packed;
}
