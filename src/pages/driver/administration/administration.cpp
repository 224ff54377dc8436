// The administration page.
#include "pages/driver/administration/administration.h"

#include "core/page/context_menu.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "foundation/data_set.h"
#include "pages/driver/administration/administration_ids.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/write_error.h"
#include "toolkit/file_dialog.h"

#include <algorithm>
#include <optional>

const PageEntry kAdministrationPage{"*:DRIVER/ADMINISTRATION", PageProc<ppAdministration>};

namespace {

constexpr const char* kSettingsFilterKey = "UserSettings:Administration/Settings Filter";
constexpr const char* kSettingsDocumentPattern = "*.sds";
constexpr const char* kOlderSettingsPattern = "*.sfm;*.sbf;*.spr;*.sdm";

// A section either has records to count or is transferred as a whole.
struct OfferedSection {
    uint32_t Flag;
    unsigned LabelId;
    uint16_t SettingsDocumentCounts::*Records = nullptr;
    bool SettingsDocumentCounts::*Whole = nullptr;
    const char* Feature = nullptr;  // the key by which an edition can take the section off the list
};

using Counts = SettingsDocumentCounts;

constexpr OfferedSection kOfferedSections[] = {
    {.Flag = SettingsSection::kOptions, .LabelId = IDS_SECTION_DRIVER_SETTINGS, .Whole = &Counts::Options},
    {.Flag = SettingsSection::kStocks, .LabelId = IDS_SECTION_STOCKS, .Records = &Counts::Stocks},
    {.Flag = SettingsSection::kPresets, .LabelId = IDS_SECTION_PRESETS, .Records = &Counts::Presets},
    {.Flag = SettingsSection::kDataFonts, .LabelId = IDS_SECTION_BAR_CODE_FONTS, .Records = &Counts::DataFonts},
    {.Flag = SettingsSection::kDownloadedFonts,
     .LabelId = IDS_SECTION_DOWNLOADED_FONTS,
     .Records = &Counts::DownloadedFonts,
     .Feature = "Feature.Fonts.Downloaded"},
    {.Flag = SettingsSection::kSubstitutions,
     .LabelId = IDS_SECTION_SUBSTITUTIONS,
     .Records = &Counts::Substitutions,
     .Feature = "Feature.Fonts.Substitution"},
    {.Flag = SettingsSection::kDefaultPreset,
     .LabelId = IDS_SECTION_DOCUMENT_DEFAULTS,
     .Whole = &Counts::DefaultPreset},
    {.Flag = SettingsSection::kNetwork, .LabelId = IDS_NETWORK_SETTINGS, .Whole = &Counts::Network},
    {.Flag = SettingsSection::kOptionalFonts,
     .LabelId = IDS_SECTION_OPTIONAL_FONTS,
     .Records = &Counts::OptionalFonts,
     .Feature = "Feature.Fonts.UserDefined"},
};

unsigned LabelOf(const OfferedSection& section, const PrinterModel& model)
{
    const bool hasRfidFonts = section.Flag == SettingsSection::kDataFonts && model.HasRfidSupport();
    return hasRfidFonts ? IDS_SECTION_BAR_CODE_AND_RFID_FONTS : section.LabelId;
}

int SumRecords(const std::vector<Counts>& files, uint16_t Counts::*records)
{
    int sum = 0;
    for (const Counts& file : files)
        sum += file.*records;
    return sum;
}

uint32_t UnionOf(const std::vector<Counts>& files, uint32_t Counts::*sections)
{
    uint32_t all = 0;
    for (const Counts& file : files)
        all |= file.*sections;
    return all;
}

}  // namespace

void ppAdministration::Init()
{
    prtpage::Init();
    TakeSnapshots();
    m_sectionList.Attach(this, IDC_SECTIONS);
    m_sectionList.SetCheckBoxes();
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:DRIVER/ADMINISTRATION/CONTEXT"), true);
}

