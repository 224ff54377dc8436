// Draws the label, its sample contents and the feed arrow.
#include "pages/pagesetup/paper/orientation_preview.h"

#include "pages/pagesetup/bitmap_file.h"
#include "pages/pagesetup/paper/canvas.h"
#include "stock/dev_mode_buffer.h"
#include "toolkit/drawing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// In the order of quarter turns.
enum class FeedEdge { Top, Left, Bottom, Right };
constexpr int kFeedEdgeCount = 4;

// In pixels.
constexpr int kRoomAroundLabel = 6;
constexpr int kRoomAroundTallLabel = 8;
constexpr int kSmallestLabelSide = 22;

// Points upwards, with its tip at the origin.
constexpr std::array<POINT, 7> kFeedArrow{{{0, 0}, {6, 6}, {2, 6}, {2, 15}, {-2, 15}, {-2, 6}, {-6, 6}}};
constexpr COLORREF kFeedArrowFill = RGB(240, 0, 0);
constexpr COLORREF kFeedArrowOutline = RGB(160, 0, 0);

SIZE FitLabel(SIZE paper, SIZE area)
{
    // Full width is tried first. Paper of 100 x 200 in an area of 100 x 100 would be 94 wide and
    // 188 high; as that is too high, it becomes 92 high and 46 wide. Only the ratio of the paper's
    // sides matters, not their unit.
    int width = area.cx - kRoomAroundLabel;
    int height = MulDiv(paper.cy, width, paper.cx);
    if (height > area.cy - kRoomAroundLabel) {
        height = area.cy - kRoomAroundTallLabel;
        width = MulDiv(paper.cx, height, paper.cy);
    }
    // A very narrow label gives up its proportions here: 10 x 200 in the same area would be 5 wide
    // and is drawn 22 wide.
    return {std::max(width, kSmallestLabelSide), std::max(height, kSmallestLabelSide)};
}

void DrawBlankLabel(HDC dc, SIZE area, SIZE label, bool negative)
{
    const int x = (area.cx - label.cx) / 2;
    const int y = (area.cy - label.cy) / 2;
    // Two overlapping blocks leave the corners out.
    PatBlt(dc, x + 1, y, label.cx - 2, label.cy, BLACKNESS);
    PatBlt(dc, x, y + 1, label.cx, label.cy - 2, BLACKNESS);
    // The white block leaves a black outline of one pixel; a negative label stays black
    // throughout.
    if (!negative)
        PatBlt(dc, x + 1, y + 1, label.cx - 2, label.cy - 2, WHITENESS);
}

POINT PlaceAtEdge(POINT point, SIZE area, FeedEdge edge)
{
    // The y of a point is its distance from the edge, its x the offset from the middle of that
    // edge. The last pixel of an area 100 wide is 99, hence the 1 taken off: at the right edge the
    // tip lands on 99 and a point with y 15 on 84.
    switch (edge) {
    case FeedEdge::Top: return {area.cx / 2 + point.x, point.y};
    case FeedEdge::Left: return {point.y, area.cy / 2 + point.x};
    case FeedEdge::Bottom: return {area.cx / 2 + point.x, area.cy - point.y - 1};
    default: return {area.cx - point.y - 1, area.cy / 2 + point.x};
    }
}

void DrawFeedArrow(HDC dc, SIZE area, FeedEdge edge)
{
    auto points = kFeedArrow;
    for (POINT& point : points)
        point = PlaceAtEdge(point, area, edge);

    const UPen pen(kFeedArrowOutline);
    const UBrush brush(kFeedArrowFill);
    // Selected after the pen and brush are made, so the context lets go of them before they are
    // deleted.
    const ScopedSelectObject withPen(dc, pen.GetHandle());
    const ScopedSelectObject withBrush(dc, brush.GetHandle());
    Polygon(dc, points.data(), points.size());
}

}  // namespace

void OrientationPreview::LoadSample(ByteSpan file)
{
    const std::optional<BitmapFile> bitmap = BitmapFile::Parse(file);
    if (!bitmap || bitmap->Header.biBitCount != 1)
        return;
    // Size and bitmap change only together; a file turned away above leaves both as they were.
    m_sampleSize = bitmap->GetSize();
    m_sample.Reset(CreateBitmap(m_sampleSize.cx, m_sampleSize.cy, 1, 1, bitmap->Pixels.data()));
}

UniqueBitmap OrientationPreview::Draw(SIZE size, const DevModeBuffer& devMode, int printerOrientation) const
{
    // Both are counted in quarter turns: 3 and 2 make 5, which wraps to 1, the left edge. Neither
    // may be negative, as the remainder would be too and match no edge.
    const int turns = static_cast<int>(devMode.GetOrientation()) + printerOrientation;
    const auto edge = static_cast<FeedEdge>(turns % kFeedEdgeCount);
    const bool sideways = edge == FeedEdge::Left || edge == FeedEdge::Right;
    SIZE paper{devMode.GetPaperWidth(), devMode.GetPaperLength()};
    // With the feed at the side, the paper's width runs up the picture.
    if (sideways)
        std::swap(paper.cx, paper.cy);

    Canvas canvas(size);
    DrawBlankLabel(canvas.GetDC(), size, FitLabel(paper, size), devMode.GetNegativeImage());
    if (m_sample)
        DrawSample(canvas.GetDC(), size, devMode, sideways);
    // Drawn last, so that neither the label nor the sample covers the arrow.
    DrawFeedArrow(canvas.GetDC(), size, edge);
    return canvas.Finish();
}

void OrientationPreview::DrawSample(HDC dc, SIZE size, const DevModeBuffer& devMode, bool sideways) const
{
    POINT origin{(size.cx - m_sampleSize.cx) / 2, (size.cy - m_sampleSize.cy) / 2};
    SIZE extent = m_sampleSize;
    if (devMode.GetMirrorImage()) {
        // The printer mirrors across the feed direction.
        LONG& start = sideways ? origin.y : origin.x;
        LONG& length = sideways ? extent.cy : extent.cx;
        // A start of 30 and a length of 40 become 70 and -40. StretchBlt mirrors when the lengths
        // of source and target differ in sign.
        start += length;
        length = -length;
    }

    const UniqueDC source(CreateCompatibleDC(dc));
    const ScopedSelectObject withSample(source.Get(), m_sample.Get());
    // The sample is inverted along with the label, so that it still shows on the black ground.
    StretchBlt(dc, origin.x, origin.y, extent.cx, extent.cy, source.Get(), 0, 0, m_sampleSize.cx, m_sampleSize.cy,
               devMode.GetNegativeImage() ? NOTSRCCOPY : SRCCOPY);
}
