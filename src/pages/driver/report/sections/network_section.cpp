// The connection to the port monitor, the computers at its two ends, and the user.
#include "pages/driver/report/sections/sections.h"

#include "comm/port_monitor_state.h"
#include "core/prtui.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/report/monitor_identity.h"
#include "pages/driver/report/sections/section_values.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "services/host_address.h"
#include "services/system_version.h"
#include "services/user_info.h"
#include "settings/printer_info.h"

namespace {

// Monitors in the field get exactly this text.
constexpr const char* kMonitorIdentityQuery = "<state action='get' name='Monitor Version'/>;"
                                              "<state action='get' name='OS'/>&#0;";

void ReportServerComputer(ppVersion& page, const OString& name, const OString& system)
{
    page.AddHeading(IDS_HEADING_SERVER);
    page.AddLabelValue(IDS_LABEL_SERVER_NAME, name);
    page.AddLabelValueIfAny(IDS_LABEL_SERVER_ADDRESS, ResolveHostAddress(name));
    page.AddLabelValue(IDS_LABEL_SERVER_SYSTEM, system);
}

void ReportClientComputer(ppVersion& page)
{
    const OString name = GetLocalComputerName();
    page.AddHeading(IDS_HEADING_CLIENT);
    page.AddLabelValue(IDS_REPORT_CLIENT_NAME, name);
    page.AddLabelValueIfAny(IDS_REPORT_CLIENT_ADDRESS, ResolveHostAddress(name));
    page.AddLabelValue(IDS_REPORT_CLIENT_SYSTEM, OSystemVersion::Query().Product);
}

void ReportMonitorConnection(ppVersion& page)
{
    const PrinterInfo printer(page.GetPrinterName());
    PortMonitorState& monitor = page.GetOwner().GetPortMonitorState();
    const auto identity = MonitorIdentity::Ask(monitor, kMonitorIdentityQuery);

    page.AddHeading(IDS_NETWORK_SETTINGS);
    page.AddLabelValue(IDS_LABEL_NETWORK_ROLE, printer.HasServer ? "Client" : "Server");
    page.AddLabelValue(IDS_LABEL_STATUS, identity.DescribeStatus());
    page.AddLabelValue(IDS_LABEL_CONNECTION, identity.DescribeConnection());

    if (!identity.IsComplete)
        return;
    if (identity.Result == XpmlResult::Network)
        page.AddLabelValue(IDS_LABEL_TCP_PORT, OString(monitor.GetTcpPort()));
    page.AddLabelValue(IDS_LABEL_SHARE_NAME, DescribeShare(printer));
    page.AddLabelValue(IDS_LABEL_MONITOR_VERSION, identity.Version);
    page.AddLabelValue(IDS_LABEL_WINSOCK, DescribeWinsock());

    ReportServerComputer(page, printer.ServerName, identity.System);
    if (printer.HasServer)
        ReportClientComputer(page);
}

void ReportCurrentUser(ppVersion& page)
{
    const OUserInfo user;
    const OString level = page.LoadString(IDS_FIRST_USER_LEVEL + user.AccessLevel);

    page.AddHeading(IDS_HEADING_USER);
    page.AddLabelValue(IDS_REPORT_USER_NAME, user.User);
    page.AddLabelValue(IDS_REPORT_COMPUTER_NAME, user.Computer);
    page.AddLabelValueIfAny(IDS_REPORT_DOMAIN, user.Domain);
    page.AddLabelValue(IDS_REPORT_ACCESS_LEVEL, level + " (" + OString(user.AccessLevel) + ")");
    for (int index = 0; index < user.Groups.GetCount(); ++index) {
        if (index == 0)
            page.AddLabelValue(IDS_REPORT_GROUPS, user.Groups[index]);
        else
            page.AddLine("\t" + user.Groups[index]);
    }
}

}  // namespace

void ReportNetworkMonitor(ppVersion& page)
{
    ReportMonitorConnection(page);
    ReportCurrentUser(page);
}
