// A page's operations on controls by id.
#include "core/page/prtpage.h"

#include "core/page/bitmap_control.h"
#include "toolkit/edit.h"

#include <array>

namespace {

// Number fields are read through a buffer of this size.
constexpr size_t kNumberCapacity = 16;
constexpr int kSpinFieldLimit = 14;

// False when there is no such control.
bool SendIfPresent(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    if (control)
        SendMessageW(control, message, wParam, lParam);
    return control != nullptr;
}

}  // namespace

bool prtpage::ShowControl(int id, bool show) const
{
    const HWND control = GetItem(id);
    if (control)
        ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    return control != nullptr;
}

bool prtpage::EnableControl(int id, bool enable) const
{
    const HWND control = GetItem(id);
    if (control)
        EnableWindow(control, enable);
    return control != nullptr;
}

void prtpage::EnableControls(bool enable, int firstId, int stopId) const
{
    const HWND first = firstId ? GetItem(firstId) : GetWindow(GetHandle(), GW_CHILD);
    for (HWND control = first; control; control = GetWindow(control, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(control);
        if (id != IDOK && id != IDCANCEL && id != IDHELP)
            EnableWindow(control, enable);
        if (stopId && id == stopId)
            break;
    }
}

OString prtpage::GetControlText(int id) const
{
    return ReadWindowText(GetItem(id));
}

OString prtpage::ReadWindowText(HWND window)
{
    OString text;
    if (const int length = window ? GetWindowTextLengthW(window) : 0; length > 0)
        GetWindowTextW(window, text.GetWideBuffer(length), length + 1);
    return text;
}

int prtpage::GetControlTextBuffer(int id, std::span<wchar_t> buffer) const
{
    return static_cast<int>(GetDlgItemTextW(GetHandle(), id, buffer.data(), static_cast<int>(buffer.size())));
}

bool prtpage::SetControlText(int id, const ULocaleString& text) const
{
    return SetDlgItemTextW(GetHandle(), id, text.Resolve(this).WideStr());
}

int prtpage::GetControlInt(int id) const
{
    std::array<wchar_t, kNumberCapacity> text{};
    GetControlTextBuffer(id, text);
    return OString(text.data()).ToInt();
}

bool prtpage::SetTextLimit(int id, int characters) const
{
    return SendIfPresent(GetItem(id), EM_LIMITTEXT, characters);
}

bool prtpage::SetSpinInt(int id, int value) const
{
    SendIfPresent(GetItem(id | UEdit::kSpinIdBit), UDM_SETPOS, 0, LOWORD(value));
    return SetTextLimit(id, kSpinFieldLimit) && SetControlText(id, OString(value));
}

bool prtpage::SetCheck(int id, int state) const
{
    return SendIfPresent(GetItem(id), BM_SETCHECK, state);
}

bool prtpage::IsChecked(int id) const
{
    return IsDlgButtonChecked(GetHandle(), id) != BST_UNCHECKED;
}

bool prtpage::ClearComboBox(int id) const
{
    return SendIfPresent(GetItem(id), CB_RESETCONTENT);
}

bool prtpage::SetComboSelection(int id, int index) const
{
    return SendIfPresent(GetItem(id), CB_SETCURSEL, index);
}

bool prtpage::AddComboItem(int id, const ULocaleString& text, int data) const
{
    const auto itemText = reinterpret_cast<LPARAM>(text.Resolve(this).WideStr());
    const LRESULT index = SendDlgItemMessageW(GetHandle(), id, CB_ADDSTRING, 0, itemText);
    return index >= 0 && SendIfPresent(GetItem(id), CB_SETITEMDATA, index, data);
}

LRESULT prtpage::GetComboSelectedData(int id) const
{
    const LRESULT index = SendDlgItemMessageW(GetHandle(), id, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? 0 : SendDlgItemMessageW(GetHandle(), id, CB_GETITEMDATA, index, 0);
}

bool prtpage::SelectComboByData(int id, unsigned data) const
{
    const LRESULT count = SendDlgItemMessageW(GetHandle(), id, CB_GETCOUNT, 0, 0);
    for (int index = 0; index < count; ++index) {
        if (static_cast<unsigned>(SendDlgItemMessageW(GetHandle(), id, CB_GETITEMDATA, index, 0)) == data)
            return SetComboSelection(id, index);
    }
    return false;
}

LRESULT prtpage::SetProgressRange(int id, WORD minimum, WORD maximum) const
{
    return SendDlgItemMessageW(GetHandle(), id, PBM_SETRANGE, 0, MAKELPARAM(minimum, maximum));
}

LRESULT prtpage::SetProgressPos(int id, WORD position) const
{
    return SendDlgItemMessageW(GetHandle(), id, PBM_SETPOS, position, 0);
}

bool prtpage::SetControlBitmap(int id, UniqueBitmap bitmap, bool transparent) const
{
    const auto handle = reinterpret_cast<LPARAM>(bitmap.Get());
    if (!SendDlgItemMessageW(GetHandle(), id, BitmapControl::kSetBitmap, transparent, handle))
        return false;
    bitmap.Release();
    return true;
}

bool prtpage::SetControlColor(int id, COLORREF color) const
{
    return SendIfPresent(GetItem(id), BitmapControl::kSetColor, 0, color);
}
