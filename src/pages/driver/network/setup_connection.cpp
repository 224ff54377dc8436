// The connection page of the network set-up sheet.
#include "pages/driver/network/setup_connection.h"

#include "core/common_ids.h"
#include "core/prtui.h"
#include "foundation/arithmetic.h"
#include "foundation/crc32.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/network/setup_connection_ids.h"
#include "pages/driver/report/monitor_identity.h"
#include "services/host_address.h"
#include "settings/printer_info.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr int kReportTabStops[] = {80};  // points
constexpr int kReportMargin = 2;         // pixels

// Monitors in the field get exactly this text.
constexpr std::string_view kVersionAndSystemQuery = "<state name='Monitor Version' action='get' />;"
                                                    "<state name='OS' action='get' />&#0;";

}  // namespace

ppNetworkSetup_Connection::ppNetworkSetup_Connection()
    : m_fields{{
          {IDC_TCP_PORT, IDC_TCP_PORT_LABEL, &NetworkSetupRecord::TcpPort, NetworkSetting::kTcpPortRange},
          {IDC_CONNECTION_RETRIES, IDC_CONNECTION_RETRIES_LABEL, &NetworkSetupRecord::Retries,
           NetworkSetting::kRetriesRange},
          {IDC_CONNECTION_TIMEOUT, IDC_CONNECTION_TIMEOUT_LABEL, &NetworkSetupRecord::Timeout,
           NetworkSetting::kTimeoutRange},
      }}
{}

void ppNetworkSetup_Connection::Init()
{
    prtpage::Init();
    m_record = NamedObjects().Find<NetworkSetupRecord>(NetworkSetupRecord::kName);
    LoadValues();

    for (Field& field : m_fields)
        field.Control.Attach(this, field.Id);
    m_report.Attach(this, IDC_CONNECTION_REPORT);
    m_report.SetTabStops(kReportTabStops);
    m_report.SetBackgroundColor(UColor::kLightFace);
    m_report.SetLeftMargin(kReportMargin);
}

void ppNetworkSetup_Connection::LoadValues()
{
    const PortMonitorState& monitor = GetOwner().GetPortMonitorState();
    m_record->TcpPort = monitor.GetTcpPort();
    m_record->Timeout = monitor.GetConnectionTimeout();
    m_record->Retries = monitor.GetConnectionRetries();
}

void ppNetworkSetup_Connection::UpdateControls(bool all)
{
    if (std::exchange(m_fieldsDirty, false) || all)
        ShowFields();
    if (all)
        m_report.SetText(BuildConnectionReport());
}

void ppNetworkSetup_Connection::ShowFields()
{
    const bool usesTcp = !m_record->TcpDisabled && !GetOwner().GetPortMonitorState().IsBidiDisabled();
    for (Field& field : m_fields) {
        field.Control.SetRange(field.Range.Minimum, field.Range.Maximum);
        field.Control.Enable(usesTcp);
        EnableControl(field.LabelId, usesTcp);
        if (usesTcp)
            field.Control.SetInt(m_record->*field.Value);
        else
            field.Control.SetText("");
    }
}

CommandResult ppNetworkSetup_Connection::OnCommand(int id, int code, LPARAM)
{
    const auto field = std::ranges::find(m_fields, id, &Field::Id);
    if (field == m_fields.end() || IsRefreshing())
        return kNotHandled;
    switch (code) {
    case EN_UPDATE:
        m_record->*field->Value = Clamp(field->Control.GetInt(), field->Range.Minimum, field->Range.Maximum);
        return kHandled;
    case EN_KILLFOCUS: m_fieldsDirty = true; return kHandled;
    default: return kNotHandled;
    }
}

void ppNetworkSetup_Connection::Apply()
{
    PortMonitorState& monitor = GetOwner().GetPortMonitorState();
    bool stored = monitor.SetTcpPort(m_record->TcpPort);
    stored &= monitor.SetConnectionTimeout(m_record->Timeout);
    stored &= monitor.SetConnectionRetries(m_record->Retries);
    if (!stored && IsModified()) {
        MessageBox(IDS_CHANGES_REFUSED, IDS_ACCESS_DENIED_CAPTION, MB_ICONERROR);
        LoadValues();
        m_fieldsDirty = true;
    }
    prtpage::Apply();
}

uint32_t ppNetworkSetup_Connection::GetStateChecksum()
{
    OCrc32 checksum;
    for (const Field& field : m_fields)
        checksum.Add(m_record->*field.Value);
    return checksum.GetValue();
}

// ---- The report

OString ppNetworkSetup_Connection::BuildConnectionReport()
{
    const auto identity = MonitorIdentity::Ask(GetOwner().GetPortMonitorState(), kVersionAndSystemQuery);

    OString report = ReportLine(IDS_LABEL_NETWORK_ROLE, GetRegistry().HasServer ? IDS_CLIENT : IDS_SERVER);
    report += ReportLine(IDS_LABEL_STATUS, identity.DescribeStatus());
    report += ReportLine(IDS_LABEL_CONNECTION, identity.DescribeConnection());
    if (identity.Result == XpmlResult::Network)
        report += ReportLine(IDS_LABEL_TCP_PORT, OString(m_record->TcpPort));
    if (identity.HasAnswered()) {
        report += DescribeServer(identity);
        report += ReportLine(IDS_LABEL_WINSOCK, DescribeWinsock());
    }
    return report;
}

OString ppNetworkSetup_Connection::DescribeServer(const MonitorIdentity& identity) const
{
    const PrinterInfo printer(GetPrinterName());
    OString lines = ReportLine(IDS_LABEL_SERVER_NAME, printer.ServerName);
    if (const OString address = ResolveHostAddress(printer.ServerName); !address.IsEmpty())
        lines += ReportLine(IDS_LABEL_SERVER_ADDRESS, address);
    if (printer.Attributes & PRINTER_ATTRIBUTE_SHARED)
        lines += ReportLine(IDS_LABEL_SHARE_NAME, printer.ShareName);
    lines += ReportLine(IDS_LABEL_SERVER_SYSTEM, identity.System);
    lines += ReportLine(IDS_LABEL_MONITOR_VERSION, identity.Version);
    return lines;
}

OString ppNetworkSetup_Connection::ReportLine(unsigned labelId, const ULocaleString& value) const
{
    return LoadString(labelId) + ":\t" + value.Resolve(this) + "\r\n";
}
