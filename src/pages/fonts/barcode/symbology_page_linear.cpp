// ppBarFontSymbology: the check digit, and the options of the linear symbologies.
#include "foundation/arithmetic.h"
#include "model/barcode/barcode_options.h"
#include "pages/fonts/barcode/symbology_choices.h"
#include "pages/fonts/barcode/symbology_page.h"
#include "pages/fonts/barcode/symbology_page_ids.h"

#include <algorithm>

namespace {

// Shows and stores the check digit and the options of Codabar, Japan Post, the UPC and EAN codes
// and Code 128. The Fill functions load lists from the font, the Update functions set controls
// that depend on a capability or on another control, and the Take functions write a choice into
// the font. Leaving the guard bar field or choosing a Code 128 mode marks the dependents stale, so
// that the matching Update function runs again.
constexpr int kLongestGuardBar = 9999;  // dots

enum class CheckDigitUse { Optional, Always, Never, NotApplicable };

// The two lists are searched first, then Msi is decided by the printer's option word. A symbology
// found nowhere, such as Codabar or QrCode, gives NotApplicable, and ShowCheckDigit then leaves
// the box alone.
CheckDigitUse CheckDigitUseOf(BarCodeSymbology symbology, uint32_t options)
{
    using enum BarCodeSymbology;
    constexpr BarCodeSymbology kOptional[] = {Code39, Code39NoRatio, Interleaved2of5, Code11};
    constexpr BarCodeSymbology kAlways[] = {
        Code93,    Code128,        UpcA,      UpcE, Ean13,   Ean8,   Supplemental2, Supplemental5, Postnet,
        RoyalMail, AustralianPost, JapanPost, Kix,  Code16K, Code49, Planet,        Telepen,       Usps4State,
    };
    if (std::ranges::count(kOptional, symbology) != 0)
        return CheckDigitUse::Optional;
    if (std::ranges::count(kAlways, symbology) != 0)
        return CheckDigitUse::Always;
    if (symbology == Msi)
        return options & CheckDigitCaps::kRequired ? CheckDigitUse::Always : CheckDigitUse::Optional;
    return symbology == Fim ? CheckDigitUse::Never : CheckDigitUse::NotApplicable;
}

// The lists whose value is stored as it is.
struct LinearList {
    int Id;
    // Names the word of the block that receives the chosen value.
    uint16_t LinearBarCodeBlock::*Word;
};

// A further list of this kind needs only a row here. The Code 128 mode has none because it goes
// through a setter and affects another control.
constexpr LinearList kLinearLists[] = {
    {IDC_CODABAR_START, &LinearBarCodeBlock::StartCharacter},
    {IDC_CODABAR_STOP, &LinearBarCodeBlock::StopCharacter},
    {IDC_ADD_ON, &LinearBarCodeBlock::Supplement},
    {IDC_JAPAN_POST_OPTION, &LinearBarCodeBlock::JapanPostOption},
};

}  // namespace

void ppBarFontSymbology::ShowCheckDigit()
{
    switch (CheckDigitUseOf(m_font->GetSymbology(), m_options)) {
    case CheckDigitUse::Optional: ShowCheckBox(IDC_CHECK_DIGIT, true, m_font->Block.Linear.CheckDigit != 0); break;
    // The box is ticked for display only; the word in the font is not changed.
    case CheckDigitUse::Always: ShowCheckBox(IDC_CHECK_DIGIT, false, true); break;
    case CheckDigitUse::Never:
        ShowCheckBox(IDC_CHECK_DIGIT, false, false);
        ShowControl(IDC_CHECK_DIGIT, false);
        break;
    case CheckDigitUse::NotApplicable: break;
    }
}

void ppBarFontSymbology::FillCodabar()
{
    // A stored character other than a small a to d, such as 0 or a capital A, leaves the list
    // without a selection, and the font keeps it until the user chooses.
    FillChoices(*this, IDC_CODABAR_START, SymbologyChoice::CodabarGuards(), m_font->Block.Linear.StartCharacter);
    FillChoices(*this, IDC_CODABAR_STOP, SymbologyChoice::CodabarGuards(), m_font->Block.Linear.StopCharacter);
}

