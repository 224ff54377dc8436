// The file manager's clipboard, and its transfers to and from this computer.
#include "pages/tools/files/manage_files.h"

#include "core/common_ids.h"
#include "core/page/scoped_flag.h"
#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_names.h"
#include "pages/tools/files/file_errors.h"
#include "pages/tools/files/file_retrieval.h"
#include "pages/tools/files/manage_files_ids.h"
#include "services/paths.h"
#include "services/whole_file.h"
#include "toolkit/file_dialog.h"
#include "toolkit/folder_dialog.h"

#include <algorithm>
#include <set>

// ---- The clipboard

CommandResult ppManageFiles::FillClipboard(bool cut)
{
    if (!(cut ? CanCut() : CanCopy()))
        return kNoRefresh;

    m_clipboard.RemoveAll();
    for (const int index : m_selection)
        m_clipboard.Add(GetFullPath(GetEntryName(index)));
    m_cutMode = cut;

    ShowClipboardState();
    UpdateMenu(m_menu);
    return kHandled;
}

// In the clipboard's folder: dims the cut files, and empties the clipboard when one of its files has gone.
void ppManageFiles::ShowClipboardState()
{
    if (m_clipboard.IsEmpty() || GetFolderPart(m_clipboard[0]) != m_currentFolder)
        return;

    const std::set<OString> paths(m_clipboard.begin(), m_clipboard.end());
    const auto isOnClipboard = [&](const FileProperties& entry) { return paths.contains(GetFullPath(entry.Name)); };
    if (std::ranges::count_if(m_listing.Entries, isOnClipboard) != m_clipboard.GetCount())
        m_clipboard.RemoveAll();

    const ScopedFlag changingRows(m_changingRows);
    const bool showsCut = m_cutMode && !m_clipboard.IsEmpty();
    m_list.MarkCutEntries([&](int index) { return showsCut && isOnClipboard(m_listing.Entries.at(index)); });
}

// The first failure stops the paste and leaves the clipboard as it is.
CommandResult ppManageFiles::Paste()
{
    if (!CanPaste())
        return kNoRefresh;

    const auto pasteUnderOwnName = [this](const OString& path) { return PasteWithRetry(path, GetFileNamePart(path)); };
    if (m_clipboard.GetCount() == 1 ? PasteUnderChosenName(m_clipboard[0])
                                    : std::ranges::all_of(m_clipboard, pasteUnderOwnName)) {
        m_clipboard.RemoveAll();
        Refresh();
    }
    return kHandled;
}

bool ppManageFiles::PasteUnderChosenName(const OString& path)
{
    OString name = GetFileNamePart(path);
    if (GetFolderPart(path) == m_currentFolder)
        name.IncrementNumberSuffix(false);
    return RequestString(m_cutMode ? IDS_MOVE_FILE_TITLE : IDS_COPY_FILE_TITLE, IDS_PASTED_FILE_PROMPT, name) &&
           GetFullPath(name) != path && PasteWithRetry(path, name);
}

// The file systems replace a file that is in the way, so a name that the folder holds is refused first, and so is one
// that would lead into another folder, whose files the dialog does not see, or to a device.
bool ppManageFiles::PasteWithRetry(const OString& path, const OString& name) const
{
    if (const FileResult checked = CheckNewEntryName(m_listing.Entries, name); checked != FileResult::Success) {
        ShowFileError(*this, checked);
        return false;
    }
    const OString target = GetFullPath(name);
    return m_cutMode ? MoveFileWithRetry(path, target) : CopyFileWithRetry(path, target);
}

bool ppManageFiles::MoveFileWithRetry(const OString& from, const OString& to) const
{
    return RunWithRetry(*this, [&] { return m_files->MoveFileTo(from, to); });
}

bool ppManageFiles::CopyFileWithRetry(const OString& from, const OString& to) const
{
    return RunWithRetry(*this, [&] { return m_files->CopyFileTo(from, to); });
}

// ---- From this computer

void ppManageFiles::AddHostFiles()
{
    UFileDialog chooser(this);
    chooser.SetTitle(IDS_ADD_FILES_TITLE);
    chooser.SetHistoryName(IDS_HISTORY_TRANSFERRED_FILES);
    chooser.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    if (!chooser.Show(UFileDialog::Mode::Open))
        return;

    for (const OString& path : chooser.GetFileNames()) {
        const std::optional<Bytes> data = ReadHostFile(path);
        const OString target = GetFullPath(GetFileNamePart(path));
        if (data && !RunWithRetry(*this, [&] { return m_files->WriteWholeFile(target, *data); }))
            return;
    }
    Refresh();
}

// ---- To this computer

void ppManageFiles::RetrieveSelection()
{
    if (!CanRetrieve())
        return;

    const std::vector<FileProperties> selection = GetSelectedFiles();
    if (IsCurrentFolderEmpty())
        RetrieveDrive(GetEntryName(GetFirstSelectedEntry()));
    else if (HasMultipleSelection() || CanBeOpened(selection.front()))
        RetrieveToChosenFolder(m_currentFolder, selection, HasMultipleSelection());
    else
        SaveFileAs();
}

void ppManageFiles::RetrieveDrive(const OString& drive)
{
    const std::optional<FilePropertiesArray> listing = ListWithRetry(*this, *m_files, drive);
    if (!listing)
        return;
    if (!(listing->Capabilities & FolderCapability::kRead))
        ShowFileError(*this, FileResult::NotSupported);
    else if (listing->Entries.empty())
        MessageBox(IDS_NOTHING_TO_RETRIEVE, IDS_RETRIEVE_FILES_CAPTION, MB_ICONEXCLAMATION);
    else
        RetrieveToChosenFolder(drive, listing->Entries, true);
}

void ppManageFiles::RetrieveToChosenFolder(const OString& source, const std::vector<FileProperties>& entries,
                                           bool keepNames)
{
    UFolderDialog chooser(this, m_retrieveFolder);
    if (!chooser.Show())
        return;
    m_retrieveFolder = chooser.GetFolder();
    if (!FileRetrieval(*this, *m_files).Run(source, m_retrieveFolder, entries, keepNames))
        ShowHostWriteError(*this);
}

bool ppManageFiles::SaveFileAs()
{
    const OString name = GetEntryName(GetFirstSelectedEntry());
    UFileDialog chooser(this);
    chooser.SetHistoryName(IDS_HISTORY_TRANSFERRED_FILES);
    chooser.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    chooser.SetFileName(ProposeHostFileName(name));

    Bytes data;
    if (!chooser.Show(UFileDialog::Mode::Save) ||
        !RunWithRetry(*this, [&] { return m_files->ReadWholeFile(GetFullPath(name), data); }))
        return false;

    const bool written = WriteHostFile(chooser.GetFileName(), data);
    if (!written)
        ShowHostWriteError(*this);
    return written;
}
