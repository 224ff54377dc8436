// Default inks, their storage, and the palette of their overprints.
#include "stock/spot_color_settings.h"

#include "foundation/byte_reader.h"
#include "model/printer_model.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>

namespace {

// Derives a printer's inks from its colour modes, lets the stored record overrule them, and mixes
// them into the sixteen preview colours. Loading runs in a fixed order: the ink count, then the
// mode, whose defaults depend on that count, then the stored bytes laid over the whole object. The
// object is itself the record, so saving writes it unchanged, and a stored count or flag reaches
// the accessors as it stands.
constexpr char kSettingPath[] = "Settings:Spot Color";
constexpr uint32_t kInkInUse = 0x1;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

using Inks = std::array<COLORREF, SpotColorSettings::kMaxInks>;

// Black comes last in both. A printer with fewer spot inks has the last of these.
constexpr Inks kSpotInks{kYellow, kBlue, kRed, kBlack};
constexpr Inks kProcessInks{kYellow, kCyan, kMagenta, kBlack};

// Tests run from most inks to fewest, so a model that passes several gets the largest count. One
// that passes none has 1.
uint32_t CountInks(const PrinterModel& model)
{
    if (model.HasColorMode(ColorMode::kSpot4 | ColorMode::kCmyk | ColorMode::kSpectrum))
        return 4;
    if (model.HasColorMode(ColorMode::kSpot3 | ColorMode::kCmy))
        return 3;
    return model.HasColorMode(ColorMode::kSpot2) ? 2 : 1;
}

InkMode DefaultMode(const PrinterModel& model)
{
    if (model.HasColorMode(ColorMode::kSpectrum))
        return InkMode::Spectrum;
    return model.HasColorMode(ColorMode::kProcess) ? InkMode::Cmy : InkMode::Spot;
}

// Subtractive mixing: each ink takes away its share of the light.
COLORREF Overprint(COLORREF a, COLORREF b)
{
    // White (255) leaves the other ink unchanged and 0 absorbs everything. Yellow (255, 255, 0)
    // over cyan (0, 255, 255) gives (0, 255, 0), green.
    const auto mix = [](int first, int second) { return std::max(first + second - UINT8_MAX, 0); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// The highest bit of a palette index stands for the first ink.
COLORREF OverprintOf(const Inks& inks, size_t paletteIndex)
{
    COLORREF color = kWhite;
    for (size_t ink = 0; ink < inks.size(); ++ink) {
        // With four inks, ink 0 is tested by a shift of 3. Index 12, binary 1100, therefore mixes
        // inks 0 and 1.
        if (paletteIndex >> (inks.size() - 1 - ink) & 1)
            color = Overprint(color, inks[ink]);
    }
    return color;
}

}  // namespace

SpotColorSettings::SpotColorSettings(const PrinterModel& model)
{
    Load(model);
}

void SpotColorSettings::Clear()
{
    *this = {};
}

void SpotColorSettings::Load(const PrinterModel& model)
{
    m_inkCount = CountInks(model);
    // Forced, because an object already in this mode would otherwise keep its old colours and
    // flags, even when the ink count has changed.
    SetMode(DefaultMode(model), true);
    // A value longer than the record still begins with it.
    if (const std::optional<Bytes> stored = model.GetPrinterRegistry().ReadValue(kSettingPath)) {
        // A short record replaces only the leading fields: 8 bytes set the mode and the black
        // ink's index, and the rest keeps the model's defaults. The ink count is the last field,
        // so only a full record replaces it entirely.
        const ByteSpan overlay = ByteSpan(*stored).first(std::min(stored->size(), sizeof *this));
        std::ranges::copy(overlay, reinterpret_cast<uint8_t*>(this));
    }
}

void SpotColorSettings::Save(const PrinterModel& model) const
{
    model.GetPrinterRegistry().SetRecord(kSettingPath, *this);
}

void SpotColorSettings::SetMode(InkMode mode, bool force)
{
    if (mode == m_mode && !force)
        return;

    m_mode = mode;
    for (int ink = 0; ink < kMaxInks; ++ink)
        SetColorEnabled(ink, ink < GetColorCount());

    // Spot defaults are taken from the end to keep black: three inks give blue, red, black, and
    // one gives black alone. The process inks fill all four places even if fewer are enabled.
    const auto defaults = mode == InkMode::Spot ? std::span(kSpotInks).last(GetColorCount()) : std::span(kProcessInks);
    for (size_t ink = 0; ink < defaults.size(); ++ink) {
        m_inks[ink].Color = defaults[ink];
        if (defaults[ink] == kBlack)
            m_blackInk = static_cast<uint32_t>(ink);
    }
}

int SpotColorSettings::GetColorCount() const
{
    // Clamped while still unsigned, since a stored count can be anything: 0xFFFFFFFF becomes 4,
    // where a cast first would give -1.
    return static_cast<int>(std::min<uint32_t>(m_inkCount, kMaxInks));
}

int SpotColorSettings::CountEnabledColors() const
{
    int count = 0;
    for (int ink = 0; ink < GetColorCount(); ++ink)
        count += IsColorEnabled(ink);
    return count;
}

COLORREF SpotColorSettings::GetColor(int ink) const
{
    return m_inks.at(ink).Color;
}

void SpotColorSettings::SetColor(int ink, COLORREF color)
{
    m_inks.at(ink).Color = color;
}

bool SpotColorSettings::IsColorEnabled(int ink) const
{
    return (m_inks.at(ink).Flags & kInkInUse) != 0;
}

void SpotColorSettings::SetColorEnabled(int ink, bool enabled)
{
    uint32_t& flags = m_inks.at(ink).Flags;
    // Only the lowest bit changes; other stored flag bits survive.
    flags = enabled ? flags | kInkInUse : flags & ~kInkInUse;
}

SpotColorSettings::Palette SpotColorSettings::BuildPalette() const
{
    Inks inks;
    // White has no effect in the mix, so an ink that is off drops out of every overprint.
    for (int ink = 0; ink < kMaxInks; ++ink)
        inks[ink] = IsColorEnabled(ink) ? GetColor(ink) : kWhite;
    if (m_mode == InkMode::Cmy)
        inks.back() = kWhite;

    Palette palette;
    for (size_t index = 0; index < palette.size(); ++index) {
        const COLORREF color = OverprintOf(inks, index);
        // Indexes 1, 2, 4 and 8 hold a single ink and keep its colour. With the four spot
        // defaults, index 10 mixes yellow and red into plain red, which ink 2 already shows, so it
        // turns white.
        const bool repeatsAnInk = !std::has_single_bit(index) && std::ranges::find(inks, color) != inks.end();
        palette[index] = repeatsAnInk ? kWhite : color;
    }
    return palette;
}
