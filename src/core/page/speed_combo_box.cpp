// Writes print speeds into their combo box.
#include "core/page/speed_combo_box.h"

#include "core/locale_ids.h"
#include "foundation/length.h"
#include "toolkit/dialog.h"
#include "toolkit/locale.h"

namespace {

const char* SpeedFormatFor(const UDialog* dialog)
{
    ULocale* locale = dialog ? dialog->GetLocale() : nullptr;
    switch (locale ? locale->GetMeasurementSystem() : MeasurementSystem::Inches) {
    case MeasurementSystem::Millimetres: return "0.2 mm";
    case MeasurementSystem::Centimetres: return "0.2 cm";
    default: return "0.2 in";
    }
}

}  // namespace

void UComboBox_Speed::Reset()
{
    ResetContent();
    m_values = {};
}

void UComboBox_Speed::AddSpeed(int speed, int value)
{
    AddString(OLength(speed).Format(SpeedFormatFor(GetDialog())) + LoadString(IDS_UNIT_PER_SECOND), speed);
    m_values.Add(value);
}
