// The parts of a ".bmp" file, which may come from anywhere.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/win32.h"

#include <optional>
#include <vector>

struct BitmapFile {
    BITMAPINFOHEADER Header{};
    std::vector<RGBQUAD> ColorTable;
    ByteSpan Pixels;  // every row, inside the file's bytes

    // Nothing unless the file holds the whole of an uncompressed picture of 1, 4, 8, 16, 24 or 32 bits per pixel.
    [[nodiscard]] static std::optional<BitmapFile> Parse(ByteSpan file);

    [[nodiscard]] bool IsTopDown() const { return Header.biHeight < 0; }
    [[nodiscard]] SIZE GetSize() const { return {Header.biWidth, IsTopDown() ? -Header.biHeight : Header.biHeight}; }
};
