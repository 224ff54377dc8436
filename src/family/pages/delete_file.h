// The dialog that deletes a printer file by name. It needs no answer from the printer, so it works on every port.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"

class ppDeleteFile : public prtpage {
public:
    static constexpr const char* kTemplate = "DLG_DELETE_FILE";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    [[nodiscard]] bool Validate() override;
    void Apply() override;

private:
    void FillDrives();

    UComboBox_Data<int> m_drives;  // an item's data is its position among the printer's drives
    UEdit m_name;
    int m_driveIndex = 0;
    OString m_fileName;
};
