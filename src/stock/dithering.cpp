// Threshold, ordered, lattice and error-diffusion dithering.
#include "stock/dithering.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// Each number is the sum of the one before it and the one three places before it.
constexpr std::array kLatticeNumbers{1,  1,  2,   3,   4,   6,   9,   13,  19,   28,   41,
                                     60, 88, 129, 189, 277, 406, 595, 872, 1278, 1873, 2745};
// OfSet reads three neighbouring numbers starting at the set's index, so the table needs two
// entries more than there are sets.
static_assert(kLatticeNumbers.size() == GraphicsOptions::kLatticeSetCount + 2);

// A square of ranks that repeats over the whole picture. The lower a rank, the darker a level may
// be and still switch its dot on, so the order of the ranks decides how dots grow as the picture
// gets lighter.
struct ThresholdMatrix {
    static constexpr int kMaxSize = 8;

    int Size;
    int Factor;  // scales a rank to a level
    uint8_t Ranks[kMaxSize][kMaxSize];

    [[nodiscard]] int At(int x, int y) const { return Factor * Ranks[y % Size][x % Size]; }
};

// Builds the matrix by recursion, so `size` has to be a power of two. Each quadrant repeats the
// half-size matrix with its ranks times 4, plus the quadrant's own rank; the first row for size 4
// is thus 0, 8, 2, 10. Neighbouring ranks land in different quadrants, which keeps the dots apart.
constexpr ThresholdMatrix MakeBayerMatrix(int size)
{
    constexpr int kQuadrantRanks[2][2] = {{0, 2}, {3, 1}};
    // The factor spreads the ranks over the levels: 64, 16 and 4 for sizes 2, 4 and 8. The highest
    // threshold for size 8 is 63 * 4 = 252, so a full level of 255 still exceeds it.
    ThresholdMatrix matrix{size, kLevelCount / (size * size), {}};
    if (size == 1)
        return matrix;

    const int half = size / 2;
    const ThresholdMatrix quadrant = MakeBayerMatrix(half);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int rank = 4 * quadrant.Ranks[y % half][x % half] + kQuadrantRanks[y / half][x / half];
            matrix.Ranks[y][x] = static_cast<uint8_t>(rank);
        }
    }
    return matrix;
}

// By OrderedPattern.
constexpr ThresholdMatrix kDispersedDots[] = {MakeBayerMatrix(2), MakeBayerMatrix(4), MakeBayerMatrix(8)};

// By HalftonePattern.
constexpr ThresholdMatrix kClusteredDots[] = {
    {2, 64, {{0, 1}, {2, 3}}},
    {4, 16, {{0, 2, 8, 10}, {4, 6, 12, 14}, {9, 11, 1, 3}, {13, 15, 5, 7}}},
    {6,
     7,
     {{16, 12, 14, 18, 22, 20},
      {8, 0, 2, 26, 34, 32},
      {10, 4, 6, 24, 30, 28},
      {19, 23, 21, 17, 13, 15},
      {27, 35, 33, 9, 1, 3},
      {25, 31, 29, 11, 5, 7}}},
    {8,
     4,
     {{30, 24, 26, 28, 32, 38, 36, 34},
      {22, 0, 2, 14, 40, 62, 60, 48},
      {18, 4, 6, 12, 44, 58, 56, 50},
      {20, 10, 8, 16, 42, 52, 54, 46},
      {33, 39, 37, 35, 31, 25, 27, 29},
      {41, 63, 61, 49, 23, 1, 3, 15},
      {45, 59, 57, 51, 19, 5, 7, 13},
      {43, 53, 55, 47, 21, 11, 9, 17}}},
};

struct Kernel {
    static constexpr int kReach = 2;

    int Weights[kReach + 1][2 * kReach + 1];  // the pixel in hand is in the middle of the first row
    int Divisor;
    // With divisor 16, a weighted error of -100 gives -7 when shifted and -6 when divided. Only
    // kernels whose divisor is a power of two may set this.
    bool ShiftsInMonochrome;  // a shift rounds toward minus infinity, a division toward zero
};

