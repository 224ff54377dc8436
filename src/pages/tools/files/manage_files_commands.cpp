// The file manager's commands on entries and drives where they are.
#include "pages/tools/files/manage_files.h"

#include "core/named_objects.h"
#include "core/page/prop_sheet.h"
#include "core/page/scoped_flag.h"
#include "core/shared_words_ids.h"
#include "pages/tools/files/disk_properties.h"
#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_names.h"
#include "pages/tools/files/file_errors.h"
#include "pages/tools/files/file_properties.h"
#include "pages/tools/files/manage_files_ids.h"

// A command that has a key checks its own rule, since keys arrive whatever the state of the menus.
CommandResult ppManageFiles::OnCommand(int id, int, LPARAM)
{
    if (m_working)
        return kNotHandled;
    const ScopedFlag working(m_working);

    switch (id) {
    case IDM_DELETE_FILES: DeleteSelection(); return kNoRefresh;
    case IDM_RENAME_FILE: return RenameSelection();
    case IDM_NEW_DIRECTORY: CreateFolder(); return kHandled;
    case IDM_FORMAT_DRIVE: FormatSelectedDrive(); return kHandled;
    case IDM_VIEW_ICONS: ChooseView(UListView::ViewMode::Icon); return kNoRefresh;
    case IDM_VIEW_LIST: ChooseView(UListView::ViewMode::List); return kNoRefresh;
    case IDM_VIEW_DETAILS: ChooseView(UListView::ViewMode::Report); return kNoRefresh;
    case IDM_REFRESH_FILES: Refresh(); return kHandled;
    case IDM_FILE_PROPERTIES: ShowProperties(); return kNoRefresh;
    case IDM_SELECT_ALL_FILES: return SelectAll();
    case IDM_COPY_FILES: return FillClipboard(false);
    case IDM_CUT_FILES: return FillClipboard(true);
    case IDM_PASTE_FILES: return Paste();
    case IDM_ADD_FILES: AddHostFiles(); return kHandled;
    case IDM_RETRIEVE_FILES: RetrieveSelection(); return kHandled;
    default: return kNotHandled;
    }
}

// ---- Deleting

void ppManageFiles::DeleteSelection()
{
    if (!CanDelete() || m_selection.empty() || !ConfirmDeletion())
        return;
    const bool allAtOnce = IsWholeFolderSelected() && CanDeleteAll();
    if (allAtOnce ? DeleteAllWithRetry() : DeleteEach(GetSelectedFiles()))
        Refresh();
}

