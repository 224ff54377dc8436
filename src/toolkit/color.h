// A colour made from a code that can also name a system colour or a blend of two.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// Converts to and from COLORREF. System colours are read when the object is made.
class UColor {
public:
    // Combined with a COLOR_ index, the code of that system colour.
    static constexpr uint32_t kSystemColor = 0xCC000000;
    // Three parts button face, one part selection highlight.
    static constexpr uint32_t kHotFace = 0xEE000001;
    // One part button face, four parts button highlight.
    static constexpr uint32_t kLightFace = 0xEE000002;

    static constexpr COLORREF kBlack = RGB(0, 0, 0);
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    // Any other code is a plain COLORREF.
    UColor(uint32_t code);

    [[nodiscard]] static UColor System(int index) { return kSystemColor | index; }
    // The weighted mean of each channel, rounded down.
    [[nodiscard]] static UColor Blend(COLORREF first, int firstParts, COLORREF second, int secondParts);

    operator COLORREF() const { return m_color; }

private:
    COLORREF m_color;
};
