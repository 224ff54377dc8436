// Chooses the pages of a log's edit sheet.
#include "pages/tools/logging/edit/log_edit_sheet.h"

#include "core/page/prop_sheet.h"
#include "pages/tools/logging/edit/events_page.h"
#include "pages/tools/logging/edit/fields_page.h"
#include "pages/tools/logging/edit/options_pages.h"
#include "pages/tools/logging/logging_ids.h"

// Publishes the log under kLogEntry, where the pages look for it, then adds the pages that suit it
// and shows the sheet. The publication is made before the sheet, so it outlasts the pages.
void ShowLogEditSheet(const prtpage& parent, LogDefinition& log)
{
    const auto published = parent.NamedObjects().Publish(ObjectName::kLogEntry, log);
    prtPropSheet sheet(parent.GetOwner(), parent.LoadString(IDS_EDIT_LOG_TITLE));
    // CSV is tested first and has its own page. A log of another format that writes no file gets
    // no options page.
    if (log.Format == LogFormat::Csv)
        sheet.AddPage("*:TOOLS/^LOGGING/LOG_OPTIONS_CSV", PageProc<ppLoggingEdit_OptionsCSV>);
    else if (log.WritesFile())
        sheet.AddPage("*:TOOLS/^LOGGING/LOG_OPTIONS_LINEAR", PageProc<ppLoggingEdit_OptionsLinear>);
    if (log.LogType == LogKind::Events)
        sheet.AddPage("*:TOOLS/^LOGGING/LOG_EVENT_SELECT", PageProc<ppLoggingEdit_EventSelect>);
    sheet.AddPage("*:TOOLS/^LOGGING/LOG_FIELDS", PageProc<ppLoggingEdit_Fields>);
    sheet.Show(parent.GetHandle());
}
