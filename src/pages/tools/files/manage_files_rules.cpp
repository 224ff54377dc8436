// When each command of the file manager is available.
#include "pages/tools/files/manage_files.h"

#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/manage_files_ids.h"
#include "services/paths.h"

#include <algorithm>

// Items that the menu lacks are ignored, so this serves the context menus too.
void ppManageFiles::UpdateMenu(UMenu& menu) const
{
    menu.EnableItem(IDM_ADD_FILES, FolderAllows(FolderCapability::kWrite));
    menu.EnableItem(IDM_RETRIEVE_FILES, CanRetrieve());
    menu.EnableItem(IDM_RENAME_FILE, CanRename());
    menu.EnableItem(IDM_DELETE_FILES, CanDelete());
    menu.EnableItem(IDM_FILE_PROPERTIES, CanShowProperties());
    menu.EnableItem(IDM_CUT_FILES, CanCut());
    menu.EnableItem(IDM_COPY_FILES, CanCopy());
    menu.EnableItem(IDM_PASTE_FILES, CanPaste());
    menu.EnableItem(IDM_SELECT_ALL_FILES, HasEntries());
    menu.EnableItem(IDM_NEW_DIRECTORY, FolderAllows(FolderCapability::kMakeDirectory));
    menu.EnableItem(IDM_FORMAT_DRIVE, CanFormat());

    const UListView::ViewMode view = m_list.GetViewMode();
    menu.CheckItem(IDM_VIEW_ICONS, view == UListView::ViewMode::Icon);
    menu.CheckItem(IDM_VIEW_LIST, view == UListView::ViewMode::List);
    menu.CheckItem(IDM_VIEW_DETAILS, view == UListView::ViewMode::Report);
}

bool ppManageFiles::FolderAllows(uint32_t capability) const
{
    return !IsCurrentFolderEmpty() && (m_listing.Capabilities & capability);
}

bool ppManageFiles::IsDriveWritable() const
{
    const DiskProperties* drive = FindCurrentDrive();
    return drive && !(drive->Flags & EntryFlag::kReadOnly);
}

// False when no file is selected.
bool ppManageFiles::AreAllSelectedFiles(uint16_t withoutFlags) const
{
    const std::vector<FileProperties> selection = GetSelectedFiles();
    const auto qualifies = [=](const FileProperties& entry) { return IsFile(entry) && !(entry.Flags & withoutFlags); };
    return !selection.empty() && std::ranges::all_of(selection, qualifies);
}

bool ppManageFiles::HasEntries() const
{
    return !IsCurrentFolderEmpty() && !m_listing.Entries.empty();
}

bool ppManageFiles::IsWholeFolderSelected() const
{
    return !IsCurrentFolderEmpty() && m_selection.size() == m_listing.Entries.size();
}

bool ppManageFiles::CanDelete() const
{
    const auto isRefused = [this](const FileProperties& entry) {
        const bool readOnly = entry.Flags & EntryFlag::kReadOnly;
        return (IsFile(entry) && (readOnly || !FolderAllows(FolderCapability::kDelete))) ||
               (IsDirectory(entry) && (readOnly || !FolderAllows(FolderCapability::kDeleteDirectory)));
    };
    return IsDriveWritable() && std::ranges::none_of(GetSelectedFiles(), isRefused);
}

bool ppManageFiles::CanRename() const
{
    return FolderAllows(FolderCapability::kRename) && IsDriveWritable() && !HasMultipleSelection() &&
           AreAllSelectedFiles(EntryFlag::kReadOnly);
}

bool ppManageFiles::CanCut() const
{
    return FolderAllows(FolderCapability::kCut) && IsDriveWritable() && AreAllSelectedFiles(EntryFlag::kReadOnly);
}

bool ppManageFiles::CanCopy() const
{
    return FolderAllows(FolderCapability::kCopy) && AreAllSelectedFiles(0);
}

bool ppManageFiles::CanPaste() const
{
    if (m_clipboard.IsEmpty() || !IsDriveWritable() ||
        !FolderAllows(m_cutMode ? FolderCapability::kPasteMoved : FolderCapability::kPasteCopied))
        return false;
    // Only a single copy, which is given a new name, can go into the folder that it came from.
    return GetFolderPart(m_clipboard[0]) != m_currentFolder || (!m_cutMode && m_clipboard.GetCount() == 1);
}

bool ppManageFiles::CanRetrieve() const
{
    if (IsCurrentFolderEmpty())
        return m_selection.size() == 1;
    return FolderAllows(FolderCapability::kRead) && !m_selection.empty();
}

bool ppManageFiles::CanFormat() const
{
    const DiskProperties* drive = FindSelectedDrive();
    return drive && (drive->Flags & EntryFlag::kRemovable);
}

bool ppManageFiles::CanShowProperties() const
{
    const bool includesParentRow = m_list.GetSelectedCount() != std::ssize(m_selection);
    return !m_selection.empty() && !includesParentRow && !(IsCurrentFolderEmpty() && HasMultipleSelection());
}
