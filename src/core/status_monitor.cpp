// The status monitor's command lines.
#include "core/status_monitor.h"

#include "core/prtui.h"
#include "services/command_line.h"
#include "services/module.h"

#include <string>

namespace {

// A program reads the result as one argument. Backslashes are special only in front of a quote, and doubled there.
OString QuoteArgument(const OString& text)
{
    std::wstring quoted(1, L'"');
    size_t backslashes = 0;
    for (const wchar_t character : text.WideView()) {
        if (character == L'"')
            quoted.append(backslashes + 1, L'\\');
        backslashes = character == L'\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, L'\\') + L'"';
}

}  // namespace

OString MakeStatusMonitorCommandLine(const OString& libraryPath, const OString& command, const OString& printerName,
                                     bool show)
{
    const OString library = libraryPath.Contains(" ") ? QuoteArgument(libraryPath) : libraryPath;
    OString line = "rundll32.exe " + library + ",StatusMonitor " + command + " " + QuoteArgument(printerName);
    if (!show && command.EqualsNoCase(StatusMonitorCommand::kOpen))
        line += " -i";
    return line;
}

void LaunchStatusMonitor(const prtui& printer, const OString& command, bool show)
{
    RunCommandLine(
        MakeStatusMonitorCommandLine(GetNetworkMonitorLibraryPath(), command, printer.GetPrinterName(), show),
        show ? SW_SHOWNORMAL : SW_HIDE);
}

void OpenDefaultStatusMonitor(const prtui& printer)
{
    const uint16_t display = printer.GetModel().GetStatusDisplayOptions();
    if (printer.GetModel().GetStatusMonitoringMode() != MonitoringMode::Off && display != 0)
        printer.OpenStatusMonitor(display & StatusDisplay::kShowWindow);
}

void prtui::OpenStatusMonitor(bool show) const
{
    LaunchStatusMonitor(*this, StatusMonitorCommand::kOpen, show);
}

void prtui::CloseStatusMonitor() const
{
    LaunchStatusMonitor(*this, StatusMonitorCommand::kClose, false);
}

void prtui::ShowStatusMonitor() const
{
    LaunchStatusMonitor(*this, StatusMonitorCommand::kShow, true);
}

void prtui::HideStatusMonitor() const
{
    LaunchStatusMonitor(*this, StatusMonitorCommand::kHide, false);
}
