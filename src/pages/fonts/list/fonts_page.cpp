// The Fonts page: its set-up, its refresh cycle and what it stores.
#include "pages/fonts/list/fonts_page.h"

#include "core/page_entries.h"
#include "core/prtui.h"
#include "foundation/data_set.h"
#include "pages/fonts/list/fonts_page_ids.h"

#include <array>
#include <span>

namespace {

// Runs the Fonts page from set-up to storing. Changes to fonts, sorting or selection mark work in
// m_rebuild and m_refreshDetails, and UpdateControls does it once no command is running: it makes
// the rows, fills the list view from them, then redraws the details and the menu. List items carry
// indices into m_rows, so the two are replaced together. Apply stores the view settings and the
// owner's lists except the downloaded fonts, which have their own SaveDownloadedFonts.
constexpr const char* kViewMaskKey = "UserSettings:Fonts/View Type";
constexpr const char* kColumnWidthsKey = "UserSettings:Fonts/Column Widths";
constexpr const char* kSortColumnKey = "UserSettings:Fonts/Sort Column";
constexpr const char* kSortReverseKey = "UserSettings:Fonts/Sort Reverse";

// The order must match the InsertColumn calls in InitList, and FontColumn, which counts the same
// columns from 1: kTypeSubItem is 1, FontColumn::Type is 2.
enum FontListSubItem { kNameSubItem, kTypeSubItem, kDescriptionSubItem, kSubItemCount };
constexpr std::array<int, kSubItemCount> kDefaultColumnWidths{140, 80, 130};

}  // namespace

const PageEntry kFontsPage{"*:FONTS", PageProc<ppFonts>};

void ppFonts::Init()
{
    prtpage::Init();
    AddAccelerator(FVIRTKEY, VK_DELETE, IDM_DELETE_FONTS);
    InitMenus();
    InitList();
    m_details.Attach(this, IDC_FONT_DETAILS);
    ReadOfferedFeatures();
}

void ppFonts::InitMenus()
{
    m_menu.Attach(GetLocale()->LoadMenu("*:FONTS/MENU"), /*owned=*/true);
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:FONTS/CONTEXT"), /*owned=*/true);

    // No new aliases are offered, but stored ones are still listed, edited and deleted.
    for (UMenu* menu : {&m_menu, &m_contextMenu}) {
        menu->DeleteItem(IDM_NEW_ALIAS);
        menu->DeleteItem(IDM_SHOW_ALIASES);
    }

    m_fontButton.Attach(this, IDC_FONT_MENU);
    m_viewButton.Attach(this, IDC_VIEW_MENU);
    m_toolsButton.Attach(this, IDC_TOOLS_MENU);
    // Submenus are taken by position: the first goes to the font button, the second to the view
    // button and the third to the tools button, so the menu resource must keep that order.
    for (int position = 0; UPopButton * button : {&m_fontButton, &m_viewButton, &m_toolsButton})
        button->SetMenu(m_menu.GetSubMenu(position++), UPopButton::Placement::Below);
}

void ppFonts::InitList()
{
    m_list.Attach(this, IDC_FONT_LIST);
    m_list.SetFullRowSelect();
    for (const int title : {IDS_COLUMN_FONT_NAME, IDS_COLUMN_FONT_TYPE, IDS_COLUMN_FONT_DESCRIPTION})
        m_list.InsertColumn(title);

    const PrinterRegistry& registry = GetRegistry();
    auto widths = kDefaultColumnWidths;
    registry.GetBinary(kColumnWidthsKey, widths.data(), sizeof widths);
    m_list.SetColumnWidths(widths);

    m_viewMask = registry.GetDWord(kViewMaskKey, FontKind::kAllButResident);
    // Hides downloaded fonts whatever the stored mask says, and leaves the other bits alone: 0x7E
    // becomes 0x7C.
    if (!GetModel().CanDownloadFonts())
        m_viewMask &= ~FontKind::kDownloaded;
    m_sortColumn = static_cast<FontColumn>(registry.GetDWord(kSortColumnKey, static_cast<int>(FontColumn::Name)));
    m_sortReverse = registry.GetBool(kSortReverseKey, false);
}

