// The status monitoring sheet.
#include "common/status_window.h"
#include "pages/driver/action_sheet_test.h"
#include "pages/driver/status/communication_ids.h"
#include "pages/driver/status/job_verification_ids.h"
#include "pages/driver/status/status_page_ids.h"
#include "pages/driver/status/window_options_ids.h"

namespace {

// Works the driver's status sheet through its dialogs and checks that its controls, the registry
// and the status window agree. A test that needs a stored state writes it to the two registry keys
// before OpenProperties, because the sheet is to show it from the start. It then clicks through
// the pages, closes the sheet with OK or Cancel, and reads back the keys or the last program that
// the sheet started. The status window and the registered sheet handle are looked up anew at each
// check.
class StatusSheet : public ActionSheetTest {
protected:
    StatusSheet() { AddPrinter(kLabel1); }

    // A printer without a status window also counts as not shown, since IsWindowVisible gives
    // FALSE for a null handle. A test that must tell hidden from gone has to ask FindStatusWindow
    // itself.
    static bool IsStatusWindowShown() { return IsWindowVisible(FindStatusWindow(kLabel1.Name)); }
    static HANDLE RegisteredSheet()
    {
        // GetPropW gives null when the desktop window has no property of this name, so the same
        // call shows which sheet is registered and, after the sheet has closed, that none is.
        return GetPropW(GetDesktopWindow(), L"Corvane:Drivers:Window:Label 1:StatusMonitoring");
    }

    const RegistryKey m_status = Settings() / L"Status";
    const RegistryKey m_windowOptions = UserSettings() / L"Status Window";
};

TEST_F(StatusSheet, TheToolsPageOpensEachSettingsSheetWithItsTitleAndPagesInOrder)
{
    UiSession ui = OpenProperties();
    const OpenDialog status = OpenSheet(ui, kStatusTab);
    EXPECT_EQ(status.Title(), LocaleText(2471));
    EXPECT_EQ(status.PageTitles(), (Texts{L"Status", L"Job Verification", L"Communication"}));
    Close(status, IDCANCEL);

    const OpenDialog settings = OpenSheet(ui, kAdministrationTab);
    EXPECT_EQ(settings.Title(), LocaleText(1341));
    EXPECT_EQ(settings.PageTitles(),
              (Texts{L"Administration", L"Network", L"Regional Options", L"Printer Specifications"}));
    Close(settings, IDCANCEL);
}

TEST_F(StatusSheet, DirectsTheStatusMonitorAndFollowsIt)
{
    m_status.SetNumber(L"Status Monitoring Mode", 0);
    // The test waits for a real status window, so the programs must run here; two tests below only
    // read the command lines.
    m_sideEffects.LetProgramsStart();
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kStatusTab);
    EXPECT_EQ(RegisteredSheet(), sheet.Window());
    EXPECT_FALSE(sheet.IsChecked(IDC_SHOW_ICON));
    EXPECT_FALSE(sheet.IsEnabled(IDC_WINDOW_OPTIONS));

    // The window follows Apply with a delay, so its state is polled instead of being checked once.
    const auto applyWindow = [&](bool shown) {
        sheet.SetCheck(IDC_SHOW_STATUS_WINDOW, shown);
        sheet.Click(kApplyButton);
        WaitUntil([&] { return IsStatusWindowShown() == shown; }, "the status window to follow");
    };
    sheet.Click(IDC_MONITOR_DURING_JOBS);
    // Mode 0 showed this box cleared, though no icon setting was stored: choosing a monitoring
    // mode brings the option back.
    EXPECT_TRUE(sheet.IsChecked(IDC_SHOW_ICON));
    applyWindow(true);
    EXPECT_EQ(m_status.Number(L"Status Monitoring Mode"), 3u);

