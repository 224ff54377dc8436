// The page for talking to the port monitor over the network, for sharing settings, and for who may change them.
#pragma once

#include "comm/port_monitor_state.h"
#include "core/page/prtpage.h"
#include "services/user_info.h"
#include "toolkit/combo_box.h"

class ppNetworkSettings : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnSiblingMessage(LPARAM sections) override;
    void OnSetActive() override;
    [[nodiscard]] bool OnKillActive() override;
    void OnTimer(UINT id) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/NetworkSettings.html"; }

private:
    [[nodiscard]] PortMonitorState& Monitor() const;
    void Load();
    void RaiseNetworkLevel();
    // False when a value that differs from the stored one was refused.
    [[nodiscard]] bool StoreValues();
    [[nodiscard]] bool StoreConfigurationSharing();

    void FillAccessLists();
    void ShowSwitches();
    void ShowConnectionStatus();
    void DisableRestrictedControls() const;

    CommandResult OnClick(int id);
    void ShowSetupSheet();

    UComboBox_Data<int> m_localLevelList;
    UComboBox_Data<int> m_networkLevelList;
    const bool m_isAdministrator = OUserInfo().AccessLevel == kAccessLevelAdministrator;

    bool m_communication = false;
    bool m_sharing = false;
    bool m_sharingAtLoad = false;
    bool m_sharingIsKnown = false;  // the monitor has reported it, or the user has chosen it
    bool m_shareBetweenUsers = false;
    bool m_shareBetweenDocuments = false;  // needs m_shareBetweenUsers
    int m_localLevel = 0;
    int m_networkLevel = 0;

    bool m_switchesDirty = false;
};