void ppFonts::ReadOfferedFeatures()
{
    const PrinterModel& model = GetModel();
    GetOwner().GetFontDownloadOptions(m_downloadOptions);
    m_optionalFontsEditable = (model.AllowsCustomFonts() || model.AllowsPredefinedFonts()) &&
                              (m_downloadOptions.QueryFileID || m_downloadOptions.MakeShortName);

    ODataSet edition;
    model.LoadOemData(edition);
    m_downloadedFontsOffered = edition.GetBool("Feature.Fonts.Downloaded", true);
    m_userDefinedFontsOffered = edition.GetBool("Feature.Fonts.UserDefined", true);
    m_substitutionsOffered = edition.GetBool("Feature.Fonts.Substitution", true);
}

void ppFonts::InvalidateList()
{
    m_rebuild = true;
    m_refreshDetails = true;
}

void ppFonts::UpdateControls(bool all)
{
    if (all)
        InvalidateList();
    // The dialog of a command may delete fonts that the rows still point to, so the refresh waits for its end.
    if (m_runningCommand)
        return;

    // The rows come first, because filling the list changes the selection that the details and the
    // menu depend on. Each flag is cleared after its work, so notifications that the list sends
    // while it is being filled do not cause a second refresh.
    if (m_rebuild) {
        BuildRows();
        FillList();
        m_rebuild = false;
    }
    if (m_refreshDetails) {
        ShowDetails();
        UpdateMenu(m_menu);
        m_refreshDetails = false;
    }
}

void ppFonts::FillList()
{
    m_list.DeleteAllItems();
    for (int index = 0; const FontDisplay& row : m_rows) {
        const int item = m_list.AddItem(row.Texts.Name, index++);
        m_list.SetItemText(item, kTypeSubItem, row.Texts.Type);
        m_list.SetItemText(item, kDescriptionSubItem, row.Texts.Description);
        // std::erase both tells whether the font was queued and takes out all its entries, so
        // later rebuilds do not select it again. A font that no row shows stays queued.
        if (std::erase(m_fontsToSelect, row.Font) > 0) {
            m_list.SetSelected(item, true);
            m_list.EnsureVisible(item);
        }
    }
}

void ppFonts::ShowDetails()
{
    const std::vector<FontDisplay> selection = GetSelectedRows();
    if (selection.empty())
        m_details.SetDetails(LoadString(IDS_LABEL_FONTS_LISTED) + "\t" + OString(m_list.GetItemCount()));
    else if (selection.size() > 1)
        m_details.SetDetails(LoadString(IDS_LABEL_FONTS_SELECTED) + "\t" + OString(selection.size()));
    else
        m_details.SetDetails(GetDetailsText(selection.front()));
}

std::vector<FontDisplay> ppFonts::GetSelectedRows() const
{
    std::vector<FontDisplay> rows;
    // The copied rows share their font pointers with m_rows, so they are good only until the font
    // is deleted.
    for (const int index : m_list.GetSelectedDataArray())
        rows.push_back(m_rows.at(index));
    return rows;
}

std::optional<FontDisplay> ppFonts::GetOnlySelectedRow() const
{
    if (m_list.GetSelectedCount() != 1)
        return std::nullopt;
    return m_rows.at(m_list.GetSelectedData());
}

void ppFonts::OnSetActive()
{
    InvalidateList();
    RefreshControls(false);
}

CommandResult ppFonts::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id != IDC_FONT_LIST)
        return kNotHandled;

    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    switch (code) {
    case LVN_ITEMCHANGED:
        // Only a pure state change, such as selecting a row, matters here. It just sets a flag, so
        // many notifications before the next UpdateControls cost one refresh.
        if (change.uChanged != LVIF_STATE)
            return kNotHandled;
        m_refreshDetails = true;
        return kHandled;
    // Goes through OnCommand and not straight to ModifySelectedFont, so that m_runningCommand is
    // set while the dialog is open.
    case LVN_ITEMACTIVATE: return OnCommand(IDM_MODIFY_FONT, 0, 0);
    case LVN_COLUMNCLICK: SortByColumn(change.iSubItem); return kHandled;
    case NM_RCLICK: ShowContextMenu(); return kNotHandled;  // the chosen command arrives by itself
    default: return kNotHandled;
    }
}

