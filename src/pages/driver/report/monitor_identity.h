// What the connection report and the information report say about the port monitor.
#pragma once

#include "comm/port_monitor_state.h"
#include "foundation/string.h"
#include "toolkit/locale_string.h"

#include <string_view>

struct MonitorIdentity {
    // `query` asks for the monitor's version and then for its system, parted by ";". Waits for the answer.
    [[nodiscard]] static MonitorIdentity Ask(PortMonitorState& monitor, std::string_view query);

    [[nodiscard]] bool HasAnswered() const { return Result != XpmlResult::NoAnswer; }
    [[nodiscard]] ULocaleString DescribeStatus() const;
    [[nodiscard]] ULocaleString DescribeConnection() const;

    XpmlResult Result = XpmlResult::NoAnswer;
    bool IsComplete = false;  // otherwise both texts are empty
    OString Version;
    OString System;
};

// The version, or that it is not installed.
[[nodiscard]] ULocaleString DescribeWinsock();
