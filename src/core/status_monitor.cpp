// The status monitor's command lines.
#include "core/status_monitor.h"

#include "core/prtui.h"
#include "services/command_line.h"
#include "services/module.h"

OString MakeStatusMonitorArguments(const OString& libraryPath, const OString& command, const OString& printerName,
                                   bool show)
{
    const OString library = libraryPath.Contains(" ") ? QuoteArgument(libraryPath) : libraryPath;
    OString arguments = library + ",StatusMonitor " + command + " " + QuoteArgument(printerName);
    if (!show && command.EqualsNoCase(StatusMonitorCommand::kOpen))
        arguments += " -i";
    return arguments;
}

void LaunchStatusMonitor(const prtui& printer, const OString& command, bool show)
{
    RunSystemProgram(
        SystemPrograms::kRunDll,
        MakeStatusMonitorArguments(GetNetworkMonitorLibraryPath(), command, printer.GetPrinterName(), show),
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
