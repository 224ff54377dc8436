// The file manager: browses the printer's drives, and moves files between them and this computer.
#pragma once

#include "comm/file_system.h"
#include "core/page/prtpage.h"
#include "foundation/string_array.h"
#include "pages/tools/files/file_list_view.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

#include <array>
#include <vector>

// Shows the list of drives, or one folder; the folder's capabilities decide which commands it offers. Opened with
// Shift, Alt and Ctrl held down, it manages this computer's drives instead of the printer's.
class ppManageFiles : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/ManageFiles.html"; }

private:
    // ---- manage_files.cpp: settings, reading the list, navigation

    void InitMenus();
    void LoadSettings();

    void Refresh();
    void ReadListing();
    [[nodiscard]] FileResult TryReadListing();
    void OpenSelectedRow();
    void OpenContextMenu();
    void TakeSelection();

    [[nodiscard]] bool IsCurrentFolderEmpty() const { return m_currentFolder.IsEmpty(); }
    [[nodiscard]] OString GetFullPath(const OString& name) const;
    // An index into the drives or the listing; kNotFound without a selection.
    [[nodiscard]] int GetFirstSelectedEntry() const { return m_selection.empty() ? kNotFound : m_selection.front(); }
    // Of the drive or the file with this index.
    [[nodiscard]] const OString& GetEntryName(int index) const;
    // Empty at the list of drives.
    [[nodiscard]] std::vector<FileProperties> GetSelectedFiles() const;
    // Null when there is none. The selected drive is the current one, once a folder is open.
    [[nodiscard]] const DiskProperties* FindCurrentDrive() const;
    [[nodiscard]] const DiskProperties* FindSelectedDrive() const;

    // ---- manage_files_rules.cpp: when each command is available

    void UpdateMenu(UMenu& menu) const;
    [[nodiscard]] bool FolderAllows(uint32_t capability) const;
    [[nodiscard]] bool IsDriveWritable() const;
    [[nodiscard]] bool AreAllSelectedFiles(uint16_t withoutFlags) const;
    [[nodiscard]] bool HasEntries() const;
    [[nodiscard]] bool HasMultipleSelection() const { return m_selection.size() > 1; }
    [[nodiscard]] bool IsWholeFolderSelected() const;
    [[nodiscard]] bool CanDeleteAll() const { return FolderAllows(FolderCapability::kDeleteAll); }
    [[nodiscard]] bool CanDelete() const;
    [[nodiscard]] bool CanRename() const;
    [[nodiscard]] bool CanCut() const;
    [[nodiscard]] bool CanCopy() const;
    [[nodiscard]] bool CanPaste() const;
    [[nodiscard]] bool CanRetrieve() const;
    [[nodiscard]] bool CanFormat() const;
    [[nodiscard]] bool CanShowProperties() const;

    // ---- manage_files_commands.cpp: commands on entries and drives where they are

    void DeleteSelection();
    [[nodiscard]] bool ConfirmDeletion() const;
    [[nodiscard]] bool DeleteEach(const std::vector<FileProperties>& entries) const;
    [[nodiscard]] bool DeleteFileWithRetry(const OString& path) const;
    [[nodiscard]] bool DeleteAllWithRetry() const;
    [[nodiscard]] bool RemoveDirectoryWithRetry(const OString& path) const;
    [[nodiscard]] bool CreateDirectoryWithRetry(const OString& path) const;
    CommandResult RenameSelection();
    void CreateFolder();
    void FormatSelectedDrive();
    void ChooseView(UListView::ViewMode mode);
    CommandResult SelectAll();
    void ShowProperties();
    void ShowDriveProperties();
    void ShowFileProperties();

    // ---- manage_files_transfers.cpp: the clipboard, and transfers to and from this computer

    CommandResult FillClipboard(bool cut);
    void ShowClipboardState();
    CommandResult Paste();
    [[nodiscard]] bool PasteUnderChosenName(const OString& path);
    [[nodiscard]] bool PasteWithRetry(const OString& path, const OString& name) const;
    [[nodiscard]] bool MoveFileWithRetry(const OString& from, const OString& to) const;
    [[nodiscard]] bool CopyFileWithRetry(const OString& from, const OString& to) const;
    void AddHostFiles();
    void RetrieveSelection();
    void RetrieveDrive(const OString& drive);
    void RetrieveToChosenFolder(const OString& source, const std::vector<FileProperties>& entries, bool keepNames);
    bool SaveFileAs();

    FileSystem* m_files = nullptr;  // the owner's
    OString m_currentFolder;        // empty at the list of drives
    DiskInformation m_drives;       // kept while a folder is open
    FilePropertiesArray m_listing;
    std::vector<int> m_selection;  // indices into the drives or the listing, in row order
    OStringArray m_clipboard;      // the full paths of files of one folder
    bool m_cutMode = false;

    // The dialog takes input while it waits for the printer, and a second command must not start inside the first.
    bool m_working = false;
    bool m_changingRows = false;  // the list's notifications come from the dialog's own doing

    FileListLayout m_driveLayout{.Widths = {190, 80, 80, 80}};
    FileListLayout m_folderLayout{.Widths = {270, 80}};
    int m_viewStyle = 0;  // a UListView::ViewMode
    OString m_retrieveFolder;

    UMenu m_menu;
    UMenu m_contextMenu;
    std::array<UPopButton, 4> m_menuButtons;  // one for each sub-menu of m_menu
    FileListView m_list;
};
