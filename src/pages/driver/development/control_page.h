// The development page for the switches that change how the driver loads its data.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

class ppDevelopment : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;

private:
    UMenu m_menu;
    UPopButton m_menuButton;

    bool m_cacheModelData = true;
    bool m_enumeratePfmNames = false;
    bool m_reuseDeviceInfo = false;  // has no control, but is written so that it can be found in the registry
};
