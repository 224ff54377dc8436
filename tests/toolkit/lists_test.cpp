// List boxes, list views, and dragging rows.
#include "foundation/geometry.h"
#include "toolkit/drag_drop_list_view.h"
#include "toolkit/list_box.h"
#include "toolkit/list_view.h"
#include "toolkit/test_dialog.h"

namespace {

using ListBox = DialogTest;
using ListView = DialogTest;

// Exercises list boxes and list views through short rows whose texts and data values can be
// predicted, then drags rows and reads the order back. Fill gives the list box texts a, b and c
// the values 10, 11 and 12, and AddColumns prepares the three-column list view. The drag fixture
// numbers its rows, so joining the first column spells the current order as digits, and it counts
// the move notifications in m_moves.
void Fill(UListBox_Data<int>& list)
{
    int value = 10;
    for (const char* text : {"a", "b", "c"})
        list.AddString(text, value++);
}

TEST_F(ListBox, SelectsByTextAndValueInBothKindsOfList)
{
    Attached<UListBox_Data<int>> single(this, IDC_SINGLE_LIST);
    Attached<UListBox_Data<int>> multiple(this, IDC_MULTIPLE_LIST);
    for (auto* list : {&single, &multiple}) {
        Fill(*list);
        list->SetCurSel(1);
        // Row 1 was selected before and must be dropped. A single-selection list ends with the
        // last text found, while the other kind selects "a" and "c" and skips the absent one.
        list->SelectTexts({"a", "absent", "c"});
    }
    EXPECT_EQ(single.GetSelectedTexts(), OStringArray{"c"});
    EXPECT_EQ(multiple.GetSelectedDataArray(), (std::vector{10, 12}));
    // With several rows selected there is no current one, so the answer is -1.
    EXPECT_EQ(multiple.GetCurSel(), -1);

    for (auto* list : {&single, &multiple}) {
        list->SelectData(11);
        EXPECT_EQ(list->GetSelectedData(), 11);
        EXPECT_TRUE(list->IsSelected(1) && !list->IsSelected(2));
        // An unknown value clears the selection in both kinds of list.
        list->SelectData(99);
        EXPECT_EQ(list->GetSelCount(), 0);
        EXPECT_EQ(list->GetSelectedData(), 0);
    }
}

TEST_F(ListBox, KeepsDataAndSelectionWhenATextChanges)
{
    const std::wstring longText(3000, L'x');
    for (const int id : {IDC_SINGLE_LIST, IDC_MULTIPLE_LIST}) {
        Attached<UListBox_Data<int>> list(this, id);
        Fill(list);
        list.SetCurSel(2);
        // A list box has no message for changing a text, so the item must be deleted and inserted
        // again. That loses its data and selection unless both are restored, as the checks for 10
        // and 12 show.
        list.SetItemText(0, OString(longText));
        list.SetItemText(2, "d");
        EXPECT_EQ(list.GetAllTexts(), (OStringArray{longText, "b", "d"}));
        EXPECT_EQ(list.GetItemData(0), 10);
        EXPECT_EQ(list.GetSelectedData(), 12);
    }
}

void AddColumns(UListView& view)
{
    for (const char* title : {"Printer", "Port", "Status"})
        view.InsertColumn(title);
}

TEST_F(ListView, SplitsATextAtTabsIntoTheRowThatWasInserted)
{
    Attached<UListView_Data<int>> view(this, IDC_VIEW);
    AddColumns(view);
    view.AddItem("a\t\tc", 1);
    // A text that begins with a tab is not split, and stays whole in the first column.
    view.AddItem("\tx\ty", 2);
    // Index 9 is past the end, and the row lands at 2. The remaining columns must be written to
    // that returned row, not to 9.
    EXPECT_EQ(view.InsertItem(9, "d\te\tf", 3), 2);
    // The insertion fails, and no existing row may receive the texts.
    EXPECT_EQ(view.InsertItem(-1, "g\th\ti", 4), -1);

    EXPECT_EQ(view.GetItemTexts(0), (OStringArray{"a", "", "c"}));
    EXPECT_EQ(view.GetItemTexts(1), (OStringArray{"\tx\ty", "", ""}));
    EXPECT_EQ(view.GetItemTexts(2), (OStringArray{"d", "e", "f"}));
    EXPECT_EQ(view.GetItemText(3, 0), "");

    view.SetSelected(0, true);
    view.SetSelected(2, true);
    EXPECT_EQ(view.GetSelectedDataArray(), (std::vector{1, 3}));
    // A single value is given for exactly one selected row; with two selected it is 0.
    EXPECT_EQ(view.GetSelectedData(), 0);
    view.SelectOnly(1);
    EXPECT_EQ(view.GetSelectedData(), 2);
    view.SelectOnly(-1);
    EXPECT_EQ(view.GetSelectedCount(), 0);
}

TEST_F(ListView, ManagesColumnsArrowsAndCheckBoxes)
{
    Attached<UListView> view(this, IDC_VIEW);
    AddColumns(view);
    // Ten units for each letter of the title: "Printer" has seven letters, so it gets 70.
    EXPECT_EQ(view.GetColumnWidths(), (std::vector{70, 40, 60}));
    // Two widths for three columns leave the third unchanged.
    view.SetColumnWidths(std::vector{11, 22});
    EXPECT_EQ(view.GetColumnWidths(), (std::vector{11, 22, 60}));

    const auto arrowAfter = [&](UListView::SortArrow arrow) {
        view.SetSortArrow(1, arrow);
        HDITEMW item{.mask = HDI_FORMAT};
        SendMessageW(reinterpret_cast<HWND>(view.Send(LVM_GETHEADER)), HDM_GETITEMW, 1,
                     reinterpret_cast<LPARAM>(&item));
        return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
    };
    EXPECT_EQ(arrowAfter(UListView::SortArrow::Up), HDF_SORTUP);
    EXPECT_EQ(arrowAfter(UListView::SortArrow::Down), HDF_SORTDOWN);
    EXPECT_EQ(arrowAfter(UListView::SortArrow::None), 0);

    view.AddItem("a");
    // Without check boxes a row counts as checked; once they are switched on, it starts unchecked.
    EXPECT_TRUE(view.GetCheck(0));
    view.SetCheckBoxes();
    view.SetFullRowSelect();
    EXPECT_FALSE(view.GetCheck(0));
    view.SetCheck(0, true);
    EXPECT_TRUE(view.GetCheck(0));

    view.DeleteAllColumns();
    EXPECT_EQ(view.GetColumnCount(), 0);
}

class DragDrop : public DialogTest {
protected:
    DragDrop()
    {
        AddColumns(m_view);
        m_view.SetFullRowSelect();
        AddRows(6);
        // Adds one for a notification with code 9001 from this view and nothing for others.
        m_onNotify = [this](const NMHDR& header) { m_moves += header.code == 9001 && header.idFrom == IDC_VIEW; };
    }

