// The file manager's settings, the reading of its list, and navigation.
#include "pages/tools/files/manage_files.h"

#include "core/page/context_menu.h"
#include "core/page/scoped_flag.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_names.h"
#include "pages/tools/files/file_errors_ids.h"
#include "pages/tools/files/manage_files_ids.h"
#include "services/paths.h"

#include <algorithm>
#include <span>

const PageEntry kManageFilesDialog{"*:TOOLS/^MANAGE_FILES", PageProc<ppManageFiles>};

namespace {

constexpr const char* kViewStyleKey = "UserSettings:Manage Printer Files/View Style";
constexpr const char* kRetrieveFolderKey = "UserSettings:Manage Printer Files/Retrieve Directory";

// Drives and folders have a pair each, so their widths and sorting are stored apart.
struct LayoutKeys {
    const char* Widths;
    const char* SortColumn;
};

constexpr LayoutKeys kDriveLayoutKeys{"UserSettings:Manage Printer Files/Disk Column Widths",
                                      "UserSettings:Manage Printer Files/Disk Sort Column"};
constexpr LayoutKeys kFolderLayoutKeys{"UserSettings:Manage Printer Files/File Column Widths",
                                       "UserSettings:Manage Printer Files/File Sort Column"};

constexpr ACCEL kFileCommandKeys[] = {
    {FVIRTKEY, VK_F2, IDM_RENAME_FILE},          {FVIRTKEY, VK_DELETE, IDM_DELETE_FILES},
    {FVIRTKEY | FCONTROL, 'X', IDM_CUT_FILES},   {FVIRTKEY | FCONTROL, 'C', IDM_COPY_FILES},
    {FVIRTKEY | FCONTROL, 'V', IDM_PASTE_FILES}, {FVIRTKEY | FCONTROL, 'A', IDM_SELECT_ALL_FILES},
    {FVIRTKEY, VK_F5, IDM_REFRESH_FILES},
};

constexpr unsigned kHostModeKeys = ModifierKey::kShift | ModifierKey::kAlt | ModifierKey::kControl;

// The sub-menus of the context menu, by what is selected.
enum ContextSubMenu { kMenuOfNothing, kMenuOfFiles, kMenuOfDirectory, kMenuOfDrive };

// The result is a sub-menu's position, so the enum's order has to match the menu resource. Several
// entries get the menu of files even when directories are among them.
ContextSubMenu ContextSubMenuOf(const std::vector<FileProperties>& selection)
{
    if (selection.size() != 1)
        return selection.empty() ? kMenuOfNothing : kMenuOfFiles;
    if (IsDirectory(selection.front()))
        return kMenuOfDirectory;
    return IsFile(selection.front()) ? kMenuOfFiles : kMenuOfNothing;
}

// What is not stored keeps its default.
void LoadLayout(const PrinterRegistry& store, const LayoutKeys& keys, FileListLayout& layout)
{
    // Writes into the elements the vector already has and does not resize it, so the layout must
    // come with its default widths: four for the drives, two for folders.
    store.GetBinary(keys.Widths, layout.Widths.data(), std::span(layout.Widths).size_bytes());
    layout.SortColumn = store.GetDWord(keys.SortColumn, layout.SortColumn);
}

void SaveLayout(const PrinterRegistry& store, const LayoutKeys& keys, const FileListLayout& layout)
{
    store.SetBinary(keys.Widths, AsBytes(std::span(layout.Widths)));
    store.SetDWord(keys.SortColumn, layout.SortColumn);
}

}  // namespace

void ppManageFiles::Init()
{
    prtpage::Init();
    m_files = AreKeysDown(kHostModeKeys) ? &GetOwner().GetHostFileSystem() : &GetOwner().GetPrinterFileSystem();
    LoadSettings();
    InitMenus();

    m_list.Attach(this, IDC_FILES_LIST);
    m_list.Init();
    m_list.SetViewMode(UListView::ViewMode{m_viewStyle});
}

