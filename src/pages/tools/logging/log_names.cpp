// Cleans and checks the names and directories of the logging pages.
#include "pages/tools/logging/log_names.h"

#include "core/page/prtpage.h"
#include "logging/log_definition.h"
#include "pages/tools/logging/logging_ids.h"
#include "toolkit/edit.h"

#include <algorithm>
#include <string_view>

OString MakeFileSafeName(OString text)
{
    for (const char forbidden : std::string_view("/*?\"|:\\"))
        text.Replace(OString(forbidden), "-");
    text.Replace("<", "(");
    text.Replace(">", ")");
    return text;
}

OString CleanDirectoryPath(const OString& path)
{
    OString rest = path.Mid(kDriveRootLength);
    rest.Remove(':');
    return path.Left(kDriveRootLength) + rest;
}

bool HasOnlyLogNameCharacters(const OString& text)
{
    return text.FindOneOf("\\/:") == kNotFound;
}

bool ValidateLogNameCharacters(UEdit& nameEdit)
{
    if (HasOnlyLogNameCharacters(nameEdit.GetText()))
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    nameEdit.SetFocus();
    nameEdit.SetSel(0, -1);
    return false;
}

bool ConfirmReplacingLog(const prtpage& page, const OString& logName)
{
    const bool taken = std::ranges::any_of(LogDefinition::ListLogs(page.GetPrinterName()), [&](const OString& stored) {
        return LogDefinition::IsSameLog(stored, logName);
    });
    return !taken || page.MessageBox(IDS_CONFIRM_REPLACE_LOG, logName, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}
