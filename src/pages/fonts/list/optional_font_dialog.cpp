// The dialog that adds an optional font: one that the model data lists by provider, or one that the user describes.
#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "fonts/font_keys.h"
#include "pages/fonts/charsets/custom_font_dialog.h"
#include "pages/fonts/duplicate_name.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/list/font_details.h"
#include "pages/fonts/list/optional_font_dialog_ids.h"
#include "pages/fonts/list/optional_font_storage.h"
#include "pages/fonts/run_font_dialog.h"
#include "toolkit/button.h"
#include "toolkit/list_box.h"

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF kUndefinedFontColor = RGB(224, 0, 0);

// Fills ObjectName::kOptionalFont on OK. Its name stays empty when there is no font to choose.
class ppOptionalFont : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool Validate() override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Fonts_Optional.html"; }

private:
    struct Provider {
        OString Name;
        std::vector<OptionalFontInfo> Fonts;  // those that the printer does not have yet
        bool IsCustom = false;                // its one font has no name until the user defines it
    };

    [[nodiscard]] Provider ReadProvider(const OString& name);
    [[nodiscard]] OptionalFontInfo ReadPredefinedFont(const OString& provider, const OString& key);
    // Both are null while their list has no selection.
    [[nodiscard]] Provider* GetSelectedProvider();
    [[nodiscard]] OptionalFontInfo* GetSelectedFont();
    [[nodiscard]] bool IsCustomSelected();

    void FillProviders();
    void FillFonts();
    void ShowSelectedFont();
    [[nodiscard]] OString DescribePredefinedFont(const OptionalFontInfo& font);
    [[nodiscard]] OString DescribeCustomFont(const OptionalFontInfo& font) const;
    void SetDetails(const OString& text, bool isWarning);
    void SetUpSelectedFont();

    UButton m_setupButton;
    UButton m_okButton;
    UEdit_Details m_details;
    UListBox_Data<int> m_providerList;  // indices into m_providers
    UListBox_Data<int> m_fontList;      // indices into the selected provider's fonts

    FontDownloadOptions m_options;
    std::vector<Provider> m_providers;
};

void ppOptionalFont::Init()
{
    prtpage::Init();
    m_setupButton.Attach(this, IDC_OPTIONAL_SETUP);
    m_okButton.Attach(this, IDOK);
    m_details.Attach(this, IDC_OPTIONAL_DETAILS);
    m_providerList.Attach(this, IDC_PROVIDERS);
    m_fontList.Attach(this, IDC_PROVIDER_FONTS);
    GetOwner().GetFontDownloadOptions(m_options);

    OStringArray names = GetModel().GetFontProviders();
    names.Sort();
    for (const OString& name : names)
        m_providers.push_back(ReadProvider(name));
    if (GetModel().AllowsCustomFonts())
        m_providers.push_back({LoadString(IDS_CUSTOM_PROVIDER_ENTRY), {OptionalFontInfo()}, /*IsCustom=*/true});
}

ppOptionalFont::Provider ppOptionalFont::ReadProvider(const OString& name)
{
    Provider provider{name, {}};
    for (const OString& key : GetModel().GetFontOptionKeys(name)) {
        if (GetOwner().GetOptionalFonts().FindByName(key) == kNotFound)
            provider.Fonts.push_back(ReadPredefinedFont(name, key));
    }
    return provider;
}

OptionalFontInfo ppOptionalFont::ReadPredefinedFont(const OString& provider, const OString& key)
{
    const auto attribute = [&](const char* name) { return GetModel().GetFontOption(provider, key, name); };

    OptionalFontInfo font;
    font.Name = key;
    font.Provider = provider;
    font.SetTypeFromText(attribute("Type"));
    font.Description = attribute("Description");
    font.CharacterSet = attribute("CharacterSet");
    font.FontGroup = attribute("~FontGroup");
    if (m_options.MakeShortName)
        font.FileName = attribute("FileName");
    if (m_options.QueryFileID)
        font.FontID = attribute("FontID");
    if (!m_options.LocationIDs.IsEmpty()) {
        // The model data names a drive by its letter, and stored fonts hold that letter's code.
        const OString location = attribute("Location");
        font.Location = location.IsEmpty() ? m_options.DefaultLocation : location.GetAt(0);
    }
    return font;
}

ppOptionalFont::Provider* ppOptionalFont::GetSelectedProvider()
{
    return m_providerList.GetCurSel() < 0 ? nullptr : &m_providers.at(m_providerList.GetSelectedData());
}

OptionalFontInfo* ppOptionalFont::GetSelectedFont()
{
    Provider* provider = GetSelectedProvider();
    return provider && m_fontList.GetCurSel() >= 0 ? &provider->Fonts.at(m_fontList.GetSelectedData()) : nullptr;
}

bool ppOptionalFont::IsCustomSelected()
{
    const Provider* provider = GetSelectedProvider();
    return provider && provider->IsCustom;
}

