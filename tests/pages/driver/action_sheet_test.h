// The fixture for the driver settings and status monitoring sheets, which open from the Tools page.
#pragma once

#include "pages/driver/administration/administration_ids.h"
#include "pages/driver/status/status_page_ids.h"
#include "pages/tools/tools_page_ids.h"
#include "support/driver_test.h"

#include <string>
#include <vector>

// The values are page positions handed to SelectPage, so their order must match the sheet's. The
// enum's type also picks the OpenSheet overload, and with it the button on the Tools page.
enum DriverSettingsTab { kAdministrationTab, kNetworkTab, kRegionalTab, kSpecificationsTab };
enum StatusMonitoringTab { kStatusTab, kVerificationTab, kCommunicationTab };

class ActionSheetTest : public DriverTest {
protected:
    using Texts = std::vector<std::wstring>;

    // The ID that a Windows property sheet gives its Apply button.
    static constexpr int kApplyButton = 0x3021;

    // Lengths are then shown in the same unit on every machine.
    void AddPrinter(const PrinterSetup& printer)
    {
        constexpr DWORD kMillimetres = 2;
        m_driver.AddPrinter(printer);
        UserSettings(printer).SetNumber(L"Measurement System", kMillimetres);
    }

    [[nodiscard]] static OpenDialog OpenSheet(UiSession& ui, DriverSettingsTab tab)
    {
        return OpenSheet(ui, IDC_DRIVER_OPTIONS, IDC_SECTIONS, tab);
    }

    [[nodiscard]] static OpenDialog OpenSheet(UiSession& ui, StatusMonitoringTab tab)
    {
        return OpenSheet(ui, IDC_STATUS_MONITORING, IDC_MONITOR_OFF, tab);
    }

    // Waits for the sheet to go, so that checks after it see what was stored.
    static void Close(const OpenDialog& sheet, int button)
    {
        sheet.Click(button);
        sheet.WaitUntilClosed();
    }

    // The user's own settings, apart from those kept with the printer.
    [[nodiscard]] static RegistryKey UserSettings(const PrinterSetup& printer = kLabel1)
    {
        return RegistryKey::User() / L"Printers" / printer.Name / L"Settings";
    }

    [[nodiscard]] static RegistryKey Security() { return RegistryKey::PrinterData(kLabel1.Name) / L"Security"; }

private:
    // The new sheet is recognised by a control on the page it opens with, so firstPageControl must
    // belong to that page and not to the wanted tab.
    static OpenDialog OpenSheet(UiSession& ui, int button, int firstPageControl, int tab)
    {
        const OpenDialog properties = ui.WaitForDialog();
        properties.SelectPage(L"Tools");
        properties.Click(button);
        const OpenDialog sheet = ui.WaitForDialog(firstPageControl);
        sheet.SelectPage(tab);
        return sheet;
    }
};
