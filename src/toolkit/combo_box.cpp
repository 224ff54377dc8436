// The items and the selection of a combo box.
#include "toolkit/combo_box.h"

#include "toolkit/list_items.h"

#include <string_view>

namespace {

// The id that Windows gives the edit field inside a combo box.
constexpr int kEditFieldId = 1001;

}  // namespace

void UComboBox::PreSubclass()
{
    AttachPart(m_edit, kEditFieldId);
}

void UComboBox::EnableNotify()
{
    m_needsFilling = m_needsSelection = true;
}

void UComboBox::DisableNotify()
{
    m_needsFilling = m_needsSelection = false;
}

int UComboBox::GetCount() const
{
    return CountItems(*this, kComboBoxItems);
}

void UComboBox::ResetContent()
{
    Send(CB_RESETCONTENT);
}

int UComboBox::AddString(const ULocaleString& text)
{
    return SendForIndex(CB_ADDSTRING, 0, Resolve(text));
}

int UComboBox::InsertString(int index, const ULocaleString& text)
{
    return SendForIndex(CB_INSERTSTRING, index, Resolve(text));
}

int UComboBox::InsertSorted(const ULocaleString& text)
{
    const std::wstring_view newText = Resolve(text);
    for (int index = 0, count = GetCount(); index < count; ++index) {
        if (GetItemText(index).WideView() > newText)
            return InsertString(index, text);
    }
    return AddString(text);
}

void UComboBox::AddStrings(const OStringArray& texts)
{
    for (const OString& text : texts)
        AddString(text);
}

void UComboBox::DeleteString(int index)
{
    Send(CB_DELETESTRING, index);
}

OString UComboBox::GetItemText(int index) const
{
    return ReadItemText(*this, kComboBoxItems, index);
}

OStringArray UComboBox::GetItemTexts() const
{
    return ReadItemTexts(*this, kComboBoxItems);
}

int UComboBox::FindStringExact(const ULocaleString& text) const
{
    return SendForIndex(CB_FINDSTRINGEXACT, -1, Resolve(text));
}

int UComboBox::GetCurSel() const
{
    return SendForIndex(CB_GETCURSEL);
}

void UComboBox::SetCurSel(int index)
{
    Send(CB_SETCURSEL, index);
}

void UComboBox::ClearSelection()
{
    SetCurSel(-1);
}

OString UComboBox::GetSelectedText() const
{
    return GetItemText(GetCurSel());
}

void UComboBox::SelectString(const ULocaleString& text)
{
    SetCurSel(FindStringExact(text));
}

intptr_t UComboBox::GetItemData(int index) const
{
    return ReadItemData(*this, kComboBoxItems, index);
}

void UComboBox::SetItemData(int index, intptr_t data)
{
    WriteItemData(*this, kComboBoxItems, index, data);
}

int UComboBox::FindItemData(intptr_t data) const
{
    return FindItemWithData(*this, kComboBoxItems, data);
}

intptr_t UComboBox::GetSelectedData() const
{
    return GetItemData(GetCurSel());
}
