// The access levels, sharing flags and network settings that PortMonitorState reads and writes.
#include "comm/port_monitor_state.h"

#include "comm/monitor_settings.h"
#include "foundation/string_array.h"
#include "services/user_info.h"
#include "settings/printer_registry.h"
#include "stock/dev_mode_buffer.h"
#include "stock/dev_mode_parts.h"

#include <optional>

namespace {

constexpr StoredSetting<bool> kShareBetweenUsers{"Settings:", "Share Settings Between Users", false};
constexpr StoredSetting<bool> kShareBetweenDocuments{"Settings:", "Share Settings Between Documents", false};
constexpr const char* kSharedDevModeKey = "Settings:Current DevMode";

// The user's own, so never in the mirror.
constexpr StoredSetting<bool> kUserSharing{"USER:Printers/[PRINTER]/Security/", "Configuration Sharing", true};
constexpr StoredSetting<bool> kShadowBlocked{"USER:Printers/[PRINTER]/", "Shadow Blocked", false};

void AddMissingDefaults(PrinterRegistry& store, const char* section, const auto&... settings)
{
    store.Redirected = false;
    OStringArray present;
    store.EnumValues(section, present);
    const auto addIfMissing = [&](const auto& setting) {
        if (!present.Contains(setting.Name))
            setting.Write(store, setting.Default);
    };
    (addIfMissing(settings), ...);
}

}  // namespace

int PortMonitorState::GetAccessLevel()
{
    if (!HasServer())
        return GetLocalAccessLevel();
    return IsConfigurationSharing() ? GetNetworkAccessLevel() : static_cast<int>(kAccessLevelGuest);
}

int PortMonitorState::GetLocalAccessLevel() const
{
    return SecuritySetting::kLocalAccessLevel.Read(PrinterRegistry(m_printerName));
}

bool PortMonitorState::SetLocalAccessLevel(int level) const
{
    return SecuritySetting::kLocalAccessLevel.Write(PrinterRegistry(m_printerName), level);
}

int PortMonitorState::GetNetworkAccessLevel() const
{
    return SecuritySetting::kNetworkAccessLevel.Read(PrinterRegistry(m_printerName));
}

bool PortMonitorState::SetNetworkAccessLevel(int level) const
{
    return SecuritySetting::kNetworkAccessLevel.Write(PrinterRegistry(m_printerName), level);
}

bool PortMonitorState::IsConfigurationSharing()
{
    if (HasServer() && !kUserSharing.Read(UnmirroredStore(m_printerName)))
        return false;
    Refresh();
    return m_report.ConfigurationSharing;
}

bool PortMonitorState::SetConfigurationSharing(bool on)
{
    if (HasServer())
        return kUserSharing.Write(UnmirroredStore(m_printerName), on);
    const bool stored = SecuritySetting::kConfigurationSharing.Write(PrinterRegistry(m_printerName), on);
    if (stored)
        m_report.ConfigurationSharing = on;
    return stored;
}

bool PortMonitorState::CanShareConfiguration()
{
    if (!HasServer())
        return PrinterRegistry(m_printerName).IsBidiEnabled();
    Refresh();
    return m_report.ConfigurationSharing;
}

bool PortMonitorState::GetShareSettingsBetweenUsers() const
{
    return kShareBetweenUsers.Read(PrinterRegistry(m_printerName));
}

bool PortMonitorState::SetShareSettingsBetweenUsers(bool on) const
{
    return kShareBetweenUsers.Write(PrinterRegistry(m_printerName), on);
}

bool PortMonitorState::GetShareSettingsBetweenDocuments() const
{
    return kShareBetweenDocuments.Read(PrinterRegistry(m_printerName));
}

bool PortMonitorState::SetShareSettingsBetweenDocuments(bool on) const
{
    return kShareBetweenDocuments.Write(PrinterRegistry(m_printerName), on);
}

bool PortMonitorState::UsesSharedDevMode() const
{
    return m_isSessionPrinter || GetShareSettingsBetweenUsers();
}

