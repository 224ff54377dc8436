// The Tools page: menus and buttons that run the driver's actions. It has no settings of its own.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/pop_button.h"

#include <span>

// Only the actions that the printer, its port and its model allow are offered; that is decided at every activation.
class ppTools : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnSetActive() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Tools.html"; }

private:
    void FillCommandMenu(UPopButton& button, std::span<const int> actions);

    UPopButton m_printCommands;
    UPopButton m_actionCommands;
    UPopButton m_configureCommands;
};
