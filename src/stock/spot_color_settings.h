// The inks of a colour printer: which are in use and the screen colour that stands for each.
#pragma once

#include "platform/win32.h"

#include <array>
#include <cstdint>

class PrinterModel;

enum class InkMode : uint32_t {
    Monochrome,  // only in the preview; never stored
    Spot,
    Cmy,
    Cmyk,
    Spectrum,
};

// Stored as is in "Settings:Spot Color", where the rendering library reads it.
class SpotColorSettings {
public:
    static constexpr int kMaxInks = 4;

    // Every overprint of the inks: index bits 8, 4, 2 and 1 stand for inks 0 to 3.
    using Palette = std::array<COLORREF, 1 << kMaxInks>;

    // All zero.
    SpotColorSettings() = default;
    explicit SpotColorSettings(const PrinterModel& model);

    void Clear();

    // The model's defaults, overlaid by as much of the record as the printer has stored, at most the whole record.
    void Load(const PrinterModel& model);
    void Save(const PrinterModel& model) const;

    [[nodiscard]] InkMode GetMode() const { return m_mode; }

    // Changes the mode and restores its default inks. Without `force`, the current mode changes nothing.
    void SetMode(InkMode mode, bool force = false);

    // The number of inks that the model can print, at most kMaxInks.
    [[nodiscard]] int GetColorCount() const;
    // How many of those are in use.
    [[nodiscard]] int CountEnabledColors() const;

    // `ink` is 0 to kMaxInks - 1; any other index throws std::out_of_range.
    [[nodiscard]] COLORREF GetColor(int ink) const;
    void SetColor(int ink, COLORREF color);
    [[nodiscard]] bool IsColorEnabled(int ink) const;
    void SetColorEnabled(int ink, bool enabled);

    // The colours of the dither preview. Each ink stands only at its own index; repeats of it are white.
    [[nodiscard]] Palette BuildPalette() const;

private:
    struct Ink {
        uint32_t Flags;
        COLORREF Color;
        uint32_t Reserved[2];
    };

    InkMode m_mode{};
    uint32_t m_blackInk = 0;
    std::array<Ink, kMaxInks> m_inks{};
    uint32_t m_inkCount = 0;
};
static_assert(sizeof(SpotColorSettings) == 76);
