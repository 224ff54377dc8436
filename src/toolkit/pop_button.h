// A push button that opens a menu and draws itself with an arrow.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/button.h"
#include "toolkit/menu.h"

#include <memory>

// The template has an ordinary push button. The menu's commands reach the dialog as WM_COMMAND.
class UPopButton : public UButton {
public:
    enum class Placement { Below = 1, Right = 2 };

    ~UPopButton() override;

    // The menu stays the caller's and may be null.
    void SetMenu(UMenu* menu, Placement placement);
    // Gives the button an empty menu of its own, for the caller to fill.
    UMenu& CreateMenu(Placement placement);
    // Returns when the menu has closed; does nothing without a menu.
    void ShowMenu();

    // For a dialog in which a menu is open: when the pointer rests on another of its pop buttons, closes the menu and
    // opens that button's, as a menu bar would.
    static void FollowPointer(HWND dialog);

protected:
    void PreSubclass() override;
    void OnDestroy() override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMouseMove(unsigned keys, POINT client) override;
    bool OnLButtonDown(unsigned keys, POINT client) override;
    bool OnKeyDown(unsigned key, WORD repeatCount, WORD flags) override;
    bool OnKeyUp(unsigned key, WORD repeatCount, WORD flags) override;

private:
    void SetHot(bool hot);
    void SetMenuOpen(bool open);
    [[nodiscard]] bool ShowsFocus(const DRAWITEMSTRUCT& item) const;
    [[nodiscard]] int GetThemeState(const DRAWITEMSTRUCT& item) const;
    void DrawThemedFace(const DRAWITEMSTRUCT& item) const;
    void DrawClassicFace(const DRAWITEMSTRUCT& item) const;
    void DrawCaption(HDC dc, RECT area, COLORREF color) const;
    void DrawArrow(HDC dc, const RECT& area, COLORREF color) const;

    OString m_caption;
    UMenu* m_menu = nullptr;
    std::unique_ptr<UMenu> m_ownedMenu;
    Placement m_placement = Placement::Below;
    bool m_hot = false;  // the pointer is over the button, which has captured the mouse
    bool m_menuOpen = false;
};