void ppBarFontSymbology::FillJapanPost()
{
    FillChoices(*this, IDC_JAPAN_POST_OPTION, SymbologyChoice::JapanPostOptions(),
                m_font->Block.Linear.JapanPostOption);
}

void ppBarFontSymbology::FillUpc()
{
    // The records of the add-on symbologies tell whether add-ons are available, so m_options,
    // which belongs to the main code, is not used.
    const Choices addOns =
        SymbologyChoice::AddOns(OptionsOf(BarCodeSymbology::Supplemental2), OptionsOf(BarCodeSymbology::Supplemental5));
    FillChoices(*this, IDC_ADD_ON, addOns, m_font->Block.Linear.Supplement);
    // None is in the list at all times, so there is a choice only from two items on.
    EnableWithLabel(*this, IDC_ADD_ON, IDC_ADD_ON_LABEL, addOns.size() > 1);
}

void ppBarFontSymbology::UpdateGuardBar()
{
    // Without this capability the length is not written to the field, but the font keeps it.
    const bool variable = Offers(UpcEanCaps::kGuardBarVariable);
    if (variable)
        SetControlLengthDots(IDC_GUARD_BAR, static_cast<int>(m_font->Block.Linear.GuardBarLength));
    EnableWithLabel(*this, IDC_GUARD_BAR, IDC_GUARD_BAR_LABEL, variable);
}

CommandResult ppBarFontSymbology::OnGuardBarCommand(int code)
{
    // The text that the page writes is rounded, and must not replace the length.
    if (IsRefreshing())
        return kNotHandled;
    switch (code) {
    case EN_UPDATE:
        // An entry of 12000 dots is stored as 9999, while the field still shows what was typed.
        m_font->Block.Linear.GuardBarLength = Clamp(GetControlLengthDots(IDC_GUARD_BAR), 0, kLongestGuardBar);
        return kNoRefresh;
    // The user has finished typing, so UpdateGuardBar may now replace the text with the length
    // that was really stored.
    case EN_KILLFOCUS: m_dependentsStale = true; return kHandled;
    default: return kNotHandled;
    }
}

void ppBarFontSymbology::FillCode128()
{
    const Choices modes = SymbologyChoice::Code128Modes(m_options);
    FillChoices(*this, IDC_CODE128_MODE, modes, static_cast<int>(m_font->GetCode128Mode()));
    // A printer that offers only the automatic mode leaves nothing to choose.
    EnableWithLabel(*this, IDC_CODE128_MODE, IDC_CODE128_MODE_LABEL, modes.size() > 1);
}

void ppBarFontSymbology::UpdateCode128()
{
    // Reads the list and not the font, so FillCode128 must have run before. In manual mode the box
    // is disabled and shown clear, but the flag in the font is not touched here.
    const bool encodes = static_cast<Code128Mode>(GetChosenValue(*this, IDC_CODE128_MODE)) != Code128Mode::Manual;
    ShowCheckBox(IDC_CODE128_OPTION, encodes, encodes && m_font->GetCode128Flag());
}

bool ppBarFontSymbology::TakeLinearChoice(int id, uint16_t value)
{
    if (id == IDC_CODE128_MODE) {
        m_font->SetCode128Mode(static_cast<Code128Mode>(value));
        // The mode decides whether the option box can be used, so UpdateCode128 has to run again.
        m_dependentsStale = true;
        return true;
    }
    const auto list = std::ranges::find(kLinearLists, id, &LinearList::Id);
    // The answer false lets OnCommand offer the control to TakeParameter.
    if (list == std::end(kLinearLists))
        return false;
    // The arrow binds more tightly than the member pointer operator, so list->Word is read first
    // and then applied to the linear block.
    m_font->Block.Linear.*list->Word = value;
    return true;
}

bool ppBarFontSymbology::TakeLinearCheck(int id, bool checked)
{
    switch (id) {
    case IDC_CHECK_DIGIT:
        m_font->Block.Linear.CheckDigit = checked;
        m_font->Block.Linear.SecondCheckDigit = checked;  // stored fonts have both words follow the one box
        return true;
    case IDC_CODE128_OPTION: m_font->SetCode128Flag(checked); return true;
    default: return false;
    }
}
