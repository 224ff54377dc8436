// Dragging a row of a list view: the drag image, the insertion line, scrolling, and the move itself.
#include "toolkit/drag_drop_list_view.h"

#include "foundation/geometry.h"
#include "platform/handles.h"
#include "toolkit/color.h"
#include "toolkit/drawing.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kEveryRow = -1;
constexpr int kHeaderId = 0;

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollIntervalMs = 400;

constexpr COLORREF kInsertLineColor = RGB(224, 0, 0);
constexpr COLORREF kTransparentColor = RGB(0, 255, 0);

POINT GetPointer(HWND relativeTo)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(relativeTo, &point);
    return point;
}

POINT ToScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

// Two pixels thick: on the line's row and on the one above it.
void PaintLine(HWND window, const RECT& line, UColor color)
{
    const ScopedWindowDC dc(window);
    const UPen pen(color);
    const ScopedSelectObject selectedPen(dc.Get(), pen.GetHandle());
    for (const LONG y : {line.top - 1, line.top}) {
        MoveToEx(dc.Get(), line.left, y, nullptr);
        LineTo(dc.Get(), line.right, y);
    }
}

// Hides the drag image while something is drawn beneath it.
class [[nodiscard]] HiddenDragImage {
public:
    HiddenDragImage() { ImageList_DragShowNolock(FALSE); }
    ~HiddenDragImage() { ImageList_DragShowNolock(TRUE); }
};

}  // namespace

// A drag left running would keep the screen locked.
UDragDropListView::~UDragDropListView()
{
    if (IsDragging())
        EndDrag();
}

bool UDragDropListView::OnNotify(const NMHDR& header, LRESULT&)
{
    if (header.code != LVN_BEGINDRAG)
        return false;
    if (!IsDragging())
        BeginDrag();
    return true;
}

bool UDragDropListView::OnMouseMove(unsigned keys, POINT client)
{
    // A list view may need the moves that follow a press to see that a drag begins.
    if (!IsDragging())
        return !(keys & MK_LBUTTON);

    const POINT screen = ToScreen(GetHandle(), client);
    ImageList_DragMove(screen.x, screen.y);
    const HiddenDragImage hidden;

    const RECT rowArea = GetRowArea();
    m_dropIndex = FindDropIndex(client, rowArea);
    const bool atEnd = *m_dropIndex == GetItemCount();
    DrawInsertLine(atEnd ? *m_dropIndex - 1 : *m_dropIndex, atEnd);

    if (client.y < rowArea.top)
        SetScroll(Scroll::Up);
    else
        SetScroll(client.y > rowArea.bottom ? Scroll::Down : Scroll::None);
    return true;
}

bool UDragDropListView::OnLButtonUp(unsigned, POINT)
{
    if (IsDragging()) {
        EndDrag();
        MoveDraggedItem();
    }
    return true;
}

bool UDragDropListView::OnTimer(UINT_PTR timerId)
{
    if (timerId != kScrollTimer || m_scroll == Scroll::None)
        return false;
    {
        const HiddenDragImage hidden;
        EraseInsertLine();
        Send(WM_VSCROLL, m_scroll == Scroll::Up ? SB_LINEUP : SB_LINEDOWN);
        UpdateWindow(GetHandle());
    }
    return OnMouseMove(MK_LBUTTON, GetPointer(GetHandle()));
}

void UDragDropListView::OnDestroy()
{
    if (IsDragging())
        EndDrag();
}

void UDragDropListView::BeginDrag()
{
    m_draggedItems = GetSelectedIndices();
    m_dropIndex.reset();
    const std::vector<int> widths = GetColumnWidths();
    m_totalColumnWidth = std::reduce(widths.begin(), widths.end());

    const ORect bounds = GetUnionOfBounds(m_draggedItems);
    m_dragImage = CreateDragImage();
    SetSelected(m_draggedItems.size() == 1 ? m_draggedItems.front() : kEveryRow, false);
    if (!IsDragging())
        return;

    const POINT pointer = GetPointer(GetHandle());
    const POINT screen = ToScreen(GetHandle(), pointer);
    ImageList_BeginDrag(m_dragImage.GetHandle(), 0, pointer.x - bounds.left, pointer.y - bounds.top);
    ImageList_DragEnter(GetDesktopWindow(), screen.x, screen.y);
    SetCapture(GetHandle());
}

void UDragDropListView::EndDrag()
{
    SetScroll(Scroll::None);
    ReleaseCapture();
    ImageList_DragLeave(GetDesktopWindow());
    ImageList_EndDrag();
    EraseInsertLine();
    UpdateWindow(GetHandle());
    m_dragImage.Destroy();
}

RECT UDragDropListView::GetUnionOfBounds(std::span<const int> items) const
{
    RECT all{};
    for (const int item : items) {
        const ORect bounds = GetItemBounds(item);
        UnionRect(&all, &all, &bounds);
    }
    return all;
}

