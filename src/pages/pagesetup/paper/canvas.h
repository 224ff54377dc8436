// An off-screen picture in which a preview is put together before it is shown.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"
#include "toolkit/drawing.h"

#include <utility>

// Starts out in the colour of a dialog's face.
class Canvas {
public:
    explicit Canvas(SIZE size)
        : m_bitmap(CreateCompatibleBitmap(ScopedWindowDC().Get(), size.cx, size.cy)), m_dc(CreateCompatibleDC(nullptr))
    {
        SelectObject(m_dc.Get(), m_bitmap.Get());
        FillSolidRect(m_dc.Get(), {0, 0, size.cx, size.cy}, UColor::System(COLOR_BTNFACE));
    }

    [[nodiscard]] HDC GetDC() const { return m_dc.Get(); }

    // Ends the drawing and hands the picture over.
    [[nodiscard]] UniqueBitmap Finish()
    {
        m_dc.Reset();
        return std::move(m_bitmap);
    }

private:
    UniqueBitmap m_bitmap;  // outlives the context that it is selected into
    UniqueDC m_dc;
};
