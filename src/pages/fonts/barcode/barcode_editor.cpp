// The dialog in which a bar-code font is created or changed.
#include "core/common_ids.h"
#include "fonts/datafonts/barcode_font.h"
#include "foundation/geometry.h"
#include "model/barcode/barcode_options.h"
#include "model/capability_table.h"
#include "model/printer_model.h"
#include "pages/fonts/barcode/barcode_editor_ids.h"
#include "pages/fonts/barcode/barcode_words_ids.h"
#include "pages/fonts/barcode/choice_list.h"
#include "pages/fonts/barcode/data_font_editor.h"
#include "pages/fonts/barcode/symbology_page.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_ids.h"
#include "platform/handles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kMilsPerInch = 1000;
constexpr int kWidestModulesPerInch = 4;
constexpr uint32_t kHighestListedResolution = 9600;  // a damaged record must not make an endless list

// Ratios of the wide to the narrow bar count hundredths.
constexpr int kRatioUnit = 100;
constexpr int kAutomaticRatio = 0;
constexpr int kLowestRatio = 200;
constexpr int kHighestRatio = 300;
constexpr int kRatioStep = 10;

constexpr int kOptionsTopMargin = 8;  // pixels

bool HasWideBars(BarCodeSymbology symbology)
{
    using enum BarCodeSymbology;
    constexpr BarCodeSymbology kTwoWidthCodes[] = {Code39, Code39NoRatio, Codabar, Interleaved2of5, Msi};
    return std::ranges::count(kTwoWidthCodes, symbology) != 0;
}

Choices SymbologyChoices(const CapabilitiesData& capabilities)
{
    Choices choices;
    for (const BarCodeSymbology symbology : DataFont_BarCode::GetSymbologyOrder()) {
        const BarCodeCapabilities& record = CapabilityTable::RecordAt(capabilities, symbology);
        // A font cannot say how large a Data Matrix symbol is to be.
        const bool needsSize =
            symbology == BarCodeSymbology::DataMatrix && (record.options & DataMatrixCaps::kNoAutoSize);
        const int code = static_cast<int>(symbology);
        if (record.flags != 0 && !needsSize)
            choices.push_back({IDS_FIRST_SYMBOLOGY + code, code});
    }
    return choices;
}

Choices OrientationChoices()
{
    return {{IDS_ROTATION_0, 0}, {IDS_ROTATION_90, 1}, {IDS_ROTATION_180, 2}, {IDS_ROTATION_270, 3}};
}

Choices TextPlacementChoices(HumanReadableChoices offered)
{
    Choices choices;
    if (offered.None)
        choices.push_back({IDS_NONE, static_cast<int>(HumanReadableText::None)});
    if (offered.Above)
        choices.push_back({IDS_TEXT_ABOVE_BARS, static_cast<int>(HumanReadableText::Above)});
    if (offered.Below)
        choices.push_back({IDS_TEXT_BELOW_BARS, static_cast<int>(HumanReadableText::Below)});
    return choices;
}

// The ratios that whole dots come close to, and that the model allows.
Choices PrintableRatioChoices(int narrowDots, uint32_t options)
{
    Choices choices{{IDS_AUTOMATIC, kAutomaticRatio}};
    for (int ratio = kLowestRatio; ratio <= kHighestRatio; ratio += kRatioStep) {
        const int wideDots = MulDiv(narrowDots, ratio, kRatioUnit);
        const int achieved = MulDiv(wideDots, kRatioUnit, narrowDots);
        if (std::abs(achieved - ratio) < kRatioStep &&
            DataFont_BarCode::IsRatioSupported(narrowDots, wideDots, options))
            choices.push_back({IDS_FIRST_BAR_RATIO + (ratio - kLowestRatio) / kRatioStep, ratio});
    }
    return choices;
}

// An unlisted value is shown as the next smaller one of the ascending choices. kNotFound when there is none.
int RoundDownToChoice(const Choices& choices, int value)
{
    const auto above = std::ranges::upper_bound(choices, value, {}, &Choice::Value);
    return above == choices.begin() ? kNotFound : std::prev(above)->Value;
}

class ppBarFontEdit : public DataFontEditor {
public:
    ppBarFontEdit() : DataFontEditor(IDC_BAR_CODE_FONT_NAME, IDS_NEW_BAR_CODE_FONT_NAME) {}

private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/BarCode_Font_Edit.html"; }

    DataFont& GetWorkingCopy() override { return m_font; }
    const DataFont& GetEditedFont() const override { return *m_editedFont; }
    void WriteBack() override { *m_editedFont = m_font; }

    void FillLists();
    void ShowModuleWidth();
    void FillTextPlacements();
    void FillRatios();
    void ReplaceOptionsPage();
    bool TakeChoice(int listId, int value);

    DataFont_BarCode* m_editedFont = nullptr;
    DataFont_BarCode m_font;
    UniqueWindow m_optionsPage;  // works on m_font, so it must go first
    Choices m_moduleWidths;      // in mils
    bool m_symbologyChanged = false;
    bool m_geometryChanged = false;
};

void ppBarFontEdit::Init()
{
    prtpage::Init();
    m_editedFont = NamedObjects().Find<DataFont_BarCode>(ObjectName::kDataFont);
    m_font = *m_editedFont;
}

