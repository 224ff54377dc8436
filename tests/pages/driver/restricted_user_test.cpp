// What the pages leave to a restricted user. Their actions turn such a user away, so the sheets are opened directly.
#include "comm/monitor_interface.h"
#include "common/ui_session.h"
#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "pages/driver/action_sheet_test.h"
#include "pages/driver/administration/administration_ids.h"
#include "pages/driver/administration/specifications_ids.h"
#include "pages/driver/network/network_settings_ids.h"
#include "pages/driver/status/communication_ids.h"
#include "pages/driver/status/job_verification_ids.h"
#include "pages/driver/status/status_page_ids.h"
#include "support/connected_printer_test.h"

namespace {

class RestrictedUser : public ConnectedPrinterTest {
protected:
    RestrictedUser() : ConnectedPrinterTest(MonitorInterface)
    {
        constexpr DWORD kAboveAdministrators = 4;
        const RegistryKey data = RegistryKey::PrinterData(Install(kLabel1));
        (data / L"Security").SetNumber(L"Local Access Level", kAboveAdministrators);
        (data / L"Settings" / L"Status").SetNumber(L"Status Monitoring Mode", 1);
    }

    static UiSession OpenSheetOf(int action)
    {
        return UiSession([action] {
            const std::unique_ptr<prtui> printer = CreateDriverUI();
            printer->OpenByName(kLabel1.Name, nullptr, 0);
            prtpage parent(*printer, nullptr);
            printer->DoAction(parent, action);
        });
    }
};

TEST_F(RestrictedUser, MayOnlyExportSettingsAndSwitchTheNetworkOff)
{
    UiSession ui = OpenSheetOf(Action::kAdministration);
    const OpenDialog sheet = ui.WaitForDialog();
    EXPECT_TRUE(sheet.IsEnabled(IDC_EXPORT_SETTINGS));
    EXPECT_FALSE(sheet.IsEnabled(IDC_IMPORT_SETTINGS));
    EXPECT_FALSE(sheet.IsEnabled(IDC_RESET_SETTINGS));

    sheet.SelectPage(kNetworkTab);
    sheet.Click(IDC_NETWORK_COMMUNICATION);
    sheet.Click(IDC_NETWORK_COMMUNICATION);
    for (const int id :
         {IDC_NETWORK_SETUP, IDC_CONFIGURATION_SHARING, IDC_SHARE_BETWEEN_USERS, IDC_LOCAL_LEVEL, IDC_NETWORK_LEVEL})
        EXPECT_FALSE(sheet.IsEnabled(id)) << id;

    sheet.SelectPage(kSpecificationsTab);
    EXPECT_FALSE(sheet.IsEnabled(IDC_OVERRIDE_SPECIFICATIONS));
}

TEST_F(RestrictedUser, MayOnlyLookAtStatusMonitoring)
{
    UiSession ui = OpenSheetOf(Action::kStatusMonitoring);
    const OpenDialog sheet = ui.WaitForDialog();
    for (const auto& [tab, id] : {std::pair{kStatusTab, IDC_SHOW_ICON},
                                  {kVerificationTab, IDC_VERIFY_PAGE},
                                  {kCommunicationTab, IDC_IDLE_INTERVAL}}) {
        sheet.SelectPage(tab);
        EXPECT_FALSE(sheet.IsEnabled(id)) << id;
    }
}

}  // namespace
