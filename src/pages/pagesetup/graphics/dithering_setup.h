// The dialog that chooses the variant of the dithering method: its pattern, its lattice or its kernel.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/combo_box.h"

#include <cstdint>

// Writes the choice into the device mode at once, so that the Graphics page can preview it. Cancel restores it.
class ppDitherSetup : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/Graphics_DitheringSetup.html"; }

    // `Variant` is the type of the method's field in the graphics options.
    template <typename Variant>
    void AddVariant(const OString& text, Variant variant, Variant current);

    UComboBox_Data<int16_t> m_variants;
};
