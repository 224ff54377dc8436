// The Driver Options page: the copies and their limit, the renderer's option with its length, and user-defined sizes.
#pragma once

#include "core/page/prtpage.h"
#include "settings/driver_settings.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/measurement_edit.h"

#include <cstdint>

// Keeps what the user enters to itself until it is applied: cancelling a sheet does not restore the device mode.
class ppAdvancedDriver : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    uint32_t GetStateChecksum() override;
    const char* GetHelpTopic() const override { return "/base/Advanced_DriverOptions.html"; }

    void ShowSwitches();
    void EnableOption();
    void ShowCopies();

    UCheckBox m_optionBox;
    UCheckBox m_disableCopiesLimitBox;
    UCheckBox m_disableUserSizesBox;
    UEdit_Measurement m_lengthEdit;
    UEdit m_copiesEdit;
    bool m_rewriteLength = false;
    bool m_rewriteCopies = false;

    bool m_option = false;
    int32_t m_length = 0;  // micrometres
    uint16_t m_copies = 1;
    bool m_disableCopiesLimit = false;
    bool m_disableUserSizes = false;
    DriverSettings m_settings;
};
