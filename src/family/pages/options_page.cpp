// The family's Options page.
#include "family/pages/options_page.h"

#include "family/model_features.h"
#include "family/pages/options_page_ids.h"

#include <cstdint>
#include <utility>

namespace {

struct GraphicsChoice {
    unsigned NameId;
    uint16_t Value;
    bool NeedsKevo2 = false;
};

// The values of the block's two list options.
constexpr GraphicsChoice kGraphicsFormats[] = {
    {IDS_GRAPHICS_AUTOMATIC, 0},        {IDS_GRAPHICS_UNCOMPRESSED, 2}, {IDS_GRAPHICS_COMPRESSED, 3, true},
    {IDS_GRAPHICS_RUN_LENGTH, 4, true}, {IDS_GRAPHICS_STORED, 1},
};
constexpr GraphicsChoice kGraphicsEncodings[] = {{IDS_GRAPHICS_BINARY, 0}, {IDS_GRAPHICS_HEXADECIMAL, 1}};

}  // namespace

void ppOptions::Init()
{
    prtpage::Init();
    m_speed.Attach(this, IDC_SPEED);
    m_darknessValue.Attach(this, IDC_DARKNESS_VALUE);
    m_darkness.Attach(this, IDC_DARKNESS);
    m_darkness.AddBuddy(&m_darknessValue);
    m_darkness.SetRange(0, FamilyDevModeBlock_Norvik::kMaxDarkness, 1, true);
    m_darkness.SetTickFrequency(1);
    m_usePrinterQuality.Attach(this, IDC_USE_PRINTER_QUALITY);
    m_graphicsFormat.Attach(this, IDC_GRAPHICS_FORMAT);
    m_graphicsEncoding.Attach(this, IDC_GRAPHICS_ENCODING);
}

void ppOptions::UpdateControls(bool all)
{
    if (!GetPrivatePart())
        return;
    Block().ValidateFamily(GetModel());

    if (std::exchange(m_refreshQuality, false) || all)
        ShowSpeedAndDarkness();
    if (all)
        FillGraphicsLists();
}

void ppOptions::ShowSpeedAndDarkness()
{
    m_speed.Reset();
    for (const int32_t speed : GetPrintSpeeds(GetModel()))
        m_speed.AddSpeed(speed);
    m_speed.SelectSpeed(Block().PrintSpeed);
    m_darkness.SetValue(Block().Darkness);

    const bool usePrinters = Block().UsesPrinterSetting(FamilyDevModeBlock_Norvik::kUsePrinterSpeedAndDarkness);
    m_usePrinterQuality.SetCheck(usePrinters);
    for (const int id : {IDC_SPEED_LABEL, IDC_SPEED, IDC_DARKNESS_LABEL, IDC_DARKNESS, IDC_DARKNESS_VALUE})
        EnableControl(id, !usePrinters);
}

void ppOptions::FillGraphicsLists()
{
    m_graphicsFormat.ResetContent();
    for (const GraphicsChoice& choice : kGraphicsFormats) {
        if (!choice.NeedsKevo2 || IsKevo2(GetModel()))
            m_graphicsFormat.AddString(choice.NameId, choice.Value);
    }
    m_graphicsFormat.SelectData(Block().ListOption1);

    m_graphicsEncoding.ResetContent();
    for (const GraphicsChoice& choice : kGraphicsEncodings)
        m_graphicsEncoding.AddString(choice.NameId, choice.Value);
    m_graphicsEncoding.SelectData(Block().ListOption2);
}

CommandResult ppOptions::OnCommand(int id, int code, LPARAM parameter)
{
    if (id == IDC_SPEED && code == CBN_SELCHANGE) {
        Block().PrintSpeed = m_speed.GetSelectedData();
    } else if (id == IDC_DARKNESS) {
        Block().Darkness = static_cast<int32_t>(parameter);
    } else if (id == IDC_GRAPHICS_FORMAT && code == CBN_SELCHANGE) {
        Block().ListOption1 = m_graphicsFormat.GetSelectedData();
    } else if (id == IDC_GRAPHICS_ENCODING && code == CBN_SELCHANGE) {
        Block().ListOption2 = m_graphicsEncoding.GetSelectedData();
    } else if (id == IDC_USE_PRINTER_QUALITY && code == BN_CLICKED) {
        Block().UsePrinterSetting(FamilyDevModeBlock_Norvik::kUsePrinterSpeedAndDarkness,
                                  m_usePrinterQuality.GetCheck());
        m_refreshQuality = true;
    } else {
        return kNotHandled;
    }
    return kHandled;
}
