// The steps around dithering: scaling, colour adjustment and mirroring.
#include "stock/dither_preview.h"

#include <algorithm>
#include <utility>

namespace {

// Each picture pixel is dithered as four dots, so a channel whose dots are all 0 or 255 comes back
// as one of five levels: 0, 63, 127, 191 or 255.
constexpr int kPreviewScale = 2;
constexpr size_t kMaxPaletteSize = std::tuple_size_v<SpotColorSettings::Palette>;

constexpr int kPercent = 100;

// Levels are 16-bit between the steps and may leave 0..255 until the end.
int16_t AdjustLevel(int level, int channelAdjustment, const GraphicsOptions& options)
{
    if (options.PictureFlags & GraphicsOptions::kNegative)
        level = kLevelCount - level;
    level = static_cast<int16_t>(level + options.Brightness + channelAdjustment);
    // Contrast stretches or shrinks the distance from the middle level: with 50, level 200 becomes
    // 72 * 150 / 100 + 128 = 236, and with -50 it becomes 164.
    if (options.Contrast != 0)
        level = MulDiv(level - kMidLevel, options.Contrast + kPercent, kPercent) + kMidLevel;
    return static_cast<int16_t>(level);
}

int GreyLevel(int red, int green, int blue)
{
    constexpr int kRedWeight = 6, kGreenWeight = 11, kBlueWeight = 3;
    return (kRedWeight * red + kGreenWeight * green + kBlueWeight * blue) / (kRedWeight + kGreenWeight + kBlueWeight);
}

uint8_t ClampLevel(int level)
{
    return static_cast<uint8_t>(std::clamp(level, 0, kFullLevel));
}

void AdjustColors(PixelGrid& picture, const GraphicsOptions& options, InkMode mode)
{
    for (Pixel& pixel : picture.Pixels) {
        const int red = AdjustLevel(pixel[kRedChannel], options.Red, options);
        const int green = AdjustLevel(pixel[kGreenChannel], options.Green, options);
        const int blue = AdjustLevel(pixel[kBlueChannel], options.Blue, options);
        // Grey is weighed from the unclamped levels and clamped once, so a channel beyond the
        // range still counts in full: red 300 without green or blue gives 1800 / 20 = 90, not the
        // 76 of a red cut to 255.
        if (mode == InkMode::Monochrome)
            pixel.fill(ClampLevel(GreyLevel(red, green, blue)));
        else
            pixel = {ClampLevel(blue), ClampLevel(green), ClampLevel(red)};
    }
}

void MirrorLeftToRight(PixelGrid& picture)
{
    for (int y = 0; y < picture.Height; ++y)
        std::ranges::reverse(std::span(&picture.At(0, y), picture.Width));
}

void TurnUpsideDown(PixelGrid& picture)
{
    // Stopping at half the height swaps each pair of rows once; going on would swap them back. The
    // middle row of an odd height stays.
    for (int y = 0; y < picture.Height / 2; ++y) {
        for (int x = 0; x < picture.Width; ++x)
            std::swap(picture.At(x, y), picture.At(x, picture.Height - 1 - y));
    }
}

Pixel AverageOfBlock(const PixelGrid& picture, int left, int top)
{
    Pixel average{};
    for (const PixelChannel channel : {kBlueChannel, kGreenChannel, kRedChannel}) {
        int sum = 0;
        for (int y = top; y < top + kPreviewScale; ++y) {
            for (int x = left; x < left + kPreviewScale; ++x)
                sum += picture.At(x, y)[channel];
        }
        average[channel] = static_cast<uint8_t>(sum / (kPreviewScale * kPreviewScale));
    }
    return average;
}

}  // namespace

void DitherPreview::SetPicture(std::span<uint8_t> pixels, int width, int height, int stride)
{
    // Dropping the old picture first means that a rejection below leaves m_pixels empty, which is
    // how Run knows that it has nothing to do.
    m_pixels = {};
    if (width <= 0 || height <= 0 || stride < 0)
        return;

    const size_t rowSize = sizeof(Pixel) * width;
    m_width = width;
    m_height = height;
    m_stride = stride != 0 ? stride : rowSize;
    // The last row needs no padding: two rows of 2 pixels with a stride of 8 need 8 + 6 = 14
    // bytes, not 16.
    if (m_stride * (height - 1) + rowSize <= pixels.size())
        m_pixels = pixels;
}

void DitherPreview::SetPalette(std::span<const COLORREF> colors)
{
    if (!colors.empty() && colors.size() <= kMaxPaletteSize)
        m_palette.assign(colors.begin(), colors.end());
}

void DitherPreview::Run()
{
    if (m_pixels.empty())
        return;

    PixelGrid work = Enlarge();
    AdjustColors(work, m_options, m_mode);
    if (m_options.PictureFlags & GraphicsOptions::kMirror)
        MirrorLeftToRight(work);
    if (m_options.PictureFlags & GraphicsOptions::kUpsideDown)
        TurnUpsideDown(work);
    // Dithering follows the mirroring because thresholds and error spreading depend on position;
    // turning the picture afterwards would turn the dot pattern too.
    Dither(work, m_options, m_mode, m_palette);
    StoreReduced(work);
}

// The span points into the caller's buffer, so that memory has to outlive the calls to Run.
std::span<uint8_t> DitherPreview::PixelBytes(int x, int y) const
{
    return m_pixels.subspan(m_stride * y + sizeof(Pixel) * x, sizeof(Pixel));
}

PixelGrid DitherPreview::Enlarge() const
{
    PixelGrid work(m_width * kPreviewScale, m_height * kPreviewScale);
    for (int y = 0; y < work.Height; ++y) {
        for (int x = 0; x < work.Width; ++x)
            std::ranges::copy(PixelBytes(x / kPreviewScale, y / kPreviewScale), work.At(x, y).begin());
    }
    return work;
}

void DitherPreview::StoreReduced(const PixelGrid& work)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            std::ranges::copy(AverageOfBlock(work, x * kPreviewScale, y * kPreviewScale), PixelBytes(x, y).begin());
    }
}
