// The columns, rows, icons and order of the file manager's list.
#include "pages/tools/files/file_list_view.h"

#include "core/shared_words_ids.h"
#include "foundation/arithmetic.h"
#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_kinds_ids.h"
#include "pages/tools/files/manage_files_ids.h"
#include "pages/tools/files/storage_sizes.h"
#include "toolkit/dialog.h"

#include <algorithm>
#include <cstdlib>

namespace {

int& WidthOf(FileListLayout& layout, FileColumn column)
{
    return layout.Widths.at(static_cast<int>(column) - static_cast<int>(FileColumn::Name));
}

unsigned RowIconOf(const FileProperties& entry)
{
    if (IsDirectory(entry))
        return IDI_FOLDER;
    const std::optional<EntryKind> kind = FindEntryKind(entry);
    return kind ? kind->Icon : IDI_OTHER_FILE;
}

unsigned RowIconOf(const DiskProperties& drive)
{
    const std::optional<EntryKind> kind = FindEntryKind(drive);
    return kind ? kind->Icon : IDI_OTHER_DRIVE;
}

}  // namespace

void FileListView::Init()
{
    constexpr unsigned kFlags = ILC_COLOR32 | ILC_MASK;
    constexpr int kInitialIcons = 4;
    m_largeIcons.Create(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), kFlags, kInitialIcons, 1);
    m_smallIcons.Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), kFlags, kInitialIcons, 1);
    SetImageList(&m_largeIcons, LVSIL_NORMAL);
    SetImageList(&m_smallIcons, LVSIL_SMALL);
    SetFullRowSelect();
}

// Enter opens the selected row, instead of pressing the dialog's OK.
unsigned FileListView::OnGetDlgCode(unsigned code, const MSG* message)
{
    const bool isEnter = message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN;
    return isEnter && GetSelectedCount() > 0 ? code | DLGC_WANTMESSAGE : code;
}

ULocale& FileListView::GetLocale() const
{
    return *GetDialog()->GetLocale();
}

// ---- Columns

template <typename Record>
void FileListView::StartListing(const std::vector<Record>& records, FileListLayout& layout,
                                std::span<const ColumnTitle> titles)
{
    CaptureColumnWidths();
    DeleteAllItems();
    DeleteAllColumns();
    m_columns.clear();
    m_layout = &layout;

    for (const ColumnTitle& title : titles) {
        const FileColumn column = title.Column;
        if (std::ranges::any_of(records,
                                [=](const Record& record) { return GetColumnSize(record, column) != kUnknownSize; }))
            layout.Columns.insert(column);
        if (layout.Columns.contains(column)) {
            InsertColumn(title.Title, WidthOf(layout, column), column == FileColumn::Name ? LVCFMT_LEFT : LVCFMT_RIGHT);
            m_columns.push_back(column);
        }
    }
}

void FileListView::CaptureColumnWidths()
{
    if (GetViewMode() != ViewMode::Report)
        return;
    const std::vector<int> widths = GetColumnWidths();
    for (size_t position = 0; position < std::min(widths.size(), m_columns.size()); ++position)
        WidthOf(*m_layout, m_columns[position]) = widths[position];
}

// ---- Rows

void FileListView::ShowDrives(DiskInformation& drives, FileListLayout& layout)
{
    static constexpr ColumnTitle kTitles[] = {
        {FileColumn::Name, IDS_NAME},
        {FileColumn::Size, IDS_DRIVE_TOTAL_SIZE},
        {FileColumn::FreeSize, IDS_DRIVE_FREE_SIZE},
        {FileColumn::UsedSize, IDS_DRIVE_USED_SIZE},
    };
    StartListing(drives, layout, kTitles);
    SetSingleSelection();

    for (int index = 0; index < std::ssize(drives); ++index) {
        DeriveMissingSize(drives[index]);
        AddRow(FormatDriveRow(drives[index]), index, RowIconOf(drives[index]));
    }
    m_compareRecords = [&drives](int a, int b, FileColumn column) {
        return CompareDrives(drives.at(a), drives.at(b), column);
    };
    SortList();
}

