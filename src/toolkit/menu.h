// A menu handle, for context menus and the menus of pop buttons.
#pragma once

#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <map>
#include <memory>

// `item` is a command id or, with `byPosition`, a position. A menu without a handle is safe to use.
class UMenu {
public:
    UMenu() = default;
    UMenu(const UMenu&) = delete;
    UMenu& operator=(const UMenu&) = delete;

    // An owned menu is destroyed with this object or by the next Attach, which also ends the sub-menu objects.
    void Attach(HMENU menu, bool owned);
    [[nodiscard]] HMENU GetHandle() const { return m_menu; }

    void CheckItem(unsigned item, bool check, bool byPosition = false);
    void EnableItem(unsigned item, bool enable, bool byPosition = false);
    // An empty text appends a separator. False on failure.
    bool AppendItem(const OString& text, unsigned id);
    void DeleteItem(unsigned item, bool byPosition = false);
    [[nodiscard]] OString GetItemText(unsigned item, bool byPosition = false) const;
    // Keeps the item's state and command.
    void SetItemText(unsigned item, const OString& text, bool byPosition = false);

    // Lives as long as this menu; null when there is no sub-menu at that position.
    [[nodiscard]] UMenu* GetSubMenu(int position);
    // Shows the menu at a screen position; the chosen command reaches `owner` as WM_COMMAND. False on failure.
    bool TrackPopup(unsigned flags, int x, int y, HWND owner) const;

private:
    HMENU m_menu = nullptr;
    UniqueMenu m_ownedMenu;
    std::map<HMENU, std::unique_ptr<UMenu>> m_subMenus;
};
