// Defaults of the halftone block, and the calls into htui.dll.
#include "stock/halftone_setup.h"

#include "platform/handles.h"
#include "services/system_library.h"
#include "stock/dev_mode_parts.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds, finds, copies and compares the halftone block in a device mode's private part, and runs
// the two system dialogs that edit halftone data. Init writes the block with its size and
// signature; Copy and Equals reach it through Find, which checks both. No state is kept here: the
// data stays with the caller, and the dialog library is loaded anew for each call.
constexpr std::array kSignature{'M', 'D', 'T', 'N'};
constexpr uint16_t kVersion = 1;
constexpr wchar_t kDialogLibrary[] = L"htui.dll";

constexpr WORD kUnity = 10000;
constexpr LDECI4 kGammaLimit = 0x10000;

constexpr COLORINFO kDefaultColorInfo{
    .Red = {6400, 3300, 0},
    .Green = {3000, 6000, 0},
    .Blue = {1500, 600, 0},
    .Cyan = {0, 0, 65534},
    .Magenta = {0, 0, 0},
    .Yellow = {0, 0, 0},
    .AlignmentWhite = {3127, 3290, kUnity},
    .RedGamma = kUnity,
    .GreenGamma = kUnity,
    .BlueGamma = kUnity,
    .MagentaInCyanDye = 2720,
    .YellowInCyanDye = 1730,
    .CyanInMagentaDye = 1720,
    .YellowInMagentaDye = 1068,
    .CyanInYellowDye = 320,
    .MagentaInYellowDye = 210,
};

DWORD PatternSizeFor(int dotsPerInch)
{
    // The rows must stay in ascending order, since the first limit above the resolution wins: 600
    // passes 180 and 400 and stops at 900, which gives 8 x 8, while 2400 passes every row and gets
    // 16 x 16.
    constexpr struct {
        int Below;
        DWORD PatternSize;
    } kPatterns[] = {
        {180, HT_PATSIZE_4x4_M},    {400, HT_PATSIZE_6x6_M},    {900, HT_PATSIZE_8x8_M},
        {1200, HT_PATSIZE_10x10_M}, {1800, HT_PATSIZE_12x12_M}, {2400, HT_PATSIZE_14x14_M},
    };
    for (const auto& pattern : kPatterns) {
        if (dotsPerInch < pattern.Below)
            return pattern.PatternSize;
    }
    return HT_PATSIZE_16x16_M;
}

COLORADJUSTMENT NeutralAdjustment()
{
    COLORADJUSTMENT adjustment{};
    adjustment.caSize = sizeof adjustment;
    adjustment.caRedGamma = adjustment.caGreenGamma = adjustment.caBlueGamma = kUnity;
    adjustment.caReferenceWhite = kUnity;
    return adjustment;
}

template <typename Function>
int CallDialog(const char* name, auto... arguments)
{
    // The function pointer is good only while the library is loaded, so `library` has to live
    // until the dialog has returned.
    const UniqueModule library(LoadSystemLibrary(kDialogLibrary));
    Function* const dialog = library ? FindExport<Function>(library.Get(), name) : nullptr;
    return dialog ? dialog(arguments...) : 0;
}

}  // namespace

namespace HalftoneSetup {

void Init(DEVMODEW& devMode)
{
    HalftoneBlock block{sizeof block, kVersion, kSignature, {}, NeutralAdjustment()};
    // The coarser direction decides: 600 x 1200 gets the pattern for 600.
    SetDefaultDeviceInfo(block.DeviceInfo, std::min(devMode.dmPrintQuality, devMode.dmYResolution));
    std::memcpy(GetPrivatePart(devMode).data(), &block, sizeof block);
}

const HalftoneBlock* Find(const DEVMODEW* devMode)
{
    // The length test comes first, because the signature and size may be read only from a private
    // part long enough to hold them.
    if (!devMode || devMode->dmDriverExtra <= sizeof(HalftoneBlock))
        return nullptr;
    const auto* block = reinterpret_cast<const HalftoneBlock*>(GetPrivatePart(*devMode).data());
    // The claimed size has to fit the private part, since Copy and Equals use it as their byte
    // count.
    return block->Signature == kSignature && block->Size <= devMode->dmDriverExtra ? block : nullptr;
}

HalftoneBlock* Find(DEVMODEW* devMode)
{
    // The cast picks the const overload; without it this function would call itself without end.
    return const_cast<HalftoneBlock*>(Find(static_cast<const DEVMODEW*>(devMode)));
}

void Copy(DEVMODEW& target, const DEVMODEW& source)
{
    HalftoneBlock* to = Find(&target);
    const HalftoneBlock* from = Find(&source);
    // With equal sizes, the one byte count fits both private parts.
    if (to && from && to->Size == from->Size)
        std::memmove(to, from, from->Size);
}

bool Equals(const DEVMODEW& first, const DEVMODEW& second)
{
    const HalftoneBlock* a = Find(&first);
    const HalftoneBlock* b = Find(&second);
    return a && b && a->Size == b->Size && std::memcmp(a, b, a->Size) == 0;
}

void SetDefaultDeviceInfo(DEVHTINFO& info, int dotsPerInch)
{
    info = {HT_FLAG_HAS_BLACK_DYE, PatternSizeFor(dotsPerInch), static_cast<DWORD>(dotsPerInch), kDefaultColorInfo};
}

void ValidateColorInfo(COLORINFO& info)
{
    // The accepted gammas are 0 to 65535. A single one of 65536 resets the primaries and dye
    // values as well.
    const auto isOutOfRange = [](LDECI4 gamma) { return gamma < 0 || gamma >= kGammaLimit; };
    if (isOutOfRange(info.RedGamma) || isOutOfRange(info.GreenGamma) || isOutOfRange(info.BlueGamma))
        info = kDefaultColorInfo;
}

int ColorAdjustment(const wchar_t* callerTitle, HGLOBAL packedDib, const wchar_t* dibTitle, COLORADJUSTMENT& adjustment,
                    bool monochromeOnly, bool mayUpdate)
{
    return CallDialog<HtuiColorAdjustmentFunction>("HTUI_ColorAdjustmentW", callerTitle, packedDib, dibTitle,
                                                   &adjustment, monochromeOnly, mayUpdate);
}

int DeviceColorAdjustment(const wchar_t* deviceName, DEVHTADJDATA& data)
{
    return CallDialog<HtuiDeviceColorAdjustmentFunction>("HTUI_DeviceColorAdjustmentW", deviceName, &data);
}

}  // namespace HalftoneSetup
