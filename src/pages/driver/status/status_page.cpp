// The status page of the status monitoring sheet.
#include "pages/driver/status/status_page.h"

#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "core/window_names.h"
#include "foundation/crc32.h"
#include "pages/driver/status/status_page_ids.h"
#include "pages/driver/status/window_options.h"
#include "toolkit/named_window.h"

#include <algorithm>

const PageEntry kStatusPage{"*:STATUS/STATUS", PageProc<ppStatusMonitoring_Status>};

namespace {

// The status monitor reads these, and changes the first.
constexpr const char* kShowIconKey = "UserSettings:Status Window/Show Icon";
constexpr const char* kShowOnErrorKey = "UserSettings:Status Window/Show On Error";
constexpr const char* kAlwaysOnTopKey = "UserSettings:Status Window/Always On Top";
constexpr const char* kHideTitleBarKey = "UserSettings:Status Window/Hide Titlebar";

constexpr UINT kFollowTimer = 1;
constexpr UINT kFollowTimerMilliseconds = 500;

struct ModeButton {
    int Id;
    MonitoringMode Mode;
};

constexpr ModeButton kModeButtons[] = {
    {IDC_MONITOR_OFF, MonitoringMode::Off},
    {IDC_MONITOR_ON_DEMAND, MonitoringMode::OnDemand},
    {IDC_MONITOR_CONTINUOUS, MonitoringMode::Continuous},
    {IDC_MONITOR_DURING_JOBS, MonitoringMode::DuringPrintJobs},
};

}  // namespace

void ppStatusMonitoring_Status::Init()
{
    StatusSheetPage::Init();
    RegisterNamedWindow(StatusMonitoringWindowName(GetPrinterName()), GetParent(GetHandle()));

    m_showWindow = m_windowWasShown = IsStatusWindowShown();
    m_showIcon = m_lastStoredShowIcon = ReadStoredShowIcon();
    m_showOnError = GetRegistry().GetBool(kShowOnErrorKey, Settings().GetShowOnError());
    m_alwaysOnTop = GetRegistry().GetBool(kAlwaysOnTopKey, true);
    m_hideTitleBar = GetRegistry().GetBool(kHideTitleBarKey, false);
    SetTimer(kFollowTimer, kFollowTimerMilliseconds);
}

void ppStatusMonitoring_Status::OnDestroy()
{
    UnregisterNamedWindow(StatusMonitoringWindowName(GetPrinterName()));
}

void ppStatusMonitoring_Status::UpdateControls(bool)
{
    for (const ModeButton& button : kModeButtons)
        SetCheck(button.Id, button.Mode == Settings().GetStatusMonitoringMode());
    ShowOption(IDC_STATUS_COMMENT, Settings().GetAdvancedStatusComment());
    ShowOption(IDC_SHOW_ICON, m_showIcon);
    ShowOption(IDC_SHOW_STATUS_WINDOW, m_showWindow);
    ShowOption(IDC_SHOW_ON_ERROR, m_showOnError);
    EnableControl(IDC_WINDOW_OPTIONS, IsMonitoring());
    if (IsRestricted())
        EnableControls(false);
}

// While monitoring is off the box is empty, but the value is kept.
void ppStatusMonitoring_Status::ShowOption(int id, bool value) const
{
    EnableControl(id, IsMonitoring());
    SetCheck(id, IsMonitoring() && value);
}

CommandResult ppStatusMonitoring_Status::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDC_STATUS_COMMENT: Settings().SetAdvancedStatusComment(IsChecked(id)); break;
    case IDC_SHOW_ICON: m_showIcon = IsChecked(id); break;
    case IDC_SHOW_STATUS_WINDOW: m_showWindow = IsChecked(id); break;
    case IDC_SHOW_ON_ERROR: m_showOnError = IsChecked(id); break;
    case IDC_WINDOW_OPTIONS: EditWindowOptions(); break;
    default: return SelectMode(id);
    }
    return kHandled;
}

CommandResult ppStatusMonitoring_Status::SelectMode(int buttonId)
{
    const auto button = std::ranges::find(kModeButtons, buttonId, &ModeButton::Id);
    if (button == std::end(kModeButtons))
        return kNotHandled;
    Settings().SetStatusMonitoringMode(button->Mode);
    return kHandled;
}

