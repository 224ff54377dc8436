// The last page of every sheet: who made the driver, its licence and its version report.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/image.h"

// The edition's data names the template ("About.Template") and the two pictures.
class ppAbout : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Introduction.html"; }

private:
    void ShowPictures();
    CommandResult ShowLicense();
    CommandResult ShowInformation();
    CommandResult ShowDevelopmentOptions();

    UImage m_makerPicture;
    UImage m_editionPicture;
};
