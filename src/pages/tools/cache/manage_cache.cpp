// The cache contents page: polling, commands, and the texts of rows and details.
#include "pages/tools/cache/manage_cache.h"

#include "core/actions.h"
#include "core/page/column_widths.h"
#include "core/page/context_menu.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "foundation/fixed_text.h"
#include "pages/tools/cache/manage_cache_ids.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

const PageEntry kCacheContentsPage{"*:CACHE/CONTENTS", PageProc<ppManageCache>};

namespace {

constexpr const char* kColumnWidthsKey = "UserSettings:Cache Contents/Column Widths";

constexpr UINT kPollTimer = 1;
constexpr UINT kPollMilliseconds = 1000;

struct CacheColumn {
    unsigned Title;
    int Width;
    int Alignment;
    CacheSortMode SortMode;
    int SortCommand;
};

constexpr CacheColumn kCacheColumns[] = {
    {IDS_CACHE_OBJECT, 80, LVCFMT_LEFT, CacheSortMode::Object, IDM_SORT_BY_OBJECT},
    {IDS_SIZE, 60, LVCFMT_RIGHT, CacheSortMode::Size, IDM_SORT_BY_SIZE},
    {IDS_CACHE_AGE, 40, LVCFMT_RIGHT, CacheSortMode::Age, IDM_SORT_BY_AGE},
    {IDS_CACHE_USES, 40, LVCFMT_RIGHT, CacheSortMode::Uses, IDM_SORT_BY_USES},
    {IDS_CACHE_STORAGE, 120, LVCFMT_LEFT, CacheSortMode::Name, IDM_SORT_BY_NAME},
};

// The sub-menus of the context menu.
constexpr int kMenuWithoutObject = 0;
constexpr int kMenuOfObject = 1;

}  // namespace

void ppManageCache::Init()
{
    prtpage::Init();
    InitMenus();
    InitList();
    InitDetails();
    AddAccelerator(FVIRTKEY, VK_DELETE, IDM_DELETE_OBJECT);
}

void ppManageCache::InitMenus()
{
    m_menu.Attach(GetLocale()->LoadMenu("*:CACHE/MENU"), true);
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:CACHE/CONTEXT"), true);

    constexpr int kButtons[] = {IDC_CACHE_OBJECT_MENU, IDC_CACHE_VIEW_MENU, IDC_CACHE_SORT_MENU};
    for (int position = 0; position < std::ssize(kButtons); ++position) {
        m_menuButtons[position].Attach(this, kButtons[position]);
        m_menuButtons[position].SetMenu(m_menu.GetSubMenu(position), UPopButton::Placement::Below);
    }
}

void ppManageCache::InitList()
{
    m_list.Attach(this, IDC_CACHE_OBJECTS);
    m_list.SetFullRowSelect();

    for (const CacheColumn& column : kCacheColumns)
        m_list.InsertColumn(column.Title, column.Width, column.Alignment);
    LoadColumnWidths(m_list, GetRegistry(), kColumnWidthsKey);
}

void ppManageCache::InitDetails()
{
    constexpr int kMargin = 2;
    m_details.Attach(this, IDC_CACHE_DETAILS);
    m_details.SetLeftMargin(kMargin);
    m_details.SetBackgroundColor(UColor::kLightFace);
}

void ppManageCache::Apply()
{
    SaveColumnWidths(m_list, GetRegistry(), kColumnWidthsKey);
    prtpage::Apply();
}

// ---- Polling

void ppManageCache::OnSetActive()
{
    RefreshContents(true);
    SetTimer(kPollTimer, kPollMilliseconds);
}

bool ppManageCache::OnKillActive()
{
    KillTimer(kPollTimer);
    return true;
}

void ppManageCache::OnTimer(UINT)
{
    RefreshContents(false);
    RefreshControls(false);
}

void ppManageCache::RefreshContents(bool force)
{
    Bytes block;
    if (!GetOwner().GetStream().ReadEscapeData(block))
        return;
    std::optional<CacheContents> contents = ParseCacheContents(block);
    if (!contents || (!force && m_contents && m_contents->Checksum == contents->Checksum))
        return;
    m_contents = std::move(contents);
    MarkStale(Stale::Order);
}

void ppManageCache::MarkStale(Stale stale)
{
    m_stale = std::max(m_stale, stale);
}

const UTCacheItemInfo* ppManageCache::FindSelectedItem() const
{
    if (!m_contents || m_selectedId == 0)
        return nullptr;
    const auto found = std::ranges::find(m_contents->Items, m_selectedId, &UTCacheItemInfo::Id);
    return found == m_contents->Items.end() ? nullptr : &*found;
}

