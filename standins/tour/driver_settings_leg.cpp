// Status monitoring, the driver's own settings, and what shows when the network fails.
#include "core/dialogs/network_error_ids.h"
#include "pages/driver/administration/administration_ids.h"
#include "pages/driver/administration/specifications_ids.h"
#include "pages/driver/network/network_settings_ids.h"
#include "pages/driver/network/setup_connection_ids.h"
#include "pages/driver/status/status_page_ids.h"
#include "pages/driver/status/window_options_ids.h"
#include "pages/tools/tools_page_ids.h"
#include "tour/guide.h"
#include "tour/legs.h"

#include <filesystem>

namespace {

// Expects that the button which opens the dialog has just been pressed. The window options are
// visited first, as they must be closed before the sheet can be shown.
void VisitStatusMonitoring(Guide& guide)
{
    guide.Enter(IDC_MONITOR_OFF, [&](const OpenDialog& sheet) {
        if (Guide::Press(sheet, IDC_WINDOW_OPTIONS))
            guide.Visit("monitoring-window-options", IDC_ALWAYS_ON_TOP);
        guide.ShowAllPages("monitoring", sheet);
    });
}

void VisitAdministration(Guide& guide)
{
    guide.Enter(IDC_SECTIONS, [&](const OpenDialog& sheet) {
        guide.Show("administration", guide.RightClick(sheet, IDC_SECTIONS));
        if (Guide::Press(sheet, IDC_EXPORT_SETTINGS)) {
            const std::filesystem::path file = std::filesystem::temp_directory_path() / L"tour.sds";
            // A file left by an earlier run must not get in the way of the export.
            std::filesystem::remove(file);
            guide.Ui().ChooseFile(file.wstring());
            guide.ShowMessage("export", IDOK);
        }
        if (Guide::Press(sheet, IDC_RESET_SETTINGS))
            guide.ShowMessage("reset", IDCANCEL);
        // With an empty name, each picture is named after its page alone.
        guide.ShowAllPages("", sheet);

        // The round of all pages ends on the last one, and Press does nothing for a button that is
        // not visible, so the page has to be turned first.
        sheet.SelectPage(L"Printer Specifications");
        if (Guide::Press(sheet, IDC_OVERRIDE_SPECIFICATIONS))
            guide.ShowMessage("override", IDCANCEL);

        sheet.SelectPage(L"Network");
        if (Guide::Press(sheet, IDC_NETWORK_SETUP))
            guide.Enter(IDC_TCP_PORT, [&](const OpenDialog& setup) { guide.ShowAllPages("network-setup", setup); });
    });
}

void SetNetwork(PortMonitor& monitor, MonitorBehaviour::Network network)
{
    monitor.Change([=](MonitorBehaviour& behaviour) { behaviour.OverNetwork = network; });
}

void VisitNetworkProblem(const Tour& tour, const std::string& name, const PrinterSetup& printer)
{
    tour.Driver.AddPrinter(printer);
    // Comes before the guide, which opens the properties and so must already meet the broken
    // network.
    SetNetwork(tour.Driver.Monitor, MonitorBehaviour::Network::ClosesEarly);

    // The guide keeps referring to the tour it is given, so this one is a named variable that
    // outlives it.
    const Tour detour{tour.Driver, printer, tour.AtStop};
    Guide guide(detour, Guide::Start::Properties, "network-problem");
    guide.Enter(IDC_RETRY_NETWORK, [&](const OpenDialog& problem) {
        // Makes the network answer again when the steps end, even if one throws, so that the fault
        // does not spread to later legs.
        const ScopeExit repair([&] { SetNetwork(tour.Driver.Monitor, MonitorBehaviour::Network::Answers); });
        guide.Show(name, problem);
        Guide::Close(problem, IDC_SWITCH_NETWORK_OFF);
    });
}

}  // namespace

void TourDriverSettings(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Properties, "driver");
    // Without a Tools page, value() throws and the leg ends there.
    const OpenDialog page = guide.TurnTo(L"Tools").value();
    if (Guide::Press(page, IDC_STATUS_MONITORING))
        VisitStatusMonitoring(guide);
    if (Guide::Press(page, IDC_DRIVER_OPTIONS))
        VisitAdministration(guide);
}

// Only a printer that is shared, or is a server's, depends on the network: the tour adds one of each.
void TourNetworkProblems(const Tour& tour)
{
    const PrinterSetup& model = tour.Printer;
    // The area and the name together make the name of the picture, here
    // "network-problem-on-a-server".
    VisitNetworkProblem(
        tour, "on-a-server",
        {L"Packing Bench", model.Driver, model.Port, model.Attributes | PRINTER_ATTRIBUTE_SHARED, L"Packing"});
    VisitNetworkProblem(tour, "on-a-client", {L"Loading Dock", model.Driver, LR"(\\localhost\dock)"});
}
