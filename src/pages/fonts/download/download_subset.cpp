// The dialog that chooses which codes of a bitmap font are downloaded, and which character each one carries.
#include "pages/fonts/download/download_subset.h"

#include "core/page/prtpage.h"
#include "fonts/downloaded/downloaded_font.h"
#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/code_pages.h"
#include "pages/fonts/charsets/character_set_picker.h"
#include "pages/fonts/charsets/encoding_grid.h"
#include "pages/fonts/charsets/modify_character_ids.h"
#include "pages/fonts/download/download_subset_ids.h"
#include "pages/fonts/font_style.h"
#include "toolkit/combo_box.h"
#include "toolkit/pop_button.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Lets the user choose the codes of a font in a grid, by clicking them or by picking a subset, and
// change or load the characters behind them. The grid holds the working table and selection, and
// the list's items point to masks kept in the dialog. Picking an item copies its mask into the
// grid; a click in the grid makes MatchSelection look for the item that fits. Presets are defined
// by character, so their masks must be rebuilt whenever the table changes. The table and the
// selection reach the caller only in Apply, while the subset name and character set are written to
// the font at once.
struct CharacterRange {
    uint16_t First, Last;
};

// A ready-made subset holds the blank and these characters, at whichever codes the table has them.
struct SubsetPreset {
    // Both ends of a range belong to it: {',', '.'} holds the comma, the hyphen and the full stop.
    // With {'0', '9'} beside it, '5' is held and 'A' is not.
    [[nodiscard]] bool Holds(uint16_t character) const
    {
        return character == ' ' || std::ranges::any_of(Ranges, [character](CharacterRange range) {
                   return character >= range.First && character <= range.Last;
               });
    }

    unsigned NameId;
    std::initializer_list<CharacterRange> Ranges;
};

constexpr uint16_t kLastAsciiCharacter = 0x7F;

// clang-format off
const SubsetPreset kSubsetPresets[] = {
    {IDS_SUBSET_NUMERIC,              {{',', '.'}, {'0', '9'}}},
    {IDS_SUBSET_NUMERIC_SYMBOLS,      {{'"', '%'}, {'(', ':'}, {'<', '>'}}},
    {IDS_SUBSET_CAPITALS,             {{'A', 'Z'}}},
    {IDS_SUBSET_CAPITALS_PUNCTUATION, {{'A', 'Z'}, {'!', '#'}, {'&', '\''}, {'*', '*'}, {',', '.'}, {':', ';'},
                                       {'?', '?'}, {'_', '`'}}},
    {IDS_SUBSET_CAPITALS_DIGITS,      {{'A', 'Z'}, {',', '.'}, {'0', '9'}}},
    {IDS_SUBSET_CAPITALS_SYMBOLS,     {{'A', 'Z'}, {'!', '?'}, {'_', '`'}}},
    {IDS_SUBSET_ASCII,                {{'!', kLastAsciiCharacter}}},
};
// clang-format on

// The list holds the presets, at most one named subset (from the font or a file) and, while the selection is none of
// these, the custom item, which has no mask.
class ppDownloadFontSubset : public prtpage {
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Fonts_Download_Subset.html"; }

    void SetUpGrid();
    void FillSubsetList();
    void BuildPresetMasks();

    void ChooseSubset();
    void MatchSelection();
    [[nodiscard]] bool SelectIfMatching(const CodeSelection& mask);
    void ModifyCharacter();
    void LoadSubset();
    void SaveSubset();

    void SetNamedSubset(const OString& name);
    void RemoveUnselectedCustomItem();

    // The item data are addresses of m_presetMasks elements or of m_namedMask, and items are found
    // by address, not by content. Null marks the custom item.
    UComboBox_Data<const CodeSelection*> m_subsetList;
    EncodingGrid m_grid;
    UMenu m_fileMenu;
    UMenu m_contextMenu;
    UPopButton m_fileButton;
    CharacterSetPicker m_picker{*this};

    DownloadedFont* m_font = nullptr;
    // Null when the caller handed over no selection; the dialog then starts with every code
    // selected, and Apply stores only the table.
    CodeSelection* m_callersSelection = nullptr;
    std::array<CodeSelection, std::size(kSubsetPresets)> m_presetMasks;
    // Its content may change while its list item stays, since the item holds only the address.
    CodeSelection m_namedMask;
};