// ---- Commands

CommandResult ppManageCache::OnCommand(int id, int, LPARAM)
{
    switch (id) {
    case IDM_SHOW_FORMATS: ToggleKind(m_showFormats, m_showGraphics); return kHandled;
    case IDM_SHOW_GRAPHICS: ToggleKind(m_showGraphics, m_showFormats); return kHandled;
    case IDM_LOCK_OBJECT: ToggleLock(); return kHandled;
    case IDM_CLEAR_CACHE: DoAction(Action::kClearCache); return kHandled;
    case IDM_PRINT_OBJECT: RunObjectJob("Print Object", CacheOperation::Print); return kHandled;
    case IDM_DELETE_OBJECT: DeleteSelectedObject(); return kHandled;
    }
    const auto column = std::ranges::find(kCacheColumns, id, &CacheColumn::SortCommand);
    if (column == std::end(kCacheColumns))
        return kNotHandled;
    ChooseSortMode(column->SortMode);
    return kHandled;
}

CommandResult ppManageCache::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id != IDC_CACHE_OBJECTS)
        return kNotHandled;

    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    switch (code) {
    case LVN_ITEMCHANGED:
        // Refilling the list must not lose the selection.
        if (!(change.uChanged & LVIF_STATE) || IsRefreshing())
            return kNotHandled;
        m_selectedId = m_list.GetSelectedData();
        MarkStale(Stale::Details);
        return kHandled;
    case LVN_COLUMNCLICK:
        if (change.iSubItem >= 0 && change.iSubItem < std::ssize(kCacheColumns))
            ChooseSortMode(kCacheColumns[change.iSubItem].SortMode);
        return kHandled;
    case LVN_ITEMACTIVATE: return kHandled;
    case NM_RCLICK: OpenContextMenu(); return kNoRefresh;
    default: return kNotHandled;
    }
}

// One of the two kinds always shows.
void ppManageCache::ToggleKind(bool& shown, bool& otherShown)
{
    shown = !shown;
    if (!shown)
        otherShown = true;
    MarkStale(Stale::Rows);
}

void ppManageCache::ChooseSortMode(CacheSortMode mode)
{
    m_descending = mode == m_sortMode && !m_descending;
    m_sortMode = mode;
    MarkStale(Stale::Order);
}

// The rendering library writes the printer's commands into the job.
void ppManageCache::RunObjectJob(const char* jobName, CacheOperation operation)
{
    if (m_selectedId == 0)
        return;
    prtstream& stream = GetOwner().GetStream();
    stream.StartDoc(jobName);
    stream.Escape15034({m_selectedId, operation});
    stream.EndDoc();
}

// The Delete key arrives here even while the menu item is disabled.
void ppManageCache::DeleteSelectedObject()
{
    const UTCacheItemInfo* item = FindSelectedItem();
    if (!item || !item->Locked)
        RunObjectJob("Delete Object", CacheOperation::Delete);
}

void ppManageCache::ToggleLock()
{
    if (const UTCacheItemInfo* item = FindSelectedItem())
        GetOwner().GetStream().Escape15034({item->Id, item->Locked ? CacheOperation::Unlock : CacheOperation::Lock});
}

void ppManageCache::OpenContextMenu()
{
    if (UMenu* menu = m_contextMenu.GetSubMenu(m_list.GetSelectedCount() > 0 ? kMenuOfObject : kMenuWithoutObject)) {
        UpdateMenuState(*menu);
        ShowContextMenu(*menu, GetHandle());
    }
}

// ---- Showing

void ppManageCache::UpdateControls(bool all)
{
    const Stale stale = all ? Stale::Order : m_stale;
    m_stale = Stale::Nothing;

    if (stale >= Stale::Order)
        SortItems();
    if (stale >= Stale::Rows)
        FillList();
    if (stale >= Stale::Details) {
        UpdateMenuState(m_menu);
        UpdateDetails();
    }
    if (all && IsRestricted())
        EnableControls(false);
}

void ppManageCache::SortItems()
{
    if (m_contents)
        SortCacheItems(m_contents->Items, m_sortMode, m_descending);
}

void ppManageCache::FillList()
{
    m_list.DeleteAllItems();
    if (!m_contents)
        return;

    const UTCacheItemInfo* selectedItem = FindSelectedItem();
    int selectedRow = kNotFound;
    for (const UTCacheItemInfo& item : m_contents->Items) {
        if (!IsShown(item.Kind))
            continue;
        const int row = m_list.AddItem(FormatRow(item), item.Id);
        if (&item == selectedItem)
            selectedRow = row;
    }
    if (selectedRow != kNotFound) {
        m_list.SelectOnly(selectedRow);
        m_list.EnsureVisible(selectedRow);
    }
}

