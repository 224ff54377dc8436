// Lists a printer's job logs and opens the wizard, sheet and dialogs that work on them.
#include "pages/tools/logging/logging_page.h"

#include "core/page/column_widths.h"
#include "core/page/context_menu.h"
#include "core/page_entries.h"
#include "core/shared_words_ids.h"
#include "pages/tools/logging/edit/log_edit_sheet.h"
#include "pages/tools/logging/log_name_dialogs.h"
#include "pages/tools/logging/log_names.h"
#include "pages/tools/logging/logging_ids.h"
#include "pages/tools/logging/wizard/log_wizard.h"
#include "platform/handles.h"

// Shows a printer's logs and runs commands on the selected one. Each list item carries an index
// into m_names, from which GetSelectedName finds the log's name. RunOnSelectedLog builds a fresh
// LogDefinition from that name for the length of one command, so no definitions are kept between
// commands. Commands that may add, delete or rename a log end in FillList, which renews names and
// rows together.
const PageEntry kLoggingPage{"*:TOOLS/^LOGGING/LOGGING", PageProc<ppLogging_Logging>};

namespace {

constexpr char kLogColumnWidths[] = "UserSettings:Logging/Column Widths";
constexpr int kLogNameWidth = 80;
constexpr int kLogTypeWidth = 80;
constexpr int kLogFormatWidth = 120;

// These words are the same in every language.
const char* TypeWord(LogKind type)
{
    // Any kind other than pages and events is shown as a job log.
    switch (type) {
    case LogKind::Pages: return "Page";
    case LogKind::Events: return "Event";
    default: return "Job";
    }
}

const char* FormatWord(LogFormat format)
{
    switch (format) {
    case LogFormat::Csv: return "CSV";
    case LogFormat::LegacyLinear: return "Linear (7.0.x compatible)";
    default: return "Linear";
    }
}

// The directory comes from the printer's settings, which every user may change: the shell is handed nothing but a
// folder, never a program or a document that "explore" would start.
bool IsExistingDirectory(const OString& path)
{
    const DWORD attributes = GetFileAttributesW(path.WideStr());
    // INVALID_FILE_ATTRIBUTES has all its bits set, the directory bit among them, so a missing
    // path would pass the second test alone.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CanOpenDirectory(const OString& path)
{
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. Asking for read access
    // shows whether this user may look inside. Plain files open this way too, hence the directory
    // test that follows.
    const UniqueHandle directory(
        CreateFileW(path.WideStr(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return directory && IsExistingDirectory(path);
}

}  // namespace

void ppLogging_Logging::Init()
{
    prtpage::Init();
    m_logMenu.Attach(GetLocale()->LoadMenu("*:TOOLS/LOGGING/CONTEXT"), true);
    m_toolsMenu.Attach(GetLocale()->LoadMenu("*:TOOLS/LOGGING/TOOLS"), true);
    m_logButton.Attach(this, IDC_LOG_MENU);
    // The button takes a submenu of m_logMenu, so the menu must be attached by now.
    m_logButton.SetMenu(m_logMenu.GetSubMenu(0), UPopButton::Placement::Below);
    m_toolsButton.Attach(this, IDC_NEW_LOG_MENU);
    m_toolsButton.SetMenu(m_toolsMenu.GetSubMenu(0), UPopButton::Placement::Below);

    m_list.Attach(this, IDC_LOGS);
    m_list.InsertColumn(IDS_LOG_NAME_COLUMN, kLogNameWidth);
    m_list.InsertColumn(IDS_LOG_TYPE_COLUMN, kLogTypeWidth);
    m_list.InsertColumn(IDS_FORMAT, kLogFormatWidth);
    // Follows the insertion of the columns, since saved widths can only be applied to columns that
    // exist.
    LoadColumnWidths(m_list, GetRegistry(), kLogColumnWidths);
    m_list.SetFullRowSelect();
    m_list.SetSingleSelection();
}

void ppLogging_Logging::UpdateControls(bool all)
{
    if (all)
        FillList();
}

void ppLogging_Logging::FillList()
{
    m_list.DeleteAllItems();
    // Replaced in the same step as the rows, because the data of the old rows would point at the
    // wrong names in a new array.
    m_names = LogDefinition::ListLogs(GetPrinterName());
    for (int index = 0; index < m_names.GetCount(); ++index) {
        const LogDefinition log(GetPrinterName(), m_names[index]);
        // Tabs separate the three columns. The index goes along as the item's data, which is what
        // GetSelectedName reads.
        m_list.AddItem(log.Name + '\t' + TypeWord(log.LogType) + '\t' + FormatWord(log.Format), index);
    }
    UpdateLogMenu();
}

void ppLogging_Logging::UpdateLogMenu()
{
    const OString name = GetSelectedName();
    for (const unsigned command : {IDM_EDIT_LOG, IDM_RENAME_LOG, IDM_DELETE_LOG})
        m_logMenu.EnableItem(command, !name.IsEmpty());
    // The name is tested first, so that no definition is built without a selection. Exploring asks
    // more than the other commands, as the folder must also be open to this user.
    m_logMenu.EnableItem(IDM_EXPLORE_LOG, !name.IsEmpty() && CanExplore(LogDefinition(GetPrinterName(), name)));
}

bool ppLogging_Logging::CanExplore(const LogDefinition& log) const
{
    // The order matters: a local path of the print server must be ruled out before the folder is
    // tried, or a folder of this computer would be opened in its place.
    return log.WritesFile() && CanReachDirectory(log) && CanOpenDirectory(log.LoggingDirectory);
}

OString ppLogging_Logging::GetSelectedName() const
{
    // An empty name means that nothing is selected, and the callers test for that.
    return m_list.GetSelectedIndex() < 0 ? OString() : m_names[m_list.GetSelectedData()];
}

CommandResult ppLogging_Logging::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDM_EDIT_LOG: return RunOnSelectedLog(&ppLogging_Logging::EditLog);
    case IDM_DELETE_LOG: return RunOnSelectedLog(&ppLogging_Logging::DeleteLog);
    case IDM_RENAME_LOG: return RunOnSelectedLog(&ppLogging_Logging::RenameLog);
    case IDM_EXPLORE_LOG: return RunOnSelectedLog(&ppLogging_Logging::ExploreLog);
    case IDM_NEW_LOG: return CreateLog();
    case IDM_ADD_LEGACY_LOG: return AddLegacyLog();
    default: return kNotHandled;
    }
}

CommandResult ppLogging_Logging::OnNotify(int id, UINT code, NMHDR&)
{
    if (id != IDC_LOGS)
        return kNotHandled;
    switch (code) {
    case NM_CLICK:
    case LVN_ITEMCHANGED: UpdateLogMenu(); return kNoRefresh;
    case NM_RCLICK:
        // Done again just before the menu appears, as the folder may have come or gone since the
        // selection last changed.
        UpdateLogMenu();
        if (const UMenu* menu = m_logMenu.GetSubMenu(0))
            ShowContextMenu(*menu, GetHandle());
        return kNoRefresh;
    case NM_DBLCLK: return RunOnSelectedLog(&ppLogging_Logging::EditLog);
    default: return kNotHandled;
    }
}

void ppLogging_Logging::Apply()
{
    prtpage::Apply();
    SaveColumnWidths(m_list, GetRegistry(), kLogColumnWidths);
}

// Gives the commands one shared way to get at the selected log. Without a selection, as after a
// double click on empty space, nothing runs. The definition is a local variable, so a command must
// not keep the reference it gets.
CommandResult ppLogging_Logging::RunOnSelectedLog(void (ppLogging_Logging::*command)(LogDefinition&))
{
    const OString name = GetSelectedName();
    if (name.IsEmpty())
        return kNoRefresh;
    LogDefinition log(GetPrinterName(), name);
    (this->*command)(log);
    return kHandled;
}

void ppLogging_Logging::EditLog(LogDefinition& log)
{
    ShowLogEditSheet(*this, log);
    // The sheet can change the log's directory, which decides whether exploring is on offer.
    UpdateLogMenu();
}

void ppLogging_Logging::DeleteLog(LogDefinition& log)
{
    LogDefinition::DeleteLog(GetPrinterName(), log.Name);
    FillList();
}

void ppLogging_Logging::RenameLog(LogDefinition& log)
{
    // The rename dialog finds the log through this name, so the publication has to last until the
    // modal dialog has closed.
    const auto published = NamedObjects().Publish(ObjectName::kLogEntry, log);
    RunModalDialog("*:TOOLS/^LOGGING/LOG_RENAME", PageProc<ppLogging_LogRename>);
    FillList();
}

void ppLogging_Logging::ExploreLog(LogDefinition& log)
{
    // Seen anew: the definition may have changed since the menu was shown.
    if (!IsExistingDirectory(log.LoggingDirectory))
        return;
    ShellExecuteW(GetDesktopWindow(), L"explore", log.LoggingDirectory.WideStr(), nullptr, nullptr, SW_SHOWNORMAL);
}

CommandResult ppLogging_Logging::CreateLog()
{
    LogDefinition log(GetPrinterName());
    if (RunLogWizard(*this, log)) {
        // The log is stored before its sheet opens, so it remains even if the user cancels the
        // sheet. If storing fails, SaveLog has already said so and the sheet is skipped.
        if (SaveLog(*this, log))
            ShowLogEditSheet(*this, log);
        FillList();
    }
    return kHandled;
}

CommandResult ppLogging_Logging::AddLegacyLog()
{
    // The dialog builds and saves the log itself, so its result is not needed and the list is
    // simply filled again.
    RunModalDialog("*:TOOLS/^LOGGING/ADD_LEGACY", PageProc<ppLogging_AddLegacyLog>);
    FillList();
    return kHandled;
}
