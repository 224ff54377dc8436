// The dialog in which presets are copied, named, filled with the current settings and deleted.
#pragma once

#include "core/page/prtpage.h"
#include "stock/preset_list.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"

#include <map>

// Gives the device mode the preset's settings and marks them as that preset's.
void ApplyPreset(const Preset& preset, DevModeBuffer& devMode);

// Works on copies. The owner's presets, its stocks' links and the device mode change on OK only.
class ppPresets : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Presets.html"; }

    void FillList();
    void ShowCurrentPreset();

    void SelectPreset(Preset* preset);
    void CopyPreset();
    void DeletePresets();
    void RenamePreset();
    void StoreCurrentSettings();

    // The later of the first two presets that share a name, or null.
    [[nodiscard]] Preset* FindDuplicate();
    [[nodiscard]] bool OfferNumberedName(Preset& duplicate);
    // What a stock's link must now say; empty when its preset is gone.
    [[nodiscard]] OString FollowLink(const OString& formerName) const;

    UListBox_Data<Preset*> m_list;
    UEdit m_name;
    UEdit m_description;

    PresetList m_presets;
    std::map<OString, const Preset*> m_byFormerName;  // as the stocks know them; null once deleted
    Preset* m_current = nullptr;                      // null unless exactly one is selected
    bool m_refillList = false;
    bool m_refreshFields = false;
};
