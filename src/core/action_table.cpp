// prtui: when each of the core's actions is available, and what it does.
#include "core/actions_ids.h"
#include "core/common_ids.h"
#include "core/page/prop_sheet.h"
#include "core/page/prtpage.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/window_names.h"
#include "foundation/data_set.h"
#include "logging/printer_test_context.h"
#include "settings/driver_settings.h"
#include "settings/printer_info.h"
#include "toolkit/file_dialog.h"
#include "toolkit/named_window.h"

#include <vector>

namespace {

// ---- Availability

bool HasCache(const PrinterModel& model)
{
    return model.HasFormatCache() || model.HasGraphicCache();
}

// The port monitor writes the logs, so the definitions must be able to reach it.
bool CanConfigureLogging(prtui& printer)
{
    const PrinterRegistry& store = printer.GetModel().GetPrinterRegistry();
    return store.HasServer ? printer.GetPortMonitorState().IsConfigurationSharing() : store.IsBidiEnabled();
}

// ---- Actions that open a window

using PageList = std::vector<PageEntry>;

// The dialog stores what it changes, so its result is of no use here.
void ShowActionDialog(const prtpage& parent, const PageEntry& dialog)
{
    parent.RunModalDialog(dialog);
}

// True when it ended with OK.
bool ShowSheet(prtui& printer, const prtpage& parent, unsigned titleId, const PageList& pages)
{
    prtPropSheet sheet(printer, printer.LoadString(titleId));
    for (const PageEntry& page : pages)
        sheet.AddPage(page);
    return sheet.Show(parent.GetHandle()) == IDOK;
}

void ShowCacheSheet(prtui& printer, const prtpage& parent)
{
    if (ActivateNamedWindow(CacheWindowName(printer.GetPrinterName())))
        return;
    ShowSheet(printer, parent, IDS_ACTION_MANAGE_CACHE, {kCacheSettingsPage, kCacheContentsPage});
}

void ShowStatusMonitoringSheet(prtui& printer, const prtpage& parent)
{
    if (ActivateNamedWindow(StatusMonitoringWindowName(printer.GetPrinterName())))
        return;
    DriverSettings settings(printer.GetModel().GetPrinterRegistry());
    const auto published = printer.NamedObjects().Publish(ObjectName::kDriverSettings, settings);
    ShowSheet(printer, parent, IDS_STATUS_MONITORING_TITLE,
              {kStatusPage, kJobVerificationPage, kStatusCommunicationPage});
}

void ShowAdministrationSheet(prtui& printer, const prtpage& parent)
{
    const PageList pages{kAdministrationPage, kNetworkSettingsPage, kRegionalOptionsPage, kSpecificationsPage};
    if (ShowSheet(printer, parent, IDS_ADMINISTRATION_TITLE, pages))
        parent.RefreshSiblings();
}

void ShowFontSettingsSheet(prtui& printer, const prtpage& parent)
{
    PageList pages{kResidentFontSettingsPage};
    if (printer.OffersDownloadedFonts())
        pages.push_back(kDownloadedFontSettingsPage);
    pages.push_back(kUtilityFontSettingsPage);
    pages.push_back(kFontEncodingPage);
    ShowSheet(printer, parent, IDS_ACTION_FONT_SETTINGS, pages);
}

void ShowLoggingSheet(prtui& printer, const prtpage& parent)
{
    bool isClient = PrinterInfo(printer.GetPrinterHandle()).HasServer;
    DriverSettings settings(printer.GetModel().GetPrinterRegistry());
    const auto publishedSettings = printer.NamedObjects().Publish(ObjectName::kDriverSettings, settings);
    const auto publishedIsClient = printer.NamedObjects().Publish(ObjectName::kIsClient, isClient);
    ShowSheet(printer, parent, IDS_LOGGING_TITLE, {kLoggingPage, kPrinterCodePage});
}

// ---- Actions that print

void SendClearCacheJob(prtui& printer)
{
    prtstream& stream = printer.GetStream();
    stream.StartDoc(printer.GetActionName(Action::kClearCache));
    stream.Escape11020({ControlCommand::kClearCache, 0});
    stream.EndDoc();
}

void ChooseAndSendFile(prtui& printer, const prtpage& parent)
{
    UFileDialog dialog(&parent);
    dialog.SetHistoryName(IDS_HISTORY_PRINTER_FILES);
    dialog.AddFilter(IDS_FILTER_PRINTER_FILES, "*.prn");
    dialog.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    if (dialog.Show(UFileDialog::Mode::Open))
        printer.SendFile(dialog.GetFileName());
}

}  // namespace

bool prtui::OffersDownloadedFonts() const
{
    ODataSet oemData;
    m_model->LoadOemData(oemData);
    return m_model->CanDownloadFonts() && oemData.GetBool("Feature.Fonts.Downloaded", true);
}

unsigned prtui::GetActionFlags(prtpage&, int action)
{
    using namespace ActionFlag;
    switch (action) {
    case Action::kPrintTestPage:
    case Action::kPrintBlankPage:
    case Action::kFormFeed: return kAvailable;
    case Action::kSendCommand:
    case Action::kSendFile:
    case Action::kAdministration:
    case Action::kFontSettings: return kSettingsDialog;
    case Action::kManageCache:
        return HasCache(*m_model) && GetStorageLocationOptions().CacheLimit > 0 ? kSettingsDialog : 0;
    case Action::kClearCache: return HasCache(*m_model) ? kAvailable : 0;
    case Action::kStatusMonitoring: return m_stream->CanQueryPort() ? kSettingsDialog : 0;
    case Action::kColorSetup: return m_model->HasColorMode(ColorMode::kSpot) ? kSettingsDialog : 0;
    case Action::kLogging: return CanConfigureLogging(*this) ? kSettingsDialog : 0;
    default: return 0;
    }
}

void prtui::DoAction(prtpage& page, int action)
{
    switch (action) {
    case Action::kPrintTestPage: return PrinterTestContext::PrintTestPage(m_printerName, TestPageKind::Pattern);
    case Action::kPrintBlankPage:
    case Action::kFormFeed: return PrinterTestContext::PrintTestPage(m_printerName, TestPageKind::Blank);
    case Action::kClearCache: return SendClearCacheJob(*this);
    case Action::kSendFile: return ChooseAndSendFile(*this, page);
    case Action::kManageCache: return ShowCacheSheet(*this, page);
    case Action::kStatusMonitoring: return ShowStatusMonitoringSheet(*this, page);
    case Action::kAdministration: return ShowAdministrationSheet(*this, page);
    case Action::kFontSettings: return ShowFontSettingsSheet(*this, page);
    case Action::kLogging: return ShowLoggingSheet(*this, page);
    case Action::kSendCommand: return ShowActionDialog(page, kSendCommandDialog);
    case Action::kColorSetup: return ShowActionDialog(page, kColorSetupDialog);
    case Action::kManageFiles: return ShowActionDialog(page, kManageFilesDialog);
    }
}
