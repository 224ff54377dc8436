// List views, plain or with a typed value for each row.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/win32.h"
#include "toolkit/control.h"
#include "toolkit/image_list.h"
#include "toolkit/item_data.h"

#include <cstdint>
#include <span>
#include <vector>

// Rows and columns count from 0; -1 stands for no row.
class UListView : public UControl {
public:
    enum class SortArrow { None = 0, Up = 1, Down = 2 };
    enum class ViewMode { Icon = LVS_ICON, Report = LVS_REPORT, SmallIcon = LVS_SMALLICON, List = LVS_LIST };

    static constexpr int kWidthFromTitle = -1;
    static constexpr int kAfterLastColumn = -1;

    [[nodiscard]] int GetItemCount() const;
    // Tabs split the text into columns, unless it starts with one. These answer the new row, or -1.
    int AddItem(const ULocaleString& text);
    int InsertItem(int index, const ULocaleString& text);
    void DeleteItem(int index);
    void DeleteAllItems();

    // At most 255 characters; empty for a missing row or column.
    [[nodiscard]] OString GetItemText(int item, int subItem) const;
    void SetItemText(int item, int subItem, const ULocaleString& text);
    // Every column of one row.
    [[nodiscard]] OStringArray GetItemTexts(int item) const;
    // The first column of every row.
    [[nodiscard]] OStringArray GetAllItemTexts() const;
    // The row's lParam; 0 for a missing row.
    [[nodiscard]] intptr_t GetItemData(int index) const;
    void SetItemData(int index, intptr_t data);

    [[nodiscard]] int GetSelectedCount() const;
    // -1 unless exactly one row is selected.
    [[nodiscard]] int GetSelectedIndex() const;
    [[nodiscard]] std::vector<int> GetSelectedIndices() const;
    void SetSelected(int index, bool select);
    void SelectOnly(int index);
    // LVIS_ flags.
    [[nodiscard]] unsigned GetItemState(int index, unsigned mask) const;
    void SetItemState(int index, unsigned state, unsigned mask);
    // A row without a check box reads as ticked.
    [[nodiscard]] bool GetCheck(int index) const;
    void SetCheck(int index, bool tick);

    void EnsureVisible(int index);
    void RedrawItem(int index);
    bool SetItemImage(int index, int image);
    // `which`: LVSIL_NORMAL or LVSIL_SMALL. The list, which may be null, stays its holder's.
    void SetImageList(const UImageList* list, int which);

    [[nodiscard]] int GetColumnCount() const;
    // The width is in pixels, `format` an LVCFMT_ value. Answers the new column, or -1.
    int InsertColumn(const ULocaleString& title, int width = kWidthFromTitle, int format = LVCFMT_LEFT,
                     int position = kAfterLastColumn);
    void DeleteAllColumns();
    [[nodiscard]] std::vector<int> GetColumnWidths() const;
    void SetColumnWidths(std::span<const int> widths);
    void SetSortArrow(int column, SortArrow direction);
    // `compare` receives the data of two rows and `parameter`.
    void SortItems(PFNLVCOMPARE compare, LPARAM parameter);

    void SetFullRowSelect();
    void SetCheckBoxes();
    void SetSingleSelection();
    void ClearSingleSelection();
    [[nodiscard]] ViewMode GetViewMode() const;
    void SetViewMode(ViewMode mode);

protected:
    static constexpr int kItemTextCapacity = 256;  // with the terminator

    // In client coordinates; empty for a missing row.
    [[nodiscard]] RECT GetItemBounds(int index) const;

private:
    [[nodiscard]] HWND GetHeader() const;
    void AddListStyle(DWORD style);
};

// T is an integer, an enumeration, or a pointer to something owned elsewhere.
template <ItemValue T>
class UListView_Data : public UListView {
public:
    using UListView::AddItem;
    using UListView::InsertItem;
    int AddItem(const ULocaleString& text, T value) { return InsertItem(GetItemCount(), text, value); }
    int InsertItem(int index, const ULocaleString& text, T value)
    {
        const int row = InsertItem(index, text);
        if (row >= 0)
            SetItemData(row, value);
        return row;
    }

    [[nodiscard]] T GetItemData(int index) const { return FromItemData<T>(UListView::GetItemData(index)); }
    void SetItemData(int index, T value) { UListView::SetItemData(index, ToItemData(value)); }

    // 0 or null unless exactly one row is selected.
    [[nodiscard]] T GetSelectedData() const { return GetItemData(GetSelectedIndex()); }
    [[nodiscard]] std::vector<T> GetSelectedDataArray() const
    {
        std::vector<T> values;
        for (const int index : GetSelectedIndices())
            values.push_back(GetItemData(index));
        return values;
    }
};
