// Checks a bitmap file's headers against the bytes that are really there.
#include "pages/pagesetup/bitmap_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace {

constexpr WORD kBitmapSignature = MAKEWORD('B', 'M');
constexpr std::array<WORD, 6> kSupportedDepths{1, 4, 8, 16, 24, 32};
constexpr WORD kDeepestIndexed = 8;
constexpr uint64_t kRowAlignmentBits = 32;

// Picture editors write 32-bit files with masks that only restate the plain layout.
constexpr WORD kMaskedDepth = 32;
using ChannelMasks = std::array<uint32_t, 3>;
constexpr ChannelMasks kPlainMasks{0xFF0000, 0x00FF00, 0x0000FF};

bool HasUsableShape(const BITMAPINFOHEADER& header)
{
    return header.biSize >= sizeof header && header.biWidth > 0 && header.biHeight != 0 &&
           header.biHeight != LONG_MIN && std::ranges::count(kSupportedDepths, header.biBitCount) > 0;
}

bool HasPlainPixels(const BITMAPINFOHEADER& header, ByteReader behindHeader)
{
    if (header.biCompression == BI_BITFIELDS)
        return header.biBitCount == kMaskedDepth && behindHeader.Read<ChannelMasks>() == kPlainMasks;
    return header.biCompression == BI_RGB;
}

size_t CountTableColors(const BITMAPINFOHEADER& header)
{
    if (header.biBitCount > kDeepestIndexed)
        return 0;
    const DWORD most = 1u << header.biBitCount;
    return header.biClrUsed == 0 ? most : std::min(header.biClrUsed, most);
}

uint64_t GetRowSize(const BITMAPINFOHEADER& header)
{
    const uint64_t bits = static_cast<uint64_t>(header.biWidth) * header.biBitCount;
    return (bits + kRowAlignmentBits - 1) / kRowAlignmentBits * (kRowAlignmentBits / CHAR_BIT);
}

}  // namespace

std::optional<BitmapFile> BitmapFile::Parse(ByteSpan file)
{
    ByteReader reader(file);
    const auto fileHeader = reader.Read<BITMAPFILEHEADER>();
    BitmapFile bitmap;
    bitmap.Header = reader.Read<BITMAPINFOHEADER>();
    if (fileHeader.bfType != kBitmapSignature || !HasUsableShape(bitmap.Header) ||
        !HasPlainPixels(bitmap.Header, reader))
        return std::nullopt;

    reader.Seek(sizeof fileHeader + bitmap.Header.biSize);
    bitmap.ColorTable.resize(CountTableColors(bitmap.Header));
    std::ranges::generate(bitmap.ColorTable, [&] { return reader.Read<RGBQUAD>(); });

    reader.Seek(fileHeader.bfOffBits);
    bitmap.Pixels = reader.ReadBytes(GetRowSize(bitmap.Header) * bitmap.GetSize().cy);
    if (!reader.Ok())
        return std::nullopt;
    return bitmap;
}
