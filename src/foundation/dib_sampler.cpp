// Reads the pixels of a device-independent bitmap and scales them.
#include "foundation/dib_sampler.h"

#include "foundation/arithmetic.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kRowAlignmentBits = 32;
constexpr uint32_t kBlack = 0;

// Moves each five-bit channel to the top of its byte.
uint32_t ExpandRgb555(uint32_t value)
{
    constexpr uint32_t kRed = 0x7C00;
    constexpr uint32_t kGreen = 0x03E0;
    constexpr uint32_t kBlue = 0x001F;
    constexpr int kMissingBits = 3;
    return (((value & kRed) << kMissingBits | (value & kGreen)) << kMissingBits | (value & kBlue)) << kMissingBits;
}

// The stored bits of pixel x, which lies inside the row. Within a byte the leftmost pixel has the highest bits.
uint32_t ReadPixelBits(ByteSpan row, size_t x, int bitCount)
{
    const size_t firstBit = x * bitCount;
    const ByteSpan bytes = row.subspan(firstBit / CHAR_BIT);
    if (bitCount < CHAR_BIT)
        return bytes.front() >> (CHAR_BIT - bitCount - firstBit % CHAR_BIT) & ((1u << bitCount) - 1);

    uint32_t value = 0;
    std::memcpy(&value, bytes.data(), bitCount / CHAR_BIT);
    return value;
}

LONG Distance(int64_t from, int64_t to)
{
    return SaturateToInt(std::abs(to - from));
}

}  // namespace

void DibSampler::SetBitmap(const BITMAPINFOHEADER& header, std::span<const RGBQUAD> colorTable, ByteSpan pixels)
{
    m_header = header;
    m_colorTable = colorTable;
    m_pixels = pixels;
    m_flipped = false;
    const size_t rowBits = static_cast<size_t>(std::max(header.biWidth, 0L)) * header.biBitCount;
    m_stride = (rowBits + kRowAlignmentBits - 1) / kRowAlignmentBits * (kRowAlignmentBits / CHAR_BIT);
}

void DibSampler::SetSourceRect(const RECT& rect)
{
    m_sourceOrigin = {rect.left, rect.top};
    m_sourceSize = {Distance(rect.left, rect.right), Distance(rect.top, rect.bottom)};
}

void DibSampler::SetTargetSize(SIZE size)
{
    m_targetSize = {std::max(size.cx, 0L), std::max(size.cy, 0L)};
    m_target.resize(GetTargetRowLength() * m_targetSize.cy);
}

uint32_t DibSampler::GetPixel(int x, int y) const
{
    return GetPixelOfRow(GetRow(y), x);
}

void DibSampler::Resample(std::span<uint8_t> target) const
{
    const size_t rowLength = GetTargetRowLength();
    const int64_t height = m_targetSize.cy;
    if (target.size() < rowLength * height)
        return;

    for (int64_t row = 0; row < height; ++row) {
        const int64_t y = (height - row - 1) * m_sourceSize.cy / height + m_sourceOrigin.y;
        ResampleRow(GetRow(y), target.subspan(row * rowLength, rowLength));
    }
}

ByteSpan DibSampler::Render()
{
    Resample(m_target);
    return m_target;
}

ByteSpan DibSampler::GetRow(int64_t y) const
{
    const int64_t height = std::abs(int64_t{m_header.biHeight});
    if (y < 0 || y >= height || m_stride == 0)
        return {};
    const size_t storedRow = m_flipped ? height - 1 - y : y;
    return storedRow < m_pixels.size() / m_stride ? m_pixels.subspan(storedRow * m_stride, m_stride) : ByteSpan();
}

uint32_t DibSampler::GetPixelOfRow(ByteSpan row, int64_t x) const
{
    if (row.empty() || x < 0 || x >= m_header.biWidth)
        return kBlack;

    const int bitCount = m_header.biBitCount;
    switch (bitCount) {
    case 1:
    case 4:
    case 8: return GetTableColor(ReadPixelBits(row, x, bitCount));
    case 16: return ExpandRgb555(ReadPixelBits(row, x, bitCount));
    case 24:
    case 32: return ReadPixelBits(row, x, bitCount);
    default: return kBlack;
    }
}

uint32_t DibSampler::GetTableColor(size_t index) const
{
    return index < m_colorTable.size() ? std::bit_cast<uint32_t>(m_colorTable[index]) : kBlack;
}

size_t DibSampler::GetTargetRowLength() const
{
    return static_cast<size_t>(m_targetSize.cx) * kTargetBytesPerPixel;
}

void DibSampler::ResampleRow(ByteSpan source, std::span<uint8_t> target) const
{
    for (int64_t column = 0; column < m_targetSize.cx; ++column) {
        const uint32_t color = GetPixelOfRow(source, m_sourceSize.cx * column / m_targetSize.cx + m_sourceOrigin.x);
        std::memcpy(&target[column * kTargetBytesPerPixel], &color, kTargetBytesPerPixel);
    }
}
