// The dialog that has a Windows font printed with one of the printer's, and the one for the proportions of that font.
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_numbers.h"
#include "pages/fonts/font_sample.h"
#include "pages/fonts/font_style.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "pages/fonts/substitution/alias_font_dialog.h"
#include "pages/fonts/substitution/font_matching.h"
#include "pages/fonts/substitution/percent_edit.h"

namespace {

constexpr const char* kSubstitutionHelpTopic = "/base/Fonts_Substitution.html";

class ppFontSubstitution_Advanced : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return kSubstitutionHelpTopic; }

private:
    void ShowRatios();

    AliasFont* m_font = nullptr;
    UEdit_Percent m_horizontalRatio;
    UEdit_Percent m_verticalRatio;
};

void ppFontSubstitution_Advanced::Init()
{
    prtpage::Init();
    m_font = NamedObjects().Find<AliasFont>(ObjectName::kAliasFontAdvanced);
    m_horizontalRatio.Attach(this, IDC_HORIZONTAL_RATIO);
    m_verticalRatio.Attach(this, IDC_VERTICAL_RATIO);
}

void ppFontSubstitution_Advanced::UpdateControls(bool all)
{
    if (all)
        ShowRatios();
}

void ppFontSubstitution_Advanced::ShowRatios()
{
    m_horizontalRatio.SetRatio(m_font->ScaleX);
    m_verticalRatio.SetRatio(m_font->ScaleY);
}

CommandResult ppFontSubstitution_Advanced::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_MEASURE_RATIO && code == BN_CLICKED) {
        ComputeHorizontalRatio(GetPrinterName(), *m_font);
        ShowRatios();
        return kHandled;
    }
    if (code == EN_KILLFOCUS) {
        m_horizontalRatio.Normalize();
        m_verticalRatio.Normalize();
        return kHandled;
    }
    return kNotHandled;
}

void ppFontSubstitution_Advanced::Apply()
{
    m_font->ScaleX = m_horizontalRatio.GetRatio(m_font->ScaleX);
    m_font->ScaleY = m_verticalRatio.GetRatio(m_font->ScaleY);
}

const PageEntry kSubstitutionProportionsDialog{"*:FONTS/^SUBSTITUTION/METRICS", PageProc<ppFontSubstitution_Advanced>};

class ppFontSubstitution : public AliasFontDialog {
public:
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool Validate() override { return ClaimName(GetFullName()); }
    void Apply() override { m_font->FullName = GetFullName(); }
    [[nodiscard]] const char* GetHelpTopic() const override { return kSubstitutionHelpTopic; }

private:
    [[nodiscard]] StyleKey GetStyle() const { return MakeStyleKey(m_font->Weight, m_font->Italic); }
    [[nodiscard]] OString GetFullName() const { return GetFullFontName(*this, m_font->SourceName, GetStyle()); }
    void SetStyle(StyleKey style);
    void FillStyleList();
    void ProposePrinterFont();
    void Measure() { ComputeHorizontalRatio(GetPrinterName(), *m_font); }

    // Each takes an item of its list and ignores -1.
    void ChangeFace(int item);
    void ChangeStyle(int item);

    FontEnumerationCache m_screenFonts;
    UComboBox m_faceList;
    UComboBox_Style m_styleList;
    UControl m_sample;
};

void ppFontSubstitution::Init()
{
    AliasFontDialog::Init();
    m_faceList.Attach(this, IDC_REPLACED_FACE);
    m_styleList.Attach(this, IDC_REPLACED_STYLE);
    m_sample.Attach(this, IDC_SUBSTITUTION_SAMPLE);

    m_screenFonts.SetTypeFilter(FontTypeFilter::kScalable);
    m_faceList.AddStrings(m_screenFonts.GetFontList());
    m_printerFontList.AddStrings(m_printerFonts.GetFontList());
    if (m_font->SourceName.IsEmpty()) {
        m_font->SourceName = "Arial";
        ProposePrinterFont();
    }
}

void ppFontSubstitution::UpdateControls(bool all)
{
    if (all) {
        // A face that is not installed here is in neither list, and is named all the same.
        SelectOrShowText(m_faceList, m_font->SourceName);
        FillStyleList();
        if (m_styleList.GetCount() == 0)
            m_styleList.SetText(GetStyleName(*this, GetStyle()));
        m_printerFontList.SelectString(m_font->TargetName);
        m_sample.Invalidate();
    }
    EnableOk();
}

void ppFontSubstitution::SetStyle(StyleKey style)
{
    m_font->Weight = WeightOf(style);
    m_font->Italic = IsItalic(style);
}

void ppFontSubstitution::FillStyleList()
{
    m_styleList.Value = GetStyle();
    m_styleList.Fill(m_screenFonts.GetFonts(m_font->SourceName));
    SetStyle(m_styleList.Value);
}

void ppFontSubstitution::ProposePrinterFont()
{
    m_font->TargetName = ChooseBestPrinterFont(m_screenFonts.GetFonts(m_font->SourceName), m_printerFonts);
    m_printerFontList.SelectString(m_font->TargetName);
    Measure();
}

CommandResult ppFontSubstitution::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_PROPORTIONS && code == BN_CLICKED) {
        EditProportions(kSubstitutionProportionsDialog);
    } else if (id == IDC_REPLACED_FACE && code == CBN_SELCHANGE) {
        ChangeFace(m_faceList.GetCurSel());
    } else if (id == IDC_REPLACED_FACE && code == CBN_EDITCHANGE) {
        ChangeFace(FindTypedItem(m_faceList));
    } else if (id == IDC_REPLACED_STYLE && code == CBN_SELCHANGE) {
        ChangeStyle(m_styleList.GetCurSel());
    } else if (id == IDC_REPLACED_STYLE && code == CBN_EDITCHANGE) {
        ChangeStyle(FindTypedItem(m_styleList));
    } else if (id == IDC_PRINTER_FONT && code == CBN_SELCHANGE) {
        m_font->TargetName = m_printerFontList.GetSelectedText();
        Measure();
    } else {
        return kNotHandled;
    }
    return kHandled;
}

void ppFontSubstitution::ChangeFace(int item)
{
    if (item < 0 || m_faceList.GetItemText(item) == m_font->SourceName)
        return;
    m_font->SourceName = m_faceList.GetItemText(item);
    FillStyleList();
    ProposePrinterFont();
    m_sample.Invalidate();
}

void ppFontSubstitution::ChangeStyle(int item)
{
    if (item < 0 || m_styleList.GetItemData(item) == GetStyle())
        return;
    SetStyle(m_styleList.GetItemData(item));
    Measure();
    m_sample.Invalidate();
}

bool ppFontSubstitution::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlID != IDC_SUBSTITUTION_SAMPLE || !(item.itemAction & ODA_DRAWENTIRE))
        return false;
    const OString& face = m_font->SourceName;
    LOGFONTW font = MakeLogFont(face, m_screenFonts.GetFaceCharSet(face), m_font->Weight, m_font->Italic);
    font.lfHeight = SampleFontHeight(item.hDC);
    DrawFontSample(item, font);
    return true;
}

}  // namespace

const PageEntry kFontSubstitutionDialog{"*:FONTS/^SUBSTITUTION", PageProc<ppFontSubstitution>};
