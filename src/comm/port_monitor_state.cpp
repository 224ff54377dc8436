// Asking the port monitor for its state, caching the answer, and sending it messages.
#include "comm/port_monitor_state.h"

#include "foundation/leading_fields.h"
#include "platform/win32.h"
#include "settings/printer_info.h"

namespace {

constexpr std::string_view kStateQuery = "<state name='Monitor Version' action='get' />;"
                                         "<state name='Configuration Sharing' action='get' />;"
                                         "<state name='Monitoring Supported' action='get' />;"
                                         "<port action='get' name='type' />;"
                                         "<port action='get' name='bidirectional' />;"
                                         "<port action='get' name='disconnected' />";

// The monitor answers each element in place, so the reply is a list in the same order.
enum ReplyItem { kVersion, kSharing, kMonitoring, kType, kBidirectional, kDisconnected, kItemCount };

constexpr int kStateOn = 1;

bool LacksBidi(const PrinterInfo& printer)
{
    return !(printer.Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI);
}

}  // namespace

bool PortMonitorState::Query()
{
    const PrinterInfo printer(m_printerName);
    m_report = {};
    m_portName = printer.PortName;
    m_isSessionPrinter = printer.IsSessionPrinter;
    m_bidiDisabled = LacksBidi(printer);
    if (m_bidiDisabled)
        return true;

    Bytes reply;
    return SendQueryWithReply(kStateQuery, reply, ReplyLimit::kStateList) != XpmlResult::NoAnswer &&
           TakeStateReply(reply);
}

bool PortMonitorState::TakeStateReply(ByteSpan reply)
{
    const auto fields = LeadingFields(AsText(reply), ';', kItemCount);
    if (!fields)
        return false;

    const auto item = [&](ReplyItem index) { return OString((*fields)[index]); };
    m_monitorVersion = item(kVersion);
    m_report = {.ConfigurationSharing = item(kSharing).ToInt() == kStateOn,
                .MonitoringSupported = item(kMonitoring).ToInt() == kStateOn,
                .PortType = item(kType),
                .Bidirectional = item(kBidirectional).ToInt() != 0,
                .Disconnected = item(kDisconnected).ToInt() != 0};
    m_valid = true;
    return true;
}

bool PortMonitorState::Refresh()
{
    const PrinterInfo printer(m_printerName);
    if (m_valid && m_bidiDisabled == LacksBidi(printer) && m_portName == printer.PortName)
        return true;
    m_valid = true;
    return Query();
}

bool PortMonitorState::IsMonitoringSupported()
{
    Refresh();
    return m_report.MonitoringSupported;
}

bool PortMonitorState::IsBidirectional()
{
    Refresh();
    return m_report.Bidirectional;
}

bool PortMonitorState::IsDisconnected()
{
    Refresh();
    return m_report.Disconnected;
}

OString PortMonitorState::GetPortType()
{
    Refresh();
    return m_report.PortType;
}

bool PortMonitorState::IsBidiDisabled() const
{
    return LacksBidi(PrinterInfo(m_printerName));
}

bool PortMonitorState::HasDriverMonitor() const
{
    return !PrinterInfo(m_printerName).MonitorName.IsEmpty();
}

bool PortMonitorState::HasServer() const
{
    return PrinterInfo(m_printerName).HasServer;
}

XpmlResult PortMonitorState::SendQuery(std::string_view message)
{
    if (IsBidiDisabled())
        return XpmlResult::NoAnswer;
    m_lastResult = XpmlClient::QueryStatus(m_printerName, message);
    return m_lastResult;
}

XpmlResult PortMonitorState::SendQueryWithReply(std::string_view message, Bytes& reply, size_t longestReply)
{
    if (IsBidiDisabled())
        return XpmlResult::NoAnswer;
    m_lastResult = XpmlClient::Query(m_printerName, message, reply, longestReply);
    return m_lastResult;
}
