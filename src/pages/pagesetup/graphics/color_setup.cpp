// The colour setup dialog.
#include "pages/pagesetup/graphics/color_setup.h"

#include "core/common_ids.h"
#include "core/page/bitmap_control.h"
#include "core/page_entries.h"
#include "model/printer_model.h"
#include "pages/pagesetup/graphics/color_setup_ids.h"
#include "toolkit/choose_color.h"

#include <algorithm>
#include <array>
#include <cstdint>

const PageEntry kColorSetupDialog{"*:GRAPHICS/^COLOR_SETUP", PageProc<ppColorSetup>};

namespace {

struct NamedColor {
    COLORREF Color;
    unsigned NameId;
};

constexpr NamedColor kNamedColors[] = {
    {RGB(0, 0, 0), IDS_BLACK},
    {RGB(255, 0, 0), IDS_RED},
    {RGB(255, 127, 0), IDS_ORANGE},
    {RGB(255, 255, 0), IDS_YELLOW},
    {RGB(0, 255, 0), IDS_GREEN},
    {RGB(0, 255, 255), IDS_CYAN},
    {RGB(0, 0, 255), IDS_BLUE},
    {RGB(127, 0, 255), IDS_VIOLET},
    {RGB(255, 0, 255), IDS_MAGENTA},
    {RGB(255, 159, 159), IDS_LIGHT_RED},
    {RGB(255, 191, 127), IDS_LIGHT_ORANGE},
    {RGB(255, 255, 159), IDS_LIGHT_YELLOW},
    {RGB(159, 255, 159), IDS_LIGHT_GREEN},
    {RGB(159, 255, 255), IDS_LIGHT_CYAN},
    {RGB(159, 159, 255), IDS_LIGHT_BLUE},
    {RGB(191, 127, 255), IDS_LIGHT_VIOLET},
    {RGB(255, 127, 255), IDS_LIGHT_MAGENTA},
    {RGB(127, 0, 0), IDS_DARK_RED},
    {RGB(0, 127, 0), IDS_DARK_GREEN},
    {RGB(0, 0, 127), IDS_DARK_BLUE},
    {RGB(127, 63, 0), IDS_BROWN},
    {RGB(207, 207, 207), IDS_LIGHT_GREY},
    {RGB(143, 143, 143), IDS_GREY},
    {RGB(95, 95, 95), IDS_DARK_GREY},
};
constexpr int kOtherColor = -1;

struct InkRow {
    int UseBox;
    int ColorList;
    int Swatch;
};

constexpr std::array<InkRow, SpotColorSettings::kMaxInks> kInkRows{{
    {IDC_USE_INK_1, IDC_INK_COLOR_1, IDC_INK_SWATCH_1},
    {IDC_USE_INK_2, IDC_INK_COLOR_2, IDC_INK_SWATCH_2},
    {IDC_USE_INK_3, IDC_INK_COLOR_3, IDC_INK_SWATCH_3},
    {IDC_USE_INK_4, IDC_INK_COLOR_4, IDC_INK_SWATCH_4},
}};

struct StationCount {
    int Count;
    uint16_t SpotMode;  // the ColorMode bit of a model with that many
    int LastNote;       // the text beside the last of them
};

constexpr StationCount kStationCounts[] = {
    {2, ColorMode::kSpot2, IDC_LAST_OF_TWO_NOTE},
    {3, ColorMode::kSpot3, IDC_LAST_OF_THREE_NOTE},
    {4, ColorMode::kSpot4, IDC_LAST_OF_FOUR_NOTE},
};

struct InkModeChoice {
    uint16_t Needs;  // a ColorMode bit
    unsigned NameId;
    InkMode Mode;
};

constexpr InkModeChoice kInkModes[] = {
    {ColorMode::kCmy, IDS_INK_MODE_CMY, InkMode::Cmy},
    {ColorMode::kCmyk, IDS_INK_MODE_CMYK, InkMode::Cmyk},
    {ColorMode::kSpot2, IDS_INK_MODE_SPOT, InkMode::Spot},
};

// The printers of this family number their stations from the other end.
constexpr char kReversedStationsFamily[] = "RIN";

}  // namespace

void ppColorSetup::Init()
{
    prtpage::Init();
    m_inks.Load(GetModel());
    if (OString(GetModel().GetModelCode()).EqualsNoCase(kReversedStationsFamily))
        ReverseRows();
}