// By DiffusionKernel.
constexpr Kernel kKernels[] = {
    {{{0, 0, 0, 7, 0}, {0, 3, 5, 1, 0}, {0, 0, 0, 0, 0}}, 16, true},
    {{{0, 0, 0, 7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}}, 48, false},
    {{{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}, 42, false},
    {{{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {0, 0, 0, 0, 0}}, 32, true},
    {{{0, 0, 0, 5, 3}, {2, 4, 5, 4, 2}, {0, 2, 3, 2, 0}}, 32, false},
};

struct PaletteMatch {
    Pixel Color;
    int64_t Distance;
};

// The "redmean" approximation of how different two colours look.
int ColorDistance(const Pixel& a, const Pixel& b)
{
    const int meanRed = (a[kRedChannel] + b[kRedChannel]) / 2;
    const int red = a[kRedChannel] - b[kRedChannel];
    const int green = a[kGreenChannel] - b[kGreenChannel];
    const int blue = a[kBlueChannel] - b[kBlueChannel];
    // Red weighs from 2 to almost 3 as the mean red rises, blue the other way round, and green
    // weighs 4. The result is a squared distance, good for comparing but not a length.
    return (((512 + meanRed) * red * red) >> 8) + 4 * green * green + (((767 - meanRed) * blue * blue) >> 8);
}

// Works directly on the caller's grid, which has to outlive it. In spot mode the palette must not
// be empty, because the nearest colour is taken with value(), which throws when there is none;
// Dither checks this beforehand.
class Ditherer {
public:
    Ditherer(PixelGrid& picture, InkMode mode, std::span<const COLORREF> palette) : m_picture(picture), m_mode(mode)
    {
        for (const COLORREF color : palette)
            m_palette.push_back({GetBValue(color), GetGValue(color), GetRValue(color)});
    }

    void ApplyThreshold()
    {
        for (Pixel& pixel : m_picture.Pixels)
            pixel = Quantize(pixel);
    }

    void ApplyMatrix(const ThresholdMatrix& matrix)
    {
        // With both ranges equal, the test in ApplyPattern comes down to level > threshold.
        ApplyPattern([&](int x, int y) { return matrix.At(x, y); }, kFullLevel, kFullLevel);
    }

    void ApplyLattice(const LatticeParameters& lattice)
    {
        // The 64-bit parameters keep the products from overflowing on large pictures. Set 0 has A
        // = 1, B = 1 and C = 2, so thresholds alternate between 0 and 1 like a chessboard: the 0
        // cells switch on from level 1, the 1 cells from level 129.
        ApplyPattern([&](int64_t x, int64_t y) { return (x * lattice.B + y * lattice.A) % lattice.C; }, lattice.C,
                     kLevelCount);
    }

    void DiffuseErrors(const Kernel& kernel)
    {
        for (int y = 0; y < m_picture.Height; ++y) {
            for (int x = 0; x < m_picture.Width; ++x) {
                // This level already holds the errors passed on by earlier pixels. It is copied
                // because the next line overwrites it, and the error is the difference between the
                // two. The scan has to run left to right and top to bottom, since the kernels pass
                // errors only to the right and downward.
                const Pixel original = m_picture.At(x, y);
                m_picture.At(x, y) = Quantize(original);
                SpreadError(kernel, x, y, original);
            }
        }
    }

private:
    // The first of the nearest palette colours, leaving out `excluded`; none when that leaves nothing.
    [[nodiscard]] std::optional<PaletteMatch> FindNearest(const Pixel& pixel,
                                                          const std::optional<Pixel>& excluded = {}) const
    {
        std::optional<PaletteMatch> nearest;
        for (const Pixel& color : m_palette) {
            const int distance = ColorDistance(color, pixel);
            // An empty `excluded` equals no colour, so nothing is left out by default. Exclusion
            // goes by value: duplicates of the nearest colour are skipped too, and the second
            // match is a truly different colour.
            if (color != excluded && (!nearest || distance < nearest->Distance))
                nearest = PaletteMatch{color, distance};
        }
        return nearest;
    }

    [[nodiscard]] Pixel Quantize(Pixel pixel) const
    {
        if (m_mode == InkMode::Spot)
            return FindNearest(pixel).value().Color;
        for (uint8_t& level : pixel)
            level = level >= kMidLevel ? kFullLevel : 0;
        return pixel;
    }

    // Picks the nearest or the second-nearest colour, each the more often the closer it is.
    [[nodiscard]] Pixel MixSpotColors(const Pixel& pixel, int64_t threshold, int64_t thresholdRange) const
    {
        const PaletteMatch first = FindNearest(pixel).value();
        const PaletteMatch second = FindNearest(pixel, first.Color).value_or(first);
        // With distances 100 and 300 the first colour wins while threshold / thresholdRange is
        // below 300 / 400. For a 4 by 4 matrix that means thresholds up to 176 of 255, or 12 of 16
        // cells. An exact match has distance 0 and takes the first colour everywhere, as
        // thresholds stay below their range.
        const bool takeFirst = threshold * (first.Distance + second.Distance) < thresholdRange * second.Distance;
        return takeFirst ? first.Color : second.Color;
    }

    // A channel is switched on where level / levelRange exceeds threshold / thresholdRange.
    void ApplyPattern(const auto& thresholdAt, int64_t thresholdRange, int64_t levelRange)
    {
        for (int y = 0; y < m_picture.Height; ++y) {
            for (int x = 0; x < m_picture.Width; ++x) {
                Pixel& pixel = m_picture.At(x, y);
                const int64_t threshold = thresholdAt(x, y);
                if (m_mode == InkMode::Spot) {
                    pixel = MixSpotColors(pixel, threshold, thresholdRange);
                    continue;
                }
                // Cross-multiplying avoids the rounding of a division. The strict comparison keeps
                // level 0 off even where the threshold is 0.
                for (uint8_t& level : pixel)
                    level = level * thresholdRange > threshold * levelRange ? kFullLevel : 0;
            }
        }
    }

    [[nodiscard]] int ShareOfError(const Kernel& kernel, int weightedError) const
    {
        if (m_mode == InkMode::Monochrome && kernel.ShiftsInMonochrome)
            return weightedError >> std::countr_zero(static_cast<unsigned>(kernel.Divisor));
        return weightedError / kernel.Divisor;
    }

    void SpreadError(const Kernel& kernel, int x, int y, const Pixel& original)
    {
        const Pixel quantized = m_picture.At(x, y);
        const int lastRow = std::min(y + Kernel::kReach, m_picture.Height - 1);
        const int firstColumn = std::max(x - Kernel::kReach, 0);
        const int lastColumn = std::min(x + Kernel::kReach, m_picture.Width - 1);
        for (int row = y; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                // The weights of the pixel in hand and of those to its left in the same row are 0,
                // so finished pixels stay unchanged although the loop visits them.
                const int weight = kernel.Weights[row - y][column - x + Kernel::kReach];
                Pixel& neighbor = m_picture.At(column, row);
                for (const PixelChannel channel : {kBlueChannel, kGreenChannel, kRedChannel}) {
                    // A level of 100 quantized to 0 has an error of -100; with weight 7 of 16 the
                    // shifted share is -44, and subtracting it makes the neighbour lighter by 44.
                    // Clamping to a byte loses whatever goes beyond 0 or 255, as does the
                    // picture's edge.
                    const int share = ShareOfError(kernel, (quantized[channel] - original[channel]) * weight);
                    neighbor[channel] = static_cast<uint8_t>(std::clamp(neighbor[channel] - share, 0, kFullLevel));
                }
            }
        }
    }

    PixelGrid& m_picture;
    InkMode m_mode;
    std::vector<Pixel> m_palette;
};

}  // namespace

