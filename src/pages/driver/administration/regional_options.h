// The page on which a user chooses the driver's language and unit of length for one printer.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/string.h"
#include "toolkit/combo_box.h"

#include <cstdint>

// Both choices are the user's own, so a restricted user may change them too.
class ppRegional : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/RegionalSettings.html"; }

private:
    void FillLanguageList();
    void FillMeasurementList();
    CommandResult SelectLanguage();
    CommandResult SelectMeasurementSystem();
    static CommandResult OpenWindowsOptions();

    UComboBox_Data<uint32_t> m_languageList;  // the letters of each code, the first in the low byte
    UComboBox m_measurementList;              // in the order of MeasurementSystem

    OString m_language;
    MeasurementSystem m_measurementSystem = MeasurementSystem::Default;
};
