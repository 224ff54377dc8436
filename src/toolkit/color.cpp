// Turns colour codes into colours.
#include "toolkit/color.h"

namespace {

constexpr uint32_t kKindMask = 0xFF000000;

COLORREF ResolveCode(uint32_t code)
{
    if ((code & kKindMask) == UColor::kSystemColor)
        return GetSysColor(LOWORD(code));
    if (code == UColor::kHotFace)
        return UColor::Blend(GetSysColor(COLOR_BTNFACE), 3, GetSysColor(COLOR_HIGHLIGHT), 1);
    if (code == UColor::kLightFace)
        return UColor::Blend(GetSysColor(COLOR_BTNFACE), 1, GetSysColor(COLOR_BTNHIGHLIGHT), 4);
    return code;
}

}  // namespace

UColor::UColor(uint32_t code) : m_color(ResolveCode(code)) {}

UColor UColor::Blend(COLORREF first, int firstParts, COLORREF second, int secondParts)
{
    const auto mean = [=](int a, int b) { return (a * firstParts + b * secondParts) / (firstParts + secondParts); };
    return RGB(mean(GetRValue(first), GetRValue(second)), mean(GetGValue(first), GetGValue(second)),
               mean(GetBValue(first), GetBValue(second)));
}
