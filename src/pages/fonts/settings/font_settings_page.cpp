// The base of the pages that decide which printer fonts applications are offered.
#include "pages/fonts/settings/font_settings_page.h"

#include "model/printer_model.h"

void FontSettingsPage::Init()
{
    prtpage::Init();
    for (const FontSettingsFlag& flag : m_flags)
        m_values[flag.ControlId] = GetRegistry().GetBool(flag.Key, flag.Default);
}

void FontSettingsPage::UpdateControls(bool all)
{
    ShowSettings(all);
    if (IsRestricted())
        EnableControls(false);
}

bool FontSettingsPage::ShowFlag(int controlId, bool available) const
{
    const bool checked = available && IsOn(controlId);
    EnableControl(controlId, available);
    SetCheck(controlId, checked);
    return checked;
}

CommandResult FontSettingsPage::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED || !m_values.contains(id))
        return kNotHandled;
    m_values[id] = IsChecked(id);
    return kHandled;
}

void FontSettingsPage::Apply()
{
    for (const FontSettingsFlag& flag : m_flags)
        GetRegistry().SetBool(flag.Key, IsOn(flag.ControlId));
    StoreOtherSettings();
    GetModel().ResetModelRegistry();  // the font lists are derived from these settings
    prtpage::Apply();
}

uint32_t FontSettingsPage::GetStateChecksum()
{
    OCrc32 checksum;
    for (const FontSettingsFlag& flag : m_flags)
        checksum.Add(IsOn(flag.ControlId));
    AddOtherSettings(checksum);
    return checksum.GetValue();
}