UImageList UDragDropListView::CreateDragImage() const
{
    const ORect bounds = GetUnionOfBounds(m_draggedItems);
    if (IsRectEmpty(&bounds))
        return {};

    const int width = bounds.GetWidth();
    const int height = bounds.GetHeight();
    const ScopedWindowDC windowDC(GetHandle());
    const UniqueDC dc(CreateCompatibleDC(windowDC.Get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(windowDC.Get(), width, height));
    if (!dc || !bitmap)
        return {};
    {
        const ScopedSelectObject selectedBitmap(dc.Get(), bitmap.Get());
        FillSolidRect(dc.Get(), {0, 0, width, height}, kTransparentColor);
        for (const int item : m_draggedItems)
            DrawItemImage(dc.Get(), item, {bounds.left, bounds.top});
    }

    UImageList image;
    if (image.Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 1))
        ImageList_AddMasked(image.GetHandle(), bitmap.Get(), kTransparentColor);
    return image;
}

void UDragDropListView::DrawItemImage(HDC dc, int item, POINT origin) const
{
    POINT unused{};
    const UImageList image(reinterpret_cast<HIMAGELIST>(Send(LVM_CREATEDRAGIMAGE, item, &unused)));
    IMAGEINFO info{};
    if (!image.GetHandle() || !ImageList_GetImageInfo(image.GetHandle(), 0, &info))
        return;

    const ORect bounds = GetItemBounds(item);
    IMAGELISTDRAWPARAMS drawing{
        .cbSize = sizeof drawing,
        .himl = image.GetHandle(),
        .hdcDst = dc,
        .x = bounds.left - origin.x,
        .y = bounds.top - origin.y,
        .cx = ORect(info.rcImage).GetWidth(),
        .cy = bounds.GetHeight(),
        .rgbBk = CLR_DEFAULT,
        .rgbFg = CLR_DEFAULT,
        .fStyle = ILD_MASK,
        .dwRop = SRCCOPY,
    };
    ImageList_DrawIndirect(&drawing);
}

RECT UDragDropListView::GetRowArea() const
{
    RECT area = GetClientArea();
    if (ORect header; GetClientRect(GetDlgItem(GetHandle(), kHeaderId), &header))
        area.top += header.GetHeight();
    return area;
}

int UDragDropListView::FindDropIndex(POINT client, const RECT& rowArea) const
{
    const LONG right = std::min(rowArea.right, rowArea.left + m_totalColumnWidth) - 1;
    LVHITTESTINFO hit{.pt = {std::min(right, std::max(client.x, rowArea.left)),
                             std::min(rowArea.bottom, std::max(client.y, rowArea.top))}};
    const int row = SendForIndex(LVM_HITTEST, 0, &hit);
    if (row < 0)
        return GetItemCount();
    const ORect bounds = GetItemBounds(row);
    return hit.pt.y > bounds.top + bounds.GetHeight() / 2 ? row + 1 : row;
}

void UDragDropListView::DrawInsertLine(int index, bool after)
{
    EraseInsertLine();
    if (index >= 0) {
        const ORect bounds = GetItemBounds(index);
        const LONG y = after ? bounds.bottom : bounds.top;
        m_insertLine = RECT{0, y, std::min(bounds.right, GetClientArea().right), y};
        PaintLine(GetHandle(), *m_insertLine, kInsertLineColor);
    }
    UpdateWindow(GetHandle());
}

void UDragDropListView::EraseInsertLine()
{
    if (m_insertLine)
        PaintLine(GetHandle(), *m_insertLine, UColor::System(COLOR_WINDOW));
    m_insertLine.reset();
}

void UDragDropListView::SetScroll(Scroll direction)
{
    if (m_scroll == Scroll::None && direction != Scroll::None)
        SetTimer(GetHandle(), kScrollTimer, kScrollIntervalMs, nullptr);
    else if (m_scroll != Scroll::None && direction == Scroll::None)
        KillTimer(GetHandle(), kScrollTimer);
    m_scroll = direction;
}

void UDragDropListView::MoveDraggedItem()
{
    if (!m_dropIndex) {
        for (const int item : m_draggedItems)
            SetSelected(item, true);
        return;
    }
    const int source = m_draggedItems.front();
    if (source >= GetItemCount())
        return;

    const int copy = CopyItem(source, std::min(*m_dropIndex, GetItemCount()));
    if (copy < 0)
        return;
    SetSelected(copy, true);
    DeleteItem(source >= copy ? source + 1 : source);

    NMHDR header{GetHandle(), static_cast<UINT_PTR>(GetId()), kItemMoved};
    SendMessageW(GetParent(GetHandle()), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

int UDragDropListView::CopyItem(int source, int target)
{
    wchar_t text[kItemTextCapacity] = {};
    LVITEMW item{
        .mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE,
        .iItem = source,
        .stateMask = LVIS_STATEIMAGEMASK | LVIS_FOCUSED | LVIS_SELECTED | LVIS_DROPHILITED,
        .pszText = text,
        .cchTextMax = kItemTextCapacity,
    };
    if (!Send(LVM_GETITEMW, 0, &item))
        return -1;
    const OStringArray texts = GetItemTexts(source);

    item.iItem = target;
    const int copy = SendForIndex(LVM_INSERTITEMW, 0, &item);
    if (copy < 0)
        return -1;
    // Inserting a row clears its check box.
    SetItemState(copy, item.state, item.stateMask);
    for (int column = 1; column < texts.GetCount(); ++column)
        SetItemText(copy, column, texts[column]);
    return copy;
}
