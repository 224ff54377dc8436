// The Printing Position page: the printer's offsets and its default orientation, which hold for every document.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/combo_box.h"
#include "toolkit/measurement_edit.h"

#include <cstdint>

class ppPrintingPosition : public prtpage {
private:
    struct OffsetField {
        UEdit_Measurement Edit;
        int Value = 0;  // micrometres
        bool Rewrite = false;
    };

    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    uint32_t GetStateChecksum() override;
    const char* GetHelpTopic() const override { return "/base/PrintingPosition.html"; }

    static CommandResult OnOffsetNotification(OffsetField& field, int code);

    OffsetField m_horizontal;
    OffsetField m_vertical;
    UComboBox_Data<uint8_t> m_orientation;  // its Value is the setting, in quarter turns
};
