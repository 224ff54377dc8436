// The development page that times printer operations on demand. It stores nothing.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/edit.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

#include <array>
#include <optional>

class ppDevelopmentPerformance : public prtpage {
protected:
    void Init() override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;

private:
    // Milliseconds, also for a test that could not reach the printer. Nothing for a command that is no test.
    [[nodiscard]] std::optional<int> RunTest(int command) const;
    void PrintTextJob() const;
    void AppendResult(int command, int milliseconds);

    UMenu m_menu;
    std::array<UPopButton, 3> m_menuButtons;  // one for each submenu
    UEdit m_results;
};
