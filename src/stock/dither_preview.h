// Shows what the printer will make of a picture under the chosen graphics options.
#pragma once

#include "platform/win32.h"
#include "stock/dithering.h"
#include "stock/graphics_options.h"
#include "stock/spot_color_settings.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class DitherPreview {
public:
    // The picture that Run works over in place: rows of blue, green and red bytes, `stride` bytes apart (0: packed).
    // Sizes that are not positive, or that `pixels` does not cover, leave no picture.
    void SetPicture(std::span<uint8_t> pixels, int width, int height, int stride = 0);

    // Takes 1 to 16 colours; with any other number the previous palette stays.
    void SetPalette(std::span<const COLORREF> colors);

    void SetOptions(const GraphicsOptions& options) { m_options = options; }
    void SetColorMode(InkMode mode) { m_mode = mode; }

    // Adjusts, mirrors and dithers the picture at twice its size, then scales it back. Nothing without a picture.
    void Run();

    // The numbers of a lattice set, 0 to GraphicsOptions::kLatticeSetCount - 1; the default set's for any other.
    [[nodiscard]] static LatticeParameters GetLatticeParameters(int set) { return LatticeParameters::OfSet(set); }

private:
    [[nodiscard]] std::span<uint8_t> PixelBytes(int x, int y) const;
    [[nodiscard]] PixelGrid Enlarge() const;
    void StoreReduced(const PixelGrid& work);

    std::span<uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    size_t m_stride = 0;
    std::vector<COLORREF> m_palette;
    InkMode m_mode = InkMode::Monochrome;
    GraphicsOptions m_options{};
};
