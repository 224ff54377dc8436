// The network settings page.
#include "pages/driver/network/network_settings.h"

#include "core/common_ids.h"
#include "core/page/prop_sheet.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/settings_document.h"
#include "foundation/crc32.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/network/network_settings_ids.h"
#include "pages/driver/network/setup_advanced.h"
#include "pages/driver/network/setup_connection.h"
#include "pages/driver/network/setup_record.h"

#include <algorithm>
#include <utility>

const PageEntry kNetworkSettingsPage{"*:DRIVER/NETWORK_SETTINGS", PageProc<ppNetworkSettings>};

namespace {

constexpr UINT kConnectionTimer = 1;
constexpr UINT kConnectionTimerMilliseconds = 1000;

constexpr int kAccessLevelNobody = kAccessLevelAdministrator + 1;

struct AccessChoice {
    int Level;
    unsigned NameId;
};

constexpr AccessChoice kAccessChoices[] = {
    {kAccessLevelAdministrator, IDS_LEVEL_ADMINISTRATORS},
    {kAccessLevelPowerUser, IDS_LEVEL_POWER_USERS},
    {kAccessLevelUser, IDS_LEVEL_USERS},
    {kAccessLevelGuest, IDS_LEVEL_EVERYONE},
};

}  // namespace

void ppNetworkSettings::Init()
{
    prtpage::Init();
    m_localLevelList.Attach(this, IDC_LOCAL_LEVEL);
    m_networkLevelList.Attach(this, IDC_NETWORK_LEVEL);
    Load();
}

void ppNetworkSettings::OnSiblingMessage(LPARAM sections)
{
    if (!(sections & SettingsSection::kNetwork))
        return;
    Load();
    RefreshControls(true);
}

void ppNetworkSettings::OnSetActive()
{
    SetTimer(kConnectionTimer, kConnectionTimerMilliseconds);
}

bool ppNetworkSettings::OnKillActive()
{
    KillTimer(kConnectionTimer);
    return true;
}

void ppNetworkSettings::OnTimer(UINT)
{
    Monitor().Query();
    ShowConnectionStatus();
}

// ---- The values

PortMonitorState& ppNetworkSettings::Monitor() const
{
    return GetOwner().GetPortMonitorState();
}

void ppNetworkSettings::Load()
{
    PortMonitorState& monitor = Monitor();
    m_sharingIsKnown = monitor.Query();
    m_communication = monitor.GetNetworkCommunication();
    m_sharing = m_sharingAtLoad = monitor.IsConfigurationSharing();
    m_shareBetweenUsers = monitor.GetShareSettingsBetweenUsers();
    m_shareBetweenDocuments = monitor.GetShareSettingsBetweenDocuments();
    m_localLevel = monitor.GetLocalAccessLevel();
    m_networkLevel = monitor.GetNetworkAccessLevel();
}

// Nobody may do more over the network than at this computer.
void ppNetworkSettings::RaiseNetworkLevel()
{
    m_networkLevel = std::max(m_networkLevel, m_localLevel);
}

void ppNetworkSettings::Apply()
{
    // Only what the user changed counts: sharing as the monitor reports it may differ from the stored flag.
    if (!StoreValues() && IsModified()) {
        MessageBox(IDS_CHANGES_REFUSED, IDS_ACCESS_DENIED_CAPTION, MB_ICONERROR);
        Load();
    }
    PortMonitorState& monitor = Monitor();

    // The check lets the user switch communication off.
    GetOwner().CheckNetworkCommunication();
    m_communication = m_communication && monitor.GetNetworkCommunication();

    RefreshControls(true);
    prtpage::Apply();
}

// Only administrators and the system may change the network and security settings of this computer's printers. Every
// value is written, so that one that is refused keeps none of the others from being stored.
bool ppNetworkSettings::StoreValues()
{
    PortMonitorState& monitor = Monitor();
    RaiseNetworkLevel();
    bool stored = monitor.SetNetworkCommunication(m_communication);
    stored &= StoreConfigurationSharing();
    stored &= monitor.SetShareSettingsBetweenUsers(m_shareBetweenUsers);
    stored &= monitor.SetShareSettingsBetweenDocuments(m_shareBetweenDocuments);
    stored &= monitor.SetLocalAccessLevel(m_localLevel);
    stored &= monitor.SetNetworkAccessLevel(m_networkLevel);
    return stored;
}

bool ppNetworkSettings::StoreConfigurationSharing()
{
    if (!m_sharingIsKnown || !Monitor().CanShareConfiguration())
        return true;
    if (!Monitor().SetConfigurationSharing(m_sharing))
        return false;
    // Settings that were not shared until now must not replace the print server's.
    if (m_sharing && !m_sharingAtLoad)
        GetOwner().BlockUpdates();
    return true;
}

uint32_t ppNetworkSettings::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(m_communication);
    checksum.Add(m_sharing);
    checksum.Add(m_localLevel);
    checksum.Add(m_networkLevel);
    return checksum.GetValue();
}

// ---- Showing

