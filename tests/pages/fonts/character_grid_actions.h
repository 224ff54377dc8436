// Works a dialog's grid of the codes 32 to 255 with the mouse.
#pragma once

#include "common/ui_session.h"
#include "pages/fonts/charsets/modify_character_ids.h"

#include <string>

class GridActions {
public:
    GridActions(UiSession& ui, const OpenDialog& dialog, int id) : m_ui(ui), m_grid(dialog.Control(id)) {}

    void Click(int code) const
    {
        Press(WM_LBUTTONDOWN, CentreOf(code));
        Press(WM_LBUTTONUP, CentreOf(code));
    }

    // Both choose "Change Character" from the context menu. Under load a click can come while the grid still lays out
    // its cells, and then the menu has no cell to change; a person would click again.
    [[nodiscard]] OpenDialog OpenCharacter(int code) const
    {
        constexpr int kTries = 3;
        constexpr ULONGLONG kPatience = 5000;
        for (int attempt = 1; attempt < kTries; ++attempt) {
            ChooseModify(CentreOf(code));
            for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < kPatience; Sleep(10)) {
                for (const OpenDialog& dialog : m_ui.Dialogs()) {
                    if (dialog.Has(IDC_CHARACTER_CODE))
                        return dialog;
                }
            }
        }
        ChooseModify(CentreOf(code));
        return m_ui.WaitForDialog(IDC_CHARACTER_CODE);
    }
    void TryToModifyHeading() const { ChooseModify(MAKELPARAM(2, 2)); }

    void ChangeCharacter(int code, const std::wstring& hexadecimal) const
    {
        const OpenDialog editor = OpenCharacter(code);
        editor.Type(IDC_CHARACTER_CODE, hexadecimal);
        editor.Click(IDOK);
        editor.WaitUntilClosed();
    }

    [[nodiscard]] std::wstring CharacterAt(int code) const
    {
        const OpenDialog editor = OpenCharacter(code);
        const std::wstring character = editor.Text(IDC_CHARACTER);
        editor.Click(IDCANCEL);
        editor.WaitUntilClosed();
        return character;
    }

private:
    // With the headings there are 17 columns and 15 rows. The grid knows its cells once it has been drawn, which a
    // hidden window never is.
    [[nodiscard]] LPARAM CentreOf(int code) const
    {
        WaitUntil([grid = m_grid] { return IsWindowVisible(grid) != FALSE; }, "the character grid to be shown");
        m_ui.Perform([grid = m_grid] { RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
        RECT area;
        GetClientRect(m_grid, &area);
        return MAKELPARAM((code % 16 * 2 + 3) * area.right / 34, (code / 16 * 2 - 1) * area.bottom / 30);
    }

    void Press(UINT message, LPARAM point) const
    {
        m_ui.Perform([=, grid = m_grid] { SendMessageW(grid, message, 0, point); });
    }

    // Wine opens no context menu while the last one is still closing, so the click waits for that; and under load it
    // now and then drops one all the same, when a person would click again.
    void ChooseModify(LPARAM point) const
    {
        constexpr int kClicks = 3;
        constexpr ULONGLONG kPatience = 3000;
        WaitUntil([&] { return !m_ui.IsShowingMenu(); }, "the last menu to close");
        for (int click = 1; click < kClicks && !m_ui.IsShowingMenu(); ++click) {
            Press(WM_RBUTTONDOWN, point);
            for (const ULONGLONG start = GetTickCount64();
                 !m_ui.IsShowingMenu() && GetTickCount64() - start < kPatience;)
                Sleep(10);
        }
        if (!m_ui.IsShowingMenu())
            Press(WM_RBUTTONDOWN, point);
        m_ui.WaitForMenu().Choose(IDM_MODIFY_CHARACTER);
    }

    UiSession& m_ui;
    HWND m_grid;
};
