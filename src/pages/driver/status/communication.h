// The page for the time-outs and polling intervals with which the port monitor asks for the printer's status.
#pragma once

#include "pages/driver/status/status_sheet_page.h"

#include <set>

class ppStatusMonitoring_Communication : public StatusSheetPage {
protected:
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnSetActive() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/StatusMonitoring_Communication.html"; }

private:
    std::set<int> m_staleFields;  // the ids of those that must show what was made of their text
};