    // Numbering restarts at 0 on each call, so rows added to a filled view repeat earlier texts
    // and data.
    void AddRows(int count)
    {
        for (int row = 0; row < count; ++row)
            m_view.SetItemData(m_view.AddItem(OString(row) + "\tport " + OString(row)), 100 + row);
    }

    // LVM_GETITEMRECT reads the wanted kind of rectangle from the left field before filling it in.
    // The point lies two pixels inside the row's upper or lower edge, because the half decides
    // between dropping before and after.
    LPARAM PointIn(int row, bool lowerHalf = false)
    {
        RECT bounds{.left = LVIR_BOUNDS};
        m_view.Send(LVM_GETITEMRECT, row, &bounds);
        return MAKELPARAM(10, lowerHalf ? bounds.bottom - 2 : bounds.top + 2);
    }

    // Sends the drag notification to the dialog, which must pass it on to the view. This starts a
    // drag without the mouse gesture that the list view would wait for.
    void Begin(const std::vector<int>& rows)
    {
        m_view.SelectOnly(-1);
        for (const int row : rows)
            m_view.SetSelected(row, true);
        NMLISTVIEW notification{.hdr = {m_view.GetHandle(), IDC_VIEW, LVN_BEGINDRAG}};
        SendMessageW(GetHandle(), WM_NOTIFY, IDC_VIEW, reinterpret_cast<LPARAM>(&notification));
    }

