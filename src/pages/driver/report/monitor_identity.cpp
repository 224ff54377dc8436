// Asking the port monitor who it is, and putting the outcome into words.
#include "pages/driver/report/monitor_identity.h"

#include "foundation/byte_reader.h"
#include "foundation/leading_fields.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/report/component_versions.h"

MonitorIdentity MonitorIdentity::Ask(PortMonitorState& monitor, std::string_view query)
{
    // The monitor answers each element in place, so the reply is a list in the query's order.
    enum ReplyItem { kVersion, kSystem, kItemCount };

    Bytes reply;
    const XpmlResult result = monitor.SendQueryWithReply(query, reply, ReplyLimit::kStateList);
    const auto items = LeadingFields(AsText(reply), ';', kItemCount);
    if (result == XpmlResult::NoAnswer || !items)
        return {.Result = result};
    return {.Result = result,
            .IsComplete = true,
            .Version = StringFromUtf8((*items)[kVersion]),
            .System = StringFromUtf8((*items)[kSystem])};
}

ULocaleString MonitorIdentity::DescribeStatus() const
{
    return HasAnswered() ? IDS_MONITOR_RUNNING : IDS_MONITOR_NOT_RESPONDING;
}

ULocaleString MonitorIdentity::DescribeConnection() const
{
    switch (Result) {
    case XpmlResult::NoAnswer: return IDS_NOT_CONNECTED;
    case XpmlResult::Network: return IDS_CONNECTION_NETWORK;
    default: return IDS_CONNECTION_LOCAL;
    }
}

ULocaleString DescribeWinsock()
{
    constexpr const char* kComponent = "Winsock";
    if (!IsComponentPresent(kComponent, kAnyVersion))
        return IDS_NOT_INSTALLED;
    return GetComponentVersionText(kComponent);
}
