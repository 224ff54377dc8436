// Scales a device-independent bitmap into 24-bit pixels, for the dithering preview.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/win32.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Nearest-neighbour sampling of 1, 4, 8, 16 (5-5-5), 24 and 32 bits per pixel. Pictures come from users, so whatever
// lies outside the given pixels or colour table reads as black.
class DibSampler {
public:
    static constexpr int kTargetBytesPerPixel = 3;

    // The colour table and the pixels are not copied and must outlive the sampling. Row 0 is the first stored row.
    void SetBitmap(const BITMAPINFOHEADER& header, std::span<const RGBQUAD> colorTable, ByteSpan pixels);
    // Reverses the row numbers, so that row 0 of a bottom-up bitmap is the top of the picture.
    void FlipRows() { m_flipped = !m_flipped; }
    void SetSourceRect(const RECT& rect);
    void SetTargetSize(SIZE size);

    // The colour as 0x00RRGGBB.
    [[nodiscard]] uint32_t GetPixel(int x, int y) const;

    // Writes rows of blue, green and red bytes without padding. The first row shows the source rectangle's last one:
    // after FlipRows the result is bottom-up. A target that is too small is left alone.
    void Resample(std::span<uint8_t> target) const;
    // The same into the sampler's own buffer.
    [[nodiscard]] ByteSpan Render();

private:
    [[nodiscard]] ByteSpan GetRow(int64_t y) const;
    [[nodiscard]] uint32_t GetPixelOfRow(ByteSpan row, int64_t x) const;
    [[nodiscard]] uint32_t GetTableColor(size_t index) const;
    [[nodiscard]] size_t GetTargetRowLength() const;
    void ResampleRow(ByteSpan source, std::span<uint8_t> target) const;

    BITMAPINFOHEADER m_header{};
    std::span<const RGBQUAD> m_colorTable;
    ByteSpan m_pixels;
    size_t m_stride = 0;
    bool m_flipped = false;
    POINT m_sourceOrigin{};
    SIZE m_sourceSize{};
    SIZE m_targetSize{};
    Bytes m_target;
};
