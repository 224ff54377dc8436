// How a pop button draws itself, with and without visual styles.
#include "toolkit/pop_button.h"

#include "platform/handles.h"
#include "platform/themes.h"
#include "toolkit/color.h"
#include "toolkit/drawing.h"
#include "toolkit/visual_style.h"

#include <array>

namespace {

using Triangle = std::array<POINT, 3>;

constexpr int kThemedFocusInset = 3;
constexpr int kClassicFocusInset = 2;

struct Arrow {
    int Room;          // taken from the caption's width
    Triangle Corners;  // from the middle of the button's right edge
};
constexpr Arrow kRightArrow{6, {{{-5, 0}, {-8, -3}, {-8, 3}}}};
constexpr Arrow kDownArrow{8, {{{-8, 2}, {-11, -1}, {-5, -1}}}};

const Arrow& ArrowFor(UPopButton::Placement placement)
{
    return placement == UPopButton::Placement::Right ? kRightArrow : kDownArrow;
}

void DrawEdgeLine(HDC dc, const Triangle& points, int systemColor)
{
    const UPen pen(UColor::System(systemColor));
    const ScopedSelectObject selectedPen(dc, pen.GetHandle());
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void DrawInsetFocus(HDC dc, RECT area, int inset)
{
    InflateRect(&area, -inset, -inset);
    DrawFocusRect(dc, &area);
}

}  // namespace

bool UPopButton::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    const int savedState = SaveDC(item.hDC);
    const ScopeExit restore([&] { RestoreDC(item.hDC, savedState); });

    const bool themed = IsVisualStyleActive();
    if (themed)
        DrawThemedFace(item);
    else
        DrawClassicFace(item);
    if (ShowsFocus(item))
        DrawInsetFocus(item.hDC, item.rcItem, themed ? kThemedFocusInset : kClassicFocusInset);

    const UColor foreground = UColor::System(item.itemState & ODS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    DrawCaption(item.hDC, item.rcItem, foreground);
    DrawArrow(item.hDC, item.rcItem, foreground);
    return true;
}

bool UPopButton::ShowsFocus(const DRAWITEMSTRUCT& item) const
{
    return (item.itemState & ODS_FOCUS) && !IsFocusHidden();
}

// A toolbar button at rest has no frame, so this one rests in the hot state and takes the checked ones from there.
int UPopButton::GetThemeState(const DRAWITEMSTRUCT& item) const
{
    if (item.itemState & ODS_DISABLED)
        return TS_HOT;
    if (item.itemState & ODS_SELECTED)
        return TS_PRESSED;
    if (m_hot)
        return TS_CHECKED;
    return m_menuOpen || ShowsFocus(item) ? TS_HOTCHECKED : TS_HOT;
}

void UPopButton::DrawThemedFace(const DRAWITEMSTRUCT& item) const
{
    const UTheme theme(GetHandle(), L"TOOLBAR");
    const int state = GetThemeState(item);
    theme.DrawParentBackground(item.hDC, item.rcItem);
    theme.DrawEdge(item.hDC, TP_BUTTON, state, item.rcItem, EDGE_RAISED, BF_FLAT);
    theme.DrawBackground(item.hDC, TP_BUTTON, state, item.rcItem);
}

void UPopButton::DrawClassicFace(const DRAWITEMSTRUCT& item) const
{
    const RECT& area = item.rcItem;
    if (m_hot || (item.itemState & ODS_SELECTED)) {
        FillSolidRect(item.hDC, area, UColor::kHotFace);
        FrameRect(item.hDC, &area, UBrush(UColor::System(COLOR_HIGHLIGHT)).GetHandle());
        return;
    }

    const POINT bottomLeft{area.left, area.bottom - 1};
    const POINT topRight{area.right - 1, area.top};
    FillSolidRect(item.hDC, area, UColor::System(COLOR_BTNFACE));
    DrawEdgeLine(item.hDC, {bottomLeft, {area.left, area.top}, topRight}, COLOR_BTNHIGHLIGHT);
    DrawEdgeLine(item.hDC, {bottomLeft, {topRight.x, bottomLeft.y}, topRight}, COLOR_BTNSHADOW);
}

void UPopButton::DrawCaption(HDC dc, RECT area, COLORREF color) const
{
    const ScopedSelectObject selectedFont(dc, reinterpret_cast<HFONT>(Send(WM_GETFONT)));
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);

    area.right -= ArrowFor(m_placement).Room;
    const UINT mnemonic = Send(WM_QUERYUISTATE) & UISF_HIDEACCEL ? DT_HIDEPREFIX : 0;
    DrawTextW(dc, m_caption.WideStr(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | mnemonic);
}

void UPopButton::DrawArrow(HDC dc, const RECT& area, COLORREF color) const
{
    Triangle corners = ArrowFor(m_placement).Corners;
    for (POINT& corner : corners) {
        corner.x += area.right;
        corner.y += (area.top + area.bottom) / 2;
    }

    const UBrush brush(color);
    const UPen pen(color);
    const ScopedSelectObject selectedBrush(dc, brush.GetHandle());
    const ScopedSelectObject selectedPen(dc, pen.GetHandle());
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
}