void ppColorSetup::ReverseRows()
{
    const int firstNote = GetDlgCtrlID(GetWindow(GetItem(IDC_INK_SWATCH_1), GW_HWNDNEXT));
    const OString firstText = GetControlText(firstNote);
    SetControlText(firstNote, GetControlText(IDC_LAST_OF_FOUR_NOTE));
    for (const StationCount& stations : kStationCounts)
        SetControlText(stations.LastNote, firstText);

    for (size_t upper = 0, lower = kInkRows.size() - 1; upper < lower; ++upper, --lower) {
        for (const auto id : {&InkRow::UseBox, &InkRow::ColorList, &InkRow::Swatch}) {
            const HWND upperControl = GetItem(kInkRows[upper].*id);
            const HWND lowerControl = GetItem(kInkRows[lower].*id);
            SetWindowLongPtrW(upperControl, GWLP_ID, kInkRows[lower].*id);
            SetWindowLongPtrW(lowerControl, GWLP_ID, kInkRows[upper].*id);
        }
    }
}

void ppColorSetup::UpdateControls(bool all)
{
    if (all)
        FillLists();
    for (int ink = 0; ink < SpotColorSettings::kMaxInks; ++ink)
        ShowInk(ink);
    for (const StationCount& stations : kStationCounts)
        ShowControl(stations.LastNote, stations.Count == CountStations());
}

void ppColorSetup::FillLists()
{
    ClearComboBox(IDC_INK_MODE);
    for (const InkModeChoice& choice : kInkModes) {
        if (GetModel().HasColorMode(choice.Needs))
            AddComboItem(IDC_INK_MODE, choice.NameId, static_cast<int>(choice.Mode));
    }
    SelectComboByData(IDC_INK_MODE, static_cast<unsigned>(m_inks.GetMode()));

    for (const InkRow& row : kInkRows) {
        ClearComboBox(row.ColorList);
        for (const NamedColor& named : kNamedColors)
            AddComboItem(row.ColorList, named.NameId, named.Color);
        AddComboItem(row.ColorList, IDS_OTHER, kOtherColor);
    }
}

bool ppColorSetup::AreInksEditable() const
{
    return m_inks.GetMode() != InkMode::Cmy && m_inks.GetMode() != InkMode::Cmyk;
}

int ppColorSetup::CountStations() const
{
    if (!AreInksEditable())
        return SpotColorSettings::kMaxInks;
    int count = 1;
    for (const StationCount& stations : kStationCounts) {
        if (GetModel().HasColorMode(stations.SpotMode))
            count = stations.Count;
    }
    return count;
}

void ppColorSetup::ShowInk(int ink)
{
    const InkRow& row = kInkRows[ink];
    const bool editable = AreInksEditable();
    const bool present = ink < CountStations();
    const bool shown = present && (!editable || m_inks.IsColorEnabled(ink));
    SetCheck(row.UseBox, m_inks.IsColorEnabled(ink) ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(row.UseBox, editable && present);
    EnableControl(row.ColorList, editable && shown);
    EnableControl(row.Swatch, editable && shown);
    ShowControl(row.Swatch, shown);

    // The list is in the table's order, and its last item stands for every other colour.
    const COLORREF color = m_inks.GetColor(ink);
    const auto item = std::ranges::find(kNamedColors, color, &NamedColor::Color) - std::begin(kNamedColors);
    SetComboSelection(row.ColorList, shown ? static_cast<int>(item) : -1);
    SetControlColor(row.Swatch, color);
}

CommandResult ppColorSetup::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_INK_MODE && code == CBN_SELCHANGE) {
        m_inks.SetMode(static_cast<InkMode>(GetComboSelectedData(id)));
        return kHandled;
    }
    for (int ink = 0; ink < SpotColorSettings::kMaxInks; ++ink) {
        if (OnInkCommand(ink, id, code) == kHandled)
            return kHandled;
    }
    return kNotHandled;
}

CommandResult ppColorSetup::OnInkCommand(int ink, int id, int code)
{
    const InkRow& row = kInkRows[ink];
    if (id == row.UseBox && code == BN_CLICKED) {
        m_inks.SetColorEnabled(ink, IsChecked(id));
    } else if (id == row.Swatch && code == BitmapControl::kClicked) {
        RunColorChooser(ink);
    } else if (id == row.ColorList && code == CBN_SELCHANGE) {
        if (const auto chosen = static_cast<int>(GetComboSelectedData(id)); chosen != kOtherColor)
            m_inks.SetColor(ink, chosen);
        else
            RunColorChooser(ink);
    } else {
        return kNotHandled;
    }
    return kHandled;
}

void ppColorSetup::RunColorChooser(int ink)
{
    UChooseColor chooser(this, m_inks.GetColor(ink));
    if (chooser.Show())
        m_inks.SetColor(ink, chooser.GetColor());
}

bool ppColorSetup::Validate()
{
    // A model may have more process inks than spot stations; an ink without a station prints nothing.
    for (int ink = 0; ink < std::min(CountStations(), m_inks.GetColorCount()); ++ink) {
        if (m_inks.IsColorEnabled(ink))
            return true;
    }
    MessageBox(IDS_NO_INK_IN_USE, IDS_NO_INK_IN_USE_CAPTION, MB_OK);
    return false;
}

void ppColorSetup::Apply()
{
    m_inks.Save(GetModel());
    prtpage::Apply();
}
