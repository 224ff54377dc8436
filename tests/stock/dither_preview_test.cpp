// The dithering methods and the preview around them.
#include "stock/dither_preview.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using Levels = std::vector<uint8_t>;

// ModelSpecific is left out, because the ramp test expects it to give the same picture as one of
// these five.
constexpr DitherMethod kMethods[] = {DitherMethod::Threshold, DitherMethod::Ordered, DitherMethod::Halftone,
                                     DitherMethod::Lattice, DitherMethod::ErrorDiffusion};
// A value outside the enumeration, with which the pixels come out adjusted or mirrored but not
// reduced to black and white, so the tests can check exact levels.
constexpr auto kNoDithering = static_cast<DitherMethod>(-1);

GraphicsOptions OptionsFor(DitherMethod method)
{
    GraphicsOptions options;
    options.SetDefaults();
    options.Method = method;
    return options;
}

// Takes the pixels by value because Run changes them in place: the copy is what the preview works
// on and what is returned. The rows are packed at three bytes a pixel, so the height is the number
// of bytes divided by 3 and by the width.
Levels Preview(Levels pixels, int width, const GraphicsOptions& options, InkMode mode)
{
    DitherPreview preview;
    preview.SetPicture(pixels, width, static_cast<int>(pixels.size()) / 3 / width);
    preview.SetOptions(options);
    preview.SetColorMode(mode);
    preview.Run();
    return pixels;
}

// Dithers rows of grey and draws the result: '#' for black, '.' for white, '/' after each row.
std::string DitherGreys(const Levels& greys, int width, const GraphicsOptions& options,
                        InkMode mode = InkMode::Monochrome)
{
    // The width must divide the number of greys, or the transform below would write past the end
    // of the grid or leave the last row out.
    PixelGrid picture(width, static_cast<int>(greys.size()) / width);
    std::ranges::transform(greys, picture.Pixels.begin(), [](uint8_t grey) { return Pixel{grey, grey, grey}; });
    Dither(picture, options, mode, {});
    std::string drawing;
    for (size_t index = 0; index < greys.size(); ++index) {
        // The three channels start out equal, so the green one stands for the pixel. Any value but
        // 0 is drawn as white.
        drawing += picture.Pixels[index][kGreenChannel] ? '.' : '#';
        if ((index + 1) % width == 0)
            drawing += '/';
    }
    return drawing;
}

TEST(DitherPreview, EachMethodRendersAGreyRampDifferently)
{
    constexpr int kWidth = 256;
    constexpr int kHeight = 40;
    Levels ramp;
    // Each row runs through the greys 0 to 255 from left to right, and the 40 rows are alike, so a
    // pattern has room to show.
    for (int index = 0; index < kWidth * kHeight; ++index)
        ramp.insert(ramp.end(), 3, static_cast<uint8_t>(index % kWidth));

    // Equal previews fall together in the set, so its size reaches the number of methods only when
    // no two of them agree.
    std::set<Levels> previews;
    Picture sheet{kWidth, 0, {}};
    for (const DitherMethod method : kMethods) {
        const Levels preview = Preview(ramp, kWidth, OptionsFor(method), InkMode::Monochrome);
        previews.insert(preview);
        sheet.Height += kHeight;
        // The preview's bytes run blue, green, red, while RGB takes red first.
        for (size_t index = 0; index < preview.size(); index += 3)
            sheet.Pixels.push_back(RGB(preview[index + 2], preview[index + 1], preview[index]));
    }
    EXPECT_EQ(previews.size(), std::size(kMethods));
    EXPECT_TRUE(previews.contains(Preview(ramp, kWidth, OptionsFor(DitherMethod::ModelSpecific), InkMode::Monochrome)));
    SaveScreenshot(sheet, "dither-methods");
}

