// Renames a log, or adds one in the legacy layout.
#include "pages/tools/logging/log_name_dialogs.h"

#include "logging/log_definition.h"
#include "pages/tools/logging/log_names.h"
#include "pages/tools/logging/logging_ids.h"

namespace {

// Runs the dialogs that rename the published log or add a legacy one. Both limit the name field in
// Init, check the name in Validate and act in Apply. Apply reads the field again without checking
// it, so it relies on Validate having passed.
constexpr char kLegacyLogName[] = "Log";
constexpr uint32_t kLegacyDataOffset = 14;

LogDefinition MakeLegacyLog(const OString& printerName, const OString& logName)
{
    LogDefinition log(printerName);
    // Runs before the settings below, so that nothing it sets can replace them.
    log.InitNew(MakeFileSafeName(printerName));
    log.Name = logName;
    log.Format = LogFormat::LegacyLinear;
    log.DataOffset = kLegacyDataOffset;
    log.PadName = true;
    log.DisplayEmptyFields = false;
    log.SetDefaultFields();
    return log;
}

}  // namespace

void ppLogging_LogRename::Init()
{
    prtpage::Init();
    m_name.Attach(this, IDC_LOG_NAME);
    LimitLogNameField(m_name);
}

void ppLogging_LogRename::UpdateControls(bool all)
{
    if (all)
        m_name.SetText(GetLog().Name);
}

bool ppLogging_LogRename::Validate()
{
    const OString name = m_name.GetText();
    // An unchanged name needs no check or question, and Apply leaves the log alone in that case
    // too.
    if (name == GetLog().Name)
        return true;
    if (!ValidateLogName(*this, m_name))
        return false;
    // Another spelling of the log's own name replaces nothing.
    return LogDefinition::IsSameLog(name, GetLog().Name) || ConfirmReplacingLog(*this, name);
}

void ppLogging_LogRename::Apply()
{
    prtpage::Apply();
    const OString name = m_name.GetText();
    // The comparison is exact, so a change of letter case alone still renames the log.
    if (name != GetLog().Name && !GetLog().Rename(name))
        MessageBox(IDS_LOG_NOT_STORED, name, MB_OK | MB_ICONEXCLAMATION);
}

void ppLogging_AddLegacyLog::Init()
{
    prtpage::Init();
    m_name.Attach(this, IDC_LEGACY_LOG_NAME);
    LimitLogNameField(m_name);
}

void ppLogging_AddLegacyLog::UpdateControls(bool all)
{
    if (all)
        m_name.SetText(kLegacyLogName);
}

bool ppLogging_AddLegacyLog::Validate()
{
    // The name is checked first, so an unusable one brings up a single message and no question
    // about replacing.
    return ValidateLogName(*this, m_name) && ConfirmReplacingLog(*this, m_name.GetText());
}

void ppLogging_AddLegacyLog::Apply()
{
    prtpage::Apply();
    SaveLog(*this, MakeLegacyLog(GetPrinterName(), m_name.GetText()));
}
