// Combo boxes, plain or with a typed value for each item.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"
#include "toolkit/item_data.h"

#include <cstdint>

// Indices count from 0; -1 stands for no item. GetText and SetText act on the edit field, when there is one.
class UComboBox : public UControl {
public:
    // The edit field of a CBS_DROPDOWN or CBS_SIMPLE box, for filters and limits.
    [[nodiscard]] UEdit& GetEdit() { return m_edit; }

    // True from Attach until the dialog has finished its next refresh.
    [[nodiscard]] bool NeedsFilling() const { return m_needsFilling; }
    [[nodiscard]] bool NeedsSelection() const { return m_needsSelection; }

    [[nodiscard]] int GetCount() const;
    void ResetContent();
    // These answer the new item's index.
    int AddString(const ULocaleString& text);
    int InsertString(int index, const ULocaleString& text);
    // Before the first item that is greater by UTF-16 code units, so equal texts keep their order.
    int InsertSorted(const ULocaleString& text);
    void AddStrings(const OStringArray& texts);
    void DeleteString(int index);

    // Empty for a missing item.
    [[nodiscard]] OString GetItemText(int index) const;
    [[nodiscard]] OStringArray GetItemTexts() const;
    // The whole text must match; letter case is ignored.
    [[nodiscard]] int FindStringExact(const ULocaleString& text) const;

    [[nodiscard]] int GetCurSel() const;
    void SetCurSel(int index);
    void ClearSelection();
    // Empty when nothing is selected.
    [[nodiscard]] OString GetSelectedText() const;
    // Clears the selection when no item has the text.
    void SelectString(const ULocaleString& text);

    // 0 for a missing item.
    [[nodiscard]] intptr_t GetItemData(int index) const;
    void SetItemData(int index, intptr_t data);
    // The first item with that data.
    [[nodiscard]] int FindItemData(intptr_t data) const;
    // 0 when nothing is selected.
    [[nodiscard]] intptr_t GetSelectedData() const;

protected:
    void PreSubclass() override;
    void EnableNotify() override;
    void DisableNotify() override;

private:
    UEdit m_edit;
    bool m_needsFilling = false;
    bool m_needsSelection = false;
};

// T is an integer, an enumeration, or a pointer to something owned elsewhere.
template <ItemValue T>
class UComboBox_Data : public UComboBox {
public:
    // For the dialog's own use, such as the current choice while the list is refilled; the box never touches it.
    T Value{};

    using UComboBox::AddString;
    using UComboBox::InsertSorted;
    using UComboBox::InsertString;
    int AddString(const ULocaleString& text, T value) { return WithValue(AddString(text), value); }
    int InsertString(int index, const ULocaleString& text, T value)
    {
        return WithValue(InsertString(index, text), value);
    }
    int InsertSorted(const ULocaleString& text, T value) { return WithValue(InsertSorted(text), value); }

    [[nodiscard]] T GetItemData(int index) const { return FromItemData<T>(UComboBox::GetItemData(index)); }
    void SetItemData(int index, T value) { UComboBox::SetItemData(index, ToItemData(value)); }
    [[nodiscard]] int FindItemData(T value) const { return UComboBox::FindItemData(ToItemData(value)); }

    [[nodiscard]] T GetSelectedData() const { return FromItemData<T>(UComboBox::GetSelectedData()); }
    // Selects the first item with the value; when there is none, clears the selection and answers false.
    bool SelectData(T value)
    {
        const int index = FindItemData(value);
        SetCurSel(index);
        return index >= 0;
    }

private:
    int WithValue(int index, T value)
    {
        if (index >= 0)
            SetItemData(index, value);
        return index;
    }
};
