// The family's Options page: the print speed, the darkness and the way in which graphics are sent.
#pragma once

#include "core/page/prtpage.h"
#include "core/page/speed_combo_box.h"
#include "family/family_dev_mode_block_norvik.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/slider.h"

class ppOptions : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/norvik/Options.html"; }

    [[nodiscard]] FamilyDevModeBlock_Norvik& Block() const
    {
        return *FamilyDevModeBlock_Norvik::From(GetPrivatePart());
    }
    void ShowSpeedAndDarkness();
    void FillGraphicsLists();

    UComboBox_Speed m_speed;
    UText m_darknessValue;
    USlider m_darkness;
    UCheckBox m_usePrinterQuality;
    UComboBox_Data<uint16_t> m_graphicsFormat;
    UComboBox_Data<uint16_t> m_graphicsEncoding;

    bool m_refreshQuality = false;
};
