// The printer options dialog: whether jobs tell the printer the size of the page.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/button.h"

class ppPrinterOptions : public prtpage {
public:
    static constexpr const char* kTemplate = "DLG_PRINTEROPTIONS";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/norvik/PrinterOptions.html"; }

private:
    UCheckBox m_keepPageSize;  // the opposite of the stored setting
};
