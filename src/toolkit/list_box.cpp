// The items and the selection of a list box.
#include "toolkit/list_box.h"

#include "toolkit/list_items.h"

namespace {

constexpr int kEveryItem = -1;

}  // namespace

bool UListBox::IsMultipleSelection() const
{
    return GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
}

int UListBox::GetCount() const
{
    return CountItems(*this, kListBoxItems);
}

void UListBox::ResetContent()
{
    Send(LB_RESETCONTENT);
}

int UListBox::AddString(const ULocaleString& text)
{
    return SendForIndex(LB_ADDSTRING, 0, Resolve(text));
}

void UListBox::DeleteString(int index)
{
    Send(LB_DELETESTRING, index);
}

OString UListBox::GetText(int index) const
{
    return ReadItemText(*this, kListBoxItems, index);
}

OStringArray UListBox::GetAllTexts() const
{
    return ReadItemTexts(*this, kListBoxItems);
}

void UListBox::SetItemText(int index, const ULocaleString& text)
{
    if (index < 0 || index >= GetCount())
        return;

    // A list box cannot change a text, so the item is replaced.
    const intptr_t data = GetItemData(index);
    const std::vector<int> selection = GetSelectedIndices();
    DeleteString(index);
    Send(LB_INSERTSTRING, index, Resolve(text));
    SetItemData(index, data);
    for (const int selected : selection)
        SetSel(selected, true);
}

int UListBox::FindStringExact(const ULocaleString& text) const
{
    return SendForIndex(LB_FINDSTRINGEXACT, -1, Resolve(text));
}

intptr_t UListBox::GetItemData(int index) const
{
    return ReadItemData(*this, kListBoxItems, index);
}

void UListBox::SetItemData(int index, intptr_t data)
{
    WriteItemData(*this, kListBoxItems, index, data);
}

int UListBox::FindItemData(intptr_t data) const
{
    return FindItemWithData(*this, kListBoxItems, data);
}

int UListBox::GetCurSel() const
{
    if (!IsMultipleSelection())
        return SendForIndex(LB_GETCURSEL);
    const std::vector<int> selection = GetSelectedIndices();
    return selection.size() == 1 ? selection.front() : -1;
}

void UListBox::SetCurSel(int index)
{
    if (!IsMultipleSelection()) {
        Send(LB_SETCURSEL, index);
        return;
    }
    Send(LB_SETSEL, FALSE, kEveryItem);
    if (index >= 0)
        Send(LB_SETSEL, TRUE, index);
}

int UListBox::GetSelCount() const
{
    if (IsMultipleSelection())
        return static_cast<int>(Send(LB_GETSELCOUNT));
    return GetCurSel() >= 0 ? 1 : 0;
}

bool UListBox::IsSelected(int index) const
{
    return Send(LB_GETSEL, index) > 0;
}

void UListBox::SetSel(int index, bool select)
{
    if (IsMultipleSelection())
        Send(LB_SETSEL, select, index);
    else
        SetCurSel(select ? index : -1);
}

void UListBox::ClearSelection()
{
    SetCurSel(-1);
}

std::vector<int> UListBox::GetSelectedIndices() const
{
    std::vector<int> indices(GetSelCount());
    if (indices.empty())
        return indices;
    if (IsMultipleSelection())
        Send(LB_GETSELITEMS, indices.size(), indices.data());
    else
        indices.front() = GetCurSel();
    return indices;
}

OStringArray UListBox::GetSelectedTexts() const
{
    OStringArray texts;
    for (const int index : GetSelectedIndices())
        texts.Add(GetText(index));
    return texts;
}

void UListBox::SelectTexts(const OStringArray& texts)
{
    ClearSelection();
    for (const OString& text : texts) {
        if (const int index = FindStringExact(text); index >= 0)
            SetSel(index, true);
    }
}

int UListBox::GetTopIndex() const
{
    return static_cast<int>(Send(LB_GETTOPINDEX));
}

void UListBox::SetTopIndex(int index)
{
    Send(LB_SETTOPINDEX, index);
}
