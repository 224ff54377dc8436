// The fixture for what is reached through the Tools page.
#pragma once

#include "support/driver_test.h"

#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;

class ToolsPageTest : public DriverTest {
protected:
    static constexpr int kActionItem = 0x7000;
    static constexpr int kApplyButton = 0x3021;

    // The lines are added to the printing methods of the model data.
    explicit ToolsPageTest(const std::string& methodData = "")
    {
        if (!methodData.empty())
            AppendModelData("Method.d", methodData);
        m_driver.AddPrinter(kLabel1);
    }

    static OpenDialog ShowToolsPage(UiSession& ui)
    {
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.SelectPage(L"Tools");
        return sheet;
    }

    // Chooses the action on the Tools page and waits for its dialog, which has the control.
    static OpenDialog OpenAction(UiSession& ui, int action, int control)
    {
        ShowToolsPage(ui).Command(kActionItem | action);
        return ui.WaitForDialog(control);
    }

    // The commands among these that the button's menu has enabled.
    static std::vector<int> EnabledCommands(UiSession& ui, const OpenDialog& dialog, int button,
                                            std::vector<int> commands)
    {
        dialog.Click(button);
        const OpenMenu menu = ui.WaitForMenu();
        std::erase_if(commands, [&](int command) { return !menu.IsEnabled(command); });
        menu.Dismiss();
        return commands;
    }

    static void ClickColumn(UiSession& ui, const OpenDialog& dialog, int list, int column)
    {
        NMLISTVIEW click{.hdr = {dialog.Control(list), static_cast<UINT_PTR>(list), static_cast<UINT>(LVN_COLUMNCLICK)},
                         .iSubItem = column};
        ui.Perform([&] { SendMessageW(dialog.CurrentPage(), WM_NOTIFY, list, reinterpret_cast<LPARAM>(&click)); });
    }

    static OpenMenu RightClick(UiSession& ui, const OpenDialog& dialog, int list)
    {
        ui.Perform([page = dialog.CurrentPage(), control = dialog.Control(list), list] {
            NMITEMACTIVATE click{.hdr = {control, static_cast<UINT_PTR>(list), static_cast<UINT>(NM_RCLICK)}};
            SendMessageW(page, WM_NOTIFY, list, reinterpret_cast<LPARAM>(&click));
        });
        return ui.WaitForMenu();
    }

    static RegistryKey UserSettings() { return RegistryKey::User() / L"Printers" / kLabel1.Name / L"Settings"; }

    LabelPrinter& Printer() { return m_driver.Printers[kLabel1.Name]; }
};
