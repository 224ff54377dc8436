// The fixture for tests that work the logging sheet, which they reach from the Tools page.
#pragma once

#include "pages/tools/logging/logging_ids.h"
#include "pages/tools/tools_page_test.h"

#include <map>
#include <optional>
#include <string>

class LoggingSheetTest : public ToolsPageTest {
protected:
    static constexpr int kLoggingButton = 1048;

    OpenDialog OpenLoggingSheet(const PrinterSetup& printer = kLabel1)
    {
        m_ui.emplace([this, name = printer.Name] { m_driver.ShowProperties(name); });
        ShowToolsPage(*m_ui).Click(kLoggingButton);
        return m_ui->WaitForDialog(IDC_LOGS);
    }

    static void Close(const OpenDialog& dialog, int button)
    {
        dialog.Click(button);
        dialog.WaitUntilClosed();
    }

    OpenMenu RightClick(const OpenDialog& dialog, int list) { return ToolsPageTest::RightClick(*m_ui, dialog, list); }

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

    using StoredValues = std::map<std::wstring, RegistryKey::Value>;

    // The values as the registry holds them.
    static RegistryKey::Value Number(DWORD value)
    {
        return {REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
    }
    static RegistryKey::Value Flag(bool value) { return {REG_BINARY, std::string(1, value ? 1 : 0)}; }
    static RegistryKey::Value Text(const std::wstring& value)
    {
        return {REG_SZ,
                std::string(reinterpret_cast<const char*>(value.c_str()), (value.size() + 1) * sizeof(wchar_t))};
    }

    static StoredValues ValuesOf(const RegistryKey& key)
    {
        StoredValues values;
        for (const std::wstring& name : key.ValueNames())
            values.emplace(name, key.Get(name).value());
        return values;
    }

    // Of a log's field: its format, order, parameters and caption.
    static StoredValues FieldValues(DWORD format, DWORD order, const std::wstring& parameters,
                                    const std::wstring& caption)
    {
        return {{L"Format", Number(format)},
                {L"Order", Number(order)},
                {L"Parameters", Text(parameters)},
                {L"Name", Text(caption)}};
    }

    const RegistryKey m_logs = RegistryKey::PrinterData(kLabel1.Name) / L"Logging";
    std::optional<UiSession> m_ui;
};
