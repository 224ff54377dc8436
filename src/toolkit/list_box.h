// List boxes, plain or with a typed value for each item.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "toolkit/control.h"
#include "toolkit/item_data.h"

#include <cstdint>
#include <vector>

// Every operation works on single- and multiple-selection lists alike. -1 stands for no item.
class UListBox : public UControl {
public:
    [[nodiscard]] int GetCount() const;
    void ResetContent();
    // Answers the new item's index.
    int AddString(const ULocaleString& text);
    void DeleteString(int index);

    // Empty for a missing item.
    [[nodiscard]] OString GetText(int index) const;
    [[nodiscard]] OStringArray GetAllTexts() const;
    // Keeps the item's data and the selection.
    void SetItemText(int index, const ULocaleString& text);
    // The whole text must match; letter case is ignored.
    [[nodiscard]] int FindStringExact(const ULocaleString& text) const;

    // 0 for a missing item.
    [[nodiscard]] intptr_t GetItemData(int index) const;
    void SetItemData(int index, intptr_t data);
    // The first item with that data.
    [[nodiscard]] int FindItemData(intptr_t data) const;

    // -1 unless exactly one item is selected.
    [[nodiscard]] int GetCurSel() const;
    // Selects that item alone.
    void SetCurSel(int index);
    [[nodiscard]] int GetSelCount() const;
    [[nodiscard]] bool IsSelected(int index) const;
    // In a single-selection list, deselecting any item clears the selection.
    void SetSel(int index, bool select);
    void ClearSelection();
    [[nodiscard]] std::vector<int> GetSelectedIndices() const;
    [[nodiscard]] OStringArray GetSelectedTexts() const;
    // Selects only the items with these texts (the last one found, in a single-selection list).
    void SelectTexts(const OStringArray& texts);

    [[nodiscard]] int GetTopIndex() const;
    void SetTopIndex(int index);

private:
    [[nodiscard]] bool IsMultipleSelection() const;
};

// T is an integer, an enumeration, or a pointer to something owned elsewhere.
template <ItemValue T>
class UListBox_Data : public UListBox {
public:
    using UListBox::AddString;
    int AddString(const ULocaleString& text, T value)
    {
        const int index = AddString(text);
        if (index >= 0)
            SetItemData(index, value);
        return index;
    }

    [[nodiscard]] T GetItemData(int index) const { return FromItemData<T>(UListBox::GetItemData(index)); }
    void SetItemData(int index, T value) { UListBox::SetItemData(index, ToItemData(value)); }
    [[nodiscard]] int FindItemData(T value) const { return UListBox::FindItemData(ToItemData(value)); }

    // Selects the first item with the value; when there is none, clears the selection and answers false.
    bool SelectData(T value)
    {
        const int index = FindItemData(value);
        SetCurSel(index);
        return index >= 0;
    }
    // 0 or null unless exactly one item is selected.
    [[nodiscard]] T GetSelectedData() const { return GetItemData(GetCurSel()); }
    [[nodiscard]] std::vector<T> GetSelectedDataArray() const
    {
        std::vector<T> values;
        for (const int index : GetSelectedIndices())
            values.push_back(GetItemData(index));
        return values;
    }
};
