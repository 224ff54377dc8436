// The dialog that says which inks a colour printer is loaded with.
#pragma once

#include "core/page/prtpage.h"
#include "stock/spot_color_settings.h"

class ppColorSetup : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Graphics_ColorSetup.html"; }

    void ReverseRows();
    void FillLists();
    // Process colours are fixed; any other inks are the user's to choose.
    [[nodiscard]] bool AreInksEditable() const;
    [[nodiscard]] int CountStations() const;
    void ShowInk(int ink);
    CommandResult OnInkCommand(int ink, int id, int code);
    void RunColorChooser(int ink);

    SpotColorSettings m_inks;
};
