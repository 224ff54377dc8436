// What the pages and dialogs of job logging have in common.
#pragma once

#include "core/named_objects.h"
#include "core/page/prtpage.h"
#include "logging/log_definition.h"

namespace ObjectName {
inline constexpr const char* kLogEntry = "LogEntry";  // the LogDefinition that is being edited
}  // namespace ObjectName

class LoggingBasePage : public prtpage {
protected:
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Logging.html"; }

    // For the pages whose opener publishes it.
    [[nodiscard]] LogDefinition& GetLog() const { return *NamedObjects().Find<LogDefinition>(ObjectName::kLogEntry); }

    // Whether a print server owns the printer, and so writes its logs.
    [[nodiscard]] bool IsClient() const
    {
        const bool* isClient = NamedObjects().Find<bool>(ObjectName::kIsClient);
        return isClient && *isClient;
    }

    // False for a local path of the print server: on this computer it would name something else.
    [[nodiscard]] bool CanReachDirectory(const LogDefinition& log) const
    {
        return !IsClient() || log.LoggingDirectory.StartsWith("\\\\");
    }
};
