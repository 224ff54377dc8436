// Finds the printer font that best replaces a Windows font, and how far to stretch it.
#include "pages/fonts/substitution/font_matching.h"

#include "pages/fonts/renderer_queries.h"
#include "platform/handles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

namespace {

namespace Penalty {
constexpr uint32_t kStretched = 10;
constexpr uint32_t kBitmap = 50;
constexpr uint32_t kOtherFamily = 100;
constexpr uint32_t kLacksAnsi = 500;
constexpr uint32_t kLacksCharSet = 1000;
constexpr uint32_t kDataFont = 100'000;
constexpr uint32_t kUnknownKind = 1'000'000;
}  // namespace Penalty

constexpr LONG kScalableMeasuringHeight = 512;

std::set<BYTE> DistinctCharSets(const FontEnumerations& face)
{
    std::set<BYTE> charSets;
    for (const FontEnumeration& font : face.Fonts)
        charSets.insert(font.LogFont.lfCharSet);
    return charSets;
}

BYTE PitchAndFamilyOf(const FontEnumerations& face)
{
    return face.Fonts.empty() ? 0 : face.Fonts.front().LogFont.lfPitchAndFamily;
}

uint32_t LikenessPenalty(const FontEnumerations& wanted, const FontEnumerations& offered)
{
    uint32_t penalty = PitchAndFamilyOf(offered) == PitchAndFamilyOf(wanted) ? 0 : Penalty::kOtherFamily;
    const std::set<BYTE> offeredCharSets = DistinctCharSets(offered);
    for (const BYTE charSet : DistinctCharSets(wanted)) {
        if (!offeredCharSets.contains(charSet))
            penalty += charSet == ANSI_CHARSET ? Penalty::kLacksAnsi : Penalty::kLacksCharSet;
    }
    return penalty;
}

uint32_t TechnologyPenalty(const std::optional<PrinterFontMetrics>& metrics)
{
    if (!metrics)
        return 0;
    if (!metrics->IsTextFont())
        return metrics->Kind == PrinterFontKind::Data ? Penalty::kDataFont : Penalty::kUnknownKind;
    return (metrics->IsBitmap() ? Penalty::kBitmap : 0) + (metrics->IsUnstretched() ? 0 : Penalty::kStretched);
}

// A bitmap font is measured at its largest size.
LONG MeasuringHeight(const FontEnumerations& printerFace)
{
    if (printerFace.Fonts.empty() || !(printerFace.Fonts.front().Class & FontClass::kRaster))
        return kScalableMeasuringHeight;
    LONG height = 0;
    for (const FontEnumeration& font : printerFace.Fonts)
        height = std::max(height, font.Metrics.tmHeight - font.Metrics.tmInternalLeading);
    return height;
}

// 0 when the font cannot be made or measured.
LONG MeasurePrintableAscii(HDC dc, const LOGFONTW& description)
{
    std::array<wchar_t, L'~' - L' ' + 1> text;
    std::iota(text.begin(), text.end(), L' ');

    const UniqueFont font(CreateFontIndirectW(&description));
    if (!font)
        return 0;
    const ScopedSelectObject selection(dc, font.Get());
    SIZE extent{};
    return GetTextExtentPointW(dc, text.data(), static_cast<int>(text.size()), &extent) ? extent.cx : 0;
}

}  // namespace

OString ChooseBestPrinterFont(const FontEnumerations& windowsFont, FontEnumerationCache& printerFonts)
{
    OString best;
    uint32_t lowestPenalty = std::numeric_limits<uint32_t>::max();
    for (const OString& name : printerFonts.GetFontList()) {
        const FontEnumerations face = printerFonts.GetFonts(name);
        if (face.Fonts.empty())
            continue;
        const auto metrics = QueryPrinterFontMetrics(printerFonts.GetDC(), face.Fonts.front().LogFont);
        const uint32_t penalty = LikenessPenalty(windowsFont, face) + TechnologyPenalty(metrics);
        if (penalty < lowestPenalty) {
            lowestPenalty = penalty;
            best = name;
        }
    }
    return best;
}

void ComputeHorizontalRatio(const OString& printerName, AliasFont& substitution)
{
    substitution.ScaleX = substitution.ScaleY = 1.0f;

    FontEnumerationCache fonts;
    fonts.SetDevice(printerName);
    if (substitution.TargetName.IsEmpty() || !fonts.GetDC())
        return;

    const LONG height = MeasuringHeight(fonts.GetFonts(substitution.TargetName));
    const auto measure = [&](const OString& face) {
        LOGFONTW font = MakeLogFont(face, fonts.GetFaceCharSet(face), substitution.Weight, substitution.Italic);
        font.lfHeight = -height;
        return MeasurePrintableAscii(fonts.GetDC(), font);
    };
    const LONG printerWidth = measure(substitution.TargetName);
    const LONG windowsWidth = measure(substitution.SourceName);
    if (printerWidth > 0 && windowsWidth > 0)
        substitution.ScaleX = static_cast<float>(windowsWidth) / static_cast<float>(printerWidth);
}
