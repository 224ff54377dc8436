// The dialog that gives a printer font a second name, and the one for the proportions of that alias.
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/renderer_queries.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "pages/fonts/substitution/alias_font_dialog.h"
#include "pages/fonts/substitution/percent_edit.h"
#include "services/key_names.h"
#include "toolkit/button.h"

#include <vector>

namespace {

constexpr const char* kAliasHelpTopic = "/base/Fonts_Alias.html";

class ppFontAlias_Advanced : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return kAliasHelpTopic; }

private:
    AliasFont* m_font = nullptr;
    bool m_isRasterFont = false;
    UCheckBox m_asScalable;
    UEdit_Percent m_horizontalRatio;
    UEdit_Percent m_verticalRatio;
    UEdit_Percent m_nominalWidth;
};

void ppFontAlias_Advanced::Init()
{
    prtpage::Init();
    m_font = NamedObjects().Find<AliasFont>(ObjectName::kAliasFontAdvanced);
    m_asScalable.Attach(this, IDC_OFFER_AS_SCALABLE);
    m_horizontalRatio.Attach(this, IDC_HORIZONTAL_RATIO);
    m_verticalRatio.Attach(this, IDC_VERTICAL_RATIO);
    m_nominalWidth.Attach(this, IDC_NOMINAL_WIDTH);

    FontEnumerationCache printerFonts;
    printerFonts.SetDevice(GetPrinterName());
    printerFonts.SetTypeFilter(FontTypeFilter::kDevice);
    const std::vector<FontEnumeration> fonts = printerFonts.GetFonts(m_font->TargetName).Fonts;
    m_isRasterFont = !fonts.empty() && (fonts.front().Class & FontClass::kRaster);
}

void ppFontAlias_Advanced::UpdateControls(bool all)
{
    if (all) {
        m_asScalable.SetCheck(m_font->EnumerationMethod == AliasEnumeration::AsScalable);
        m_horizontalRatio.SetRatio(m_font->ScaleX);
        m_verticalRatio.SetRatio(m_font->ScaleY);
        m_nominalWidth.SetRatio(m_font->NominalWidth);
        m_asScalable.Enable(m_isRasterFont);
        m_horizontalRatio.Enable(m_isRasterFont);
        m_verticalRatio.Enable(m_isRasterFont);
    }
    m_nominalWidth.Enable(!m_isRasterFont || m_asScalable.GetCheck());
}

CommandResult ppFontAlias_Advanced::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_OFFER_AS_SCALABLE && code == BN_CLICKED) {
        m_font->EnumerationMethod =
            m_asScalable.GetCheck() ? AliasEnumeration::AsScalable : AliasEnumeration::AsPrinterFont;
        return kHandled;
    }
    if (code == EN_KILLFOCUS) {
        for (UEdit_Percent* field : {&m_horizontalRatio, &m_verticalRatio, &m_nominalWidth})
            field->Normalize();
        return kHandled;
    }
    return kNotHandled;
}

void ppFontAlias_Advanced::Apply()
{
    m_font->ScaleX = m_horizontalRatio.GetRatio(m_font->ScaleX);
    m_font->ScaleY = m_verticalRatio.GetRatio(m_font->ScaleY);
    m_font->NominalWidth = m_nominalWidth.GetRatio(m_font->NominalWidth);
}

const PageEntry kAliasProportionsDialog{"*:FONTS/^ALIAS/METRICS", PageProc<ppFontAlias_Advanced>};

class ppFontAlias : public AliasFontDialog {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool Validate() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return kAliasHelpTopic; }

private:
    // The printer's text fonts at their own proportions: an alias brings its own stretching.
    [[nodiscard]] OStringArray FilterTargets();

    UEdit m_name;
};

void ppFontAlias::Init()
{
    AliasFontDialog::Init();
    m_name.Attach(this, IDC_ALIAS_NAME);
    m_name.SetLimitText(kMaxKeyNameLength);  // the name of the key that holds the alias

    const OStringArray targets = FilterTargets();
    m_printerFontList.AddStrings(targets);
    if (m_font->SourceName.IsEmpty()) {
        m_font->Kind = AliasFontKind::Alias;
        m_font->SourceName = LoadString(IDS_NEW_ALIAS_NAME);
        m_font->TargetName = targets.IsEmpty() ? OString() : targets[0];
    }
}

OStringArray ppFontAlias::FilterTargets()
{
    OStringArray targets;
    for (const OString& name : m_printerFonts.GetFontList()) {
        const std::vector<FontEnumeration> fonts = m_printerFonts.GetFonts(name).Fonts;
        if (fonts.empty())
            continue;
        const auto metrics = QueryPrinterFontMetrics(m_printerFonts.GetDC(), fonts.front().LogFont);
        if (metrics && metrics->IsTextFont() && metrics->IsUnstretched())
            targets.Add(name);
    }
    return targets;
}

void ppFontAlias::UpdateControls(bool all)
{
    if (all) {
        m_name.SetText(m_font->SourceName);
        m_printerFontList.SelectString(m_font->TargetName);
    }
    EnableOk();
}

CommandResult ppFontAlias::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_PROPORTIONS && code == BN_CLICKED) {
        EditProportions(kAliasProportionsDialog);
        return kHandled;
    }
    if (id == IDC_PRINTER_FONT && code == CBN_SELCHANGE) {
        m_font->TargetName = m_printerFontList.GetSelectedText();
        m_font->ScaleX = m_font->ScaleY = m_font->NominalWidth = 1.0f;
        return kHandled;
    }
    if (id == IDC_ALIAS_NAME && code == EN_UPDATE) {
        m_font->SourceName = m_name.GetText();
        EnableOk();
        return kNoRefresh;
    }
    return kNotHandled;
}

bool ppFontAlias::Validate()
{
    if (ClaimName(m_font->SourceName))
        return true;
    m_name.SetFocus();
    return false;
}

}  // namespace

const PageEntry kFontAliasDialog{"*:FONTS/^ALIAS", PageProc<ppFontAlias>};
