// The rows, columns and styles of a list view.
#include "toolkit/list_view.h"

#include <cwchar>

namespace {

constexpr int kPixelsPerTitleCharacter = 10;

// The state images of LVS_EX_CHECKBOXES.
constexpr unsigned kEmptyBox = INDEXTOSTATEIMAGEMASK(1);
constexpr unsigned kTickedBox = INDEXTOSTATEIMAGEMASK(2);

// The control's records serve for reading too, so their text pointers are not const.
wchar_t* AsRecordText(const wchar_t* text)
{
    return const_cast<wchar_t*>(text);
}

OStringArray SplitIntoColumns(const OString& text)
{
    return text.Find(L'\t') > 0 ? SplitString(text, "\t") : OStringArray{text};
}

}  // namespace

int UListView::GetItemCount() const
{
    return static_cast<int>(Send(LVM_GETITEMCOUNT));
}

int UListView::AddItem(const ULocaleString& text)
{
    return InsertItem(GetItemCount(), text);
}

int UListView::InsertItem(int index, const ULocaleString& text)
{
    const OStringArray columns = SplitIntoColumns(Resolve(text));
    const LVITEMW item{.mask = LVIF_TEXT, .iItem = index, .pszText = AsRecordText(columns[0].WideStr())};
    // A sorted list puts the row where it likes.
    const int row = SendForIndex(LVM_INSERTITEMW, 0, &item);
    if (row >= 0) {
        for (int column = 1; column < columns.GetCount(); ++column)
            SetItemText(row, column, columns[column]);
    }
    return row;
}

void UListView::DeleteItem(int index)
{
    Send(LVM_DELETEITEM, index);
}

void UListView::DeleteAllItems()
{
    Send(LVM_DELETEALLITEMS);
}

OString UListView::GetItemText(int item, int subItem) const
{
    wchar_t text[kItemTextCapacity] = {};
    LVITEMW request{.iSubItem = subItem, .pszText = text, .cchTextMax = kItemTextCapacity};
    Send(LVM_GETITEMTEXTW, item, &request);
    return text;
}

void UListView::SetItemText(int item, int subItem, const ULocaleString& text)
{
    const LVITEMW change{.mask = LVIF_TEXT, .iItem = item, .iSubItem = subItem, .pszText = AsRecordText(Resolve(text))};
    Send(LVM_SETITEMW, 0, &change);
}

OStringArray UListView::GetItemTexts(int item) const
{
    OStringArray texts;
    for (int column = 0, count = GetColumnCount(); column < count; ++column)
        texts.Add(GetItemText(item, column));
    return texts;
}

OStringArray UListView::GetAllItemTexts() const
{
    OStringArray texts;
    for (int row = 0, count = GetItemCount(); row < count; ++row)
        texts.Add(GetItemText(row, 0));
    return texts;
}

intptr_t UListView::GetItemData(int index) const
{
    LVITEMW item{.mask = LVIF_PARAM, .iItem = index};
    return Send(LVM_GETITEMW, 0, &item) ? item.lParam : 0;
}

void UListView::SetItemData(int index, intptr_t data)
{
    const LVITEMW item{.mask = LVIF_PARAM, .iItem = index, .lParam = data};
    Send(LVM_SETITEMW, 0, &item);
}

int UListView::GetSelectedCount() const
{
    return static_cast<int>(Send(LVM_GETSELECTEDCOUNT));
}

int UListView::GetSelectedIndex() const
{
    return GetSelectedCount() == 1 ? SendForIndex(LVM_GETNEXTITEM, -1, LVNI_SELECTED) : -1;
}

std::vector<int> UListView::GetSelectedIndices() const
{
    std::vector<int> rows;
    for (int row = -1; (row = SendForIndex(LVM_GETNEXTITEM, row, LVNI_SELECTED)) >= 0;)
        rows.push_back(row);
    return rows;
}