    // Both changes come from outside the sheet, a closed window and a changed registry value, and
    // the open sheet must clear the two boxes without a click.
    PostMessageW(FindStatusWindow(kLabel1.Name), WM_CLOSE, 0, 0);
    m_windowOptions.SetFlag(L"Show Icon", false);
    WaitUntil([&] { return !sheet.IsChecked(IDC_SHOW_STATUS_WINDOW) && !sheet.IsChecked(IDC_SHOW_ICON); },
              "the boxes to follow");
    applyWindow(true);
    applyWindow(false);
    // Hidden is not gone: IDC_SHOW_ON_ERROR is still checked, so the window must outlive being
    // switched off.
    EXPECT_TRUE(FindStatusWindow(kLabel1.Name)) << "it still has errors to show";

    // Icon and window are off by now. With this last option off too, the monitor has nothing left
    // to show and must end after OK.
    sheet.SetCheck(IDC_SHOW_ON_ERROR, false);
    Close(sheet, IDOK);
    WaitUntil([] { return !FindStatusWindow(kLabel1.Name); }, "the status monitor to end");
    EXPECT_EQ(RegisteredSheet(), nullptr);
}

TEST_F(StatusSheet, KeepsTheOptionsWhileMonitoringIsOffAndCancelStoresNothing)
{
    m_status.SetNumber(L"Status Monitoring Mode", 1);
    m_status.SetFlag(L"Advanced Status Comment", true);
    m_windowOptions.SetFlag(L"Show On Error", false);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kStatusTab);
    EXPECT_TRUE(sheet.IsChecked(IDC_MONITOR_ON_DEMAND));
    EXPECT_TRUE(sheet.IsChecked(IDC_STATUS_COMMENT));
    EXPECT_FALSE(sheet.IsChecked(IDC_SHOW_ON_ERROR));
    // No icon setting is stored, so the box starts checked and this click clears it. The state
    // must survive the switch to off and back below.
    sheet.Click(IDC_SHOW_ICON);

    sheet.Click(IDC_MONITOR_OFF);
    // Off shows the boxes cleared and locked, which is display alone: the comment box comes back
    // checked once another mode is chosen.
    for (const int id : {IDC_STATUS_COMMENT, IDC_SHOW_ICON, IDC_SHOW_STATUS_WINDOW, IDC_SHOW_ON_ERROR}) {
        EXPECT_FALSE(sheet.IsChecked(id)) << id;
        EXPECT_FALSE(sheet.IsEnabled(id)) << id;
    }
    EXPECT_FALSE(sheet.IsEnabled(IDC_WINDOW_OPTIONS));
    sheet.Click(IDC_MONITOR_CONTINUOUS);
    EXPECT_TRUE(sheet.IsChecked(IDC_STATUS_COMMENT));
    EXPECT_FALSE(sheet.IsChecked(IDC_SHOW_ICON)) << "as clicked before";
    EXPECT_TRUE(sheet.IsEnabled(IDC_WINDOW_OPTIONS));
    Close(sheet, IDCANCEL);

    EXPECT_EQ(m_status.Number(L"Status Monitoring Mode"), 1u);
    // The value must be absent, not false: Cancel writes nothing, even for the box that was
    // clicked.
    EXPECT_EQ(m_windowOptions.Flag(L"Show Icon"), std::nullopt);
}

TEST_F(StatusSheet, WindowOptionsCountOnlyAfterOk)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kStatusTab);
    for (const auto& [box, button] : {std::pair{IDC_ALWAYS_ON_TOP, IDCANCEL}, {IDC_HIDE_TITLE_BAR, IDOK}}) {
        // In the second round this also proves that the cancelled window options did not count as
        // a change.
        EXPECT_FALSE(sheet.IsEnabled(kApplyButton));
        sheet.Click(IDC_WINDOW_OPTIONS);
        const OpenDialog options = ui.WaitForDialog(box);
        options.Click(box);
        options.Click(button);
        options.WaitUntilClosed();
    }
    WaitUntil([&] { return sheet.IsEnabled(kApplyButton); }, "the sheet to count as changed");
    sheet.Click(IDC_STATUS_COMMENT);
    Close(sheet, IDOK);

    // The box was clicked but its dialog cancelled, so the option keeps the value it had, on,
    // while the accepted title bar click counts.
    EXPECT_EQ(m_windowOptions.Flag(L"Always On Top"), true);
    EXPECT_EQ(m_windowOptions.Flag(L"Hide Titlebar"), true);
    EXPECT_EQ(m_status.Flag(L"Advanced Status Comment"), false);
    EXPECT_TRUE(m_sideEffects.Programs().back().CommandLine.ends_with(L",StatusMonitor open \"Label 1\" -i"));
}

