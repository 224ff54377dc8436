#include "common/open_menu.h"

#include "common/text.h"
#include "common/ui_session.h"

#include <stdexcept>

namespace {

bool Holds(HMENU menu, int command)
{
    return GetMenuState(menu, command, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

// The position of the command, or of the submenu that holds it.
int PositionTowards(HMENU menu, int command)
{
    int position = 0;
    while (static_cast<int>(GetMenuItemID(menu, position)) != command && !Holds(GetSubMenu(menu, position), command))
        ++position;
    return position;
}

}  // namespace

OpenMenu::OpenMenu(UiSession& session, HWND window)
    : m_session(&session), m_window(window), m_menu(reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)))
{}

bool OpenMenu::Has(int command) const
{
    return Holds(m_menu, command);
}

bool OpenMenu::IsEnabled(int command) const
{
    return Has(command) && !(GetMenuState(m_menu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

bool OpenMenu::IsChecked(int command) const
{
    return Has(command) && (GetMenuState(m_menu, command, MF_BYCOMMAND) & MF_CHECKED);
}

void OpenMenu::Press(UINT key) const
{
    m_session->Perform([window = m_window, key] { PostMessageW(window, WM_KEYDOWN, key, 0); });
}

void OpenMenu::Highlight(HMENU menu, int position) const
{
    const auto step = [&] {
        if (GetMenuState(menu, position, MF_BYPOSITION) & MF_HILITE)
            return true;
        if (!IsWindowVisible(m_window))
            throw std::runtime_error("the menu closed before the item was reached");
        Press(VK_DOWN);
        return false;
    };
    WaitUntil(step, "the menu item to be reached");
}

void OpenMenu::Choose(int command) const
{
    Require(IsEnabled(command), "menu command " + std::to_string(command) + " is missing or disabled");
    for (HMENU menu = m_menu; menu;) {
        const int position = PositionTowards(menu, command);
        Highlight(menu, position);
        menu = GetSubMenu(menu, position);
        if (menu)
            Press(VK_RIGHT);
    }
    m_session->Perform([window = m_window] { PostMessageW(window, WM_CHAR, VK_RETURN, 0); });
}

OpenMenu OpenMenu::OpenSubmenu(int position) const
{
    Highlight(m_menu, position);
    Press(VK_RIGHT);
    return m_session->WaitForMenu();
}

void OpenMenu::Dismiss() const
{
    Press(VK_ESCAPE);
}
