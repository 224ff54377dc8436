// The dithering methods: they reduce a picture to what the printer's inks can show.
#pragma once

#include "platform/win32.h"
#include "stock/graphics_options.h"
#include "stock/spot_color_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Channels in the order of a 24-bit bitmap.
using Pixel = std::array<uint8_t, 3>;
enum PixelChannel { kBlueChannel, kGreenChannel, kRedChannel };

inline constexpr int kLevelCount = 256;
inline constexpr int kMidLevel = 128;
inline constexpr int kFullLevel = 255;

struct PixelGrid {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;  // top row first

    PixelGrid(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    [[nodiscard]] Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// The lattice method's threshold at column x and row y is (x * B + y * A) mod C.
struct LatticeParameters {
    int A, B, C;

    // A set outside the table gives the default set.
    [[nodiscard]] static LatticeParameters OfSet(int set);
};

// Dithers in place: onto the palette in spot mode, otherwise each channel to 0 or 255. An unknown method, or spot mode
// without a palette, leaves the picture as it is.
void Dither(PixelGrid& picture, const GraphicsOptions& options, InkMode mode, std::span<const COLORREF> palette);
