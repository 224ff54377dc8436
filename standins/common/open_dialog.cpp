#include "common/open_dialog.h"

#include "common/text.h"
#include "common/ui_session.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

constexpr int kSheetTabs = 0x3020;
constexpr int kLongestItem = 2048;

// Wine's message box has an icon and a text with these ids.
constexpr int kMessageIcon = 0x440;
constexpr int kMessageText = 0xFFFF;

bool IsOfClass(HWND window, const wchar_t* className)
{
    wchar_t name[MAX_PATH] = {};
    GetClassNameW(window, name, std::size(name));
    return lstrcmpiW(name, className) == 0;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

// A hidden control counts, since callers ask whether it shows; one on a hidden page does not.
HWND FindControl(HWND dialog, int id)
{
    HWND found = GetDlgItem(dialog, id);
    for (HWND inner = nullptr; !IsWindowVisible(found) && (inner = FindWindowExW(dialog, inner, WC_DIALOG, nullptr));) {
        if (const HWND control = IsWindowVisible(inner) ? FindControl(inner, id) : nullptr)
            found = control;
    }
    return found;
}

void NotifyParent(HWND control, WORD code)
{
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

void NotifyParent(HWND control, NMHDR& header, int code)
{
    header = {control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), static_cast<UINT>(code)};
    SendMessageW(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void NotifyRowClick(HWND listView, int row, int code)
{
    NMITEMACTIVATE click{.iItem = row};
    ListView_GetItemPosition(listView, row, &click.ptAction);
    NotifyParent(listView, click.hdr, code);
}

void SelectItem(HWND control, int index)
{
    if (IsOfClass(control, WC_COMBOBOXW)) {
        SendMessageW(control, CB_SETCURSEL, index, 0);
        NotifyParent(control, CBN_SELENDOK);
        NotifyParent(control, CBN_SELCHANGE);
    } else if (IsOfClass(control, WC_LISTBOXW)) {
        if (GetWindowLongW(control, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            SendMessageW(control, LB_SETSEL, FALSE, -1);
            SendMessageW(control, LB_SETSEL, TRUE, index);
        } else {
            SendMessageW(control, LB_SETCURSEL, index, 0);
        }
        NotifyParent(control, LBN_SELCHANGE);
    } else if (IsOfClass(control, WC_TABCONTROLW)) {
        SendMessageW(control, TCM_SETCURFOCUS, index, 0);
    } else {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(control, -1, 0, LVIS_SELECTED);
        ListView_SetItemState(control, index, kChosen, kChosen);
        NotifyRowClick(control, index, NM_CLICK);
    }
}

int IndexOf(const std::vector<std::wstring>& items, const std::wstring& item)
{
    const auto found = std::ranges::find(items, item);
    if (found == items.end())
        throw std::runtime_error("there is no item \"" + ToUtf8(item) + "\"");
    return static_cast<int>(found - items.begin());
}

std::vector<std::wstring> ItemsOf(HWND control, int column = 0)
{
    std::vector<std::wstring> items;
    wchar_t text[kLongestItem] = {};
    const auto collect = [&](UINT countMessage, UINT textMessage, void* argument) {
        for (LRESULT index = 0; index < SendMessageW(control, countMessage, 0, 0); ++index) {
            text[0] = L'\0';
            SendMessageW(control, textMessage, index, reinterpret_cast<LPARAM>(argument));
            items.emplace_back(text);
        }
    };
    TCITEMW tab{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = kLongestItem};
    HDITEMW heading{.mask = HDI_TEXT, .pszText = text, .cchTextMax = kLongestItem};
    LVITEMW row{.iSubItem = column, .pszText = text, .cchTextMax = kLongestItem};
    if (IsOfClass(control, WC_COMBOBOXW))
        collect(CB_GETCOUNT, CB_GETLBTEXT, text);
    else if (IsOfClass(control, WC_LISTBOXW))
        collect(LB_GETCOUNT, LB_GETTEXT, text);
    else if (IsOfClass(control, WC_TABCONTROLW))
        collect(TCM_GETITEMCOUNT, TCM_GETITEMW, &tab);
    else if (IsOfClass(control, WC_LISTVIEWW))
        collect(LVM_GETITEMCOUNT, LVM_GETITEMTEXTW, &row);
    else if (IsOfClass(control, WC_HEADERW))
        collect(HDM_GETITEMCOUNT, HDM_GETITEMW, &heading);
    return items;
}

void CollectTexts(HMENU menu, std::vector<std::wstring>& texts)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[kLongestItem] = {};
        GetMenuStringW(menu, position, text, kLongestItem, MF_BYPOSITION);
        texts.emplace_back(text);
        CollectTexts(GetSubMenu(menu, position), texts);
    }
}

void CollectTexts(HWND window, std::vector<std::wstring>& texts)
{
    texts.push_back(WindowText(window));
    const int columns = IsOfClass(window, WC_LISTVIEWW) ? Header_GetItemCount(ListView_GetHeader(window)) : 0;
    for (int column = 0; column < std::max(columns, 1); ++column)
        std::ranges::copy(ItemsOf(window, column), std::back_inserter(texts));
    for (HWND child = nullptr; (child = FindWindowExW(window, child, nullptr, nullptr));) {
        if (IsWindowVisible(child))
            CollectTexts(child, texts);
    }
}

}  // namespace

std::vector<std::wstring> TextsShownIn(HWND window)
{
    std::vector<std::wstring> texts;
    if (const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)))
        CollectTexts(menu, texts);
    else
        CollectTexts(window, texts);
    return texts;
}

std::wstring OpenDialog::Title() const
{
    return WindowText(m_window);
}

void OpenDialog::WaitUntilClosed() const
{
    WaitUntil([this] { return !IsOpen(); }, "the dialog to close");
}