void ppAdministration::UpdateControls(bool all)
{
    if (all) {
        FillSectionList();
        LoadFilter();
    }
    const bool hasSections = m_filter != 0;
    EnableControl(IDC_EXPORT_SETTINGS, hasSections);
    EnableControl(IDC_IMPORT_SETTINGS, hasSections && !IsRestricted());
    EnableControl(IDC_RESET_SETTINGS, hasSections && !IsRestricted());
}

CommandResult ppAdministration::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDM_CHECK_ALL_SECTIONS: CheckSections(SettingsSection::kAll); break;
    case IDM_UNCHECK_ALL_SECTIONS: CheckSections(0); break;
    case IDC_EXPORT_SETTINGS: ExportSettings(); break;
    case IDC_IMPORT_SETTINGS: ImportSettings(); break;
    case IDC_RESET_SETTINGS: ResetSettings(); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppAdministration::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id != IDC_SECTIONS)
        return kNotHandled;
    switch (code) {
    case LVN_ITEMCHANGED: return OnSectionChanged(reinterpret_cast<const NMLISTVIEW&>(header));
    case NM_RCLICK: return ShowSectionMenu();
    default: return kNotHandled;
    }
}

// ---- Apply and Cancel

void ppAdministration::TakeSnapshots()
{
    m_savedStocks = GetOwner().GetStockList();
    m_savedPresets.CopyPresetsFrom(GetOwner().GetPresetList());
    m_savedDataFonts = GetOwner().GetDataFontList();
}

void ppAdministration::Apply()
{
    GetOwner().GetPresetList().Sort();
    TakeSnapshots();
    if (!GetOwner().SaveSettings())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    GetRegistry().SetDWord(kSettingsFilterKey, m_filter);
    prtpage::Apply();
}

void ppAdministration::Reset()
{
    GetOwner().SetStockList(m_savedStocks);
    GetOwner().SetPresetList(m_savedPresets);
    GetOwner().GetDataFontList() = m_savedDataFonts;
}

uint32_t ppAdministration::GetStateChecksum()
{
    prtui& owner = GetOwner();
    const uint32_t withStocks = owner.GetStockList().GetChecksum(0);
    const uint32_t withPresets = owner.GetPresetList().GetChecksum(withStocks);
    return owner.GetDataFontList().ComputeChecksum(withPresets);
}

// ---- The list of sections

void ppAdministration::FillSectionList()
{
    ODataSet edition;
    GetModel().LoadOemData(edition);
    m_sectionList.DeleteAllItems();
    for (const OfferedSection& section : kOfferedSections) {
        if (!section.Feature || edition.GetBool(section.Feature, true))
            m_sectionList.AddItem(LabelOf(section, GetModel()), section.Flag);
    }
}

// Sections that are not listed drop out of the filter, unless it holds no others.
void ppAdministration::LoadFilter()
{
    const uint32_t stored = GetRegistry().GetDWord(kSettingsFilterKey, SettingsSection::kAll);
    CheckSections(stored);
    const uint32_t checked = GetCheckedSections();
    m_filter = checked != 0 ? checked : stored;
}

uint32_t ppAdministration::GetListedSections() const
{
    uint32_t sections = 0;
    for (int row = 0; row < m_sectionList.GetItemCount(); ++row)
        sections |= m_sectionList.GetItemData(row);
    return sections;
}

uint32_t ppAdministration::GetCheckedSections() const
{
    uint32_t sections = 0;
    for (int row = 0; row < m_sectionList.GetItemCount(); ++row) {
        if (m_sectionList.GetCheck(row))
            sections |= m_sectionList.GetItemData(row);
    }
    return sections;
}

void ppAdministration::CheckSections(uint32_t sections)
{
    for (int row = 0; row < m_sectionList.GetItemCount(); ++row)
        m_sectionList.SetCheck(row, m_sectionList.GetItemData(row) & sections);
}

CommandResult ppAdministration::OnSectionChanged(const NMLISTVIEW& change)
{
    if (IsRefreshing() || !(change.uChanged & LVIF_STATE))
        return kNotHandled;
    m_filter = GetCheckedSections();
    return kHandled;
}

