// The dialog for the look of the status monitor's window.
#pragma once

#include "core/page/prtpage.h"

class ppStatusMonitoring_Display : public prtpage {
public:
    static constexpr const char* kTemplate = "*:STATUS/^STATUS_WINDOW";
    // The named objects that the caller publishes: a bool each, which only OK changes.
    static constexpr const char* kAlwaysOnTopName = "Display:AlwaysOnTop";
    static constexpr const char* kHideTitleBarName = "Display:HideTitlebar";

protected:
    void UpdateControls(bool all) override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/StatusMonitoring_Display.html"; }

private:
    [[nodiscard]] bool& Option(const char* name) const { return *NamedObjects().Find<bool>(name); }
};
