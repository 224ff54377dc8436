// Puts the log wizard's pages together.
#include "pages/tools/logging/wizard/log_wizard.h"

#include "core/page/prop_sheet.h"
#include "pages/tools/logging/logging_ids.h"
#include "pages/tools/logging/wizard/wizard_pages.h"

bool RunLogWizard(const prtpage& parent, LogDefinition& log)
{
    bool finished = false;
    const auto publishedLog = parent.NamedObjects().Publish(ObjectName::kLogEntry, log);
    const auto publishedFinished = parent.NamedObjects().Publish(ObjectName::kLogApply, finished);

    prtPropSheet sheet(parent.GetOwner(), parent.LoadString(IDS_LOG_WIZARD_TITLE));
    sheet.AddFlags(PSH_WIZARD);
    sheet.AddPage("*:TOOLS/^LOGGING/WIZARD_WELCOME", PageProc<ppLoggingWizard_Welcome>);
    sheet.AddPage("*:TOOLS/^LOGGING/WIZARD_LOG", PageProc<ppLoggingWizard_LogType>);
    sheet.AddPage("*:TOOLS/^LOGGING/WIZARD_FORMAT", PageProc<ppLoggingWizard_Format>);
    sheet.AddPage("*:TOOLS/^LOGGING/WIZARD_FILESETUP", PageProc<ppLoggingWizard_FileSetup>);
    sheet.Show(parent.GetHandle());
    return finished;
}