void ppOptionalFont::UpdateControls(bool all)
{
    if (all) {
        FillProviders();
        FillFonts();
    }
    ShowSelectedFont();
    m_setupButton.SetText(IsCustomSelected() ? IDS_DEFINE_CUSTOM_FONT : IDS_SET_STORAGE);
}

void ppOptionalFont::FillProviders()
{
    m_providerList.ResetContent();
    for (int index = 0; index < std::ssize(m_providers); ++index) {
        if (!m_providers[index].Fonts.empty())
            m_providerList.AddString(m_providers[index].Name, index);
    }
    m_providerList.SetCurSel(std::max(m_providerList.FindStringExact(GetModel().GetCompanyName()), 0));
}

void ppOptionalFont::FillFonts()
{
    m_fontList.ResetContent();
    const Provider* provider = GetSelectedProvider();
    if (!provider)
        return;
    for (int index = 0; const OptionalFontInfo& font : provider->Fonts)
        m_fontList.AddString(provider->IsCustom ? LoadString(IDS_USER_DEFINED_PROVIDER) : font.Name, index++);
    m_fontList.SetCurSel(0);
}

void ppOptionalFont::ShowSelectedFont()
{
    const OptionalFontInfo* font = GetSelectedFont();
    const bool isUndefined = font && font->Name.IsEmpty();
    m_okButton.Enable(!isUndefined);

    OString text;
    if (isUndefined)
        text = LoadString(IDS_CUSTOM_FONT_UNDEFINED);
    else if (font)
        text = IsCustomSelected() ? DescribeCustomFont(*font) : DescribePredefinedFont(*font);
    SetDetails(text, /*isWarning=*/isUndefined);
}

OString ppOptionalFont::DescribePredefinedFont(const OptionalFontInfo& font)
{
    FontDetails details(*this);
    details.AddLineWithColon(IDS_DESCRIPTION, font.Description);
    details.AddLineWithColon(IDS_TYPE, GetModel().GetFontOption(font.Provider, font.Name, "Type"));
    details.AddLine(IDS_LABEL_CHARACTER_SET, font.CharacterSet);
    details.AddStorage(m_options, font);
    return details.GetText();
}

OString ppOptionalFont::DescribeCustomFont(const OptionalFontInfo& font) const
{
    FontDetails details(*this);
    details.AddLineWithColon(IDS_NAME, font.Name);
    if (!font.Description.IsEmpty())
        details.AddLineWithColon(IDS_DESCRIPTION, font.Description);
    details.AddLineWithColon(IDS_TYPE, FontFormatString(font.IsBitmap()));
    details.AddLine(font.IsBitmap() ? IDS_LABEL_CHARACTER_SET : IDS_LABEL_SCRIPT, font.CharacterSet);
    details.AddStorage(m_options, font);
    return details.GetText();
}

void ppOptionalFont::SetDetails(const OString& text, bool isWarning)
{
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    if (isWarning)
        format.crTextColor = kUndefinedFontColor;
    else
        format.dwEffects = CFE_AUTOCOLOR;

    m_details.SetDetails(text);
    m_details.SetCharFormat(format, SCF_ALL);
}

CommandResult ppOptionalFont::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_OPTIONAL_SETUP && code == BN_CLICKED)
        SetUpSelectedFont();
    else if (id == IDC_PROVIDERS && code == LBN_SELCHANGE)
        FillFonts();
    else if (id != IDC_PROVIDER_FONTS || code != LBN_SELCHANGE)
        return kNotHandled;
    return kHandled;
}

void ppOptionalFont::SetUpSelectedFont()
{
    OptionalFontInfo* font = GetSelectedFont();
    if (!font)
        return;
    if (IsCustomSelected())
        RunFontDialogOnCopy(*this, kCustomFontDraftDialog, ObjectName::kOptionalFont, *font);
    else
        EditOptionalFontStorage(*this, m_options, *font);
}

bool ppOptionalFont::Validate()
{
    const OptionalFontInfo* font = GetSelectedFont();
    if (!font || font->Name.IsEmpty())
        return true;
    // The model's data may name a font longer than its key's name can be.
    if (!FitsInFontKey(font->Name)) {
        MessageBox(IDS_OPTIONAL_FONT_NAME_TOO_LONG, IDS_FONT_NAME_TOO_LONG_CAPTION, MB_ICONWARNING);
        return false;
    }

    OptionalFontList& listed = GetOwner().GetOptionalFonts();
    const int other = listed.FindByName(font->Name);
    if (other == kNotFound)
        return true;
    if (!ConfirmReplaceFont(*this, font->Name))
        return false;
    listed.RemoveAt(other);
    return true;
}

void ppOptionalFont::Apply()
{
    if (const OptionalFontInfo* font = GetSelectedFont())
        *NamedObjects().Find<OptionalFontInfo>(ObjectName::kOptionalFont) = *font;
}

}  // namespace

const PageEntry kOptionalFontDialog{"*:FONTS/^OPTIONALFONTS", PageProc<ppOptionalFont>};