void ppDownloadFontSubset::Init()
{
    prtpage::Init();
    m_font = NamedObjects().Find<DownloadedFont>(ObjectName::kDownloadedFontSubset);
    m_callersSelection = NamedObjects().Find<CodeSelection>(ObjectName::kSelectedSubset);
    m_namedMask = m_callersSelection ? *m_callersSelection : ~CodeSelection();

    m_grid.Attach(this, IDC_SUBSET_GRID);
    m_subsetList.Attach(this, IDC_SUBSET_LIST);
    m_fileMenu.Attach(GetLocale()->LoadMenu("*:FONTS/DOWNLOADED/SUBSET/FILE"), true);
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:FONTS/DOWNLOADED/SUBSET/CONTEXT"), true);
    m_fileButton.Attach(this, IDC_SUBSET_FILE);
    m_fileButton.SetMenu(m_fileMenu.GetSubMenu(0), UPopButton::Placement::Right);
}

void ppDownloadFontSubset::UpdateControls(bool all)
{
    // The handlers keep the grid and the list current themselves, so a partial refresh has nothing
    // to do.
    if (!all)
        return;
    // The order matters: BuildPresetMasks reads the table that SetUpGrid puts into the grid.
    SetUpGrid();
    BuildPresetMasks();
    FillSubsetList();
}

void ppDownloadFontSubset::SetUpGrid()
{
    m_grid.SetTable(m_font->EncodingTable);
    m_grid.SetSelection(m_namedMask);
    m_grid.SetSelectionMode(UCharacterGrid::SelectionMode::Toggle);
    m_grid.SetNotifyMask(UCharacterGrid::kReportLeftUp | UCharacterGrid::kReportRightButton);

    m_grid.SetTextColor(UColor::System(COLOR_GRAYTEXT));
    m_grid.SetBackgroundColor(UColor::Blend(UColor::System(COLOR_BTNFACE), 1, UColor::kWhite, 1));
    m_grid.SetSelectedTextColor(UColor::kBlack);
    m_grid.SetSelectedBackgroundColor(UColor::kWhite);

    const FontEnumerations face = FontEnumerationCache().GetFonts(m_font->FaceName);
    // The grid draws with a character set that the face has in this weight and slant, not with the
    // font's CharacterSet.
    const uint8_t charSet = FindStyleCharSet(face, MakeStyleKey(m_font->Weight, m_font->Italic));
    m_grid.UseFont(MakeLogFont(m_font->FaceName, charSet, m_font->Weight, m_font->Italic));
}

void ppDownloadFontSubset::FillSubsetList()
{
    for (size_t index = 0; index < m_presetMasks.size(); ++index)
        m_subsetList.AddString(kSubsetPresets[index].NameId, &m_presetMasks[index]);
    // A font whose subset is named like a preset gets no item of its own; the preset's item is
    // selected for it.
    if (m_subsetList.FindStringExact(m_font->AuxiliaryName) == kNotFound)
        m_subsetList.AddString(m_font->AuxiliaryName, &m_namedMask);
    m_subsetList.SelectString(m_font->AuxiliaryName);
}

void ppDownloadFontSubset::BuildPresetMasks()
{
    for (size_t index = 0; index < m_presetMasks.size(); ++index) {
        // The mask is indexed by code but decided by character: if the table has 'A' at code 0xC1,
        // bit 0xC1 is set in the presets with capitals.
        for (int code = 0; code < kEncodingTableSize; ++code)
            m_presetMasks[index][code] = kSubsetPresets[index].Holds(m_grid.GetTable()[code]);
    }
}

CommandResult ppDownloadFontSubset::OnCommand(int id, int code, LPARAM)
{
    switch (id) {
    case IDC_SUBSET_LIST:
        if (code != CBN_SELCHANGE)
            return kNotHandled;
        ChooseSubset();
        break;
    case IDM_SAVE_SUBSET: SaveSubset(); break;
    case IDM_LOAD_SUBSET: LoadSubset(); break;
    case IDM_MODIFY_CHARACTER: ModifyCharacter(); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppDownloadFontSubset::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id == IDC_SUBSET_GRID && code == UCharacterGrid::kLeftButtonUp)
        MatchSelection();
    else if (id == IDC_SUBSET_GRID && code == UCharacterGrid::kRightButtonDown)
        m_grid.ShowContextMenu(header, m_contextMenu);
    else
        return kNotHandled;
    return kHandled;
}

void ppDownloadFontSubset::Apply()
{
    m_font->SetEncodingTable(m_grid.GetTable());
    if (m_callersSelection)
        *m_callersSelection = m_grid.GetSelection();
}

