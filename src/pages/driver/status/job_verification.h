// The page that chooses whether the port monitor waits until a job, or each page, has been printed.
#pragma once

#include "pages/driver/status/status_sheet_page.h"

class ppStatusMonitoring_JobVerification : public StatusSheetPage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/StatusMonitoring_JobVerification.html"; }

private:
    [[nodiscard]] bool PortAllowsVerification() const;
    void IncludeJobWithPages() const;

    bool m_canVerify = true;
};
