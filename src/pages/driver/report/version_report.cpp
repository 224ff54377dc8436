// The panels of the driver information report, and the sections that fill them.
#include "pages/driver/report/version_report.h"

#include "core/page_entries.h"
#include "model/printer_model.h"
#include "pages/driver/report/information_ids.h"
#include "pages/driver/report/sections/sections.h"
#include "services/module.h"

#include <iterator>

const PageEntry kInformationDialog{"*:^INFORMATION", PageProc<ppVersion>};

namespace {

constexpr int kValueTabStop = 120;  // points

struct ReportPanel {
    using Section = void (*)(ppVersion&);

    int Title;
    Section First;
    Section Second = nullptr;
};

constexpr ReportPanel kReportPanels[] = {
    {IDS_PANEL_DRIVER, ReportDriverVersion},
    {IDS_PANEL_SYSTEM, ReportSystem},
    {IDS_PANEL_NETWORK, ReportNetworkMonitor},
    {IDS_PANEL_SOFTWARE, ReportInstalledPrograms, ReportComponentVersions},
    {IDS_PANEL_PORTS, ReportPorts},
    {IDS_PANEL_PRINTERS, ReportInstalledPrinters},
    {IDS_PANEL_MODEL, ReportModelCapabilities, ReportModelManufacturer},
    {IDS_PANEL_STOCKS, ReportStocks},
    {IDS_PANEL_BAR_CODES, ReportBarcodeCapabilities},
};

// The release file is named after the family and the edition: "norcv.ini".
bool IsMarkedUnreleased(const PrinterModel& model)
{
    const OString edition = OString(model.GetOemCode()).Mid(1, 2);
    const OString path = GetDriverDirectory() + "\\" + model.GetModelCode() + edition + ".ini";
    wchar_t release[3]{};
    GetPrivateProfileStringW(L"Version", L"Release", L"1", release, std::size(release), path.WideStr());
    return release[0] == L'0';
}

}  // namespace

void ppVersion::Init()
{
    ppInformation::Init();
    m_capabilities = &GetModel().GetCapabilitiesData();
    m_developmentBuild = IsMarkedUnreleased(GetModel());
}

bool ppVersion::BuildReport()
{
    ClearPanels();
    SetTitle(IDS_REPORT_TITLE);
    for (const ReportPanel& panel : kReportPanels) {
        AddPanel(panel.Title);
        SetTabStop(kValueTabStop);
        panel.First(*this);
        if (panel.Second)
            panel.Second(*this);
    }
    return true;
}
