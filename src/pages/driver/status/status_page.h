// The page that chooses when the printer's status is read, and how the status monitor shows it.
#pragma once

#include "pages/driver/status/status_sheet_page.h"

// The status monitor is another process. The page follows its window and its icon setting while the sheet is open.
class ppStatusMonitoring_Status : public StatusSheetPage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnTimer(UINT id) override;
    void Apply() override;
    void OnDestroy() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/StatusMonitoring_Status.html"; }

private:
    void ShowOption(int id, bool value) const;
    CommandResult SelectMode(int buttonId);
    void EditWindowOptions();

    [[nodiscard]] bool ReadStoredShowIcon();
    void StoreUserOptions();

    [[nodiscard]] HWND FindStatusWindow() const;
    [[nodiscard]] bool IsStatusWindowShown() const;
    void DirectStatusMonitor() const;
    void WaitForStatusWindow() const;

    bool m_showIcon = false;
    bool m_showWindow = false;
    bool m_showOnError = false;
    bool m_alwaysOnTop = false;
    bool m_hideTitleBar = false;

    // What the timer last saw outside the sheet
    bool m_lastStoredShowIcon = false;
    bool m_windowWasShown = false;
};