void ppFonts::SortByColumn(int subItem)
{
    if (subItem < kNameSubItem || subItem >= kSubItemCount)
        return;
    const auto column = static_cast<FontColumn>(subItem + 1);
    // A second click on the sorted column flips the direction; another column starts in forward
    // order. With Type sorted forward, a click on Type gives reverse, and one on Description then
    // gives forward again. m_sortColumn must still hold the old column here.
    m_sortReverse = column == m_sortColumn && !m_sortReverse;
    m_sortColumn = column;
    InvalidateList();
}

void ppFonts::Apply()
{
    prtui& owner = GetOwner();
    PrinterModel& model = GetModel();
    std::vector<int> unsavedLists;
    // Collects failures instead of stopping at the first, so one list that cannot be stored does
    // not keep the others from being tried. The user gets a single message, after the rest of
    // Apply is done.
    const auto note = [&unsavedLists](bool saved, int listName) {
        if (!saved)
            unsavedLists.push_back(listName);
    };
    note(owner.GetDataFontList().SaveToRegistry(model), IDS_LIST_DATA_FONTS);
    note(owner.GetAliasFonts().SaveToRegistry(model), IDS_LIST_ALIAS_FONTS);
    note(owner.GetOptionalFonts().SaveToRegistry(model), IDS_LIST_OPTIONAL_FONTS);
    note(owner.GetCustomCharSets().SaveToRegistry(model), IDS_LIST_CHARACTER_SETS);
    SaveExpansionFonts();
    SaveViewSettings();
    model.ResetModelRegistry();
    prtpage::Apply();
    ReportUnsavedLists(unsavedLists);
}

void ppFonts::SaveDownloadedFonts()
{
    if (!GetOwner().GetDownloadedFontManager().SaveToRegistry(GetModel()))
        MessageBox(IDS_DOWNLOADED_FONTS_NOT_SAVED, IDS_FONTS_NOT_SAVED_CAPTION, MB_ICONERROR);
}

void ppFonts::ReportUnsavedLists(const std::vector<int>& listNames)
{
    if (listNames.empty())
        return;
    OString names;
    for (const int listName : listNames) {
        if (!names.IsEmpty())
            names += ", ";
        names += LoadString(listName);
    }
    OString text = LoadString(IDS_FONTS_NOT_SAVED);
    text.Replace("%s", names);
    MessageBox(text, IDS_FONTS_NOT_SAVED_CAPTION, MB_ICONERROR);
}

void ppFonts::SaveExpansionFonts()
{
    OStringArray groups;
    for (const OptionalFontInfo* font : GetOwner().GetOptionalFonts().GetPredefinedFonts())
        groups.Add(font->FontGroup);
    // The installed-features dialog stores its groups in the same value, which an empty list must not wipe.
    if (!groups.IsEmpty())
        GetModel().SetExpansionFonts(groups);
}

void ppFonts::SaveViewSettings()
{
    const PrinterRegistry& registry = GetRegistry();
    const std::vector<int> widths = m_list.GetColumnWidths();
    registry.SetDWord(kViewMaskKey, m_viewMask);
    // Stored as raw ints, three columns making 12 bytes. InitList reads the value back into an
    // array of kSubItemCount ints, so a new column changes the size of the stored value.
    registry.SetBinary(kColumnWidthsKey, AsBytes(std::span(widths)));
    registry.SetDWord(kSortColumnKey, static_cast<uint32_t>(m_sortColumn));
    registry.SetBool(kSortReverseKey, m_sortReverse);
}

uint32_t ppFonts::GetStateChecksum()
{
    prtui& owner = GetOwner();
    // Each result seeds the next call, so one number covers the four lists that Apply saves.
    // Downloaded fonts are left out because they are stored at once, and view settings do not
    // count as a change either.
    uint32_t checksum = owner.GetDataFontList().ComputeChecksum(0);
    checksum = owner.GetAliasFonts().ComputeChecksum(checksum);
    checksum = owner.GetOptionalFonts().ComputeChecksum(checksum);
    return owner.GetCustomCharSets().ComputeChecksum(checksum);
}