CommandResult ppAdministration::ShowSectionMenu()
{
    UMenu* menu = m_contextMenu.GetSubMenu(0);
    if (!menu)
        return kNotHandled;
    menu->EnableItem(IDM_CHECK_ALL_SECTIONS, GetCheckedSections() != GetListedSections());
    menu->EnableItem(IDM_UNCHECK_ALL_SECTIONS, GetCheckedSections() != 0);
    ShowContextMenu(*menu, GetHandle());
    return kNoRefresh;
}

// ---- The three buttons

void ppAdministration::ExportSettings()
{
    UFileDialog dialog(this);
    dialog.SetHistoryName(IDS_HISTORY_DRIVER_SETTINGS);
    dialog.AddFilter(IDS_FILTER_DRIVER_SETTINGS, kSettingsDocumentPattern);
    if (!dialog.Show(UFileDialog::Mode::Save))
        return;

    if (const std::optional<Counts> written = ExportDriverSettings(GetOwner(), dialog.GetFileName(), m_filter))
        ShowSummary({*written}, IDS_EXPORT_SETTINGS_CAPTION);
    else
        ShowWriteError(*this, dialog.GetFileName(), IDS_EXPORT_SETTINGS_CAPTION);
}

void ppAdministration::ImportSettings()
{
    UFileDialog dialog(this);
    dialog.SetHistoryName(IDS_HISTORY_DRIVER_SETTINGS);
    dialog.AddFilter(IDS_FILTER_DRIVER_SETTINGS, kSettingsDocumentPattern);
    dialog.AddFilter(IDS_FILTER_OLDER_SETTINGS, kOlderSettingsPattern);
    if (!dialog.Show(UFileDialog::Mode::Open))
        return;

    std::vector<Counts> files;
    for (const OString& path : dialog.GetFileNames())
        files.push_back(ImportDriverSettings(GetOwner(), path, m_filter));
    ShowSummary(files, IDS_IMPORT_SETTINGS_CAPTION);
    ShowNotStored(files);
    ReloadImportedPages(files);
}

void ppAdministration::ResetSettings()
{
    if (MessageBox(IDS_RESET_SETTINGS_QUESTION, IDS_RESET_SETTINGS_CAPTION, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (!ResetDriverSettings(GetOwner(), m_filter))
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    NotifySiblings(m_filter);
}

// One line for every section, ticked or not.
void ppAdministration::ShowSummary(const std::vector<Counts>& files, unsigned captionId) const
{
    OStringArray lines;
    for (const OfferedSection& section : kOfferedSections) {
        const OString value = section.Records
                                  ? OString(SumRecords(files, section.Records))
                                  : LoadString(std::ranges::any_of(files, section.Whole) ? IDS_YES : IDS_NO);
        lines.Add(LoadString(LabelOf(section, GetModel())) + ": " + value);
    }
    lines.Sort();
    MessageBox(lines.Join("\r\n").AppendNewLine(), captionId, MB_ICONINFORMATION);
}

void ppAdministration::ShowNotStored(const std::vector<Counts>& files) const
{
    const uint32_t notStored = UnionOf(files, &Counts::NotStored);
    OStringArray labels;
    for (const OfferedSection& section : kOfferedSections) {
        if (section.Flag & notStored)
            labels.Add(LoadString(LabelOf(section, GetModel())));
    }
    if (labels.IsEmpty())
        return;
    OString message = LoadString(IDS_IMPORT_NOT_STORED);
    message.Replace("%1", labels.Join(", "));
    MessageBox(message, IDS_IMPORT_SETTINGS_CAPTION, MB_ICONERROR);
}

// A block that was stored only in part has changed the settings too.
void ppAdministration::ReloadImportedPages(const std::vector<Counts>& files) const
{
    uint32_t sections = UnionOf(files, &Counts::NotStored) & (SettingsSection::kOptions | SettingsSection::kNetwork);
    if (std::ranges::any_of(files, &Counts::Options))
        sections |= SettingsSection::kOptions;
    if (std::ranges::any_of(files, &Counts::Network))
        sections |= SettingsSection::kNetwork;
    if (sections == 0)
        return;
    RefreshSiblings();
    NotifySiblings(sections);
}