TEST(DitherPreview, AdjustsColoursBeforeDithering)
{
    // The single pixel has blue 0, green 100 and red 250. Cmy is the default mode here because it
    // keeps the channels apart.
    const auto adjusted = [](auto change, InkMode mode = InkMode::Cmy) {
        GraphicsOptions options = OptionsFor(kNoDithering);
        change(options);
        return Preview({0, 100, 250}, 1, options, mode);
    };
    // The result is 256 less the level, held to 255: 0 gives 255, 100 gives 156 and 250 gives 6.
    EXPECT_EQ(adjusted([](auto& o) { o.PictureFlags = GraphicsOptions::kNegative; }), (Levels{255, 156, 6}));
    // Brightness counts for each channel and the colour for its own: 0 + 10 + 5 = 15, 100 + 10 -
    // 30 = 80, and 250 + 10 is held to 255.
    EXPECT_EQ(adjusted([](auto& o) { o.Brightness = 10, o.Blue = 5, o.Green = -30; }), (Levels{15, 80, 255}));
    // A contrast of -50 halves the distance from 128: 0 becomes 64, 100 becomes 114 and 250
    // becomes 189.
    EXPECT_EQ(adjusted([](auto& o) { o.Contrast = -50; }), (Levels{64, 114, 189}));
    // Monochrome mode makes one grey of the pixel even without dithering. It is weighted: the
    // plain mean would be 116.
    EXPECT_EQ(adjusted([](auto&) {}, InkMode::Monochrome), (Levels{130, 130, 130}));
    // The threshold lies between 127 and 128.
    EXPECT_EQ(Preview({127, 128, 255}, 1, OptionsFor(DitherMethod::Threshold), InkMode::Cmy), (Levels{0, 255, 255}));
}

TEST(DitherPreview, MirrorsWithinRowsOfAnyStride)
{
    // Two rows of two pixels with a stride of 7. The 99 is the filler byte after the first row;
    // the last row has none, so 7 + 6 = 13 bytes are enough.
    Levels pixels{1, 1, 1, 2, 2, 2, 99, 3, 3, 3, 4, 4, 4};
    GraphicsOptions options = OptionsFor(kNoDithering);
    options.PictureFlags = GraphicsOptions::kMirror | GraphicsOptions::kUpsideDown;
    DitherPreview preview;
    preview.SetOptions(options);
    // Three rows of this stride would need 2 * 7 + 6 = 20 bytes, so Run must leave the 13 there
    // are alone.
    preview.SetPicture(pixels, 2, 3, 7);
    preview.Run();
    EXPECT_EQ(pixels.front(), 1) << "the pixels do not cover three rows";

    // The options set above still hold for the new picture.
    preview.SetPicture(pixels, 2, 2, 7);
    preview.Run();
    // Both flags together reverse the order of the pixels, while each pixel keeps its bytes in
    // order and the filler stays in its place.
    EXPECT_EQ(pixels, (Levels{4, 4, 4, 3, 3, 3, 99, 2, 2, 2, 1, 1, 1}));
}

TEST(Dithering, PatternsSwitchOnWhereTheLevelExceedsTheThreshold)
{
    GraphicsOptions ordered = OptionsFor(DitherMethod::Ordered);
    ordered.Ordered = OrderedPattern::Size4x4;
    // Level 80 is 5/16 of 256, so five of the sixteen cells turn white, here and in the halftone
    // pattern below.
    EXPECT_EQ(DitherGreys(Levels(16, 80), 4, ordered), ".#.#/#.##/.#.#/####/");

    GraphicsOptions halftone = OptionsFor(DitherMethod::Halftone);
    halftone.Halftone = HalftonePattern::Size4x4;
    EXPECT_EQ(DitherGreys(Levels(16, 80), 4, halftone), "..##/.###/##../####/");

    GraphicsOptions lattice = OptionsFor(DitherMethod::Lattice);
    lattice.LatticeSet = 2;  // (3x + 2y) mod 4
    // The first row has the values 0, 3, 2, 1 and the second 2, 1, 0, 3. At level 128, half of the
    // range, 0 and 1 turn white.
    EXPECT_EQ(DitherGreys(Levels(8, 128), 4, lattice), ".##./#..#/");
}

TEST(Dithering, StoredChoicesOutOfRangeTakeTheirBoundAndSpotModeNeedsAPalette)
{
    const Levels greys(64, 90);
    GraphicsOptions ordered = OptionsFor(DitherMethod::Ordered);
    ordered.Ordered = OrderedPattern::Size8x8;
    const std::string finest = DitherGreys(greys, 8, ordered);
    ordered.Ordered = static_cast<OrderedPattern>(7);
    EXPECT_EQ(DitherGreys(greys, 8, ordered), finest);

    GraphicsOptions halftone = OptionsFor(DitherMethod::Halftone);
    halftone.Halftone = HalftonePattern::Size6x6;
    const std::string medium = DitherGreys(greys, 8, halftone);
    // The bound is the Size6x6 pattern here, although the enumeration also has Size8x8.
    halftone.Halftone = static_cast<HalftonePattern>(9);
    EXPECT_EQ(DitherGreys(greys, 8, halftone), medium);

    PixelGrid picture(2, 1);
    picture.Pixels = {{10, 20, 30}, {200, 100, 50}};
    const std::vector<Pixel> before = picture.Pixels;
    // With an empty palette there is no colour to choose, so the picture must stay as it is.
    Dither(picture, OptionsFor(DitherMethod::Threshold), InkMode::Spot, {});
    EXPECT_EQ(picture.Pixels, before);
}

