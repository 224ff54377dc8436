// The family's Stock page: the print method, the media sensor, what happens after printing, and the shift.
#pragma once

#include "core/page/prtpage.h"
#include "family/family_dev_mode_block_norvik.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/measurement_edit.h"

// Writes into the device mode as the user types; every refresh first brings the values back into range.
class ppStock : public prtpage {
private:
    // The groups of controls that a refresh writes again. The others keep what the user is typing or has selected.
    enum Group : unsigned {
        kSensorGroup = 0x01,
        kCutModeGroup = 0x02,
        kCutCountGroup = 0x04,
        kStopOffsetGroup = 0x08,
        kShiftGroup = 0x10,
        kAllGroups = 0x1F,
    };

    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    const char* GetHelpTopic() const override { return "/norvik/Stock.html"; }

    [[nodiscard]] FamilyDevModeBlock_Norvik& Block() const
    {
        return *FamilyDevModeBlock_Norvik::From(GetPrivatePart());
    }
    [[nodiscard]] bool Cuts() const;

    void FillMediaLists();
    void FillActions();
    void ShowSensorSizes();
    void ShowCutMode();
    void ShowCutCount();
    void ShowStopOffset();
    void ShowShift();

    CommandResult OnSelection(int id);
    void StoreTypedValue(int id);
    CommandResult OnFieldLeft(int id);
    CommandResult Refresh(unsigned groups);

    UComboBox_Data<PrintMethod> m_method;
    UComboBox_Data<MediaSensor> m_sensor;
    UEdit_Measurement m_markHeight;  // or the gap's
    UEdit_Measurement m_markOffset;
    UComboBox_Data<MediaAction> m_action;
    UComboBox_Data<CutMode> m_cutMode;
    UEdit m_cutCount;
    UEdit_Measurement m_stopOffset;
    UEdit_Measurement m_shift;
    UCheckBox m_usePrinterShift;

    unsigned m_staleGroups = 0;
};
