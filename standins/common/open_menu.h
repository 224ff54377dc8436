// An open pop-up menu of a UiSession.
#pragma once

#include "platform/win32.h"

#include <vector>

class UiSession;

class OpenMenu {
public:
    OpenMenu(UiSession& session, HWND window);

    [[nodiscard]] HWND Window() const { return m_window; }
    [[nodiscard]] HMENU Handle() const { return m_menu; }

    // Commands are found in submenus too.
    [[nodiscard]] bool Has(int command) const;
    [[nodiscard]] bool IsEnabled(int command) const;
    [[nodiscard]] bool IsChecked(int command) const;

    // Walks to the command with the arrow keys and presses Enter.
    void Choose(int command) const;
    [[nodiscard]] OpenMenu OpenSubmenu(int position) const;
    void Dismiss() const;

private:
    void Press(UINT key) const;
    void Highlight(HMENU menu, int position) const;

    UiSession* m_session;
    HWND m_window;
    HMENU m_menu;
};
