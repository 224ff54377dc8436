// The items and sub-menus of a menu.
#include "toolkit/menu.h"

namespace {

constexpr int kItemTextCapacity = 1024;
constexpr UINT kAtEnd = static_cast<UINT>(-1);

UINT Addressing(bool byPosition)
{
    return byPosition ? MF_BYPOSITION : MF_BYCOMMAND;
}

}  // namespace

void UMenu::Attach(HMENU menu, bool owned)
{
    m_subMenus.clear();
    if (menu == m_ownedMenu.Get())
        m_ownedMenu.Release();
    m_ownedMenu.Reset(owned ? menu : nullptr);
    m_menu = menu;
}

void UMenu::CheckItem(unsigned item, bool check, bool byPosition)
{
    CheckMenuItem(m_menu, item, Addressing(byPosition) | (check ? MF_CHECKED : MF_UNCHECKED));
}

void UMenu::EnableItem(unsigned item, bool enable, bool byPosition)
{
    EnableMenuItem(m_menu, item, Addressing(byPosition) | (enable ? MF_ENABLED : MF_GRAYED));
}

bool UMenu::AppendItem(const OString& text, unsigned id)
{
    if (text.IsEmpty())
        return InsertMenuW(m_menu, kAtEnd, MF_BYPOSITION | MF_SEPARATOR, id, nullptr);
    return InsertMenuW(m_menu, kAtEnd, MF_BYPOSITION | MF_STRING, id, text.WideStr());
}

void UMenu::DeleteItem(unsigned item, bool byPosition)
{
    DeleteMenu(m_menu, item, Addressing(byPosition));
}

OString UMenu::GetItemText(unsigned item, bool byPosition) const
{
    wchar_t text[kItemTextCapacity] = {};
    GetMenuStringW(m_menu, item, text, kItemTextCapacity, Addressing(byPosition));
    return text;
}

void UMenu::SetItemText(unsigned item, const OString& text, bool byPosition)
{
    const MENUITEMINFOW change{
        .cbSize = sizeof change, .fMask = MIIM_STRING, .dwTypeData = const_cast<wchar_t*>(text.WideStr())};
    SetMenuItemInfoW(m_menu, item, byPosition, &change);
}

UMenu* UMenu::GetSubMenu(int position)
{
    const HMENU handle = ::GetSubMenu(m_menu, position);
    if (!handle)
        return nullptr;

    // Cached by handle, since positions change when items are deleted.
    std::unique_ptr<UMenu>& subMenu = m_subMenus[handle];
    if (!subMenu) {
        subMenu = std::make_unique<UMenu>();
        subMenu->Attach(handle, false);
    }
    return subMenu.get();
}

bool UMenu::TrackPopup(unsigned flags, int x, int y, HWND owner) const
{
    return TrackPopupMenu(m_menu, flags, x, y, 0, owner, nullptr);
}
