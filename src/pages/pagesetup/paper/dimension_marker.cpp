// Draws a dimension marker along either axis.
#include "pages/pagesetup/paper/dimension_marker.h"

#include "platform/handles.h"
#include "toolkit/drawing.h"

#include <array>

namespace {

// In pixels.
constexpr int kDimensionLineInset = 6;
constexpr int kLeaderLength = 15;
// Each arrowhead takes 8 pixels along the axis. At a distance of 19, two of them leave 2 pixels of
// plain line between their bases.
constexpr int kRoomForTwoArrowheads = 19;
// The lengths of the strokes across the axis, one for each pixel from the tip to the base.
constexpr std::array kArrowheadStrokes{1, 3, 3, 5, 5, 7, 7, 9};

}  // namespace

void DimensionMarker::Draw(int start, int end) const
{
    const UPen dotted(UColor::kBlack, 1, PS_DOT);
    const ScopedSelectObject withDotted(m_dc, dotted.GetHandle());
    // GDI fills the gaps of a dotted pen with the background colour, which therefore has to match
    // the face of the dialog.
    SetBkColor(m_dc, UColor::System(COLOR_BTNFACE));
    DrawLine(start, 0, start, kBand);
    DrawLine(end, 0, end, kBand);

    const ScopedSelectObject withSolid(m_dc, GetStockObject(BLACK_PEN));
    const bool inside = end - start >= kRoomForTwoArrowheads;
    if (inside) {
        DrawLine(start, kDimensionLineInset, end, kDimensionLineInset);
    } else {
        // Too narrow for arrows inside: the line is left out between the marks and continues on
        // either side of them.
        DrawLine(start - 1, kDimensionLineInset, start - kLeaderLength, kDimensionLineInset);
        DrawLine(end + 1, kDimensionLineInset, end + 1 + kLeaderLength, kDimensionLineInset);
    }
    // The tips touch the marks in both cases; only the side on which the base lies changes.
    DrawArrowhead(start, inside ? 1 : -1);
    DrawArrowhead(end, inside ? -1 : 1);
}

void DimensionMarker::DrawLine(int fromAlong, int fromAcross, int toAlong, int toAcross) const
{
    const auto at = [this](int along, int across) {
        return m_axis == Axis::Horizontal ? POINT{along, m_bandStart + across} : POINT{m_bandStart + across, along};
    };
    const std::array ends{at(fromAlong, fromAcross), at(toAlong, toAcross)};
    Polyline(m_dc, ends.data(), ends.size());
}

void DimensionMarker::DrawArrowhead(int tip, int towardsBase) const
{
    int along = tip;
    for (const int length : kArrowheadStrokes) {
        along += towardsBase;
        // Polyline leaves out its end point, so a length of 7 starts at 3 and covers 3 to 9,
        // centred on the line at 6.
        const int first = kDimensionLineInset - length / 2;
        DrawLine(along, first, along, first + length);
    }
}