TEST_F(StatusSheet, VerificationAndPollingFollowTheMode)
{
    m_status.SetFlag(L"Verify Job Complete", false);
    m_status.SetNumber(L"Active Polling Interval", 20);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kVerificationTab);
    // Verifying pages includes verifying jobs, so the job box is checked and locked. Clearing the
    // page box unlocks it but does not bring back the stored false.
    sheet.Click(IDC_VERIFY_PAGE);
    EXPECT_TRUE(sheet.IsChecked(IDC_VERIFY_JOB));
    EXPECT_FALSE(sheet.IsEnabled(IDC_VERIFY_JOB));
    sheet.Click(IDC_VERIFY_PAGE);
    EXPECT_TRUE(sheet.IsChecked(IDC_VERIFY_JOB));
    EXPECT_TRUE(sheet.IsEnabled(IDC_VERIFY_JOB));

    sheet.SelectPage(kCommunicationTab);
    // The stored 20 lies below the limit and is shown as 100 at once, before anything is typed.
    EXPECT_EQ(sheet.Text(IDC_ACTIVE_INTERVAL), L"100") << "what OK would store";
    sheet.Type(IDC_RESPONSE_TIMEOUT, L"100");
    sheet.Type(IDC_SEND_TIMEOUT, L"700000");
    // Typing in the next field has left this one, which raised its 100 to 500. The 700000 is
    // likewise cut to 600000, as the stored value shows.
    EXPECT_EQ(sheet.Text(IDC_RESPONSE_TIMEOUT), L"500");
    sheet.Type(IDC_IDLE_INTERVAL, L"2500");

    sheet.SelectPage(kStatusTab);
    sheet.Click(IDC_MONITOR_OFF);
    sheet.SelectPage(kVerificationTab);
    EXPECT_FALSE(sheet.IsChecked(IDC_VERIFY_JOB));
    EXPECT_FALSE(sheet.IsEnabled(IDC_VERIFY_PAGE));
    sheet.SelectPage(kCommunicationTab);
    EXPECT_FALSE(sheet.IsEnabled(IDC_IDLE_INTERVAL));
    EXPECT_TRUE(sheet.IsEnabled(IDC_SEND_TIMEOUT));
    Close(sheet, IDOK);

    // The box was shown cleared because monitoring is off, yet the choice made before that is what
    // OK stores.
    EXPECT_EQ(m_status.Flag(L"Verify Job Complete"), true);
    EXPECT_EQ(m_status.Number(L"Response Timeout"), 500u);
    EXPECT_EQ(m_status.Number(L"Send Timeout"), 600000u);
    EXPECT_EQ(m_status.Number(L"Idle Polling Interval"), 2500u);
    EXPECT_TRUE(m_sideEffects.Programs().back().CommandLine.ends_with(L",StatusMonitor close \"Label 1\""));
}

TEST_F(StatusSheet, OffersNoVerificationOnAPortThatTheModelExcludes)
{
    m_driver.Monitor.Change([](MonitorBehaviour& monitor) { monitor.PortType = "LPT"; });
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kVerificationTab);
    // The stored flag is on, so the cleared box below must come from the port type and not from
    // the setting.
    EXPECT_EQ(m_status.Flag(L"Verify Job Complete"), true);
    EXPECT_FALSE(sheet.IsChecked(IDC_VERIFY_JOB));
    EXPECT_FALSE(sheet.IsEnabled(IDC_VERIFY_PAGE));
}

}  // namespace
