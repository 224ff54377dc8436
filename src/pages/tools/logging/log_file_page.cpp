// Edits a log's directory and the naming of its files.
#include "pages/tools/logging/log_file_page.h"

#include "core/page/scoped_flag.h"
#include "pages/tools/logging/log_file_ids.h"
#include "pages/tools/logging/log_names.h"
#include "toolkit/folder_dialog.h"

// Ties the directory field and the naming list to the shared log. User input is written to the log
// at once, and UpdateControls(true) reads the log back into the controls. Derived pages that
// override these methods call them too, and Init must come first because it attaches the controls.
void LogFilePage::Init()
{
    prtpage::Init();
    m_directory.Attach(this, IDC_LOG_DIRECTORY);
    m_naming.Attach(this, IDC_LOG_FILE_NAMING);
}

void LogFilePage::UpdateControls(bool all)
{
    if (!all)
        return;
    ShowDirectory();
    FillNamingChoices();
    // A folder chooser on this computer cannot show the print server's folders.
    EnableControl(IDC_BROWSE_LOG_DIRECTORY, !IsClient());
}

void LogFilePage::ShowDirectory()
{
    // Keeps the EN_UPDATE that SetText causes from being taken for typing and written back to the
    // log.
    const ScopedFlag showing(m_showingDirectory);
    m_directory.SetText(GetLog().LoggingDirectory);
}

void LogFilePage::FillNamingChoices()
{
    LogDefinition& log = GetLog();
    // A job log is not offered the numbered choice, so SelectData would find no entry for it. The
    // log itself is changed, not just what is shown.
    if (log.LogType == LogKind::Jobs && log.LogOrganization == LogFileNaming::Numbered)
        log.LogOrganization = LogFileNaming::ByLogName;

    m_naming.ResetContent();
    AddNamingChoice(IDS_LOG_FILE_BY_LOG_NAME, LogFileNaming::ByLogName);
    AddNamingChoice(IDS_LOG_FILE_BY_DOCUMENT, LogFileNaming::ByDocumentName);
    AddNamingChoice(IDS_LOG_FILE_BY_DATE, LogFileNaming::ByDate);
    if (log.LogType == LogKind::Pages)
        AddNamingChoice(IDS_LOG_FILE_NUMBERED, LogFileNaming::Numbered);
    m_naming.SelectData(log.LogOrganization);
}

void LogFilePage::AddNamingChoice(unsigned textId, LogFileNaming naming)
{
    // The naming value travels with the entry as its data, so SelectNaming depends on neither the
    // text nor the position.
    m_naming.AddString(LoadString(textId) + " (" + GetLog().MakeFileName(naming) + ")", naming);
}

CommandResult LogFilePage::OnCommand(int id, int code, LPARAM)
{
    switch (id) {
    case IDC_LOG_DIRECTORY: return OnDirectoryEdit(code);
    case IDC_LOG_FILE_NAMING: return code == CBN_SELCHANGE ? SelectNaming() : kNotHandled;
    case IDC_BROWSE_LOG_DIRECTORY: return code == BN_CLICKED ? Browse() : kNotHandled;
    default: return kNotHandled;
    }
}

CommandResult LogFilePage::OnDirectoryEdit(int code)
{
    switch (code) {
    case EN_UPDATE:
        if (!m_showingDirectory)
            GetLog().LoggingDirectory = CleanDirectoryPath(m_directory.GetText());
        return kNoRefresh;
    // While the user types, the log holds the cleaned path and the field the raw text. Leaving the
    // field shows the cleaned one.
    case EN_KILLFOCUS: ShowDirectory(); return kHandled;
    default: return kNotHandled;
    }
}

CommandResult LogFilePage::SelectNaming()
{
    GetLog().LogOrganization = m_naming.GetSelectedData();
    return kHandled;
}

CommandResult LogFilePage::Browse()
{
    UFolderDialog chooser(this, GetLog().LoggingDirectory);
    if (chooser.Show()) {
        GetLog().LoggingDirectory = chooser.GetFolder();
        ShowDirectory();
    }
    return kHandled;
}
