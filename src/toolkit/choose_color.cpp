// Runs the colour chooser and keeps its colours in the user's preferences.
#include "toolkit/choose_color.h"

#include "services/registry.h"
#include "toolkit/dialog.h"

#include <array>

namespace {

constexpr const char* kCustomColorsKey = "USER:Preferences/UChooseColor:: Custom Colors";
constexpr const char* kSelectedColorKey = "USER:Preferences/UChooseColor:: Selected Color";

constexpr size_t kCustomColorCount = 16;

}  // namespace

bool UChooseColor::Show()
{
    const ORegistry registry;
    std::array<COLORREF, kCustomColorCount> customColors;
    customColors.fill(UColor::kWhite);
    registry.GetBinary(kCustomColorsKey, customColors.data(), sizeof customColors);

    CHOOSECOLORW chooser{
        .lStructSize = sizeof chooser,
        .hwndOwner = m_owner->GetHandle(),
        .rgbResult = m_color,
        .lpCustColors = customColors.data(),
        .Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR,
    };
    if (!ChooseColorW(&chooser))
        return false;

    m_color = chooser.rgbResult;
    registry.SetRecord(kCustomColorsKey, customColors);
    registry.SetDWord(kSelectedColorKey, m_color);
    return true;
}
