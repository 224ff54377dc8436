// Cleans and checks the names and directories of the logging pages.
#include "pages/tools/logging/log_names.h"

#include "core/page/prtpage.h"
#include "logging/log_definition.h"
#include "pages/tools/logging/logging_ids.h"
#include "services/host_file_names.h"
#include "services/key_names.h"
#include "toolkit/edit.h"

#include <string_view>

// Holds the text rules for printer names, directories and log names, and the messages that go with
// them. LimitLogNameField restrains typing, and ValidateLogName then judges the whole text.
// ConfirmReplacingLog and SaveLog deal with stored logs and report through the page they are
// given.
OString MakeFileSafeName(OString text)
{
    // Different names can end up the same: "A/B" and "A:B" both become "A-B".
    for (const char forbidden : std::string_view("/*?\"|:\\"))
        text.Replace(OString(forbidden), "-");
    text.Replace("<", "(");
    text.Replace(">", ")");
    return text;
}

OString CleanDirectoryPath(const OString& path)
{
    // "C:\a:b" is split into "C:\" and "a:b" and comes back as "C:\ab". The first three characters
    // are kept whatever they are.
    OString rest = path.Mid(kDriveRootLength);
    rest.Remove(':');
    return path.Left(kDriveRootLength) + rest;
}

namespace {

// They separate the parts of registry and file paths.
constexpr char kLogNameSeparators[] = "\\/:";

}  // namespace

bool HasOnlyLogNameCharacters(const OString& text)
{
    return text.FindOneOf(kLogNameSeparators) == kNotFound;
}

// The name also names the log's files.
bool IsUsableLogName(const OString& text)
{
    return HasOnlyLogNameCharacters(text) && LogDefinition::CanNameLog(text) && IsHostFileName(text);
}

void LimitLogNameField(UEdit& nameEdit)
{
    nameEdit.SetLimitText(kMaxKeyNameLength);
    nameEdit.SetRefusedChars(kLogNameSeparators);
}

bool ValidateLogName(const prtpage& page, UEdit& nameEdit)
{
    const OString name = nameEdit.GetText();
    if (IsUsableLogName(name))
        return true;
    page.MessageBox(IDS_LOG_NAME_DOES_NOT_FIT, IDS_LOG_NAME_CAPTION, MB_OK | MB_ICONEXCLAMATION);
    nameEdit.SetFocus();
    // From 0 to -1 selects the whole text, so the next key typed replaces it.
    nameEdit.SetSel(0, -1);
    return false;
}

bool ConfirmReplacingLog(const prtpage& page, const OString& logName)
{
    const bool taken = LogDefinition(page.GetPrinterName()).LogExists(logName);
    // A free name returns true without a question.
    return !taken || page.MessageBox(IDS_CONFIRM_REPLACE_LOG, logName, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

bool SaveLog(const prtpage& page, const LogDefinition& log)
{
    if (log.Save())
        return true;
    page.MessageBox(IDS_LOG_NOT_STORED, log.Name, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
