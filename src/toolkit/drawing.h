// Pens and brushes that free themselves, and a solid fill.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"
#include "toolkit/color.h"

class UPen {
public:
    explicit UPen(UColor color, int width = 1, int style = PS_SOLID) : m_pen(CreatePen(style, width, color)) {}

    [[nodiscard]] HPEN GetHandle() const { return m_pen.Get(); }

private:
    UniquePen m_pen;
};

class UBrush {
public:
    explicit UBrush(UColor color) : m_brush(CreateSolidBrush(color)) {}

    [[nodiscard]] HBRUSH GetHandle() const { return m_brush.Get(); }

private:
    UniqueBrush m_brush;
};

inline void FillSolidRect(HDC dc, const RECT& rect, UColor color)
{
    FillRect(dc, &rect, UBrush(color).GetHandle());
}
