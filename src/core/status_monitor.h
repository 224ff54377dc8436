// Starts the status monitor, which lives in the network-monitor library and runs in a process of its own.
#pragma once

#include "foundation/string.h"

class prtui;

namespace StatusMonitorCommand {
inline constexpr const char* kOpen = "open";
inline constexpr const char* kClose = "close";
inline constexpr const char* kShow = "show";
inline constexpr const char* kHide = "hide";
inline constexpr const char* kCleanUp = "cleanup";
}  // namespace StatusMonitorCommand

// What follows rundll32's path on the command line: the library, its entry, the command and the printer.
[[nodiscard]] OString MakeStatusMonitorArguments(const OString& libraryPath, const OString& command,
                                                 const OString& printerName, bool show);

// Does not wait, and ignores a process that cannot be started.
void LaunchStatusMonitor(const prtui& printer, const OString& command, bool show);

// Opens the status monitor if the model's defaults monitor the printer and display something.
void OpenDefaultStatusMonitor(const prtui& printer);
