// Lays a stock out in pixels and draws it.
#include "pages/pagesetup/paper/stock_preview.h"

#include "foundation/arithmetic.h"
#include "foundation/geometry.h"
#include "pages/pagesetup/paper/canvas.h"
#include "pages/pagesetup/paper/dimension_marker.h"
#include "toolkit/drawing.h"

#include <algorithm>
#include <cstdint>

namespace {

// In micrometres.
constexpr int64_t kTallLabelHeight = 25400;
constexpr int64_t kTallLabelGap = 2540;
// Parts of the label's height.
constexpr int64_t kShortLabelGapDivisor = 254;
// A twentieth of the height shows of each neighbouring label, but at least as much as the gap: for
// a height of 50000 that is 2540, not 2500.
constexpr int64_t kNeighbourDivisor = 20;

// In pixels.
constexpr int kSmallestDrawnSide = 2;
constexpr int kSmallestCornerRadius = 10;
constexpr int kCornerRadiusDivisor = 35;

constexpr COLORREF kLinerColor = RGB(130, 130, 130);

// In pixels. The right and bottom edges belong to the rectangles.
struct StockLayout {
    // DrawStockOutlines unpacks these members by position, so their order must not change without
    // it.
    ORect Outer;    // the liner, or the sheet
    ORect Inner;    // the label, or the sheet's printable area
    int Width = 0;  // of the label or sheet alone
    int Height = 0;
    int Neighbour = 0;  // how much shows of each of the two neighbouring labels
};

// Lays the stock out from the top left corner of the room; CentreStock moves it afterwards.
// Lengths are added in 64 bits, since the sum of several could overflow an int.
StockLayout LayOutStock(const Stock& stock, const ORect& room)
{
    const bool sheet = stock.IsSheet();
    // Negative lengths count as zero.
    const int64_t width = std::max(stock.Width, 0);
    const int64_t height = std::max(stock.Height, 0);
    const int64_t gap = height < kTallLabelHeight ? height / kShortLabelGapDivisor : kTallLabelGap;
    const int64_t neighbour = std::max(height / kNeighbourDivisor, gap);
    int64_t left = std::max(stock.MarginX1, 0), right = std::max(stock.MarginX2, 0);
    int64_t top = std::max(stock.MarginY1, 0), bottom = std::max(stock.MarginY2, 0);

    // A label's side margins add to its width, while a sheet already contains its own. The height
    // of a label also includes a gap and a strip of the neighbour at both ends.
    const int64_t totalWidth = sheet ? width : left + right + width;
    const int64_t totalHeight = sheet ? height : height + 2 * (gap + neighbour);
    // Whole micrometres per pixel, the larger of both directions so that the proportions stay.
    // Adding one keeps it above zero and makes the total fit: for a width of 100000 in a room 199
    // wide, 100000 / 200 + 1 gives 501, and 100000 / 501 is 199 pixels.
    const int64_t scale = std::max(totalHeight / (room.GetHeight() + 1), totalWidth / (room.GetWidth() + 1)) + 1;
    const auto pixels = [scale](int64_t micrometres) { return SaturateToInt(micrometres / scale); };
    // Even a stock of no width or height gets sides of two pixels.
    const int64_t drawnWidth = std::max(kSmallestDrawnSide * scale, width);
    const int64_t drawnHeight = std::max(kSmallestDrawnSide * scale, height);

    // Margins that use up the whole width are drawn as none; in a sheet they would leave the inner
    // rectangle empty or turned inside out.
    if (left + right >= width)
        left = right = 0;
    if (top + bottom >= height)
        top = bottom = 0;
    // Strip and gap are rounded separately, because DrawNeighbourLabels fills exactly the strip's
    // pixels and must leave the gap free.
    const int above = sheet ? pixels(top) : pixels(neighbour) + pixels(gap);
    const int below = sheet ? pixels(bottom) : above;

    ORect inner;
    inner.left = room.left + pixels(left);
    inner.top = room.top + above;
    inner.right = inner.left + pixels(sheet ? drawnWidth - right - left : width);
    inner.bottom = inner.top + pixels(sheet ? drawnHeight - bottom - top : drawnHeight);
    // The outer rectangle is built outwards from the inner one, a pixel larger on each side, so
    // its outline stays clear of the label even where there is no margin.
    const ORect outer(room.left - 1, room.top - 1, inner.right + pixels(right) + 1, inner.bottom + below + 1);
    return {outer, inner, pixels(drawnWidth), pixels(drawnHeight), pixels(neighbour)};
}

void CentreStock(StockLayout& layout, const ORect& area, const ORect& room)
{
    const int spareX = std::max(area.right - layout.Outer.right, 0L);
    const int spareY = std::max(area.bottom - layout.Outer.bottom, 0L);
    // The stock is centred between the room's left edge and the area's right edge, as only the
    // left and top bands must stay free for markers. Layout starts a pixel left of the room, so 99
    // spare pixels give a move of 99 - 98 / 2 = 50, leaving 49 on either side.
    const int moveX = spareX - (layout.Outer.left + spareX - room.left) / 2;
    const int moveY = spareY - (layout.Outer.top + spareY - room.top) / 2;
    for (ORect* rect : {&layout.Outer, &layout.Inner}) {
        OffsetRect(rect, moveX, moveY);
        // What still reaches beyond the area is cut off at the edge of the room.
        if (rect->right > area.right)
            rect->right = room.right;
        if (rect->bottom > area.bottom)
            rect->bottom = room.bottom;
    }
}

void DrawStockOutlines(HDC dc, const StockLayout& layout, bool sheet)
{
    const auto& [outer, inner, width, height, neighbour] = layout;
    const ScopedSelectObject withPen(dc, GetStockObject(BLACK_PEN));
    const UBrush outerBrush(sheet ? UColor::kWhite : kLinerColor);
    // The brush is declared before its selection, so it is deselected before it is destroyed.
    const ScopedSelectObject withOuterBrush(dc, outerBrush.GetHandle());
    // GDI leaves out the right and bottom edges, which belong to these rectangles; hence the added
    // ones.
    Rectangle(dc, outer.left, outer.top, outer.right + 1, outer.bottom + 1);

    const ScopedSelectObject withInnerBrush(dc, GetStockObject(WHITE_BRUSH));
    const int shorterSide = std::min(width, height);
    // The radius grows with the shorter side: 700 pixels give 20, and anything below 385 gives 10.
    // A side shorter than 10 pixels has no room for rounding and gets square corners.
    const int radius = std::max(shorterSide / kCornerRadiusDivisor, kSmallestCornerRadius);
    if (shorterSide < kSmallestCornerRadius)
        Rectangle(dc, inner.left, inner.top, inner.right + 1, inner.bottom + 1);
    else
        RoundRect(dc, inner.left, inner.top, inner.right + 1, inner.bottom + 1, radius, radius);
}

// The previous label ends as this one does, and the next begins as this one does.
void DrawNeighbourLabels(HDC dc, const StockLayout& layout)
{
    const ORect& label = layout.Inner;
    const int strip = layout.Neighbour;
    const auto copyStrip = [&](int from, int to) {
        BitBlt(dc, label.left, to, label.GetWidth() + 1, strip, dc, label.left, from, SRCCOPY);
    };
    // Both strips are copied from the label on the same canvas, so its outline must have been
    // drawn already. With a strip of 10, its last 10 rows go just below the liner's top edge, and
    // its first 10 end just above the bottom edge.
    copyStrip(label.bottom - strip + 1, layout.Outer.top + 1);
    copyStrip(label.top, layout.Outer.bottom - strip);
}

// A label's top and bottom margins are not drawn, so their markers have no length.
void MarkDimension(HDC dc, const StockLayout& layout, bool sheet, StockDimension dimension)
{
    const ORect& outer = layout.Outer;
    const ORect& inner = layout.Inner;
    // A sheet's full size is the outer rectangle; a label's is the inner one, as the outer is its
    // liner.
    const ORect& whole = sheet ? outer : inner;
    const DimensionMarker above(dc, DimensionMarker::Axis::Horizontal, outer.top - DimensionMarker::kBand);
    const DimensionMarker beside(dc, DimensionMarker::Axis::Vertical, outer.left - DimensionMarker::kBand);

    // A null dimension, as before any field has had the focus, matches no branch and draws no
    // marker.
    if (dimension == &StockData::Width)
        above.Draw(whole.left, whole.right);
    else if (dimension == &StockData::MarginX1)
        above.Draw(outer.left, inner.left);
    else if (dimension == &StockData::MarginX2)
        above.Draw(inner.right, outer.right);
    else if (dimension == &StockData::Height)
        beside.Draw(whole.top, whole.bottom);
    else if (dimension == &StockData::MarginY1)
        beside.Draw(whole.top, inner.top);
    else if (dimension == &StockData::MarginY2)
        beside.Draw(inner.bottom, whole.bottom);
}

}  // namespace

void DrawStockPreview(HDC dc, const RECT& area, const Stock& stock, StockDimension marked)
{
    // The canvas has its own origin, so the layout starts at zero, and the area's position counts
    // only in the final copy.
    const ORect whole(0, 0, area.right - area.left, area.bottom - area.top);
    ORect room = whole;
    room.Deflate(DimensionMarker::kBand, DimensionMarker::kBand);
    // An area too small to leave room between the marker bands is left undrawn.
    if (IsRectEmpty(&room))
        return;
    StockLayout layout = LayOutStock(stock, room);
    CentreStock(layout, whole, room);

    const Canvas canvas({whole.right, whole.bottom});
    DrawStockOutlines(canvas.GetDC(), layout, stock.IsSheet());
    if (!stock.IsSheet())
        DrawNeighbourLabels(canvas.GetDC(), layout);
    // The marker is drawn last, so that the copied strips cannot cover it.
    MarkDimension(canvas.GetDC(), layout, stock.IsSheet(), marked);
    BitBlt(dc, area.left, area.top, whole.right, whole.bottom, canvas.GetDC(), 0, 0, SRCCOPY);
}
