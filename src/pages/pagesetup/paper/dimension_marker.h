// A dimension line with its two extension lines and arrowheads, drawn in a band beside what it measures.
#pragma once

#include "platform/win32.h"

class DimensionMarker {
public:
    enum class Axis { Horizontal, Vertical };
    static constexpr int kBand = 19;  // pixels across

    // `bandStart` is the band's top edge or, for a vertical marker, its left edge.
    DimensionMarker(HDC dc, Axis axis, int bandStart) : m_dc(dc), m_axis(axis), m_bandStart(bandStart) {}

    // Marks the stretch between two positions along the axis.
    void Draw(int start, int end) const;

private:
    void DrawLine(int fromAlong, int fromAcross, int toAlong, int toAcross) const;
    void DrawArrowhead(int tip, int towardsBase) const;

    HDC m_dc;
    Axis m_axis;
    int m_bandStart;
};
