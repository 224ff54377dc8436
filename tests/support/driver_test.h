// The fixture for tests that use the built DLL from outside, with the stand-ins running.
//
//     m_driver.AddPrinter(kLabel1);
//     UiSession ui = OpenPreferences();
//     const OpenDialog sheet = ui.WaitForDialog();
//     ...
//     sheet.Click(IDOK);
//     ui.Join();
//     EXPECT_EQ(AcceptedDevMode().dmCopies, 3);
#pragma once

#include "common/text.h"
#include "common/ui_session.h"
#include "driver/automation.h"
#include "driver/loaded_driver.h"
#include "driver/side_effects.h"
#include "support/test_files.h"
#include "support/test_installation.h"

#include <gtest/gtest.h>

// A test fails when it leaves a handler frame's report in the event log.
class DriverTest : public testing::Test, protected TestInstallation {
protected:
    DriverTest();
    ~DriverTest() override;

    // When the sheet has closed, m_accepted holds the device mode that OK gave, or nothing after Cancel.
    [[nodiscard]] UiSession OpenPreferences(const PrinterSetup& printer = kLabel1, std::string devMode = {},
                                            DWORD mode = 0);
    [[nodiscard]] UiSession OpenProperties(const PrinterSetup& printer = kLabel1);
    [[nodiscard]] DEVMODEW AcceptedDevMode() const { return RecordFrom<DEVMODEW>(m_accepted.value()); }

    // Demands an access level that even an administrator lacks.
    static void RestrictUser(const PrinterSetup& printer = kLabel1);
    // The printer's "Settings:" key.
    [[nodiscard]] static RegistryKey Settings(const PrinterSetup& printer = kLabel1);

    // The English text of a string number, as the language libraries hold it.
    [[nodiscard]] std::wstring LocaleText(int id) const;

    LoadedDriver m_driver;
    SideEffects m_sideEffects;
    std::optional<std::string> m_accepted;
};
