// The page that decides when downloaded fonts stand in for the Windows fonts that they were made from.
#include "core/page_entries.h"
#include "fonts/downloaded/downloaded_font_manager.h"
#include "model/printer_model.h"
#include "pages/fonts/settings/font_settings_ids.h"
#include "pages/fonts/settings/font_settings_page.h"
#include "toolkit/radio_button.h"

namespace {

// Shows two on/off settings and a choice of three size rules, which the registry holds as two
// flags. Init reads the rule into m_rule, a click changes it there, and ShowSettings sets the
// buttons from it. The rule goes back to the registry only in StoreOtherSettings, whose flags must
// match what ReadMagnificationRule expects.
constexpr FontSettingsFlag kDownloadedFlags[] = {
    {IDC_DOWNLOADED_ENABLED, DownloadedFontSettings::kEnabled, true},
    {IDC_DOWNLOADED_AS_PRINTER_FONTS, "Settings:Fonts/Downloaded:: List as Printer Fonts", false},
};

// The sizes at which a downloaded bitmap font is used. Stored as two flags.
enum class MagnificationRule : uint32_t { ExactSize, Magnify, ClosestSize };

MagnificationRule ReadMagnificationRule(const PrinterRegistry& registry)
{
    // Tested first, so it wins over the other flag. Both default to true, which makes ClosestSize
    // the rule when nothing is stored.
    if (registry.GetBool(DownloadedFontSettings::kAlwaysUseClosest, true))
        return MagnificationRule::ClosestSize;
    return registry.GetBool(DownloadedFontSettings::kAllowMagnifications, true) ? MagnificationRule::Magnify
                                                                                : MagnificationRule::ExactSize;
}

class ppFontSettings_Downloaded : public FontSettingsPage {
public:
    ppFontSettings_Downloaded() : FontSettingsPage(kDownloadedFlags) {}

private:
    void Init() override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/Downloaded_Fonts.html"; }

    void ShowSettings(bool all) override;
    void StoreOtherSettings() override;
    void AddOtherSettings(OCrc32& checksum) const override { checksum.Add(m_rule); }

    URadioButton_Data<MagnificationRule> m_ruleButtons;
    MagnificationRule m_rule = MagnificationRule::ClosestSize;
};

void ppFontSettings_Downloaded::Init()
{
    FontSettingsPage::Init();
    m_ruleButtons.Attach(this);
    m_ruleButtons.AddButton(IDC_USE_EXACT_SIZES, MagnificationRule::ExactSize);
    m_ruleButtons.AddButton(IDC_USE_MAGNIFICATIONS, MagnificationRule::Magnify);
    m_ruleButtons.AddButton(IDC_USE_CLOSEST_SIZE, MagnificationRule::ClosestSize);
    m_rule = ReadMagnificationRule(GetRegistry());
}

void ppFontSettings_Downloaded::ShowSettings(bool)
{
    const bool enabled = ShowFlag(IDC_DOWNLOADED_ENABLED);
    ShowFlag(IDC_DOWNLOADED_AS_PRINTER_FONTS);

    // The first two rules need bitmap fonts. On a model that cannot download them, only the
    // closest size stays enabled, while m_rule keeps its value.
    const bool hasBitmapFonts = enabled && GetModel().CanDownloadBitmapFonts();
    EnableControl(IDC_USE_EXACT_SIZES, hasBitmapFonts);
    EnableControl(IDC_USE_MAGNIFICATIONS, hasBitmapFonts);
    EnableControl(IDC_USE_CLOSEST_SIZE, enabled);
    m_ruleButtons.SetValue(m_rule);
}

CommandResult ppFontSettings_Downloaded::OnCommand(int id, int code, LPARAM parameter)
{
    // The range test needs the ids of the three buttons to be consecutive, with the exact size
    // lowest and the closest size highest. Everything else, the two flags included, goes to the
    // base class.
    if (code != BN_CLICKED || id < IDC_USE_EXACT_SIZES || id > IDC_USE_CLOSEST_SIZE)
        return FontSettingsPage::OnCommand(id, code, parameter);
    m_rule = m_ruleButtons.GetValue();
    return kHandled;
}

void ppFontSettings_Downloaded::StoreOtherSettings()
{
    // ExactSize is stored as false and false, Magnify as true and false, ClosestSize as true and
    // true. Reading these pairs back gives the same rule.
    GetRegistry().SetBool(DownloadedFontSettings::kAllowMagnifications, m_rule != MagnificationRule::ExactSize);
    GetRegistry().SetBool(DownloadedFontSettings::kAlwaysUseClosest, m_rule == MagnificationRule::ClosestSize);
}

}  // namespace

const PageEntry kDownloadedFontSettingsPage{"*:FONT_SETTINGS/DOWNLOADED", PageProc<ppFontSettings_Downloaded>};