OString FileListView::FormatDriveRow(const DiskProperties& drive) const
{
    OString text = drive.Description.IsEmpty() ? drive.Name : drive.Name + " (" + drive.Description + ")";
    for (const FileColumn column : std::span(m_columns).subspan(1)) {
        text.AppendTab();
        if (const uint32_t size = GetColumnSize(drive, column); size != kUnknownSize)
            text += FormatStorageSize(GetLocale(), size);
    }
    return text;
}

void FileListView::ShowFolder(const std::vector<FileProperties>& entries, FileListLayout& layout)
{
    static constexpr ColumnTitle kTitles[] = {{FileColumn::Name, IDS_NAME}, {FileColumn::Size, IDS_SIZE}};
    StartListing(entries, layout, kTitles);
    ClearSingleSelection();

    AddRow("[..]", kParentRow, IDI_PARENT_FOLDER);
    for (int index = 0; index < std::ssize(entries); ++index) {
        const FileProperties& entry = entries[index];
        const OString size = entry.Size == kUnknownSize ? OString() : "\t" + FormatFileSize(GetLocale(), entry.Size);
        AddRow(entry.Name + size, index, RowIconOf(entry));
    }
    m_compareRecords = [&entries](int a, int b, FileColumn column) {
        return CompareFiles(entries.at(a), entries.at(b), column);
    };
    SortList();
}

void FileListView::AddRow(const OString& text, int data, unsigned icon)
{
    SetItemImage(AddItem(text, data), GetIconIndex(icon));
}

int FileListView::GetIconIndex(unsigned icon)
{
    const auto [known, isNew] = m_iconIndices.try_emplace(icon);
    if (isNew) {
        const HICON picture = GetLocale().LoadIcon(icon);
        known->second = m_largeIcons.AddIcon(picture);
        m_smallIcons.AddIcon(picture);
    }
    return known->second;
}

std::vector<int> FileListView::GetSelectedEntries() const
{
    std::vector<int> indices = GetSelectedDataArray();
    std::erase(indices, kParentRow);
    return indices;
}

void FileListView::MarkCutEntries(const std::function<bool(int index)>& isCut)
{
    for (int row = 0, count = GetItemCount(); row < count; ++row) {
        const int index = GetItemData(row);
        const unsigned state = index != kParentRow && isCut(index) ? LVIS_CUT : 0;
        if (GetItemState(row, LVIS_CUT) != state) {
            SetItemState(row, state, LVIS_CUT);
            RedrawItem(row);
        }
    }
}

// ---- Sorting

void FileListView::SortByColumn(int position)
{
    if (position < 0 || position >= std::ssize(m_columns))
        return;
    const int ascending = static_cast<int>(m_columns[position]);
    m_layout->SortColumn = m_layout->SortColumn == ascending ? -ascending : ascending;
    SortList();
}

// The stored number may be any; one that is no column sorts by name.
FileColumn FileListView::GetSortColumn() const
{
    return FileColumn{SaturateToInt(std::abs(int64_t{m_layout->SortColumn}))};
}

void FileListView::SortList()
{
    const SortArrow arrow = m_layout->SortColumn > 0 ? SortArrow::Up : SortArrow::Down;
    for (int position = 0; position < std::ssize(m_columns); ++position)
        SetSortArrow(position, m_columns[position] == GetSortColumn() ? arrow : SortArrow::None);
    SortItems(CompareItems, reinterpret_cast<LPARAM>(this));
}

int CALLBACK FileListView::CompareItems(LPARAM a, LPARAM b, LPARAM list)
{
    if (a == kParentRow || b == kParentRow)
        return a == kParentRow ? -1 : 1;

    const auto& self = *reinterpret_cast<const FileListView*>(list);
    const std::weak_ordering order =
        self.m_compareRecords(static_cast<int>(a), static_cast<int>(b), self.GetSortColumn());
    const bool aComesFirst = std::is_eq(order) ? a < b : std::is_lt(order);
    const bool descending = self.m_layout->SortColumn < 0;
    return aComesFirst != descending ? -1 : 1;
}