void ppManageFiles::InitMenus()
{
    m_menu.Attach(GetLocale()->LoadMenu("*:MANAGE_FILES/MENU"), true);
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:MANAGE_FILES/CONTEXT"), true);

    // One position serves the button, the sub-menu and the slot in m_menuButtons, so the order
    // here must be that of the sub-menus.
    constexpr int kButtons[] = {IDC_FILES_FILE_MENU, IDC_FILES_EDIT_MENU, IDC_FILES_VIEW_MENU, IDC_FILES_DRIVE_MENU};
    for (int position = 0; position < std::ssize(kButtons); ++position) {
        m_menuButtons[position].Attach(this, kButtons[position]);
        m_menuButtons[position].SetMenu(m_menu.GetSubMenu(position), UPopButton::Placement::Below);
    }
    for (const auto& [flags, key, command] : kFileCommandKeys)
        AddAccelerator(flags, key, command);
}

void ppManageFiles::LoadSettings()
{
    const PrinterRegistry& store = GetRegistry();
    LoadLayout(store, kDriveLayoutKeys, m_driveLayout);
    LoadLayout(store, kFolderLayoutKeys, m_folderLayout);
    m_viewStyle = store.GetDWord(kViewStyleKey, static_cast<int>(UListView::ViewMode::Report));
    m_retrieveFolder = store.GetString(kRetrieveFolderKey);
}

void ppManageFiles::Apply()
{
    // Has to come before the saving, or SaveLayout would store the widths from before the user's
    // last change.
    m_list.CaptureColumnWidths();
    const PrinterRegistry& store = GetRegistry();
    SaveLayout(store, kDriveLayoutKeys, m_driveLayout);
    SaveLayout(store, kFolderLayoutKeys, m_folderLayout);
    store.SetString(kRetrieveFolderKey, m_retrieveFolder);
    store.SetDWord(kViewStyleKey, m_viewStyle);
    prtpage::Apply();
}

// ---- Reading the list

void ppManageFiles::UpdateControls(bool all)
{
    if (all)
        Refresh();
}

void ppManageFiles::Refresh()
{
    // Clearing and filling the list sends notifications, and handling them would run TakeSelection
    // while rows and records do not yet match.
    const ScopedFlag changingRows(m_changingRows);
    // The rows refer to records by index, so they must go before ReadListing replaces the records.
    // The TakeSelection that follows empties m_selection, so that no old index is left while the
    // printer is being waited for.
    m_list.Clear();
    m_currentFolder.TrimRight('\\');
    TakeSelection();

    ReadListing();
    // Asked after ReadListing, not before, because that empties m_currentFolder when the user
    // gives up on a folder.
    if (IsCurrentFolderEmpty()) {
        m_list.ShowDrives(m_drives, m_driveLayout);
    } else {
        m_list.ShowFolder(m_listing.Entries, m_folderLayout);
        ShowClipboardState();
    }
    // The list's notifications were ignored until now, so the menu has yet to be brought in line
    // with the new listing.
    TakeSelection();
}

// Giving up on a folder leads back to the drives, and giving up on those ends the dialog.
void ppManageFiles::ReadListing()
{
    // Cancel in A:\DIR empties the folder, and the next pass reads the drives; if that fails too,
    // a second Cancel ends the dialog. Retry meets neither branch and reads the same level again.
    while (TryReadListing() != FileResult::Success) {
        const int answer = MessageBox(IDS_FILE_LISTING_FAILED, IDS_FILE_ERROR_CAPTION, MB_RETRYCANCEL | MB_ICONSTOP);
        if (answer == IDCANCEL && !IsCurrentFolderEmpty()) {
            m_currentFolder = {};
        } else if (answer != IDRETRY) {
            EndDialog(IDCANCEL);
            return;
        }
    }
}

FileResult ppManageFiles::TryReadListing()
{
    // Cleared at both levels, so that no entries or capabilities of the last folder remain at the
    // list of drives. The drives are cleared just when they are read anew, as FindCurrentDrive
    // looks up the open folder's drive in them.
    m_listing = {};
    if (!IsCurrentFolderEmpty())
        return m_files->ListDirectory(m_currentFolder, m_listing);
    m_drives.clear();
    return m_files->GetDrives(m_drives);
}

