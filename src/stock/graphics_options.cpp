// Defaults and ranges of the graphics options.
#include "stock/graphics_options.h"

#include <algorithm>

namespace {

// Resets the graphics options to their defaults, forces stored values back into range and picks a
// halftone pattern by resolution.
constexpr int kMediumResolution = 180;
constexpr int kHighResolution = 400;

int16_t ClampAdjustment(int16_t value)
{
    return std::clamp(value, GraphicsOptions::kMinAdjustment, GraphicsOptions::kMaxAdjustment);
}

// Choice{} is the enumerator of value 0, so this suits only enumerations that start at 0 and have
// no gaps up to `last`.
template <typename Choice>
Choice ClampChoice(Choice value, Choice last)
{
    return std::clamp(value, Choice{}, last);
}

}  // namespace

void GraphicsOptions::SetDefaults()
{
    *this = {};
    Method = DitherMethod::Halftone;
    Ordered = OrderedPattern::Size8x8;
    Halftone = HalftonePattern::Size6x6;
    Kernel = DiffusionKernel::FloydSteinberg;
    LatticeSet = kDefaultLatticeSet;
    PictureFlags = kDriverOptionsApply;
}

void GraphicsOptions::Clamp()
{
    Method = ClampChoice(Method, DitherMethod::ModelSpecific);
    Brightness = ClampAdjustment(Brightness);
    Contrast = ClampAdjustment(Contrast);
    Red = ClampAdjustment(Red);
    Green = ClampAdjustment(Green);
    Blue = ClampAdjustment(Blue);
    Ordered = ClampChoice(Ordered, OrderedPattern::Size8x8);
    // Clamping serves only as a range test here: a stored 9 clamps to Size8x8, differs from it and
    // so becomes Size6x6.
    if (Halftone != ClampChoice(Halftone, HalftonePattern::Size8x8))
        Halftone = HalftonePattern::Size6x6;
    Kernel = ClampChoice(Kernel, DiffusionKernel::Sierra);
}

HalftonePattern GraphicsOptions::GetDefaultHalftonePattern(int dotsPerInch)
{
    // 179 gives 4 x 4, 180 to 399 give 6 x 6, and 400 gives 8 x 8.
    if (dotsPerInch < kMediumResolution)
        return HalftonePattern::Size4x4;
    return dotsPerInch < kHighResolution ? HalftonePattern::Size6x6 : HalftonePattern::Size8x8;
}
