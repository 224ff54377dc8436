// One printer's view of its port monitor: its cached state, the way to send it messages, and the settings around it.
#pragma once

#include "comm/xpml_client.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <string_view>
#include <utility>

class DevModeBuffer;
class PrinterModel;
class PrinterRegistry;

// The port types, as the monitor spells them, that the driver tells apart.
namespace PortType {
inline constexpr const char* kSerial = "COM";
inline constexpr const char* kParallel = "LPT";
inline constexpr const char* kUsb = "USB";
inline constexpr const char* kTcpIp = "TCP/IP";
}  // namespace PortType

// Nothing here throws or shows a message. An object serves one thread.
class PortMonitorState {
public:
    PortMonitorState() = default;
    explicit PortMonitorState(OString printerName) : m_printerName(std::move(printerName)) {}

    [[nodiscard]] const OString& GetPrinterName() const { return m_printerName; }

    // ---- The monitor's state

    // Asks the monitor now. False without a usable reply; true, with nothing sent, when bidirectional support is off.
    bool Query();
    // Asks only when the state is not valid, or the printer's port or bidirectional support has changed. A failed
    // query still counts as valid, so that callers do not wait for an absent monitor again and again.
    bool Refresh();
    void Invalidate() { m_valid = false; }

    // These four refresh first.
    [[nodiscard]] bool IsMonitoringSupported();
    [[nodiscard]] bool IsBidirectional();
    [[nodiscard]] bool IsDisconnected();
    [[nodiscard]] OString GetPortType();

    // From the last usable reply; empty before the first.
    [[nodiscard]] const OString& GetMonitorVersion() const { return m_monitorVersion; }
    // The outcome of the last message that was sent.
    [[nodiscard]] XpmlResult GetLastResult() const { return m_lastResult; }

    // Whether bidirectional support is switched off in the spooler; no message is sent while it is.
    [[nodiscard]] bool IsBidiDisabled() const;
    // Whether the printer's driver names a language monitor.
    [[nodiscard]] bool HasDriverMonitor() const;

    // ---- Messages, in UTF-8. Without an answer `reply` keeps what it held.

    XpmlResult SendQuery(std::string_view message);
    // A reply of more than `longestReply` bytes (one of ReplyLimit) is none.
    XpmlResult SendQueryWithReply(std::string_view message, Bytes& reply, size_t longestReply);

    // ---- Access levels (those of OUserInfo) and sharing. Nothing below is cached. A setter is true when the
    // store holds the value afterwards, also where it held it before and the write was refused.

    // The level that a user needs to change the printer's settings from this computer.
    [[nodiscard]] int GetAccessLevel();
    [[nodiscard]] int GetLocalAccessLevel() const;
    bool SetLocalAccessLevel(int level) const;
    [[nodiscard]] int GetNetworkAccessLevel() const;
    bool SetNetworkAccessLevel(int level) const;

    // Whether the monitor shares the configuration and, for another computer's printer, this user takes part.
    [[nodiscard]] bool IsConfigurationSharing();
    // For another computer's printer this is the user's choice; for one of this computer, the printer's.
    bool SetConfigurationSharing(bool on);
    // Whether switching sharing on would have any effect.
    [[nodiscard]] bool CanShareConfiguration();

    [[nodiscard]] bool GetShareSettingsBetweenUsers() const;
    bool SetShareSettingsBetweenUsers(bool on) const;
    [[nodiscard]] bool GetShareSettingsBetweenDocuments() const;
    bool SetShareSettingsBetweenDocuments(bool on) const;

    // The device mode that all users have in common. Both do nothing unless settings are shared between users or the
    // printer comes from a terminal session. A missing or damaged value leaves `devMode` as it is.
    void LoadSharedDevMode(DevModeBuffer& devMode, const PrinterModel& model) const;
    void StoreSharedDevMode(const DevModeBuffer& devMode) const;

    // While blocked, this user's settings requests and updates for the printer do nothing.
    [[nodiscard]] bool IsShadowBlocked() const;
    void SetShadowBlocked(bool blocked) const;

    // ---- Network settings. The first three setters also have this computer's monitor restart its listener.

    [[nodiscard]] bool GetNetworkCommunication() const;
    bool SetNetworkCommunication(bool on);
    [[nodiscard]] bool GetTcpEnabled() const;
    bool SetTcpEnabled(bool on);
    [[nodiscard]] int GetTcpPort() const;
    bool SetTcpPort(int port);
    [[nodiscard]] int GetConnectionTimeout() const;  // milliseconds
    bool SetConnectionTimeout(int milliseconds) const;
    [[nodiscard]] int GetConnectionRetries() const;
    bool SetConnectionRetries(int retries) const;
    [[nodiscard]] bool GetServerAddressOverride() const;
    bool SetServerAddressOverride(bool on) const;
    [[nodiscard]] OString GetServerAddress() const;
    bool SetServerAddress(const OString& address) const;

    // Has this computer's monitor restart its listener; nothing for another computer's printer.
    void RestartNetwork();

    // Switch the store's mirror off and write the default of each value that "NETWORK:" or "SECURITY:" lacks, so that
    // an export carries them all.
    static void AddMissingNetworkDefaults(PrinterRegistry& store);
    static void AddMissingSecurityDefaults(PrinterRegistry& store);

private:
    // What the monitor reported; cleared before every query.
    struct Report {
        bool ConfigurationSharing = false;
        bool MonitoringSupported = false;
        OString PortType;
        bool Bidirectional = false;
        bool Disconnected = false;
    };

    bool TakeStateReply(ByteSpan reply);
    [[nodiscard]] bool HasServer() const;
    [[nodiscard]] bool UsesSharedDevMode() const;

    OString m_printerName;
    bool m_valid = false;
    OString m_monitorVersion;
    Report m_report;
    XpmlResult m_lastResult = XpmlResult::NoAnswer;

    // The printer as it was at the last query
    bool m_isSessionPrinter = false;
    OString m_portName;
    bool m_bidiDisabled = false;
};
