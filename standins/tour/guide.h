// Leads the way through one sheet and what opens from it, and reports the stops.
//
//     if (guide.Press(sheet, IDC_NEW_STOCK))
//         guide.Visit("new-stock", IDC_STOCK_WIDTH, [](const OpenDialog& editor) { editor.Type(...); });
#pragma once

#include "common/ui_session.h"
#include "tour/tour.h"

#include <functional>
#include <optional>
#include <string>

class Guide {
public:
    using Steps = std::function<void(const OpenDialog&)>;
    enum class Start { Preferences, Properties };

    // The names of the stops begin with `area`. Whatever is open at the end is canceled.
    Guide(const Tour& tour, Start start, std::string area);

    [[nodiscard]] UiSession& Ui() { return m_ui; }
    // The sheet, turned to that page; nothing when the printer has no such page.
    [[nodiscard]] std::optional<OpenDialog> TurnTo(const std::wstring& page);

    // ---- Ways in. Each does nothing and returns false when the way is hidden or disabled.

    static bool Press(const OpenDialog& dialog, int button);
    // Chooses from the menu that the button drops down.
    bool Choose(const OpenDialog& dialog, int button, int command);
    // Selects the first item that begins with the text.
    static bool Pick(const OpenDialog& dialog, int list, const std::wstring& start);
    static bool Fill(const OpenDialog& dialog, int field, const std::wstring& text);

    // Opens the context menu of a list view, or of another control at its center.
    [[nodiscard]] OpenMenu RightClick(const OpenDialog& dialog, int control);

    // ---- Dialogs, known by one of their controls

    // Waits for the dialog, takes the steps and cancels it unless they closed it. A restricted user may be refused
    // instead, which is a stop too.
    void Enter(int control, const Steps& steps);
    // Enters, and stops once the steps have filled the dialog in.
    void Visit(const std::string& name, int control, const Steps& steps = {});
    static void Close(const OpenDialog& dialog, int button);

    // ---- Stops

    void Show(const std::string& name, const OpenDialog& dialog);
    // Shows the sheet's current page under its title.
    void ShowPage(const std::string& name, const OpenDialog& sheet);
    void ShowAllPages(const std::string& name, const OpenDialog& sheet);
    // These two dismiss the menu.
    void Show(const std::string& name, const OpenMenu& menu);
    void ShowMenu(const std::string& name, const OpenDialog& dialog, int button);
    void ShowMessage(const std::string& name, int answer);

    // A title as part of a stop's name: "Page Setup" gives "page-setup".
    [[nodiscard]] static std::string NameFrom(const std::wstring& title);

private:
    void Stop(const std::string& name, HWND window) const;

    const Tour& m_tour;
    std::string m_area;
    bool m_wasRefused = false;
    UiSession m_ui;
};
