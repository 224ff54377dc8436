// Carries settings between the graphics options, the halftone block and the system's halftone dialogs.
#include "pages/pagesetup/graphics/system_halftone.h"

#include "model/printer_model.h"
#include "pages/pagesetup/graphics/sample_picture.h"
#include "platform/handles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using UniqueGlobal = UniqueResource<HGLOBAL, GlobalFree>;

constexpr wchar_t kHalftoneSampleTitle[] = L"Tarrow";
constexpr double kNeutralGamma = 10000;

HalftonePattern NearestPattern(DWORD patternSize)
{
    switch (patternSize) {
    case HT_PATSIZE_2x2:
    case HT_PATSIZE_2x2_M: return HalftonePattern::Size2x2;
    case HT_PATSIZE_4x4:
    case HT_PATSIZE_4x4_M: return HalftonePattern::Size4x4;
    case HT_PATSIZE_6x6:
    case HT_PATSIZE_6x6_M:
    // Supercells have no counterpart among the preview's patterns and are shown as 6 x 6; sizes
    // not listed here, such as 16 x 16, become 8 x 8.
    case HT_PATSIZE_SUPERCELL:
    case HT_PATSIZE_SUPERCELL_M: return HalftonePattern::Size6x6;
    default: return HalftonePattern::Size8x8;
    }
}

// A gamma ten times the neutral one darkens the channel fully.
int16_t AdjustmentForGamma(WORD gamma, bool negative)
{
    // The logarithm of zero is minus infinity, which does not convert to an integer, so a gamma of
    // zero counts as no adjustment.
    if (gamma == 0)
        return 0;
    // The scale is logarithmic: 10000 gives 0, and 20000 gives about 0.3 of the largest
    // adjustment, cut to a whole number. The result is negated for a normal picture and keeps its
    // sign for a negative one.
    const auto darkening = static_cast<int16_t>(std::log10(gamma / kNeutralGamma) * GraphicsOptions::kMaxAdjustment);
    return negative ? darkening : -darkening;
}

// Empty without a file.
UniqueGlobal MakePackedDib(ByteSpan bitmapFile)
{
    if (bitmapFile.empty())
        return {};
    // A packed DIB is the file without its file header: the info header, the colours and the
    // pixels in one block. The empty span has to be turned away first, as it has no header to
    // skip.
    const ByteSpan dib = bitmapFile.subspan(sizeof(BITMAPFILEHEADER));
    // Movable memory has a handle instead of an address and must be locked for the copy. Locking a
    // null handle yields null, so the one test below also covers a failed allocation.
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, dib.size()));
    void* bytes = GlobalLock(memory.Get());
    if (!bytes)
        return {};
    std::memcpy(bytes, dib.data(), dib.size());
    GlobalUnlock(memory.Get());
    return memory;
}

}  // namespace

GraphicsOptions ImitateHalftone(GraphicsOptions options, const HalftoneBlock& halftone)
{
    const bool negative = options.PictureFlags & GraphicsOptions::kNegative;
    // The options are the function's own copy, so the caller's flags stay as they are. Negative is
    // kept, and also decides the sign of the three adjustments below.
    options.PictureFlags &= ~(GraphicsOptions::kMirror | GraphicsOptions::kUpsideDown);
    options.Halftone = NearestPattern(halftone.DeviceInfo.HTPatternSize);
    options.Red = AdjustmentForGamma(halftone.Adjustment.caRedGamma, negative);
    options.Green = AdjustmentForGamma(halftone.Adjustment.caGreenGamma, negative);
    options.Blue = AdjustmentForGamma(halftone.Adjustment.caBlueGamma, negative);
    return options;
}

bool RunHalftoneColorAdjustment(const PrinterModel& model, bool color, HalftoneBlock& halftone,
                                GraphicsOptions& options)
{
    // The dialog edits this copy, in which brightness, contrast and negative are first replaced by
    // the values from the options.
    COLORADJUSTMENT adjustment = halftone.Adjustment;
    adjustment.caBrightness = options.Brightness;
    adjustment.caContrast = options.Contrast;
    adjustment.caFlags &= ~CA_NEGATIVE;
    if (options.PictureFlags & GraphicsOptions::kNegative)
        adjustment.caFlags |= CA_NEGATIVE;

    // Owns the memory until the function returns, so the handle stays valid while the dialog is
    // open.
    const UniqueGlobal sample = MakePackedDib(GetModelDitherSample(model));
    const int result =
        HalftoneSetup::ColorAdjustment(model.GetPrinterName().WideStr(), sample.Get(),
                                       sample ? kHalftoneSampleTitle : nullptr, adjustment, !color, true);
    halftone.Adjustment = adjustment;
    if (result <= 0)
        return false;

    // Reached only when the user accepts; otherwise the options keep their values.
    options.Brightness = adjustment.caBrightness;
    options.Contrast = adjustment.caContrast;
    options.SetPictureFlag(GraphicsOptions::kNegative, adjustment.caFlags & CA_NEGATIVE);
    return true;
}

bool RunHalftoneDeviceSetup(const PrinterModel& model, bool color, HalftoneBlock& halftone)
{
    DEVHTINFO defaults{};
    // The defaults follow the coarser direction: 300 x 600 dots per inch counts as 300.
    HalftoneSetup::SetDefaultDeviceInfo(defaults, std::min(model.GetResolutionX(), model.GetResolutionY()));
    DEVHTINFO edited = halftone.DeviceInfo;
    HalftoneSetup::ValidateColorInfo(edited.ColorInfo);

    // The structure holds the addresses of both locals: the defaults, and the settings that the
    // dialog changes.
    DEVHTADJDATA data{color ? DEVHTADJF_COLOR_DEVICE : 0, model.GetResolutionX(), model.GetResolutionY(), &defaults,
                      &edited};
    const bool accepted = HalftoneSetup::DeviceColorAdjustment(model.GetPrinterName().WideStr(), data) > 0;
    halftone.DeviceInfo = edited;
    return accepted;
}