bool ppManageFiles::ConfirmDeletion() const
{
    OString question;
    if (HasMultipleSelection()) {
        question = LoadString(IDS_CONFIRM_DELETE_ENTRIES);
        question.Replace("%d", OString(m_selection.size()));
    } else {
        question = LoadString(IDS_CONFIRM_DELETE_NAMED);
        question.Replace("%1", GetEntryName(GetFirstSelectedEntry()));
    }
    return MessageBox(question, IDS_DELETE_FILES_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Goes on after a failure. True when any entry went.
bool ppManageFiles::DeleteEach(const std::vector<FileProperties>& entries) const
{
    bool anyDeleted = false;
    for (const FileProperties& entry : entries) {
        const OString path = GetFullPath(entry.Name);
        anyDeleted |= IsFile(entry) ? DeleteFileWithRetry(path) : RemoveDirectoryWithRetry(path);
    }
    return anyDeleted;
}

bool ppManageFiles::DeleteFileWithRetry(const OString& path) const
{
    return RunWithRetry(*this, [&] { return m_files->RemoveFile(path); });
}

// An entry that the listing names "*" is one file, so all of them go only by this command.
bool ppManageFiles::DeleteAllWithRetry() const
{
    return RunWithRetry(*this, [&] { return m_files->RemoveAllFiles(m_currentFolder); });
}

bool ppManageFiles::RemoveDirectoryWithRetry(const OString& path) const
{
    return RunWithRetry(*this, [&] { return m_files->DeleteDirectory(path); });
}

// ---- Renaming, creating and formatting

CommandResult ppManageFiles::RenameSelection()
{
    if (!CanRename())
        return kNoRefresh;

    const OString oldName = GetEntryName(GetFirstSelectedEntry());
    OString newName = oldName;
    if (RequestString(IDS_RENAME_FILE_TITLE, IDS_RENAME_FILE_PROMPT, newName) && newName != oldName &&
        RunWithRetry(*this, [&] { return RenameEntry(*m_files, m_currentFolder, oldName, newName); }))
        Refresh();
    return kHandled;
}

// The name is checked as a pasted file's is: a file system would make the folder of a path elsewhere, unseen.
void ppManageFiles::CreateFolder()
{
    OString name = "DIR1";
    if (!RequestString(IDS_NEW_DIRECTORY_TITLE, IDS_NEW_DIRECTORY_PROMPT, name))
        return;
    if (const FileResult checked = CheckNewEntryName(m_listing.Entries, name); checked != FileResult::Success)
        ShowFileError(*this, checked);
    else if (CreateDirectoryWithRetry(GetFullPath(name)))
        Refresh();
}

bool ppManageFiles::CreateDirectoryWithRetry(const OString& path) const
{
    return RunWithRetry(*this, [&] { return m_files->MakeDirectory(path); });
}

// Asking first and reporting failures is left to the file system.
void ppManageFiles::FormatSelectedDrive()
{
    const DiskProperties* drive = FindSelectedDrive();
    if (drive && m_files->FormatDrive(drive->Name) == FileResult::Success)
        Refresh();
}

// ---- The view

void ppManageFiles::ChooseView(UListView::ViewMode mode)
{
    m_list.CaptureColumnWidths();
    m_viewStyle = static_cast<int>(mode);
    m_list.SetViewMode(mode);
    m_list.Invalidate();
    UpdateMenu(m_menu);
}

CommandResult ppManageFiles::SelectAll()
{
    if (!HasEntries())
        return kNoRefresh;

    // The first row leads to the parent folder.
    const ScopedFlag changingRows(m_changingRows);
    for (int row = 1, count = m_list.GetItemCount(); row < count; ++row)
        m_list.SetSelected(row, true);
    TakeSelection();
    return kHandled;
}

// ---- Properties

void ppManageFiles::ShowProperties()
{
    if (!CanShowProperties())
        return;
    if (IsCurrentFolderEmpty())
        ShowDriveProperties();
    else
        ShowFileProperties();
}

void ppManageFiles::ShowDriveProperties()
{
    DiskInformation selection{m_drives.at(GetFirstSelectedEntry())};
    const auto published = NamedObjects().Publish(ObjectName::kDiskSelection, selection);

    prtPropSheet sheet(GetOwner(), "Disk Properties");
    sheet.AddPage(ppFileProperties_Disk::kTemplate, PageProc<ppFileProperties_Disk>);
    sheet.Show(GetHandle());
}

void ppManageFiles::ShowFileProperties()
{
    std::vector<FileProperties> selection = GetSelectedFiles();
    OString location = GetFullPath(selection.front().Name);
    bool rename = CanRename();

    NamedObjectMap& objects = NamedObjects();
    const NamedObjectMap::Publication published[] = {
        objects.Publish(ObjectName::kFileSelection, selection),
        objects.Publish(ObjectName::kFileLocationPath, location),
        objects.Publish(ObjectName::kFileCurrentDirectory, m_currentFolder),
        objects.Publish(ObjectName::kFileSystem, *m_files),
        objects.Publish(ObjectName::kFileRename, rename),
    };

    prtPropSheet sheet(GetOwner(), "File Properties");
    sheet.AddPage(ppFileProperties_File::kTemplate, PageProc<ppFileProperties_File>);
    sheet.Show(GetHandle());
    if (rename)
        Refresh();
}
