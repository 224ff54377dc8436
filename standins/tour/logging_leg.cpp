// The logging sheet, its wizard and the pages of a log.
#include "common/text.h"
#include "pages/tools/logging/edit/events_ids.h"
#include "pages/tools/logging/edit/fields_ids.h"
#include "pages/tools/logging/log_file_ids.h"
#include "pages/tools/logging/logging_ids.h"
#include "pages/tools/logging/printer_code_ids.h"
#include "pages/tools/logging/wizard/wizard_ids.h"
#include "pages/tools/tools_page_ids.h"
#include "tour/furnishings.h"
#include "tour/guide.h"
#include "tour/legs.h"

#include <filesystem>

namespace {

// Walks the logging sheet behind the Tools page. A log is created in the wizard, whose last step
// opens the new log's own pages, so each CreateLog is followed at once by the visit that deals
// with those pages. The later steps on the sheet pick a log by the name given to it here, which
// fixes the order of the calls. The last stop is the Printer Code page with a folder of
// recordings.
constexpr int kWizardNext = 0x3024;
constexpr int kWizardFinish = 0x3025;

// Finishing the wizard opens the new log's pages.
void CreateLog(Guide& guide, const OpenDialog& sheet, const std::wstring& name, int kind, int format)
{
    // Both logs go through the same wizard, but its pages are stops for the job log alone. The
    // second run would repeat the names, and names of stops are unique.
    const auto show = [&](const char* step, const OpenDialog& wizard) {
        if (kind == IDC_JOB_LOG)
            guide.Show(std::string("wizard-") + step, wizard);
    };
    guide.Choose(sheet, IDC_NEW_LOG_MENU, IDM_NEW_LOG);
    guide.Enter(kWizardNext, [&](const OpenDialog& wizard) {
        show("1-welcome", wizard);
        wizard.Click(kWizardNext);
        wizard.Click(kind);
        wizard.Type(IDC_NEW_LOG_NAME, name);
        show("2-contents", wizard);
        wizard.Click(kWizardNext);
        wizard.Click(format);
        show("3-format", wizard);
        wizard.Click(kWizardNext);
        show("4-files", wizard);
        Guide::Close(wizard, kWizardFinish);
    });
}

// The log has written a file already, which other fields would spoil.
void VisitJobLog(Guide& guide, const std::wstring& name)
{
    guide.Enter(IDC_LOG_DIRECTORY, [&](const OpenDialog& log) {
        const std::filesystem::path folder = log.Text(IDC_LOG_DIRECTORY);
        std::filesystem::create_directories(folder);
        // The folder comes from the dialog and the file name from the log, so "Shipments" gives
        // Shipments.csv with a header of six columns. It must exist before OK is clicked below.
        WriteBytes(folder / (name + L".csv"), "StartTime,EndTime,PrinterName,UserName,ClientName,JobName\r\n");

        guide.ShowAllPages("job-log", log);
        log.Select(IDC_LOG_FIELDS, 1);
        guide.Show("job-log-fields", guide.RightClick(log, IDC_LOG_FIELDS));
        log.DoubleClick(IDC_LOG_FIELDS, 1);
        guide.Visit("job-log-rename-field", IDC_FIELD_CAPTION);
        log.Click(IDC_ADD_FIELD);
        guide.Enter(IDC_OFFERED_FIELDS, [&](const OpenDialog& offer) {
            offer.Select(IDC_OFFERED_FIELDS, 0);
            guide.Show("job-log-add-field", offer);
            // Takes the caption of the first row, which is in use already, so OK brings up a
            // message. The offer stays open behind it, and Enter cancels it.
            offer.Type(IDC_FIELD_CAPTION, log.Cell(IDC_LOG_FIELDS, 0, 0));
            offer.Click(IDOK);
            guide.ShowMessage("job-log-add-field-in-use", IDOK);
        });
        log.Click(IDOK);
        guide.ShowMessage("job-log-delete-file", IDNO);
    });
}

void VisitEventLog(Guide& guide)
{
    guide.Enter(IDC_LOG_DIRECTORY, [&](const OpenDialog& log) {
        guide.ShowAllPages("event-log", log);
        log.SelectPage(L"Events");
        guide.Show("event-log-events", guide.RightClick(log, IDC_EVENTS));
        Guide::Close(log, IDOK);
    });
}

void VisitLogs(Guide& guide, const OpenDialog& sheet)
{
    CreateLog(guide, sheet, L"Shipments", IDC_JOB_LOG, IDC_CSV_FORMAT);
    VisitJobLog(guide, L"Shipments");
    CreateLog(guide, sheet, L"Printer Alerts", IDC_EVENT_LOG, IDC_LINEAR_FORMAT);
    VisitEventLog(guide);
    guide.Choose(sheet, IDC_NEW_LOG_MENU, IDM_ADD_LEGACY_LOG);
    guide.Enter(IDC_LEGACY_LOG_NAME, [&](const OpenDialog& naming) {
        guide.Show("add-compatible-log", naming);
        Guide::Close(naming, IDOK);
    });

    guide.ShowMenu("new-log", sheet, IDC_NEW_LOG_MENU);
    // The log menu and the renaming below act on the selected log.
    sheet.Select(IDC_LOGS, L"Shipments");
    guide.Show("job-logs", sheet);
    guide.ShowMenu("selected-log", sheet, IDC_LOG_MENU);
    guide.Choose(sheet, IDC_LOG_MENU, IDM_RENAME_LOG);
    guide.Enter(IDC_LOG_NAME, [&](const OpenDialog& naming) {
        guide.Show("rename-log", naming);
        // This name makes OK ask a question. It is answered with Cancel, and Enter then cancels
        // the naming dialog if it is still open.
        naming.Type(IDC_LOG_NAME, L"Log");
        naming.Click(IDOK);
        guide.ShowMessage("rename-log-replace", IDCANCEL);
    });
}

}  // namespace

void TourLogging(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Properties, "logging");
    // A printer without a Tools page ends the leg with an exception, a hidden or disabled button
    // just ends it early.
    if (!Guide::Press(guide.TurnTo(L"Tools").value(), IDC_LOGGING_OPTIONS))
        return;
    guide.Enter(IDC_LOGS, [&](const OpenDialog& sheet) {
        VisitLogs(guide, sheet);
        sheet.SelectPage(L"Printer Code");
        sheet.SetCheck(IDC_RECORD, true);
        sheet.Type(IDC_RECORD_DIRECTORY, Furnishing::RecordingsFolder());
        sheet.Focus(IDC_RECORD);
        // The list may fill some time after the folder is typed. Pick is both the test and the
        // action: it fails until an item begins with "Order", then selects it.
        WaitUntil([&] { return Guide::Pick(sheet, IDC_RECORDINGS, L"Order"); }, "the recordings");
        guide.Show("printer-code", sheet);
    });
}