void ppDownloadFontSubset::ChooseSubset()
{
    const CodeSelection* mask = m_subsetList.GetSelectedData();
    // The custom item has no mask to apply, so the grid keeps its selection.
    if (!mask)
        return;
    m_font->AuxiliaryName = m_subsetList.GetSelectedText();
    m_grid.SetSelection(*mask);
    // Only now has the selection moved away from the custom item, so that it can go.
    RemoveUnselectedCustomItem();
}

void ppDownloadFontSubset::MatchSelection()
{
    // The named subset is tried first and wins over a preset with the same codes. SelectIfMatching
    // also selects the item it finds, so any_of stops with the list already right.
    if (SelectIfMatching(m_namedMask) ||
        std::ranges::any_of(m_presetMasks, [this](const CodeSelection& mask) { return SelectIfMatching(mask); })) {
        RemoveUnselectedCustomItem();
        return;
    }

    m_font->AuxiliaryName = LoadString(IDS_SUBSET_CUSTOM);
    // The item is added once and then reused while the user goes on clicking codes.
    if (m_subsetList.FindStringExact(IDS_SUBSET_CUSTOM) == kNotFound)
        m_subsetList.AddString(IDS_SUBSET_CUSTOM, nullptr);
    m_subsetList.SelectString(IDS_SUBSET_CUSTOM);
}

bool ppDownloadFontSubset::SelectIfMatching(const CodeSelection& mask)
{
    // The exclusive or leaves the codes in which the two differ: {A, B} against {A, C} leaves {B,
    // C}, so they do not match. Differences outside the printable codes do not count.
    const bool matches = ((mask ^ m_grid.GetSelection()) & GetPrintableCodes()).none();
    // Equal codes are not enough: a mask without an item in the list, as m_namedMask may be, gives
    // false and the search goes on.
    return matches && m_subsetList.SelectData(&mask);
}

void ppDownloadFontSubset::ModifyCharacter()
{
    if (m_grid.ModifyClickedCharacter(*this) == EncodingGrid::Modification::Cancelled)
        return;
    // Comes before the mask is read, because chosen may point to one of the presets and should
    // give its codes under the changed table.
    BuildPresetMasks();
    const CodeSelection* chosen = m_subsetList.GetSelectedData();
    // The custom item's null data means that only the grid knows the codes.
    m_namedMask = chosen ? *chosen : m_grid.GetSelection();
    SetNamedSubset(LoadString(IDS_SUBSET_CUSTOM));
}

void ppDownloadFontSubset::LoadSubset()
{
    const auto file = m_picker.Open();
    if (!file)
        return;
    m_font->CharacterSet = CodePageToCharset(file->Content.CodePage);
    // A file that stores no selection gives all printable codes.
    m_namedMask = file->Content.Selection.value_or(GetPrintableCodes());
    // The new table must be in the grid before BuildPresetMasks reads it.
    m_grid.SetTable(file->Content.Table);
    m_grid.SetSelection(m_namedMask);
    BuildPresetMasks();
    SetNamedSubset(file->Title);
}

void ppDownloadFontSubset::SaveSubset()
{
    const CharacterSetFile file{
        .CodePage = static_cast<uint16_t>(CharsetToCodePage(m_font->CharacterSet)),
        .Table = m_grid.GetTable(),
        .Selection = m_grid.GetSelection(),
    };
    // Without a title nothing changes, and the subset keeps its earlier name and mask.
    if (const std::optional<OString> title = m_picker.Save(file)) {
        m_namedMask = *file.Selection;
        SetNamedSubset(*title);
    }
}

void ppDownloadFontSubset::SetNamedSubset(const OString& name)
{
    m_font->AuxiliaryName = name;
    // The old item is found by its mask's address, as its name may differ from the new one.
    // Deleting it first keeps the list to one named subset. Callers set m_namedMask beforehand.
    if (const int previous = m_subsetList.FindItemData(&m_namedMask); previous != kNotFound)
        m_subsetList.DeleteString(previous);
    m_subsetList.SetCurSel(m_subsetList.AddString(name, &m_namedMask));
    RemoveUnselectedCustomItem();
}

void ppDownloadFontSubset::RemoveUnselectedCustomItem()
{
    const int index = m_subsetList.FindStringExact(IDS_SUBSET_CUSTOM);
    // The custom item stays as long as it is the selected one.
    if (index != kNotFound && index != m_subsetList.GetCurSel())
        m_subsetList.DeleteString(index);
}

}  // namespace

const PageEntry kDownloadFontSubsetDialog{"*:FONTS/^DOWNLOAD/SUBSET", PageProc<ppDownloadFontSubset>};