TEST(GraphicsOptions, DefaultHalftonePatternGrowsWithTheResolution)
{
    const struct {
        int DotsPerInch;
        HalftonePattern Pattern;
    } cases[] = {{179, HalftonePattern::Size4x4},
                 {180, HalftonePattern::Size6x6},
                 {399, HalftonePattern::Size6x6},
                 {400, HalftonePattern::Size8x8}};
    for (const auto& [dotsPerInch, pattern] : cases)
        EXPECT_EQ(GraphicsOptions::GetDefaultHalftonePattern(dotsPerInch), pattern) << dotsPerInch;
}

TEST(Dithering, UnknownLatticeSetIsTheDefaultOne)
{
    // 18 is the default set, and 20 is the first number past the known ones, as 19 below still has
    // parameters of its own.
    for (const int set : {18, -1, 20, 32767})
        EXPECT_EQ(DitherPreview::GetLatticeParameters(set).C, 1873);
    EXPECT_EQ(DitherPreview::GetLatticeParameters(19).C, 2745);
}

TEST(Dithering, MonochromeDiffusionRoundsDownWhereColourTruncates)
{
    // The first pixel's error of -127 gives its neighbour 56 by a shift, 55 by a division.
    GraphicsOptions options = OptionsFor(DitherMethod::ErrorDiffusion);
    // 72 + 56 makes 128, which turns white; 72 + 55 makes 127, which stays black.
    EXPECT_EQ(DitherGreys({127, 72}, 2, options), "#./");
    EXPECT_EQ(DitherGreys({127, 72}, 2, options, InkMode::Cmy), "##/");
    options.Kernel = static_cast<DiffusionKernel>(5);
    // Even 1 added to the second 127 would turn it white, so an unknown kernel passes no error on
    // to it.
    EXPECT_EQ(DitherGreys({127, 127}, 2, options), "##/");
}

TEST(Dithering, SpotColoursUseThePaletteAndNothingElse)
{
    // White is listed twice, and a palette with such a duplicate must still work.
    constexpr COLORREF kPalette[] = {RGB(255, 255, 255), RGB(200, 0, 10), RGB(0, 0, 0), RGB(255, 255, 255)};
    for (const DitherMethod method : kMethods) {
        PixelGrid picture(64, 64);
        // Blue and green grow down the rows and red along the columns, from 0 to 252 in steps of
        // 4. The index moves on in the last initialiser, after the grey has been taken from it.
        for (int index = 0; Pixel & pixel : picture.Pixels) {
            const auto grey = static_cast<uint8_t>(index / 64 * 4);
            pixel = {grey, grey, static_cast<uint8_t>(index++ % 64 * 4)};
        }
        GraphicsOptions options = OptionsFor(method);
        options.LatticeSet = 19;
        Dither(picture, options, InkMode::Spot, kPalette);
        // Comparing whole sets checks both ways: no colour from outside the palette appears, and
        // each palette colour is used. RGB(200, 0, 10) is {10, 0, 200} here, as pixels store blue
        // first.
        EXPECT_EQ(std::set(picture.Pixels.begin(), picture.Pixels.end()),
                  (std::set<Pixel>{{255, 255, 255}, {10, 0, 200}, {0, 0, 0}}));
    }
}

TEST(Dithering, DistantSpotColoursDoNotOverflowTheLattice)
{
    // The pixel is the nearest colour exactly, which must win at every threshold.
    constexpr COLORREF kPalette[] = {RGB(255, 255, 255), RGB(0, 0, 0)};
    PixelGrid black(64, 64);
    GraphicsOptions options = OptionsFor(DitherMethod::Lattice);
    options.LatticeSet = 19;
    Dither(black, options, InkMode::Spot, kPalette);
    // A new grid is black, so the picture must come out as it went in.
    EXPECT_EQ(black.Pixels, PixelGrid(64, 64).Pixels);
}

}  // namespace
