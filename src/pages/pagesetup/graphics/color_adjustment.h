// The dialog for the brightness, contrast, colour balance and mirroring of pictures.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/control.h"
#include "toolkit/slider.h"

#include <array>

// Writes each change into the device mode at once, so that the Graphics page can preview it. Cancel restores it.
class ppDitherColor : public prtpage {
private:
    struct Adjustment {
        UText Value;
        USlider Slider;
    };

    void Init() override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/Graphics_ColorAdjustment.html"; }

    std::array<Adjustment, 5> m_adjustments;
};
