// The file manager's list: it shows drives or a folder's entries as rows with icons, and sorts them.
#pragma once

#include "comm/file_system.h"
#include "pages/tools/files/entry_order.h"
#include "toolkit/image_list.h"
#include "toolkit/list_view.h"
#include "toolkit/locale.h"

#include <compare>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

// How drives, or the entries of folders, are laid out. It outlasts each listing.
struct FileListLayout {
    std::vector<int> Widths;  // pixels, one for each FileColumn of the level
    int SortColumn = 1;       // a FileColumn's number, negated for descending order
    // A size column joins once a record has had a value for it.
    std::set<FileColumn> Columns{FileColumn::Name};
};

// A row's data is the index of its record, or kParentRow.
class FileListView : public UListView_Data<int> {
public:
    static constexpr int kParentRow = -2;

    // Call once, after Attach.
    void Init();

    // Both replace the columns and the rows, and sort. Records and layout stay the caller's: keep them alive, and call
    // Clear before changing the records. A drive's missing size is filled in.
    void ShowDrives(DiskInformation& drives, FileListLayout& layout);
    void ShowFolder(const std::vector<FileProperties>& entries, FileListLayout& layout);
    void Clear() { DeleteAllItems(); }

    // The indices of the selected records, in row order.
    [[nodiscard]] std::vector<int> GetSelectedEntries() const;
    // Dims the rows of the records for which `isCut` holds, and only those.
    void MarkCutEntries(const std::function<bool(int index)>& isCut);

    // Sorts by the column at this position; by the same one again, in the other direction.
    void SortByColumn(int position);
    // Copies the widths into the layout. Only the details view has any.
    void CaptureColumnWidths();

protected:
    unsigned OnGetDlgCode(unsigned code, const MSG* message) override;

private:
    struct ColumnTitle {
        FileColumn Column;
        unsigned Title;
    };

    template <typename Record>
    void StartListing(const std::vector<Record>& records, FileListLayout& layout, std::span<const ColumnTitle> titles);
    void AddRow(const OString& text, int data, unsigned icon);
    [[nodiscard]] int GetIconIndex(unsigned icon);
    [[nodiscard]] ULocale& GetLocale() const;
    [[nodiscard]] OString FormatDriveRow(const DiskProperties& drive) const;

    [[nodiscard]] FileColumn GetSortColumn() const;
    void SortList();
    static int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM list);

    UImageList m_largeIcons;
    UImageList m_smallIcons;
    std::map<unsigned, int> m_iconIndices;  // the same in both lists

    // Of the listing that shows.
    FileListLayout* m_layout = nullptr;
    std::vector<FileColumn> m_columns;
    std::function<std::weak_ordering(int a, int b, FileColumn column)> m_compareRecords;
};
