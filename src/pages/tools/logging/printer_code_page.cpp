// Edits the recording settings, and lists, opens, sends and deletes the recorded files.
#include "pages/tools/logging/printer_code_page.h"

#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "foundation/crc32.h"
#include "pages/tools/logging/log_names.h"
#include "pages/tools/logging/printer_code_ids.h"
#include "platform/handles.h"
#include "services/file.h"
#include "settings/driver_settings.h"
#include "toolkit/folder_dialog.h"

#include <utility>

const PageEntry kPrinterCodePage{"*:TOOLS/^LOGGING/PRINTER_CODE", PageProc<ppLogging_PrinterCode>};

namespace {

constexpr UINT kRecordingsTimer = 1;
constexpr UINT kRecordingsPollMilliseconds = 1000;

constexpr const char* kRecordingExtension = ".prn";

// The search also finds longer extensions such as ".prnx" through their short names, and opening one of those could
// start a program.
bool IsRecordingName(const OString& name)
{
    const int length = OString(kRecordingExtension).GetLength();
    return name.GetLength() > length && name.Mid(name.GetLength() - length).EqualsNoCase(kRecordingExtension);
}

OStringArray FindRecordings(const OString& directory)
{
    OStringArray names;
    if (directory.IsEmpty())
        return names;

    WIN32_FIND_DATAW found{};
    const UniqueFindHandle search(FindFirstFileW((directory + "\\*" + kRecordingExtension).WideStr(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsRecordingName(found.cFileName))
            names.Add(found.cFileName);
    }
    return names;
}

// A drive's root keeps its backslash.
OString TrimDirectory(OString text)
{
    text.Trim();
    return text.GetLength() > kDriveRootLength ? text.TrimRight('\\') : text;
}

}  // namespace

void ppLogging_PrinterCode::Init()
{
    prtpage::Init();
    m_settings = NamedObjects().Find<DriverSettings>(ObjectName::kDriverSettings);
    m_record.Attach(this, IDC_RECORD);
    m_overwrite.Attach(this, IDC_OVERWRITE);
    m_directoryEdit.Attach(this, IDC_RECORD_DIRECTORY);
    m_directoryEdit.SetRefusedChars("\"/*?<>|");
    m_files.Attach(this, IDC_RECORDINGS);
    SetTimer(kRecordingsTimer, kRecordingsPollMilliseconds);

    if (m_settings->GetLoggingDirectory().IsEmpty())
        m_settings->SetLoggingDirectory(
            LogDefinition::DefaultDirectory(MakeFileSafeName(GetPrinterName().TrimLeft('\\'))));
}

void ppLogging_PrinterCode::UpdateControls(bool all)
{
    if (all)
        ShowStoredDirectory();
    m_record.SetCheck(m_settings->GetPrintCodeRecording());
    m_overwrite.SetCheck(m_settings->GetLoggingOverwriteFiles());
    EnableForUser();
}

// A restricted user may still look at recordings, one at a time, and send them.
void ppLogging_PrinterCode::EnableForUser()
{
    const bool mayChange = !IsRestricted();
    const int selected = m_files.GetSelCount();
    m_record.Enable(mayChange);
    for (const int id : {IDC_OVERWRITE, IDC_RECORD_DIRECTORY_LABEL, IDC_RECORD_DIRECTORY, IDC_BROWSE_RECORD_DIRECTORY})
        EnableControl(id, mayChange && m_settings->GetPrintCodeRecording());
    EnableControl(IDC_VIEW_RECORDINGS, mayChange ? selected > 0 : selected == 1);
    EnableControl(IDC_SEND_RECORDINGS, selected > 0);
    EnableControl(IDC_DELETE_RECORDINGS, mayChange && selected > 0);
    EnableControl(IDC_DELETE_ALL_RECORDINGS, mayChange && !m_fileNames.IsEmpty());
}

CommandResult ppLogging_PrinterCode::OnCommand(int id, int code, LPARAM)
{
    switch (id) {
    case IDC_RECORD_DIRECTORY: return OnDirectoryEdit(code);
    case IDC_RECORDINGS: return OnFileList(code);
    default: return code == BN_CLICKED ? OnButton(id) : kNotHandled;
    }
}

CommandResult ppLogging_PrinterCode::OnButton(int id)
{
    switch (id) {
    case IDC_RECORD:
        m_settings->SetPrintCodeRecording(m_record.GetCheck());
        ShowStoredDirectory();
        break;
    case IDC_OVERWRITE: m_settings->SetLoggingOverwriteFiles(m_overwrite.GetCheck()); break;
    case IDC_BROWSE_RECORD_DIRECTORY: Browse(); break;
    case IDC_VIEW_RECORDINGS: ViewSelectedFiles(); break;
    case IDC_SEND_RECORDINGS: SendSelectedFiles(); break;
    case IDC_DELETE_RECORDINGS: DeleteFiles(m_files.GetSelectedTexts()); break;
    case IDC_DELETE_ALL_RECORDINGS: DeleteFiles(m_files.GetAllTexts()); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppLogging_PrinterCode::OnDirectoryEdit(int code)
{
    switch (code) {
    case EN_UPDATE:
        m_directory = TrimDirectory(m_directoryEdit.GetText());
        RefreshFileList();
        return kNoRefresh;
    case EN_KILLFOCUS: StoreDirectory(CleanDirectoryPath(m_directory)); return kHandled;
    default: return kNotHandled;
    }
}

CommandResult ppLogging_PrinterCode::OnFileList(int code)
{
    switch (code) {
    case LBN_SELCHANGE: return kHandled;
    case LBN_DBLCLK: ViewSelectedFiles(); return kHandled;
    default: return kNotHandled;
    }
}

void ppLogging_PrinterCode::OnTimer(UINT id)
{
    if (id == kRecordingsTimer)
        RefreshFileList();
}

void ppLogging_PrinterCode::Apply()
{
    // Enter accepts the sheet without leaving the edit.
    if (m_directory != m_settings->GetLoggingDirectory())
        StoreDirectory(CleanDirectoryPath(m_directory));
    prtpage::Apply();
    if (!m_settings->Save())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
}

uint32_t ppLogging_PrinterCode::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(m_settings->GetPrintCodeRecording());
    checksum.Add(m_settings->GetLoggingOverwriteFiles());
    checksum.Add(m_settings->GetLoggingDirectory());
    return checksum.GetValue();
}

void ppLogging_PrinterCode::Browse()
{
    UFolderDialog chooser(this, m_directory);
    if (chooser.Show())
        StoreDirectory(chooser.GetFolder());
}

void ppLogging_PrinterCode::StoreDirectory(const OString& directory)
{
    m_settings->SetLoggingDirectory(directory);
    ShowStoredDirectory();
}

void ppLogging_PrinterCode::ShowStoredDirectory()
{
    const OString directory = m_settings->GetLoggingDirectory();
    m_directoryEdit.SetText(directory);
    m_directory = TrimDirectory(directory);
    RefreshFileList();
    if (!m_settings->GetLogging())
        m_files.ClearSelection();
}

void ppLogging_PrinterCode::RefreshFileList()
{
    OStringArray names = FindRecordings(m_directory);
    const bool isHalfTyped = names.IsEmpty() && m_directoryEdit.HasFocus();
    if (isHalfTyped || names == m_fileNames)
        return;

    m_fileNames = std::move(names);
    const OStringArray selected = m_files.GetSelectedTexts();
    const int top = m_files.GetTopIndex();
    m_files.ResetContent();
    for (const OString& name : m_fileNames)
        m_files.AddString(name);
    m_files.SelectTexts(selected);
    m_files.SetTopIndex(top);
    EnableForUser();
}

void ppLogging_PrinterCode::ViewSelectedFiles() const
{
    for (const OString& name : m_files.GetSelectedTexts()) {
        if (IsRecordingName(name))
            OpenDocument(PathOf(name));
    }
}

void ppLogging_PrinterCode::SendSelectedFiles() const
{
    for (const OString& name : m_files.GetSelectedTexts())
        GetOwner().SendFile(PathOf(name));
}

void ppLogging_PrinterCode::DeleteFiles(const OStringArray& names)
{
    for (const OString& name : names)
        OFile::Delete(PathOf(name));
    RefreshFileList();
}