void PortMonitorState::LoadSharedDevMode(DevModeBuffer& devMode, const PrinterModel& model) const
{
    if (!UsesSharedDevMode())
        return;
    const std::optional<Bytes> bytes = PrinterRegistry(m_printerName).ReadValue(kSharedDevModeKey);
    if (const DEVMODEW* stored = bytes ? AsDevMode(*bytes) : nullptr)
        devMode.Merge(stored, model);
}

void PortMonitorState::StoreSharedDevMode(const DevModeBuffer& devMode) const
{
    if (UsesSharedDevMode() && devMode.Get())
        PrinterRegistry(m_printerName).SetBinary(kSharedDevModeKey, devMode.GetBytes());
}

bool PortMonitorState::IsShadowBlocked() const
{
    return kShadowBlocked.Read(UnmirroredStore(m_printerName));
}

void PortMonitorState::SetShadowBlocked(bool blocked) const
{
    const PrinterRegistry store = UnmirroredStore(m_printerName);
    if (blocked)
        kShadowBlocked.Write(store, true);
    else
        store.Delete(kShadowBlocked.GetKey(), false);
}

void PortMonitorState::RestartNetwork()
{
    if (!HasServer())
        SendQuery("<network action='restart'/>");
}

bool PortMonitorState::GetNetworkCommunication() const
{
    return NetworkSetting::kCommunication.Read(UnmirroredStore(m_printerName));
}

bool PortMonitorState::SetNetworkCommunication(bool on)
{
    const bool stored = NetworkSetting::kCommunication.Write(UnmirroredStore(m_printerName), on);
    RestartNetwork();
    return stored;
}

bool PortMonitorState::GetTcpEnabled() const
{
    return NetworkSetting::kTcpEnabled.Read(UnmirroredStore(m_printerName));
}

bool PortMonitorState::SetTcpEnabled(bool on)
{
    const bool stored = NetworkSetting::kTcpEnabled.Write(UnmirroredStore(m_printerName), on);
    RestartNetwork();
    return stored;
}

int PortMonitorState::GetTcpPort() const
{
    return NetworkSetting::kHeldTcpPort.Read(UnmirroredStore(m_printerName));
}

bool PortMonitorState::SetTcpPort(int port)
{
    const bool stored = NetworkSetting::kTcpPort.Write(UnmirroredStore(m_printerName), port);
    RestartNetwork();
    return stored;
}

int PortMonitorState::GetConnectionTimeout() const
{
    return NetworkSetting::kHeldTimeout.Read(UnmirroredStore(m_printerName));
}

bool PortMonitorState::SetConnectionTimeout(int milliseconds) const
{
    return NetworkSetting::kTimeout.Write(UnmirroredStore(m_printerName), milliseconds);
}

int PortMonitorState::GetConnectionRetries() const
{
    return NetworkSetting::kHeldRetries.Read(UnmirroredStore(m_printerName));
}

bool PortMonitorState::SetConnectionRetries(int retries) const
{
    return NetworkSetting::kRetries.Write(UnmirroredStore(m_printerName), retries);
}

bool PortMonitorState::GetServerAddressOverride() const
{
    return NetworkSetting::kAddressOverride.Read(UnmirroredStore(m_printerName));
}

bool PortMonitorState::SetServerAddressOverride(bool on) const
{
    return NetworkSetting::kAddressOverride.Write(UnmirroredStore(m_printerName), on);
}

OString PortMonitorState::GetServerAddress() const
{
    return UnmirroredStore(m_printerName).GetString(NetworkSetting::kServerAddressKey);
}

bool PortMonitorState::SetServerAddress(const OString& address) const
{
    const PrinterRegistry store = UnmirroredStore(m_printerName);
    return store.SetString(NetworkSetting::kServerAddressKey, address) ||
           store.GetString(NetworkSetting::kServerAddressKey) == address;
}

void PortMonitorState::AddMissingNetworkDefaults(PrinterRegistry& store)
{
    using namespace NetworkSetting;
    AddMissingDefaults(store, kSection, kTcpPort, kTcpEnabled, kCommunication, kTimeout, kRetries, kAddressOverride);
}

void PortMonitorState::AddMissingSecurityDefaults(PrinterRegistry& store)
{
    using namespace SecuritySetting;
    AddMissingDefaults(store, kSection, kConfigurationSharing, kLocalAccessLevel, kNetworkAccessLevel);
}
