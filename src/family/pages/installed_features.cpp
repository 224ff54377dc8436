// The installed features dialog.
#include "family/pages/installed_features.h"

#include "core/shared_words_ids.h"
#include "family/pages/installed_features_ids.h"
#include "foundation/string_array.h"
#include "model/printer_model.h"
#include "services/stored_lock.h"

namespace {

constexpr char kSettingsKey[] = "Settings:";

struct FontMemory {
    int CheckBox;
    const char* Key;
    const char* FontGroup;
};

constexpr FontMemory kFontMemories[] = {
    {IDC_CHINESE_BIG5_24, "Settings:Font Option - Chinese_Big5_24X24", "ChineseBig5_24X24.pfg"},
    {IDC_CHINESE_BIG5_16, "Settings:Font Option - Chinese_Big5_16X16", "ChineseBig5_16X16.pfg"},
    {IDC_CHINESE_GB_24, "Settings:Font Option - Chinese_GB_24X24", "ChineseGB_24X24.pfg"},
    {IDC_CHINESE_GB_16, "Settings:Font Option - Chinese_GB_16X16", "ChineseGB_16X16.pfg"},
    {IDC_KANJI_K, "Settings:Font Option - Kanji_K", "Kanji_K.pfg"},
    {IDC_KANJI_L, "Settings:Font Option - Kanji_L", "Kanji_L.pfg"},
    {IDC_KOREAN_K, "Settings:Font Option - Korean_K", "Korean_K.pfg"},
};

}  // namespace

void ppInstalledFeatures::Init()
{
    prtpage::Init();
    for (const FontMemory& memory : kFontMemories)
        SetCheck(memory.CheckBox, GetRegistry().GetBool(memory.Key, false) ? BST_CHECKED : BST_UNCHECKED);
}

void ppInstalledFeatures::UpdateControls(bool)
{
    if (IsRestricted())
        EnableControls(false);
}

void ppInstalledFeatures::Apply()
{
    if (!IsRestricted() && !StoreFontOptions())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    prtpage::Apply();
}

// The ticks and the font groups that they install go in under the lock of the settings, so that no import, reset or
// save of them lands between two. False, with nothing written, when the lock was not free in time, and when a tick
// was not stored.
bool ppInstalledFeatures::StoreFontOptions()
{
    const StoredLock lock(GetRegistry(), kSettingsKey);
    if (!lock.Held())
        return false;
    bool stored = true;
    OStringArray groups;
    for (const FontMemory& memory : kFontMemories) {
        const bool installed = IsChecked(memory.CheckBox);
        stored &= GetRegistry().SetBool(memory.Key, installed);
        if (installed)
            groups.Add(memory.FontGroup);
    }
    GetModel().SetExpansionFonts(groups);
    return stored;
}
