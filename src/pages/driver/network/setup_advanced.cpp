// The advanced page of the network set-up sheet.
#include "pages/driver/network/setup_advanced.h"

#include "core/common_ids.h"
#include "core/prtui.h"
#include "foundation/crc32.h"
#include "pages/driver/network/setup_advanced_ids.h"
#include "settings/printer_info.h"

void ppNetworkSetup_Advanced::Init()
{
    prtpage::Init();
    m_serverName = PrinterInfo(GetPrinterName()).ServerName;

    m_record = NamedObjects().Find<NetworkSetupRecord>(NetworkSetupRecord::kName);
    LoadValues();
}

void ppNetworkSetup_Advanced::LoadValues()
{
    const PortMonitorState& monitor = GetOwner().GetPortMonitorState();
    m_record->TcpDisabled = !monitor.GetTcpEnabled();
    m_record->OverridesAddress = monitor.GetServerAddressOverride();
    m_record->ServerAddress = monitor.GetServerAddress();
    if (m_record->ServerAddress.IsEmpty())
        m_record->ServerAddress = m_serverName;
}

void ppNetworkSetup_Advanced::UpdateControls(bool all)
{
    if (!all)
        return;
    SetCheck(IDC_DISABLE_TCP, m_record->TcpDisabled);
    EnableControl(IDC_OVERRIDE_ADDRESS, !m_record->TcpDisabled);
    SetCheck(IDC_OVERRIDE_ADDRESS, UsesOwnAddress());
    EnableControl(IDC_SERVER_ADDRESS_LABEL, UsesOwnAddress());
    EnableControl(IDC_SERVER_ADDRESS, UsesOwnAddress());
    SetControlText(IDC_SERVER_ADDRESS, UsesOwnAddress() ? m_record->ServerAddress : m_serverName);
}

CommandResult ppNetworkSetup_Advanced::OnCommand(int id, int code, LPARAM)
{
    switch (id) {
    case IDC_DISABLE_TCP: return code == BN_CLICKED ? ToggleTcp() : kNotHandled;
    case IDC_OVERRIDE_ADDRESS: return code == BN_CLICKED ? ToggleOverride() : kNotHandled;
    case IDC_SERVER_ADDRESS: return code == EN_UPDATE || code == EN_KILLFOCUS ? TakeAddress() : kNotHandled;
    default: return kNotHandled;
    }
}

// The connection page follows this box too.
CommandResult ppNetworkSetup_Advanced::ToggleTcp()
{
    m_record->TcpDisabled = IsChecked(IDC_DISABLE_TCP);
    RefreshSiblings();
    return kHandled;
}

CommandResult ppNetworkSetup_Advanced::ToggleOverride()
{
    m_record->OverridesAddress = IsChecked(IDC_OVERRIDE_ADDRESS);
    RefreshControls(true);
    return kHandled;
}

// While it is disabled the field shows the server's name, which must not replace the user's address.
CommandResult ppNetworkSetup_Advanced::TakeAddress()
{
    if (UsesOwnAddress() && !IsRefreshing())
        m_record->ServerAddress = GetControlText(IDC_SERVER_ADDRESS);
    return kHandled;
}

void ppNetworkSetup_Advanced::Apply()
{
    PortMonitorState& monitor = GetOwner().GetPortMonitorState();
    bool stored = monitor.SetTcpEnabled(!m_record->TcpDisabled);
    stored &= monitor.SetServerAddressOverride(m_record->OverridesAddress);
    stored &= monitor.SetServerAddress(m_record->ServerAddress);
    if (!stored && IsModified()) {
        MessageBox(IDS_CHANGES_REFUSED, IDS_ACCESS_DENIED_CAPTION, MB_ICONERROR);
        LoadValues();
        RefreshSiblings();
    }
    prtpage::Apply();
}

uint32_t ppNetworkSetup_Advanced::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(m_record->TcpDisabled);
    checksum.Add(m_record->OverridesAddress);
    if (m_record->OverridesAddress)
        checksum.Add(m_record->ServerAddress);
    return checksum.GetValue();
}