    OString DropAt(LPARAM point)
    {
        m_view.Send(WM_MOUSEMOVE, MK_LBUTTON, point);
        m_view.Send(WM_LBUTTONUP, 0, point);
        return m_view.GetAllItemTexts().Join("");
    }

    Attached<UDragDropListView> m_view{this, IDC_VIEW};
    int m_moves = 0;
};

TEST_F(DragDrop, MovesARowWithItsColumnsAndDataByMouse)
{
    m_view.SetCheckBoxes();
    m_view.SetCheck(1, true);
    // Adds 20 to the x in the low word, so that the press starts the drag beyond the check box.
    const LPARAM start = PointIn(1) + MAKELPARAM(20, 0);

    // The list view may wait for the mouse in a loop of its own, so the whole gesture is queued first.
    PostMessageW(m_view.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, start);
    for (const int row : {2, 3, 4})
        PostMessageW(m_view.GetHandle(), WM_MOUSEMOVE, MK_LBUTTON, PointIn(row));
    PostMessageW(m_view.GetHandle(), WM_LBUTTONUP, 0, PointIn(4));
    PumpMessages();

    // The pointer ends in the upper half of row 4, so row 1 is inserted before it and ends at
    // index 3.
    EXPECT_EQ(m_view.GetAllItemTexts().Join(""), "023145");
    EXPECT_EQ(m_view.GetItemText(3, 1), "port 1");
    EXPECT_EQ(m_view.GetItemData(3), 101);
    EXPECT_TRUE(m_view.GetCheck(3));
    EXPECT_EQ(m_view.GetSelectedIndex(), 3);
    EXPECT_EQ(m_moves, 1);
    // The mouse capture taken for the drag must be given back.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragDrop, DropsBeforeOrAfterTheRowUnderThePointer)
{
    // Points beyond the rows mean the end or the start of the list, and the negative one requires
    // the coordinates to be read as signed. With rows 1 to 3 selected, only the first moves: it
    // goes before row 5, giving 023415.
    const std::tuple<std::vector<int>, LPARAM, const char*> cases[] = {
        {{5}, PointIn(2), "015234"},         {{0}, PointIn(2, true), "120345"}, {{1}, MAKELPARAM(900, 900), "023451"},
        {{3}, MAKELPARAM(-9, -9), "301245"}, {{2}, PointIn(2), "012345"},       {{1, 2, 3}, PointIn(5), "023415"},
    };
    for (const auto& [rows, point, order] : cases) {
        // The rows are rebuilt for each case, as every expected order starts from 012345.
        m_view.DeleteAllItems();
        AddRows(6);
        Begin(rows);
        EXPECT_EQ(DropAt(point), order);
        EXPECT_EQ(m_view.GetItemText(m_view.GetSelectedIndex(), 1), "port " + OString(rows.front()));
    }
}

TEST_F(DragDrop, ChangesNothingWhenReleasedBeforeAnyMove)
{
    Begin({0});
    const OString order = DropAt(PointIn(3));
    Begin({5});
    // Released without a move, this second drag has no target. The row remembered from the first
    // drag must not be used, so the count of moves stays at 1.
    m_view.Send(WM_LBUTTONUP);
    EXPECT_EQ(m_view.GetAllItemTexts().Join(""), order);
    EXPECT_EQ(m_view.GetSelectedIndex(), 5);
    EXPECT_EQ(m_moves, 1);
}

TEST_F(DragDrop, ScrollsWhileThePointerIsBelowTheRows)
{
    AddRows(30);
    Begin({0});
    ORect frame;
    GetWindowRect(m_view.GetHandle(), &frame);
    // Scrolling has to go on without further mouse messages, so the real cursor is placed below
    // the view as well, in case its position is read there. Waiting for a top index of 2 requires
    // more than a single one-row step.
    SetCursorPos(frame.left + 10, frame.bottom + 10);
    m_view.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, frame.GetHeight() + 10));
    PumpUntil([&] { return m_view.Send(LVM_GETTOPINDEX) >= 2; });
}

}  // namespace
