// The page that decides whether applications are offered the data fonts and the command fonts.
#include "core/page_entries.h"
#include "core/shared_words_ids.h"
#include "model/printer_model.h"
#include "pages/fonts/settings/font_settings_ids.h"
#include "pages/fonts/settings/font_settings_page.h"
#include "settings/driver_settings.h"

namespace {

constexpr FontSettingsFlag kUtilityFlags[] = {
    {IDC_UTILITY_ENABLED, "Settings:Fonts/Utility:: Enabled", true},
    {IDC_UTILITY_DATA_FONTS, "Settings:Fonts/Utility:: Data Fonts", true},
    {IDC_UTILITY_PRINTER_COMMANDS, "Settings:Fonts/Utility:: Printer Commands", false},
    {IDC_UTILITY_DRIVER_COMMANDS, "Settings:Fonts/Utility:: Driver Commands", false},
};

class ppFontSettings_Utility : public FontSettingsPage {
public:
    ppFontSettings_Utility() : FontSettingsPage(kUtilityFlags) {}

private:
    void Init() override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/Utility_Fonts.html"; }

    void ShowSettings(bool all) override;
    void StoreOtherSettings() override
    {
        if (!m_settings.Save())
            MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    }
    void AddOtherSettings(OCrc32& checksum) const override
    {
        checksum.Add(m_settings.GetDataFontsOfficeCompatibility());
    }

    DriverSettings m_settings;
};

void ppFontSettings_Utility::Init()
{
    FontSettingsPage::Init();
    m_settings.Open(GetRegistry());
}

void ppFontSettings_Utility::ShowSettings(bool)
{
    const bool enabled = ShowFlag(IDC_UTILITY_ENABLED);
    ShowFlag(IDC_UTILITY_DATA_FONTS, enabled);
    ShowFlag(IDC_UTILITY_PRINTER_COMMANDS, enabled && GetModel().UsesFontCommands());
    ShowFlag(IDC_UTILITY_DRIVER_COMMANDS, enabled);
    SetCheck(IDC_OFFICE_COMPATIBILITY, m_settings.GetDataFontsOfficeCompatibility());
}

CommandResult ppFontSettings_Utility::OnCommand(int id, int code, LPARAM parameter)
{
    if (id != IDC_OFFICE_COMPATIBILITY || code != BN_CLICKED)
        return FontSettingsPage::OnCommand(id, code, parameter);
    m_settings.SetDataFontsOfficeCompatibility(IsChecked(id));
    return kHandled;
}

}  // namespace

const PageEntry kUtilityFontSettingsPage{"*:FONT_SETTINGS/UTILITY", PageProc<ppFontSettings_Utility>};
