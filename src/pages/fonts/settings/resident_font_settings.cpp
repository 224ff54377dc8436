// The page that decides which forms of the printer's built-in fonts applications are offered.
#include "core/page_entries.h"
#include "foundation/arithmetic.h"
#include "foundation/string_array.h"
#include "pages/fonts/settings/font_settings_ids.h"
#include "pages/fonts/settings/font_settings_page.h"

#include <set>

namespace {

constexpr FontSettingsFlag kResidentFlags[] = {
    {IDC_SCALABLE_ENABLED, "Settings:Fonts/Scalable:: Enabled", true},
    {IDC_SCALABLE_WIDTHS, "Settings:Fonts/Scalable:: Enumerate Condensed & Expanded", true},
    {IDC_SCALABLE_USE_PERCENTAGES, "Settings:Fonts/Scalable:: Enumerate Percentages", false},
    {IDC_BITMAP_ENABLED, "Settings:Fonts/Bitmap:: Enabled", true},
    {IDC_BITMAP_AS_SCALABLE, "Settings:Fonts/Bitmap:: Enumerate as Scalable", false},
    {IDC_BITMAP_MAGNIFICATIONS, "Settings:Fonts/Bitmap:: Enumerate Magnifications", true},
    {IDC_BITMAP_WIDTHS, "Settings:Fonts/Bitmap:: Enumerate Condensed & Expanded", true},
    {IDC_LIST_CHARSETS_SEPARATELY, "Settings:Fonts/Multiple Character Sets:: List Separately", false},
};

constexpr const char* kPercentagesKey = "Settings:Fonts/Scalable:: Percentages";
constexpr const char* kDefaultPercentages = "50,75,150,200";
constexpr int kLowestPercentage = 5;
constexpr int kHighestPercentage = 800;

// The first number of each word, limited, in ascending order and without repeats: "200; 75 x3 75" gives "5,75,200".
OString NormalizePercentages(const OString& text)
{
    OStringArray words;
    words.SplitAny(text, " ,;");
    std::set<int> values;
    for (const OString& word : words) {
        if (const int digit = word.FindOneOf("0123456789"); digit != kNotFound)
            values.insert(Clamp(word.Mid(digit).ToInt(), kLowestPercentage, kHighestPercentage));
    }

    OStringArray numbers;
    for (const int value : values)
        numbers.Add(OString(value));
    return numbers.Join(",");
}

class ppFontSettings_Resident : public FontSettingsPage {
public:
    ppFontSettings_Resident() : FontSettingsPage(kResidentFlags) {}

private:
    void Init() override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/base/Resident_Fonts.html"; }

    void ShowSettings(bool all) override;
    void StoreOtherSettings() override { GetRegistry().SetString(kPercentagesKey, m_percentages); }
    void AddOtherSettings(OCrc32& checksum) const override { checksum.Add(m_percentages); }

    void ShowScalableGroup();
    void ShowBitmapGroup() const;

    OString m_percentages;
    bool m_typing = false;  // the field keeps the user's own text until it is left
};

void ppFontSettings_Resident::Init()
{
    FontSettingsPage::Init();
    m_percentages = GetRegistry().GetString(kPercentagesKey, kDefaultPercentages);
}

void ppFontSettings_Resident::ShowSettings(bool)
{
    if (m_typing)
        return;
    ShowScalableGroup();
    ShowBitmapGroup();
    ShowFlag(IDC_LIST_CHARSETS_SEPARATELY);
}

void ppFontSettings_Resident::ShowScalableGroup()
{
    const bool enabled = ShowFlag(IDC_SCALABLE_ENABLED);
    ShowFlag(IDC_SCALABLE_WIDTHS, enabled);
    const bool usesPercentages = ShowFlag(IDC_SCALABLE_USE_PERCENTAGES, enabled);
    EnableControl(IDC_SCALABLE_PERCENTAGES_LABEL, usesPercentages);
    EnableControl(IDC_SCALABLE_PERCENTAGES, usesPercentages);
    SetControlText(IDC_SCALABLE_PERCENTAGES, usesPercentages ? m_percentages : OString());
}

void ppFontSettings_Resident::ShowBitmapGroup() const
{
    const bool enabled = ShowFlag(IDC_BITMAP_ENABLED);
    const bool asScalable = ShowFlag(IDC_BITMAP_AS_SCALABLE, enabled);
    const bool magnified = ShowFlag(IDC_BITMAP_MAGNIFICATIONS, enabled && !asScalable);
    ShowFlag(IDC_BITMAP_WIDTHS, magnified);
}

CommandResult ppFontSettings_Resident::OnCommand(int id, int code, LPARAM parameter)
{
    // Blanking the disabled field must not wipe the list.
    if (IsRefreshing())
        return kNotHandled;
    if (id != IDC_SCALABLE_PERCENTAGES) {
        m_typing = false;
        return FontSettingsPage::OnCommand(id, code, parameter);
    }
    if (code != EN_UPDATE && code != EN_KILLFOCUS)
        return kNotHandled;

    m_typing = code == EN_UPDATE;
    if (m_typing && IsOn(IDC_SCALABLE_USE_PERCENTAGES))
        m_percentages = NormalizePercentages(GetControlText(id));
    return kHandled;
}

}  // namespace

const PageEntry kResidentFontSettingsPage{"*:FONT_SETTINGS/RESIDENT", PageProc<ppFontSettings_Resident>};