void ppManageCache::UpdateMenuState(UMenu& menu) const
{
    const UTCacheItemInfo* item = FindSelectedItem();
    menu.EnableItem(IDM_PRINT_OBJECT, item != nullptr);
    menu.EnableItem(IDM_DELETE_OBJECT, item && !item->Locked);
    menu.EnableItem(IDM_LOCK_OBJECT, item != nullptr);
    menu.CheckItem(IDM_LOCK_OBJECT, item && item->Locked);

    menu.CheckItem(IDM_SHOW_GRAPHICS, m_showGraphics);
    menu.CheckItem(IDM_SHOW_FORMATS, m_showFormats);
    for (const CacheColumn& column : kCacheColumns)
        menu.CheckItem(column.SortCommand, column.SortMode == m_sortMode);
}

void ppManageCache::UpdateDetails()
{
    if (const UTCacheItemInfo* item = FindSelectedItem())
        m_details.SetText(DescribeItem(*item));
    else
        m_details.SetText(m_contents ? DescribeTotals(*m_contents) : OString());

    // A new text may lose the paragraphs' format.
    constexpr int kValueTabStop[] = {80};
    m_details.SetTabStops(kValueTabStop);
}

bool ppManageCache::IsShown(CacheItemKind kind) const
{
    switch (kind) {
    case CacheItemKind::Graphic: return m_showGraphics;
    case CacheItemKind::Format: return m_showFormats;
    default: return true;
    }
}

OString ppManageCache::GetKindName(CacheItemKind kind) const
{
    switch (kind) {
    case CacheItemKind::Graphic: return LoadString(IDS_CACHED_GRAPHIC);
    case CacheItemKind::Format: return LoadString(IDS_CACHED_FORMAT);
    default: return {};
    }
}

OString ppManageCache::FormatRow(const UTCacheItemInfo& item) const
{
    const OString object = GetKindName(item.Kind) + " " + OString(item.Number) + (item.Locked ? " *" : "");
    const OStringArray cells{object, FormatSize(item.Size), OString(int{item.Age}), OString(int{item.Uses}),
                             TextOfField(item.Name)};
    return cells.Join("\t");
}

// Kilobytes, with one decimal below 100.
OString ppManageCache::FormatSize(uint32_t bytes) const
{
    constexpr uint64_t kKilobyte = 1024;
    const uint64_t kilobytes = (bytes + kKilobyte / 2) / kKilobyte;
    if (bytes == 0 || kilobytes >= 100)
        return OString(kilobytes) + " K";

    OString tenths((bytes * 10 + kKilobyte / 2) / kKilobyte);
    if (GetLocale()->UsesLeadingZero())
        tenths.ZeroPadLeft(2);
    tenths.Insert(tenths.GetLength() - 1, GetLocale()->GetDecimalSeparator());
    return tenths + " K";
}

OString ppManageCache::FormatDetail(unsigned label, const OString& value) const
{
    return LoadString(label) + ":\t" + value + "\r\n";
}

OString ppManageCache::DescribeTotals(const CacheContents& contents) const
{
    return FormatDetail(IDS_CACHE_SPACE_USED, FormatSize(contents.UsedBytes)) +
           FormatDetail(IDS_CACHE_SPACE_FREE, FormatSize(contents.FreeBytes)) +
           FormatDetail(IDS_CACHE_OBJECT_COUNT, OString(contents.Items.size()));
}

OString ppManageCache::DescribeItem(const UTCacheItemInfo& item) const
{
    OString text;
    if (const OString kind = GetKindName(item.Kind); !kind.IsEmpty())
        text += FormatDetail(IDS_TYPE, kind);
    text += FormatDetail(IDS_CACHE_OBJECT, OString(item.Number));

    const CacheStorage storage = GetOwner().GetStorageLocationOptions().Graphics;
    if (const int location = storage.LocationIDs.Find(static_cast<int>(item.Location)); location != kNotFound)
        text += FormatDetail(IDS_CACHE_STORAGE, storage.LocationNames[location]);

    text += FormatDetail(IDS_SIZE, OString(item.Size));
    text += FormatDetail(IDS_CACHE_LOCKED, LoadString(item.Locked ? IDS_YES : IDS_NO));
    text += FormatDetail(IDS_CACHE_AGE, OString(int{item.Age}));
    text += FormatDetail(IDS_CACHE_USES, OString(int{item.Uses}));
    text += FormatDetail(IDS_CACHE_OBJECT_ID, OString::FromHex32(item.Id));
    return text;
}