LatticeParameters LatticeParameters::OfSet(int set)
{
    if (set < 0 || set >= GraphicsOptions::kLatticeSetCount)
        set = GraphicsOptions::kDefaultLatticeSet;
    return {kLatticeNumbers[set], kLatticeNumbers[set + 1], kLatticeNumbers[set + 2]};
}

void Dither(PixelGrid& picture, const GraphicsOptions& options, InkMode mode, std::span<const COLORREF> palette)
{
    if (mode == InkMode::Spot && palette.empty())
        return;

    // The clamped copy serves as the source of table indexes only. The method is read from the
    // original options so that an unknown one matches no case, and OfSet does its own range check.
    GraphicsOptions inRange = options;
    inRange.Clamp();

    Ditherer ditherer(picture, mode, palette);
    switch (options.Method) {
    case DitherMethod::Threshold: ditherer.ApplyThreshold(); break;
    case DitherMethod::Ordered: ditherer.ApplyMatrix(kDispersedDots[static_cast<size_t>(inRange.Ordered)]); break;
    case DitherMethod::Halftone: ditherer.ApplyMatrix(kClusteredDots[static_cast<size_t>(inRange.Halftone)]); break;
    case DitherMethod::Lattice: ditherer.ApplyLattice(LatticeParameters::OfSet(options.LatticeSet)); break;
    case DitherMethod::ErrorDiffusion:
    case DitherMethod::ModelSpecific:
        // A kernel that clamping changed was out of range, and is not replaced by its clamped
        // neighbour.
        if (options.Kernel == inRange.Kernel)
            ditherer.DiffuseErrors(kKernels[static_cast<size_t>(inRange.Kernel)]);
        else
            ditherer.ApplyThreshold();  // an unknown kernel diffuses nothing
        break;
    }
}
