// The colour adjustment dialog.
#include "pages/pagesetup/graphics/color_adjustment.h"

#include "pages/pagesetup/graphics/color_adjustment_ids.h"

#include <cstdint>

namespace {

struct AdjustmentSlider {
    int Id;
    int ValueId;
    int16_t GraphicsOptions::*Field;
};

constexpr AdjustmentSlider kAdjustmentSliders[] = {
    {IDC_BRIGHTNESS, IDC_BRIGHTNESS_VALUE, &GraphicsOptions::Brightness},
    {IDC_CONTRAST, IDC_CONTRAST_VALUE, &GraphicsOptions::Contrast},
    {IDC_RED, IDC_RED_VALUE, &GraphicsOptions::Red},
    {IDC_GREEN, IDC_GREEN_VALUE, &GraphicsOptions::Green},
    {IDC_BLUE, IDC_BLUE_VALUE, &GraphicsOptions::Blue},
};
constexpr int kAdjustmentTickDistance = 10;

struct PictureFlagBox {
    int Id;
    uint16_t Flag;
};

constexpr PictureFlagBox kPictureFlagBoxes[] = {
    {IDC_MIRROR_PICTURE, GraphicsOptions::kMirror},
    {IDC_FLIP_PICTURE, GraphicsOptions::kUpsideDown},
    {IDC_NEGATIVE_PICTURE, GraphicsOptions::kNegative},
};

}  // namespace

void ppDitherColor::Init()
{
    prtpage::Init();
    const GraphicsOptions& options = GetPrivatePart()->Graphics;
    for (size_t index = 0; index < m_adjustments.size(); ++index) {
        const AdjustmentSlider& row = kAdjustmentSliders[index];
        auto& [value, slider] = m_adjustments[index];
        value.Attach(this, row.ValueId);
        slider.Attach(this, row.Id);
        slider.AddBuddy(&value);
        slider.SetRange(GraphicsOptions::kMinAdjustment, GraphicsOptions::kMaxAdjustment, 1, true);
        slider.SetTickFrequency(kAdjustmentTickDistance);
        slider.SetValue(options.*row.Field);
    }
    for (const PictureFlagBox& box : kPictureFlagBoxes)
        SetCheck(box.Id, options.PictureFlags & box.Flag ? BST_CHECKED : BST_UNCHECKED);
}

CommandResult ppDitherColor::OnCommand(int id, int code, LPARAM parameter)
{
    GraphicsOptions& options = GetPrivatePart()->Graphics;
    for (const AdjustmentSlider& slider : kAdjustmentSliders) {
        if (id == slider.Id) {
            options.*slider.Field = static_cast<int16_t>(parameter);
            return kHandled;
        }
    }
    for (const PictureFlagBox& box : kPictureFlagBoxes) {
        if (id == box.Id && code == BN_CLICKED) {
            options.SetPictureFlag(box.Flag, IsChecked(id));
            return kHandled;
        }
    }
    return kNotHandled;
}
