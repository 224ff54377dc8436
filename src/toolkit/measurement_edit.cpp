// Writes a length in the user's unit and reads back what the user made of it.
#include "toolkit/measurement_edit.h"

#include "platform/handles.h"
#include "toolkit/dialog.h"
#include "toolkit/locale.h"

namespace {

// Null for a text that names none of our units.
const char* RecogniseUnit(const OString& typed)
{
    switch (typed.GetAt(0)) {
    case L'c':
    case L'C': return "cm";
    case L'i':
    case L'I': return "in";
    case L'm':
    case L'M': return "mm";
    default: return nullptr;
    }
}

}  // namespace

void UEdit_Measurement::SetValue(int micrometres)
{
    m_value.SetMicrometers(micrometres);
    UpdateText();
}

int UEdit_Measurement::GetValue() const
{
    // Two decimals cannot show every length, so the text counts only when the user has changed it.
    const OLength parsed = ParseText();
    const bool edited = !m_writing && parsed != m_shownValue;
    return (edited ? parsed : m_value).GetMicrometers();
}

void UEdit_Measurement::UpdateText()
{
    m_writing = true;
    const ScopeExit done([this] { m_writing = false; });
    SetText(m_value.Format(OString("0.2 ") + GetUserUnit()));
    m_shownValue = ParseText();
}

OLength UEdit_Measurement::ParseText() const
{
    const auto [number, typedUnit] = OLength::SplitNumberAndUnit(GetText());
    const char* unit = RecogniseUnit(typedUnit);
    return OLength::Parse((number.IsEmpty() ? OString("0") : number) + " " + (unit ? unit : GetUserUnit()));
}

const char* UEdit_Measurement::GetUserUnit() const
{
    ULocale* locale = GetDialog() ? GetDialog()->GetLocale() : nullptr;
    switch (locale ? locale->GetMeasurementSystem() : MeasurementSystem::Inches) {
    case MeasurementSystem::Millimetres: return "mm";
    case MeasurementSystem::Centimetres: return "cm";
    default: return "in";
    }
}
