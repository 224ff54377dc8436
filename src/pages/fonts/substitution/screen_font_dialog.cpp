// The dialog that chooses the Windows font which stands for a user-defined printer font on the screen.
#include "core/page/prtpage.h"
#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/number_text.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_numbers.h"
#include "pages/fonts/font_sample.h"
#include "pages/fonts/font_style.h"
#include "pages/fonts/screen_font_select.h"
#include "pages/fonts/substitution/screen_font_dialog_ids.h"
#include "toolkit/combo_box.h"

namespace {

class ppChooseScreenFont : public prtpage {
public:
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    // Without its button the dialog cannot be cancelled by a key either.
    bool QueryCancel() override { return !m_request->HideCancel; }
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Select_Optional_Display_Font.html"; }

private:
    void FillFaceList();
    void ChangeFace();
    void ShowZoom() { SelectOrShowText(m_zoomList, FormatPercent(m_zoom)); }

    ScreenFontSelect* m_request = nullptr;
    FontEnumerationCache m_fonts;
    OString m_face;
    double m_zoom = 0;

    UComboBox m_faceList;
    UComboBox_Style m_styleList;
    UComboBox m_zoomList;
    UControl m_sample;
};

void ppChooseScreenFont::Init()
{
    prtpage::Init();
    m_faceList.Attach(this, IDC_SCREEN_FONT_FACE);
    m_styleList.Attach(this, IDC_SCREEN_FONT_STYLE);
    m_zoomList.Attach(this, IDC_SCREEN_FONT_ZOOM);
    m_sample.Attach(this, IDC_SCREEN_FONT_SAMPLE);

    m_request = NamedObjects().Find<ScreenFontSelect>(ObjectName::kScreenFontSelect);
    m_face = m_request->FaceName;
    m_styleList.Value = MakeStyleKey(m_request->Weight, m_request->Italic);
    m_zoom = m_request->Zoom;
    ShowControl(IDCANCEL, !m_request->HideCancel);
}

void ppChooseScreenFont::UpdateControls(bool all)
{
    if (!all)
        return;
    FillFaceList();
    FillWidthList(m_zoomList);
    ShowZoom();
}

void ppChooseScreenFont::FillFaceList()
{
    m_fonts.SetTypeFilter(m_request->TypeFilter);
    m_fonts.SetOrientationFilter(m_request->OrientationFilter);
    m_fonts.SetCharSets(m_request->CharSets);
    m_fonts.SetExcludedCharSets(m_request->ExcludedCharSets, /*dropForeignFaces=*/false);

    const OStringArray faces = m_fonts.GetFontList();
    m_faceList.ResetContent();
    m_faceList.AddStrings(faces);
    if (faces.IsEmpty())
        return;
    // The list is sorted, so a face that is gone gives way to the first one shown.
    if (faces.Contains(m_face, /*caseSensitive=*/false))
        m_faceList.SelectString(m_face);
    else
        m_faceList.SetCurSel(0);
    ChangeFace();
}

void ppChooseScreenFont::ChangeFace()
{
    m_face = m_faceList.GetSelectedText();
    m_styleList.Fill(m_fonts.GetFonts(m_face));
}

CommandResult ppChooseScreenFont::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_SCREEN_FONT_FACE && code == CBN_SELCHANGE)
        ChangeFace();
    else if (id == IDC_SCREEN_FONT_STYLE && code == CBN_SELCHANGE)
        m_styleList.Value = m_styleList.GetSelectedData();
    else if (id == IDC_SCREEN_FONT_ZOOM && IsChoice(code))
        m_zoom = ParsePercentage(GetChosenText(m_zoomList, code));
    else if (id == IDC_SCREEN_FONT_ZOOM && code == CBN_KILLFOCUS)
        ShowZoom();
    else
        return kNotHandled;

    m_sample.Invalidate();
    return kHandled;
}

void ppChooseScreenFont::Apply()
{
    m_request->FaceName = m_face;
    m_request->Weight = WeightOf(m_styleList.Value);
    m_request->Italic = IsItalic(m_styleList.Value);
    m_request->Zoom = m_zoom;
}

bool ppChooseScreenFont::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlID != IDC_SCREEN_FONT_SAMPLE || !(item.itemAction & ODA_DRAWENTIRE))
        return false;
    const uint8_t charSet = FindStyleCharSet(m_fonts.GetFonts(m_face), m_styleList.Value);
    LOGFONTW font = MakeLogFont(m_face, charSet, WeightOf(m_styleList.Value), IsItalic(m_styleList.Value));
    font.lfHeight = SampleFontHeight(item.hDC, m_request->SampleHeight);
    DrawFontSample(item, ZoomFontWidth(item.hDC, font, m_zoom));
    return true;
}

}  // namespace

const PageEntry kScreenFontDialog{"*:FONTS/^CUSTOMFONTS/SCREENFONT", PageProc<ppChooseScreenFont>};