void ppBarFontEdit::UpdateControls(bool all)
{
    m_font.ApplyModel(GetModel());
    if (all)
        FillLists();
    if (std::exchange(m_symbologyChanged, false) || all) {
        SelectChoice(*this, IDC_BAR_CODE_ORIENTATION, m_font.GetOption());
        ShowModuleWidth();
        FillTextPlacements();
        ReplaceOptionsPage();
    }
    if (std::exchange(m_geometryChanged, false) || all)
        FillRatios();
    DataFontEditor::UpdateControls(all);
}

void ppBarFontEdit::FillLists()
{
    FillChoices(*this, IDC_SYMBOLOGY, SymbologyChoices(GetModel().GetCapabilitiesData()),
                static_cast<int>(m_font.GetSymbology()));
    FillChoices(*this, IDC_BAR_CODE_ORIENTATION, OrientationChoices(), kNotFound);

    const int resolution = static_cast<int>(std::min(m_font.Resolution, kHighestListedResolution));
    m_moduleWidths.clear();
    for (int dots = 1; dots <= resolution / kWidestModulesPerInch; ++dots)
        m_moduleWidths.push_back({FormatLengthWithUnit(dots, resolution), MulDiv(dots, kMilsPerInch, resolution)});
    FillChoices(*this, IDC_MODULE_WIDTH, m_moduleWidths, kNotFound);
}

void ppBarFontEdit::ShowModuleWidth()
{
    const bool fixed = DataFont_BarCode::HasFixedModuleWidth(m_font.GetSymbology());
    EnableWithLabel(*this, IDC_MODULE_WIDTH, IDC_MODULE_WIDTH_LABEL, !fixed);
    SelectChoice(*this, IDC_MODULE_WIDTH, RoundDownToChoice(m_moduleWidths, m_font.GetModuleWidthMils()));
}

void ppBarFontEdit::FillTextPlacements()
{
    const Choices placements = TextPlacementChoices(m_font.GetHumanReadableChoices(GetModel()));
    FillChoices(*this, IDC_HUMAN_READABLE, placements, static_cast<int>(m_font.GetHumanReadableMode()));
    if (placements.size() == 1)
        SetComboSelection(IDC_HUMAN_READABLE, 0);
    EnableWithLabel(*this, IDC_HUMAN_READABLE, IDC_HUMAN_READABLE_LABEL, placements.size() > 1);
}

void ppBarFontEdit::FillRatios()
{
    const BarCodeSymbology symbology = m_font.GetSymbology();
    const uint32_t options = CapabilityTable::RecordAt(GetModel().GetCapabilitiesData(), symbology).options;
    const Choices ratios = HasWideBars(symbology) ? PrintableRatioChoices(m_font.GetModuleWidth(), options)
                                                  : Choices{{IDS_AUTOMATIC, kAutomaticRatio}};
    FillChoices(*this, IDC_BAR_RATIO, ratios, RoundDownToChoice(ratios, m_font.GetRatio()));
    EnableWithLabel(*this, IDC_BAR_RATIO, IDC_BAR_RATIO_LABEL, HasWideBars(symbology));
}

void ppBarFontEdit::ReplaceOptionsPage()
{
    const auto published = NamedObjects().Publish(ObjectName::kDataFont, m_font);
    UniqueWindow page(
        CreateModelessDialog(ppBarFontSymbology::TemplateKeyOf(m_font.GetSymbology()), PageProc<ppBarFontSymbology>));
    if (page) {
        // Following the placeholder in window order gives the page its turn in the tab order.
        const HWND placeholder = GetItem(IDC_SYMBOLOGY_OPTIONS_PLACE);
        ORect place;
        GetWindowRect(placeholder, &place);
        OPoint corner(place.left, place.top + kOptionsTopMargin);
        ScreenToClient(GetHandle(), &corner);
        SetWindowPos(page.Get(), placeholder, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        ShowWindow(page.Get(), SW_SHOW);
    }
    m_optionsPage = std::move(page);
}

CommandResult ppBarFontEdit::OnCommand(int id, int code, LPARAM parameter)
{
    if (code == CBN_SELCHANGE && TakeChoice(id, GetChosenValue(*this, id)))
        return kHandled;
    return DataFontEditor::OnCommand(id, code, parameter);
}

// False for a list that is not this editor's own.
bool ppBarFontEdit::TakeChoice(int listId, int value)
{
    switch (listId) {
    case IDC_SYMBOLOGY:
        m_font.SetSymbology(static_cast<BarCodeSymbology>(value));
        m_symbologyChanged = m_geometryChanged = true;
        return true;
    case IDC_MODULE_WIDTH:
        m_font.SetModuleWidthMils(value);
        m_geometryChanged = true;
        return true;
    case IDC_BAR_RATIO: m_font.SetRatio(value); return true;
    case IDC_HUMAN_READABLE: m_font.SetHumanReadableMode(static_cast<HumanReadableText>(value)); return true;
    case IDC_BAR_CODE_ORIENTATION: m_font.SetOption(static_cast<uint16_t>(value)); return true;
    default: return false;
    }
}

}  // namespace

const PageEntry kBarCodeFontDialog{"*:FONTS/^BARCODE", PageProc<ppBarFontEdit>};
