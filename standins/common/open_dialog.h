// An open dialog, property sheet or message box of a UiSession, read and worked by control id.
#pragma once

#include "platform/win32.h"

#include <string>
#include <vector>

class UiSession;

// Every text of a dialog or a pop-up menu: titles, controls, and the items of lists and submenus.
[[nodiscard]] std::vector<std::wstring> TextsShownIn(HWND window);

class OpenDialog {
public:
    OpenDialog(UiSession& session, HWND window) : m_session(&session), m_window(window) {}

    [[nodiscard]] HWND Window() const { return m_window; }
    [[nodiscard]] std::wstring Title() const;
    [[nodiscard]] bool IsOpen() const { return IsWindow(m_window); }
    void WaitUntilClosed() const;

    [[nodiscard]] bool IsMessageBox() const;
    // The text of a message box.
    [[nodiscard]] std::wstring Message() const;

    // A control is sought in the dialog and in its visible pages and embedded dialogs, to any depth.
    [[nodiscard]] HWND Control(int id) const;
    [[nodiscard]] bool Has(int id) const { return Find(id); }
    [[nodiscard]] bool IsVisible(int id) const { return IsWindowVisible(Find(id)); }
    [[nodiscard]] bool IsEnabled(int id) const { return IsWindowEnabled(Control(id)); }
    [[nodiscard]] bool IsChecked(int id) const { return Send(id, BM_GETCHECK) == BST_CHECKED; }
    [[nodiscard]] std::wstring Text(int id) const;
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Combo boxes, list boxes, list views (their first column) and tab controls. The items, like a text, are read at
    // one moment of the session (UiSession::Read).
    [[nodiscard]] std::vector<std::wstring> Items(int id) const;
    [[nodiscard]] int Selection(int id) const;
    [[nodiscard]] std::wstring Cell(int listView, int row, int column) const;

    // The actions move the focus to the control, and refuse one that is hidden or disabled.
    void Click(int id) const;
    // Clicks a check box or radio button unless it is in that state already.
    void SetCheck(int id, bool checked) const;
    // Replaces the text key by key. The focus stays in the field.
    void Type(int id, const std::wstring& text) const;
    void Focus(int id) const;
    void Select(int id, int index) const;
    void Select(int id, const std::wstring& item) const;
    void DoubleClick(int id, int index) const;
    void Slide(int slider, int position) const;
    void PressKey(int id, UINT virtualKey) const;
    // Sends the command of a menu item or accelerator to the dialog, or to the current page of a sheet.
    void Command(int command) const;

    // Property sheets.
    [[nodiscard]] HWND CurrentPage() const;
    [[nodiscard]] std::vector<std::wstring> PageTitles() const;
    void SelectPage(int index) const;
    void SelectPage(const std::wstring& title) const;

private:
    [[nodiscard]] HWND Find(int id) const;
    [[nodiscard]] HWND UsableControl(int id) const;

    UiSession* m_session;
    HWND m_window;
};