bool OpenDialog::IsMessageBox() const
{
    return IsOfClass(GetDlgItem(m_window, kMessageIcon), WC_STATICW) && GetDlgItem(m_window, kMessageText) &&
           (GetWindowLongW(GetDlgItem(m_window, kMessageIcon), GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

std::wstring OpenDialog::Message() const
{
    return IsMessageBox() ? WindowText(GetDlgItem(m_window, kMessageText)) : L"";
}

HWND OpenDialog::Find(int id) const
{
    return FindControl(m_window, id);
}

HWND OpenDialog::Control(int id) const
{
    const HWND control = Find(id);
    if (!control)
        throw std::runtime_error("\"" + ToUtf8(Title()) + "\" has no control " + std::to_string(id));
    return control;
}

HWND OpenDialog::UsableControl(int id) const
{
    const HWND control = Control(id);
    if (!IsWindowVisible(control) || !IsWindowEnabled(control) || !IsWindowEnabled(m_window))
        throw std::runtime_error("control " + std::to_string(id) + " is hidden, disabled or behind another dialog");
    return control;
}

std::wstring OpenDialog::Text(int id) const
{
    std::wstring text;
    m_session->Read([&] { text = WindowText(Control(id)); });
    return text;
}

LRESULT OpenDialog::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(Control(id), message, wParam, lParam);
}

std::vector<std::wstring> OpenDialog::Items(int id) const
{
    std::vector<std::wstring> items;
    m_session->Read([&] { items = ItemsOf(Control(id)); });
    return items;
}

int OpenDialog::Selection(int id) const
{
    const HWND control = Control(id);
    if (IsOfClass(control, WC_LISTVIEWW))
        return ListView_GetNextItem(control, -1, LVNI_SELECTED);
    const UINT message = IsOfClass(control, WC_COMBOBOXW)  ? CB_GETCURSEL
                         : IsOfClass(control, WC_LISTBOXW) ? LB_GETCURSEL
                                                           : TCM_GETCURSEL;
    return static_cast<int>(Send(id, message));
}

std::wstring OpenDialog::Cell(int listView, int row, int column) const
{
    wchar_t text[kLongestItem] = {};
    LVITEMW cell{.iSubItem = column, .pszText = text, .cchTextMax = kLongestItem};
    Send(listView, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
    return text;
}

void OpenDialog::Focus(int id) const
{
    m_session->Perform([control = UsableControl(id)] { SetFocus(control); });
}

void OpenDialog::Click(int id) const
{
    m_session->Perform([button = UsableControl(id)] { SendMessageW(button, BM_CLICK, 0, 0); });
}

void OpenDialog::SetCheck(int id, bool checked) const
{
    if (IsChecked(id) != checked)
        Click(id);
}

void OpenDialog::Type(int id, const std::wstring& text) const
{
    m_session->Perform([control = UsableControl(id), text] {
        SetFocus(control);
        const HWND inner = FindWindowExW(control, nullptr, WC_EDITW, nullptr);
        const HWND edit = inner ? inner : control;
        SendMessageW(edit, EM_SETSEL, 0, -1);
        if (text.empty())
            SendMessageW(edit, WM_CLEAR, 0, 0);
        for (const wchar_t character : text)
            SendMessageW(edit, WM_CHAR, character, 0);
    });
}

void OpenDialog::Select(int id, int index) const
{
    if (index >= std::ssize(Items(id)))
        throw std::runtime_error("control " + std::to_string(id) + " has no item " + std::to_string(index));
    Focus(id);
    m_session->Perform([control = Control(id), index] { SelectItem(control, index); });
}

void OpenDialog::Select(int id, const std::wstring& item) const
{
    Select(id, IndexOf(Items(id), item));
}

void OpenDialog::DoubleClick(int id, int index) const
{
    Select(id, index);
    m_session->Perform([control = Control(id), index] {
        if (IsOfClass(control, WC_LISTBOXW))
            NotifyParent(control, LBN_DBLCLK);
        else
            NotifyRowClick(control, index, NM_DBLCLK);
    });
}

void OpenDialog::Slide(int slider, int position) const
{
    m_session->Perform([control = UsableControl(slider), position] {
        SetFocus(control);
        SendMessageW(control, TBM_SETPOS, TRUE, position);
        const UINT scroll = GetWindowLongW(control, GWL_STYLE) & TBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        for (const WORD code : {TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK})
            SendMessageW(GetParent(control), scroll, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(control));
    });
}

void OpenDialog::PressKey(int id, UINT virtualKey) const
{
    // Posted, so that the dialog manager sees Enter, Esc and Tab.
    m_session->Perform([control = UsableControl(id), virtualKey] {
        SetFocus(control);
        PostMessageW(control, WM_KEYDOWN, virtualKey, 0);
        PostMessageW(control, WM_KEYUP, virtualKey, 0);
    });
}

void OpenDialog::Command(int command) const
{
    m_session->Perform([target = CurrentPage(), command] { SendMessageW(target, WM_COMMAND, command, 0); });
}

HWND OpenDialog::CurrentPage() const
{
    return GetDlgItem(m_window, kSheetTabs) ? PropSheet_GetCurrentPageHwnd(m_window) : m_window;
}

std::vector<std::wstring> OpenDialog::PageTitles() const
{
    return GetDlgItem(m_window, kSheetTabs) ? Items(kSheetTabs) : std::vector<std::wstring>();
}

void OpenDialog::SelectPage(int index) const
{
    m_session->Perform([sheet = m_window, index] { SendMessageW(sheet, PSM_SETCURSEL, index, 0); });
}

void OpenDialog::SelectPage(const std::wstring& title) const
{
    SelectPage(IndexOf(PageTitles(), title));
}
