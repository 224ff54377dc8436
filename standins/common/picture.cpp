#include "common/picture.h"

#include "common/text.h"
#include "platform/handles.h"

#include <zlib.h>

namespace {

std::string BigEndian(uint32_t value)
{
    return BytesOf(__builtin_bswap32(value));
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string CompressedRows(const Picture& picture)
{
    constexpr char kUnfiltered = 0;
    std::string rows;
    for (int y = 0; y < picture.Height; ++y) {
        rows += kUnfiltered;
        for (int x = 0; x < picture.Width; ++x)
            rows += BytesOf(picture.At(x, y)).substr(0, 3);
    }
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    return packed.substr(0, size);
}

}  // namespace

Picture CaptureWindow(HWND window)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    RedrawWindow(root, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageW(root, WM_NULL, 0, 0);  // waits for painting that the window's own thread had already begun

    RECT outer;
    RECT area;
    GetWindowRect(root, &outer);
    GetWindowRect(window, &area);
    const HDC source = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
    const ScopeExit release([&] { ReleaseDC(root, source); });

    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const UniqueBitmap bitmap(CreateCompatibleBitmap(source, width, height));
    {
        const UniqueDC target(CreateCompatibleDC(source));
        const ScopedSelectObject selection(target.Get(), bitmap.Get());
        BitBlt(target.Get(), 0, 0, width, height, source, area.left - outer.left, area.top - outer.top, SRCCOPY);
    }
    return CaptureBitmap(bitmap.Get());
}

Picture CaptureBitmap(HBITMAP bitmap)
{
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.bmWidth, -size.bmHeight, 1, 32, BI_RGB}};
    std::vector<RGBQUAD> pixels(size.bmWidth * size.bmHeight);
    GetDIBits(ScopedWindowDC().Get(), bitmap, 0, size.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);

    Picture picture{size.bmWidth, size.bmHeight};
    for (const RGBQUAD& pixel : pixels)
        picture.Pixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    return picture;
}

void SavePng(const Picture& picture, const std::filesystem::path& file)
{
    const std::string eightBitRgb("\x08\x02\0\0\0", 5);
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, "\x89PNG\r\n\x1A\n" +
                         PngChunk("IHDR", BigEndian(picture.Width) + BigEndian(picture.Height) + eightBitRgb) +
                         PngChunk("IDAT", CompressedRows(picture)) + PngChunk("IEND", ""));
}
