// The page on which an administrator replaces the model's resolution and size limits by the printer's own.
#pragma once

#include "core/page/prtpage.h"
#include "model/printer_specifications.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/measurement_edit.h"

#include <array>

class ppPrinterSpecifications : public prtpage {
public:
    ppPrinterSpecifications();

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnSiblingMessage(LPARAM sections) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Advanced_PrinterSpecifications.html"; }

private:
    template <typename Edit>
    struct Field {
        int Id;
        int PrinterSpecifications::*Value;
        Edit Control{};
    };

    void Load();
    void FitValues();
    [[nodiscard]] int FitUnprintableWidth(int width) const;
    [[nodiscard]] bool HasUnprintableWidth() const;
    [[nodiscard]] bool StoreValues();

    void FillTrackingList();
    void ShowOverride();
    void ShowValues();
    void ShowUnprintableWidth();

    CommandResult ToggleOverride();
    CommandResult SelectTracking();
    CommandResult RestoreUnprintableWidth();
    CommandResult OnUnprintableWidthEdit(int code);
    CommandResult OnValueEdit(int id, int code);
    void TakeTypedValue(int id);

    UCheckBox m_overrideBox;
    UComboBox_Data<int> m_trackingList;
    UEdit_Measurement m_unprintableField;
    std::array<Field<UEdit>, 2> m_resolutionFields;
    std::array<Field<UEdit_Measurement>, 5> m_lengthFields;

    PrinterSpecifications m_modelValues;
    PrinterSpecifications m_values;  // the model's while the override is off
    bool m_override = false;
    int m_unprintableWidth = 0;  // micrometres

    bool m_valuesDirty = false;
    bool m_unprintableDirty = false;
};
