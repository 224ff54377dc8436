// The names under which a printer's windows are registered (toolkit/named_window.h), so that each opens only once.
#pragma once

#include "foundation/string.h"

[[nodiscard]] inline OString PropertiesWindowName(const OString& printerName)
{
    return printerName + ":Properties";
}

[[nodiscard]] inline OString PreferencesWindowName(const OString& printerName)
{
    return printerName + ":Preferences";
}

[[nodiscard]] inline OString CacheWindowName(const OString& printerName)
{
    return printerName + ":ManageCache";
}

[[nodiscard]] inline OString StatusMonitoringWindowName(const OString& printerName)
{
    return printerName + ":StatusMonitoring";
}

// The status monitor registers this one, from its own process.
[[nodiscard]] inline OString StatusWindowName(const OString& printerName)
{
    return printerName + ":Status";
}