void UListView::SetSelected(int index, bool select)
{
    SetItemState(index, select ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void UListView::SelectOnly(int index)
{
    for (int row = 0, count = GetItemCount(); row < count; ++row)
        SetSelected(row, false);
    // To the control, -1 would mean every row.
    if (index >= 0)
        SetSelected(index, true);
}

unsigned UListView::GetItemState(int index, unsigned mask) const
{
    return static_cast<unsigned>(Send(LVM_GETITEMSTATE, index, mask));
}

void UListView::SetItemState(int index, unsigned state, unsigned mask)
{
    const LVITEMW item{.state = state, .stateMask = mask};
    Send(LVM_SETITEMSTATE, index, &item);
}

bool UListView::GetCheck(int index) const
{
    return GetItemState(index, LVIS_STATEIMAGEMASK) != kEmptyBox;
}

void UListView::SetCheck(int index, bool tick)
{
    SetItemState(index, tick ? kTickedBox : kEmptyBox, LVIS_STATEIMAGEMASK);
}

void UListView::EnsureVisible(int index)
{
    Send(LVM_ENSUREVISIBLE, index, FALSE);
}

void UListView::RedrawItem(int index)
{
    Send(LVM_REDRAWITEMS, index, index);
}

bool UListView::SetItemImage(int index, int image)
{
    const LVITEMW item{.mask = LVIF_IMAGE, .iItem = index, .iImage = image};
    return Send(LVM_SETITEMW, 0, &item);
}

void UListView::SetImageList(const UImageList* list, int which)
{
    // Without this style the control would destroy the list, and its holder would then do so again.
    SetStyle(GetStyle() | LVS_SHAREIMAGELISTS);
    Send(LVM_SETIMAGELIST, which, list ? list->GetHandle() : nullptr);
}

RECT UListView::GetItemBounds(int index) const
{
    RECT bounds{.left = LVIR_BOUNDS};
    return Send(LVM_GETITEMRECT, index, &bounds) ? bounds : RECT{};
}

HWND UListView::GetHeader() const
{
    return reinterpret_cast<HWND>(Send(LVM_GETHEADER));
}

int UListView::GetColumnCount() const
{
    return static_cast<int>(SendMessageW(GetHeader(), HDM_GETITEMCOUNT, 0, 0));
}

int UListView::InsertColumn(const ULocaleString& title, int width, int format, int position)
{
    const wchar_t* text = Resolve(title);
    const LVCOLUMNW column{
        .mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
        .fmt = format,
        .cx = width < 0 ? kPixelsPerTitleCharacter * static_cast<int>(std::wcslen(text)) : width,
        .pszText = AsRecordText(text),
    };
    return SendForIndex(LVM_INSERTCOLUMNW, position < 0 ? GetColumnCount() : position, &column);
}

void UListView::DeleteAllColumns()
{
    for (int column = GetColumnCount() - 1; column >= 0; --column)
        Send(LVM_DELETECOLUMN, column);
}

std::vector<int> UListView::GetColumnWidths() const
{
    std::vector<int> widths;
    for (int column = 0, count = GetColumnCount(); column < count; ++column)
        widths.push_back(static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column)));
    return widths;
}

void UListView::SetColumnWidths(std::span<const int> widths)
{
    for (size_t column = 0; column < widths.size(); ++column)
        Send(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(widths[column], 0));
}

void UListView::SetSortArrow(int column, SortArrow direction)
{
    const HWND header = GetHeader();
    HDITEMW item{.mask = HDI_FORMAT};
    if (!SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item)))
        return;

    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (direction == SortArrow::Up)
        item.fmt |= HDF_SORTUP;
    else if (direction == SortArrow::Down)
        item.fmt |= HDF_SORTDOWN;
    SendMessageW(header, HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
}

void UListView::SortItems(PFNLVCOMPARE compare, LPARAM parameter)
{
    Send(LVM_SORTITEMS, parameter, compare);
}

void UListView::AddListStyle(DWORD style)
{
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, Send(LVM_GETEXTENDEDLISTVIEWSTYLE) | style);
}

void UListView::SetFullRowSelect()
{
    AddListStyle(LVS_EX_FULLROWSELECT);
}

void UListView::SetCheckBoxes()
{
    AddListStyle(LVS_EX_CHECKBOXES);
}

void UListView::SetSingleSelection()
{
    SetStyle(GetStyle() | LVS_SINGLESEL);
}

void UListView::ClearSingleSelection()
{
    SetStyle(GetStyle() & ~LVS_SINGLESEL);
}

UListView::ViewMode UListView::GetViewMode() const
{
    return static_cast<ViewMode>(GetStyle() & LVS_TYPEMASK);
}

void UListView::SetViewMode(ViewMode mode)
{
    SetStyle((GetStyle() & ~LVS_TYPEMASK) | (static_cast<DWORD>(mode) & LVS_TYPEMASK));
}