// ---- Selection and navigation

CommandResult ppManageFiles::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id != IDC_FILES_LIST || m_changingRows)
        return kNotHandled;

    // The fields may be read just for the item change and the column click, which carry this
    // structure.
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    switch (code) {
    case LVN_ITEMCHANGED: TakeSelection(); return change.uChanged == LVIF_STATE ? kHandled : kNoRefresh;
    case LVN_ITEMACTIVATE: OpenSelectedRow(); return kHandled;
    case NM_RCLICK: OpenContextMenu(); return kNoRefresh;
    case LVN_COLUMNCLICK:
        m_list.SortByColumn(change.iSubItem);
        // m_selection is in row order, so sorting can change which entry comes first and thereby
        // the location shown.
        TakeSelection();
        return kHandled;
    default: return kNotHandled;
    }
}

void ppManageFiles::TakeSelection()
{
    m_selection = m_list.GetSelectedEntries();
    SetControlText(IDC_FILES_LOCATION,
                   m_selection.empty() ? m_currentFolder : GetFullPath(GetEntryName(GetFirstSelectedEntry())));
    UpdateMenu(m_menu);
}

void ppManageFiles::OpenSelectedRow()
{
    if (m_working || m_list.GetSelectedCount() != 1)
        return;

    const int index = m_list.GetSelectedData();
    // The parent row has no record, and its -2 would make at() throw, so it is tested before any
    // lookup.
    if (index == FileListView::kParentRow)
        m_currentFolder = GetFolderPart(m_currentFolder);
    else if (IsCurrentFolderEmpty() || CanBeOpened(m_listing.Entries.at(index)))
        m_currentFolder = GetFullPath(GetEntryName(index));
    else
        return;

    const ScopedFlag working(m_working);
    Refresh();
}

void ppManageFiles::OpenContextMenu()
{
    // GetSelectedFiles is empty at the list of drives, so a selected drive is recognised here;
    // otherwise it would get the menu of nothing.
    const bool isDrive = IsCurrentFolderEmpty() && !m_selection.empty();
    if (UMenu* menu = m_contextMenu.GetSubMenu(isDrive ? kMenuOfDrive : ContextSubMenuOf(GetSelectedFiles()))) {
        UpdateMenu(*menu);
        ShowContextMenu(*menu, GetHandle());
    }
}

OString ppManageFiles::GetFullPath(const OString& name) const
{
    return JoinPath(m_currentFolder, name);
}

// The reference points into the drives or the listing and holds until they are next read. An index
// without a record makes at() throw, so callers first make sure that something is selected.
const OString& ppManageFiles::GetEntryName(int index) const
{
    return IsCurrentFolderEmpty() ? m_drives.at(index).Name : m_listing.Entries.at(index).Name;
}

// These are copies, so they stay valid after a Refresh has replaced the listing.
std::vector<FileProperties> ppManageFiles::GetSelectedFiles() const
{
    std::vector<FileProperties> files;
    if (!IsCurrentFolderEmpty()) {
        for (const int index : m_selection)
            files.push_back(m_listing.Entries.at(index));
    }
    return files;
}

const DiskProperties* ppManageFiles::FindCurrentDrive() const
{
    // Compares the start of the path, ignoring case: for a:\JOBS and a drive named A:, Left(2)
    // gives a:, which matches. The pointer returned holds until the drives are read again.
    const auto found = std::ranges::find_if(m_drives, [this](const DiskProperties& drive) {
        return m_currentFolder.Left(drive.Name.GetLength()).EqualsNoCase(drive.Name);
    });
    return IsCurrentFolderEmpty() || found == m_drives.end() ? nullptr : &*found;
}

const DiskProperties* ppManageFiles::FindSelectedDrive() const
{
    // Without a selection at the list of drives, the call to FindCurrentDrive gives null, as no
    // folder is open.
    return IsCurrentFolderEmpty() && !m_selection.empty() ? &m_drives.at(GetFirstSelectedEntry()) : FindCurrentDrive();
}