void ppStatusMonitoring_Status::EditWindowOptions()
{
    const auto onTop = NamedObjects().Publish(ppStatusMonitoring_Display::kAlwaysOnTopName, m_alwaysOnTop);
    const auto titleBar = NamedObjects().Publish(ppStatusMonitoring_Display::kHideTitleBarName, m_hideTitleBar);
    RunModalDialog(ppStatusMonitoring_Display::kTemplate, PageProc<ppStatusMonitoring_Display>);
}

// Only a change outside the sheet overrules what the user has ticked.
void ppStatusMonitoring_Status::OnTimer(UINT id)
{
    if (id != kFollowTimer || !IsMonitoring())
        return;
    if (const bool stored = GetRegistry().GetBool(kShowIconKey, m_showIcon); stored != m_lastStoredShowIcon) {
        m_showIcon = m_lastStoredShowIcon = stored;
        SetCheck(IDC_SHOW_ICON, stored);
    }
    if (const bool shown = IsStatusWindowShown(); shown != m_windowWasShown) {
        m_showWindow = m_windowWasShown = shown;
        SetCheck(IDC_SHOW_STATUS_WINDOW, shown);
    }
    ReportModified(IsModified());
}

// The icon and the window count as changed while the choice differs from what holds outside the sheet.
uint32_t ppStatusMonitoring_Status::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(Settings().GetStatusMonitoringMode());
    checksum.Add(Settings().GetAdvancedStatusComment());
    checksum.Add(m_showIcon == ReadStoredShowIcon());
    checksum.Add(m_showWindow == IsStatusWindowShown());
    checksum.Add(m_showOnError);
    checksum.Add(m_alwaysOnTop);
    checksum.Add(m_hideTitleBar);
    return checksum.GetValue();
}

void ppStatusMonitoring_Status::Apply()
{
    // The status monitor reads the settings when it starts.
    if (!Settings().Save())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    StoreUserOptions();
    DirectStatusMonitor();
    m_windowWasShown = m_showWindow;
    m_lastStoredShowIcon = m_showIcon;
    WaitForStatusWindow();
    StatusSheetPage::Apply();
}

bool ppStatusMonitoring_Status::ReadStoredShowIcon()
{
    return GetRegistry().GetBool(kShowIconKey, Settings().GetShowIcon());
}

void ppStatusMonitoring_Status::StoreUserOptions()
{
    GetRegistry().SetBool(kShowIconKey, m_showIcon);
    GetRegistry().SetBool(kShowOnErrorKey, m_showOnError);
    GetRegistry().SetBool(kAlwaysOnTopKey, m_alwaysOnTop);
    GetRegistry().SetBool(kHideTitleBarKey, m_hideTitleBar);
}

// ---- The status monitor

HWND ppStatusMonitoring_Status::FindStatusWindow() const
{
    return FindNamedWindow(StatusWindowName(GetPrinterName()));
}

bool ppStatusMonitoring_Status::IsStatusWindowShown() const
{
    return IsWindowVisible(FindStatusWindow());
}

void ppStatusMonitoring_Status::DirectStatusMonitor() const
{
    const prtui& owner = GetOwner();
    if (!IsMonitoring())
        return owner.CloseStatusMonitor();

    const bool isWanted = m_showWindow || m_showOnError || m_showIcon;
    if (!FindStatusWindow()) {
        if (isWanted)
            owner.OpenStatusMonitor(m_showWindow);
    } else if (!isWanted) {
        owner.CloseStatusMonitor();
    } else if (m_showWindow && !IsStatusWindowShown()) {
        owner.ShowStatusMonitor();
    } else if (!m_showWindow && IsStatusWindowShown()) {
        owner.HideStatusMonitor();
    }
}

// Without this the timer would find the window as it was and undo the user's choice.
void ppStatusMonitoring_Status::WaitForStatusWindow() const
{
    constexpr int kMostChecks = 50;
    constexpr DWORD kPauseMilliseconds = 100;
    for (int check = 0; check < kMostChecks && IsStatusWindowShown() != m_showWindow; ++check)
        Sleep(kPauseMilliseconds);
}
