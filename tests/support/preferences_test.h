// The fixture for tests that work the printing preferences and then read the device mode by its stored offsets.
#pragma once

#include "support/driver_test.h"

#include <optional>
#include <string>
#include <vector>

class PreferencesTest : public DriverTest {
protected:
    using Texts = std::vector<std::wstring>;

    static constexpr size_t kFamilyBlockSize = 1132;
    static constexpr int kApplyButton = 0x3021;

    // Opens the user's defaults, unless `mode` is 0, and turns to the page.
    OpenDialog Open(const std::wstring& page, const PrinterSetup& printer = kLabel1, std::string devMode = {},
                    DWORD mode = DM_UPDATE)
    {
        m_ui.emplace([this, name = printer.Name, devMode, mode] {
            m_accepted = LoadedDriver::ShowPreferences(name, devMode, mode);
        });
        const OpenDialog sheet = m_ui->WaitForDialog();
        sheet.SelectPage(page);
        return sheet;
    }

    void Finish(const OpenDialog& sheet, int button = IDOK)
    {
        sheet.Click(button);
        m_ui->Join();
    }

    // Presses a button and gives the dialog that it opens, which is known by one of its controls.
    OpenDialog OpenWith(const OpenDialog& opener, int button, int control)
    {
        opener.Click(button);
        return m_ui->WaitForDialog(control);
    }

    static void Close(const OpenDialog& dialog, int button = IDOK)
    {
        dialog.Click(button);
        dialog.WaitUntilClosed();
    }

    [[nodiscard]] static RegistryKey UserSettings(const PrinterSetup& printer = kLabel1)
    {
        return RegistryKey::User() / L"Printers" / printer.Name / L"Settings";
    }

    // A field of the accepted device mode's family block.
    template <typename Field>
    [[nodiscard]] Field Accepted(size_t offset) const
    {
        return RecordFrom<Field>(m_accepted.value().substr(m_accepted->size() - kFamilyBlockSize + offset));
    }

    template <typename Field>
    static void SetField(std::string& devMode, size_t offset, Field value)
    {
        devMode.replace(devMode.size() - kFamilyBlockSize + offset, sizeof value, BytesOf(value));
    }

    std::optional<UiSession> m_ui;
};
