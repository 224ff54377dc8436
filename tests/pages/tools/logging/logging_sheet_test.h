// The fixture for tests that work the logging sheet, which they reach from the Tools page.
#pragma once

#include "pages/tools/logging/logging_ids.h"
#include "support/driver_test.h"

#include <optional>
#include <string>
#include <vector>

class LoggingSheetTest : public DriverTest {
protected:
    using Texts = std::vector<std::wstring>;

    static constexpr int kLoggingButton = 1048;
    static constexpr int kApplyButton = 0x3021;

    LoggingSheetTest() { m_driver.AddPrinter(kLabel1); }

    OpenDialog OpenLoggingSheet(const PrinterSetup& printer = kLabel1)
    {
        m_ui.emplace([this, name = printer.Name] { m_driver.ShowProperties(name); });
        const OpenDialog properties = m_ui->WaitForDialog();
        properties.SelectPage(L"Tools");
        properties.Click(kLoggingButton);
        return m_ui->WaitForDialog(IDC_LOGS);
    }

    static void Close(const OpenDialog& dialog, int button)
    {
        dialog.Click(button);
        dialog.WaitUntilClosed();
    }

    OpenMenu RightClick(const OpenDialog& dialog, int list)
    {
        Notify(dialog, list, NM_RCLICK);
        return m_ui->WaitForMenu();
    }

    void Notify(const OpenDialog& dialog, int id, UINT code)
    {
        m_ui->Perform([=, control = dialog.Control(id)] {
            NMITEMACTIVATE notification{.hdr = {control, static_cast<UINT_PTR>(id), code}};
            SendMessageW(GetParent(control), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&notification));
        });
    }

    // Stores a log in the scratch folder whose fields are captioned with their keys.
    RegistryKey StoreLog(const std::wstring& name, DWORD type, DWORD format, const Texts& fields = {L"JobName"}) const
    {
        const RegistryKey log = m_logs / name;
        log.SetNumber(L"LogType", type);
        log.SetNumber(L"Format", format);
        log.SetText(L"LoggingDirectory", ScratchFolder());
        DWORD order = 0;
        for (const std::wstring& key : fields) {
            (log / L"Fields" / key).SetText(L"Name", key);
            (log / L"Fields" / key).SetNumber(L"Order", ++order);
        }
        return log;
    }

    const RegistryKey m_logs = RegistryKey::PrinterData(kLabel1.Name) / L"Logging";
    std::optional<UiSession> m_ui;
};
