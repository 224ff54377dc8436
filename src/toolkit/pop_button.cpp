// How a pop button follows the mouse and the keyboard and opens its menu.
#include "toolkit/pop_button.h"

namespace {

constexpr const wchar_t* kPopButtonProperty = L"UPopButton";

UPopButton* PopButtonOf(HWND window)
{
    return static_cast<UPopButton*>(GetPropW(window, kPopButtonProperty));
}

void DiscardPendingClicks(HWND window)
{
    MSG message;
    while (PeekMessageW(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
        // WM_QUIT passes every filter, and is the application's.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
    }
}

}  // namespace

UPopButton::~UPopButton()
{
    RemovePropW(GetHandle(), kPopButtonProperty);
}

void UPopButton::SetMenu(UMenu* menu, Placement placement)
{
    if (menu != m_ownedMenu.get())
        m_ownedMenu.reset();
    m_menu = menu;
    m_placement = placement;
}

UMenu& UPopButton::CreateMenu(Placement placement)
{
    m_ownedMenu = std::make_unique<UMenu>();
    m_ownedMenu->Attach(CreatePopupMenu(), true);
    SetMenu(m_ownedMenu.get(), placement);
    return *m_ownedMenu;
}

void UPopButton::ShowMenu()
{
    if (!m_menu || !IsValid())
        return;

    const HWND window = GetHandle();
    SetFocus();
    SetMenuOpen(true);
    RECT button{};
    GetWindowRect(window, &button);
    const POINT corner =
        m_placement == Placement::Right ? POINT{button.right, button.top} : POINT{button.left, button.bottom};
    m_menu->TrackPopup(0, corner.x, corner.y, GetParent(window));

    // The dialog, and this object with it, can go while the menu is open.
    if (!PopButtonOf(window))
        return;
    SetMenuOpen(false);
    // A click on the button that closed the menu must not open it again.
    DiscardPendingClicks(window);
}

void UPopButton::FollowPointer(HWND dialog)
{
    POINT pointer{};
    GetCursorPos(&pointer);
    const HWND window = WindowFromPoint(pointer);
    if (!window || GetParent(window) != dialog)
        return;

    if (const UPopButton* button = PopButtonOf(window); button && !button->m_menuOpen) {
        SendMessageW(dialog, WM_CANCELMODE, 0, 0);
        PostMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(pointer.x, pointer.y));
    }
}

void UPopButton::PreSubclass()
{
    m_caption = GetText();
    SetControlStyle(BS_OWNERDRAW);
    m_hot = m_menuOpen = false;
    SetPropW(GetHandle(), kPopButtonProperty, this);
}

void UPopButton::OnDestroy()
{
    RemovePropW(GetHandle(), kPopButtonProperty);
}

bool UPopButton::OnMouseMove(unsigned, POINT client)
{
    const RECT area = GetClientArea();
    SetHot(PtInRect(&area, client));
    return true;
}

bool UPopButton::OnLButtonDown(unsigned, POINT)
{
    SetHot(false);
    ShowMenu();
    return true;
}

bool UPopButton::OnKeyDown(unsigned key, WORD, WORD)
{
    if (key != VK_SPACE)
        return false;
    Send(BM_SETSTATE, TRUE);
    return true;
}

bool UPopButton::OnKeyUp(unsigned key, WORD, WORD)
{
    if (key != VK_SPACE)
        return false;
    Send(BM_SETSTATE, FALSE);
    ShowMenu();
    return true;
}

void UPopButton::SetHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    Invalidate();
    if (hot)
        SetCapture(GetHandle());
    else
        ReleaseCapture();
}

void UPopButton::SetMenuOpen(bool open)
{
    m_menuOpen = open;
    Invalidate();
}