void ppNetworkSettings::UpdateControls(bool all)
{
    SetCheck(IDC_SHARE_BETWEEN_USERS, m_shareBetweenUsers);
    SetCheck(IDC_SHARE_BETWEEN_DOCUMENTS, m_shareBetweenDocuments);
    if (std::exchange(m_switchesDirty, false) || all)
        ShowSwitches();
    if (all) {
        FillAccessLists();
        Monitor().Refresh();
        ShowConnectionStatus();
    }
    if (IsRestricted())
        DisableRestrictedControls();
}

void ppNetworkSettings::FillAccessLists()
{
    m_localLevelList.ResetContent();
    m_networkLevelList.ResetContent();
    m_networkLevelList.AddString(IDS_NONE, kAccessLevelNobody);
    for (const AccessChoice& choice : kAccessChoices) {
        m_localLevelList.AddString(choice.NameId, choice.Level);
        m_networkLevelList.AddString(choice.NameId, choice.Level);
    }
    RaiseNetworkLevel();
    m_localLevelList.SelectData(m_localLevel);
    m_networkLevelList.SelectData(m_networkLevel);
}

// Each switch depends on the one before it.
void ppNetworkSettings::ShowSwitches()
{
    const bool tcpEnabled = Monitor().GetTcpEnabled();
    const bool canCommunicate = tcpEnabled && !Monitor().IsBidiDisabled();
    const bool communicates = canCommunicate && m_communication;

    EnableControl(IDC_NETWORK_COMMUNICATION, canCommunicate);
    SetCheck(IDC_NETWORK_COMMUNICATION, communicates);
    EnableControl(IDC_CONFIGURATION_SHARING, communicates && Monitor().CanShareConfiguration());
    SetCheck(IDC_CONFIGURATION_SHARING, communicates && m_sharing);

    m_localLevelList.Enable(m_isAdministrator);
    m_networkLevelList.Enable(m_isAdministrator && tcpEnabled && m_communication && m_sharing);
}

void ppNetworkSettings::ShowConnectionStatus()
{
    const bool overNetwork = Monitor().GetLastResult() == XpmlResult::Network;
    if (GetRegistry().HasServer)
        SetControlText(IDC_CONNECTION_STATUS, overNetwork ? IDS_CONNECTED_TO_SERVER : IDS_NOT_CONNECTED);
    else
        SetControlText(IDC_CONNECTION_STATUS, overNetwork && m_communication ? IDS_LISTENING : IDS_NOT_LISTENING);
}

// Any user may switch network communication off, as in the network error dialog.
void ppNetworkSettings::DisableRestrictedControls() const
{
    for (const int id : {IDC_NETWORK_SETUP, IDC_CONFIGURATION_SHARING, IDC_SHARED_SETTINGS_GROUP,
                         IDC_SHARE_BETWEEN_USERS, IDC_SHARE_BETWEEN_DOCUMENTS, IDC_LOCAL_LEVEL_LABEL, IDC_LOCAL_LEVEL,
                         IDC_NETWORK_LEVEL_LABEL, IDC_NETWORK_LEVEL})
        EnableControl(id, false);
}

// ---- Commands

CommandResult ppNetworkSettings::OnCommand(int id, int code, LPARAM)
{
    if (code == BN_CLICKED)
        return OnClick(id);
    if (code != CBN_SELCHANGE)
        return kNotHandled;
    switch (id) {
    case IDC_LOCAL_LEVEL: m_localLevel = m_localLevelList.GetSelectedData(); return kHandled;
    case IDC_NETWORK_LEVEL: m_networkLevel = m_networkLevelList.GetSelectedData(); return kHandled;
    default: return kNotHandled;
    }
}

CommandResult ppNetworkSettings::OnClick(int id)
{
    switch (id) {
    case IDC_NETWORK_COMMUNICATION:
        m_communication = IsChecked(id);
        m_switchesDirty = true;
        break;
    case IDC_CONFIGURATION_SHARING:
        m_sharing = IsChecked(id);
        m_sharingIsKnown = true;
        m_switchesDirty = true;
        break;
    case IDC_SHARE_BETWEEN_USERS:
        m_shareBetweenUsers = IsChecked(id);
        m_shareBetweenDocuments = m_shareBetweenDocuments && m_shareBetweenUsers;
        break;
    case IDC_SHARE_BETWEEN_DOCUMENTS:
        m_shareBetweenDocuments = IsChecked(id);
        m_shareBetweenUsers = m_shareBetweenUsers || m_shareBetweenDocuments;
        break;
    case IDC_NETWORK_SETUP: ShowSetupSheet(); break;
    default: return kNotHandled;
    }
    return kHandled;
}

void ppNetworkSettings::ShowSetupSheet()
{
    NetworkSetupRecord record{.TcpDisabled = !Monitor().GetTcpEnabled()};
    const auto published = NamedObjects().Publish(NetworkSetupRecord::kName, record);

    prtPropSheet sheet(GetOwner(), LoadString(IDS_NETWORK_SETUP_TITLE));
    sheet.AddPage("*:NETWORK_SETUP/CONNECTION", PageProc<ppNetworkSetup_Connection>);
    sheet.AddPage("*:NETWORK_SETUP/ADVANCED", PageProc<ppNetworkSetup_Advanced>);
    sheet.Show(GetHandle());
    m_switchesDirty = true;
}
