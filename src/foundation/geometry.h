// Points and rectangles that start out as zero and can be passed wherever Windows wants a POINT or a RECT.
#pragma once

#include "platform/win32.h"

struct OPoint : POINT {
    constexpr OPoint() : POINT{} {}
    constexpr OPoint(LONG newX, LONG newY) : POINT{newX, newY} {}
    constexpr OPoint(const POINT& point) : POINT(point) {}

    constexpr void Set(LONG newX, LONG newY) { *this = {newX, newY}; }

    constexpr bool operator==(const OPoint& other) const { return x == other.x && y == other.y; }
};
static_assert(sizeof(OPoint) == sizeof(POINT));

struct ORect : RECT {
    constexpr ORect() : RECT{} {}
    constexpr ORect(LONG x1, LONG y1, LONG x2, LONG y2) : RECT{x1, y1, x2, y2} {}
    constexpr ORect(const RECT& rect) : RECT(rect) {}

    constexpr void Set(LONG x1, LONG y1, LONG x2, LONG y2) { *this = {x1, y1, x2, y2}; }
    // Moves every edge inwards; negative amounts enlarge the rectangle.
    constexpr void Deflate(LONG dx, LONG dy) { Set(left + dx, top + dy, right - dx, bottom - dy); }

    [[nodiscard]] constexpr LONG GetWidth() const { return right - left; }
    [[nodiscard]] constexpr LONG GetHeight() const { return bottom - top; }

    constexpr bool operator==(const ORect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
static_assert(sizeof(ORect) == sizeof(RECT));
