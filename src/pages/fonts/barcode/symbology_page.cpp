// ppBarFontSymbology: which template and which functions serve a symbology.
#include "pages/fonts/barcode/symbology_page.h"

#include "model/capability_table.h"
#include "model/printer_model.h"
#include "pages/fonts/barcode/choice_list.h"
#include "pages/fonts/barcode/symbology_page_ids.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_ids.h"

#include <array>
#include <utility>

// Runs the option page that sits inside the bar-code font editor. FamilyOf alone ties a symbology
// to its template and to its fill and update functions, and both TemplateKeyOf and UpdateControls
// go by it. Init must come first, since it finds the shared font and the option word that the
// other steps read. Commands change that font directly, and those that affect other controls mark
// the dependents stale for the next UpdateControls.
ppBarFontSymbology::Family ppBarFontSymbology::FamilyOf(BarCodeSymbology symbology)
{
    using enum BarCodeSymbology;
    using Page = ppBarFontSymbology;
    switch (symbology) {
    case Code128: return {"CODE128", &Page::FillCode128, &Page::UpdateCode128};
    case Codabar: return {"CODABAR", &Page::FillCodabar};
    case UpcA:
    case UpcE:
    case Ean13:
    case Ean8: return {"UPC", &Page::FillUpc, &Page::UpdateGuardBar};
    case JapanPost: return {"JAPANPOST", &Page::FillJapanPost};
    case Codablock: return {"CODABLOCK"};
    case Code16K: return {"CODE16K", &Page::FillStackedCode};
    case Code49: return {"CODE49", &Page::FillStackedCode};
    case Pdf417: return {"PDF417", &Page::FillPdf417};
    case MicroPdf417: return {"MICROPDF417", &Page::FillMicroPdf417, &Page::UpdateMicroPdf417};
    case Rss:
    case Composite: return {"RSS", &Page::FillRss, &Page::UpdateRss};
    case CodeOne: return {"CODEONE", &Page::FillCodeOne};
    case MaxiCode: return {"MAXICODE", &Page::FillMaxiCode};
    case QrCode:
    case MicroQrCode: return {"QRCODE", &Page::FillQrCode};
    case DataMatrix: return {"DATAMATRIX", &Page::FillDataMatrix, &Page::UpdateDataMatrix};
    case Aztec: return {"AZTEC", &Page::FillAztec, &Page::UpdateAztec};
    // Also catches codes that do not exist. The two function pointers stay null, so only the
    // caption and the check digit are shown.
    default: return {"CODE39"};
    }
}

OString ppBarFontSymbology::TemplateKeyOf(BarCodeSymbology symbology)
{
    return OString("*:FONTS/^BARCODE/") + FamilyOf(symbology).TemplateName;
}

void ppBarFontSymbology::Init()
{
    prtpage::Init();
    // The page does not own the font, which must outlive it.
    m_font = NamedObjects().Find<DataFont_BarCode>(ObjectName::kDataFont);
    m_options = OptionsOf(m_font->GetSymbology());
}

void ppBarFontSymbology::UpdateControls(bool all)
{
    const Family family = FamilyOf(m_font->GetSymbology());
    if (all) {
        ShowCaption();
        ShowCheckDigit();
        if (family.Fill)
            (this->*family.Fill)();
    }
    // The exchange stands first so that the flag is cleared in every case. Dependents come after
    // Fill because they may read a selection that it made, as UpdateCode128 does.
    if ((std::exchange(m_dependentsStale, false) || all) && family.UpdateDependents)
        (this->*family.UpdateDependents)();
    // Must come last, since the functions above enable controls themselves.
    if (IsRestricted())
        EnableControls(false);
}

CommandResult ppBarFontSymbology::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_GUARD_BAR)
        return OnGuardBarCommand(code);
    // A handler that does not know the control answers false, and the command moves on to the next
    // one. The cast fits the value to the 16-bit words of the font.
    if (code == CBN_SELCHANGE && TakeLinearChoice(id, static_cast<uint16_t>(GetChosenValue(*this, id))))
        return kHandled;
    if (code == BN_CLICKED && TakeLinearCheck(id, IsChecked(id)))
        return kHandled;
    return TakeParameter(id, code) ? kHandled : kNotHandled;
}

// An embedded dialog has no title bar, so its group box shows the caption.
void ppBarFontSymbology::ShowCaption()
{
    constexpr int kCaptionCapacity = 128;
    std::array<wchar_t, kCaptionCapacity> pattern{};
    // A title longer than 127 characters is cut to leave room for the final null.
    GetWindowTextW(GetHandle(), pattern.data(), kCaptionCapacity);

    // A stored font may name a symbology that does not exist.
    const auto code = static_cast<unsigned>(m_font->GetSymbology());
    OString caption(pattern.data());
    // As an unsigned number a negative code becomes very large, so one comparison covers both
    // ends. An unknown symbology gets an empty name instead of an unrelated text.
    caption.Replace("%s", code < kBarCodeSymbologyCount ? LoadString(IDS_FIRST_SYMBOLOGY + code) : OString());
    // The title no longer contains %s after this, so a later full update finds nothing to replace
    // and keeps the caption.
    SetWindowTextW(GetHandle(), caption.WideStr());
    SetControlText(IDC_OPTIONS_GROUP, caption);
}

uint32_t ppBarFontSymbology::OptionsOf(BarCodeSymbology symbology) const
{
    // Takes any symbology because FillUpc also needs the records of the two add-ons.
    return CapabilityTable::RecordAt(GetModel().GetCapabilitiesData(), symbology).options;
}

void ppBarFontSymbology::ShowCheckBox(int id, bool enabled, bool checked) const
{
    EnableControl(id, enabled);
    SetCheck(id, checked);
}
