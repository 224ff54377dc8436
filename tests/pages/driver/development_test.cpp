// The development options sheet.
#include "common/import_redirection.h"
#include "core/dialogs/about_ids.h"
#include "pages/driver/development/control_page_ids.h"
#include "pages/driver/development/monitor_page_ids.h"
#include "pages/driver/development/output_page_ids.h"
#include "pages/driver/development/performance_page_ids.h"
#include "support/driver_test.h"

namespace {

class DevelopmentSheet : public DriverTest {
protected:
    enum Page { kControlTab, kPerformanceTab, kOutputTab, kMonitorTab };

    DevelopmentSheet() { m_driver.AddPrinter(kLabel1); }

    OpenDialog OpenFromAboutPage(UiSession& ui)
    {
        // Wine forgets keys that only a program has pressed.
        const auto modifiersDown = REDIRECT_IMPORT(m_driver.Module(), GetAsyncKeyState, [](auto, int key) -> SHORT {
            return key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU ? -1 : 0;
        });
        const OpenDialog preferences = ui.WaitForDialog();
        preferences.SelectPage(static_cast<int>(preferences.PageTitles().size()) - 1);
        preferences.Click(IDC_INFORMATION);
        return ui.WaitForDialog(IDC_DEVELOPMENT_SWITCHES);
    }

    const RegistryKey m_global = RegistryKey::Machine() / L"Global Settings" / L"Development";
    const RegistryKey m_debug = RegistryKey::PrinterData(kLabel1.Name) / L"Development";
};

TEST_F(DevelopmentSheet, StoresEverySwitchAndShowsItAgain)
{
    UiSession ui = OpenPreferences();
    OpenDialog sheet = OpenFromAboutPage(ui);
    EXPECT_EQ(sheet.Title(), L"Development Options");
    sheet.Click(IDC_DEVELOPMENT_SWITCHES);
    const OpenMenu menu = ui.WaitForMenu();
    EXPECT_TRUE(menu.IsChecked(IDM_CACHE_MODEL_DATA));
    EXPECT_FALSE(menu.IsChecked(IDM_ENUMERATE_PFM_NAMES));
    menu.Choose(IDM_CACHE_MODEL_DATA);

    sheet.SelectPage(kMonitorTab);
    sheet.Click(IDC_SAVE_READ_DATA);
    sheet.SelectPage(kOutputTab);
    EXPECT_EQ(sheet.Text(IDC_OUTPUT_ADDRESS), L"127.0.0.1");
    sheet.Type(IDC_OUTPUT_ADDRESS, std::wstring(85, L'h'));
    sheet.Click(IDC_SKIP_FILL_PATH);
    sheet.Type(IDC_API_STOP, L"12");
    PostMessageW(sheet.Window(), WM_COMMAND, IDOK, 0);  // as Enter does, with the focus still in the field
    sheet.WaitUntilClosed();

    EXPECT_EQ(Settings().Flag(L"Cache Model Data"), false);
    EXPECT_EQ(m_debug.Flag(L"Reuse Device Info"), false);
    EXPECT_EQ(m_debug.Flag(L"Skip API FillPath"), true);
    EXPECT_EQ(m_debug.Flag(L"Skip API BitBlit"), false);
    EXPECT_EQ(m_debug.Number(L"API Stop"), 12u);
    EXPECT_EQ(m_global.Number(L"TCP Port"), 4444u);
    EXPECT_EQ(m_global.Text(L"TCP IP"), std::wstring(79, L'h'));
    EXPECT_EQ(m_global.Flag(L"Monitor Save Read Data"), true);

    sheet = OpenFromAboutPage(ui);
    sheet.SelectPage(kOutputTab);
    EXPECT_TRUE(sheet.IsChecked(IDC_SKIP_FILL_PATH));
    EXPECT_EQ(sheet.Text(IDC_API_STOP), L"12");
}

TEST_F(DevelopmentSheet, EachPerformanceTestAppendsALine)
{
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = OpenFromAboutPage(ui);
    sheet.SelectPage(kPerformanceTab);
    sheet.Command(IDM_FIRST_RENDERER_TEST);
    sheet.Command(IDM_LAST_RENDERER_TEST);
    EXPECT_EQ(m_driver.Rendering.EscapeInputs(16001), (std::vector{BytesOf<uint32_t>(0) + BytesOf<uint32_t>(10),
                                                                   BytesOf<uint32_t>(5) + BytesOf<uint32_t>(10)}));
    EXPECT_EQ(sheet.Text(IDC_PERFORMANCE_RESULTS), L"Renderer Test 0\t10 ms\r\nRenderer Test 5\t60 ms\r\n");

    const size_t contexts = m_driver.Rendering.OpenContextCount();
    for (const auto& [command, name] : {std::pair{IDM_TIME_CREATE_CONTEXT, L"Create Device Context\t"},
                                        {IDM_TIME_DELETE_CONTEXT, L"Delete Device Context\t"},
                                        {IDM_TIME_EMPTY_JOB, L"Empty Job\t"},
                                        {IDM_TIME_TEXT_JOB, L"Text Job\t"}}) {
        sheet.Command(IDM_CLEAR_RESULTS);
        sheet.Command(command);
        const std::wstring results = sheet.Text(IDC_PERFORMANCE_RESULTS);
        EXPECT_TRUE(results.starts_with(name) && results.ends_with(L" ms\r\n")) << ToUtf8(results);
    }
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), std::vector<std::wstring>(2, L"Performance Test"));
    EXPECT_EQ(m_driver.Rendering.OpenContextCount(), contexts);
}

TEST_F(DevelopmentSheet, TheTextJobWritesTheSymbologyNamesALineApart)
{
    std::vector<std::pair<int, std::wstring>> lines;
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), TextOutW,
                                       [&](auto original, HDC dc, int x, int y, LPCWSTR text, int length) {
                                           lines.emplace_back(y, std::wstring(text, length));
                                           return original(dc, x, y, text, length);
                                       });
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = OpenFromAboutPage(ui);
    sheet.SelectPage(kPerformanceTab);
    sheet.Command(IDM_TIME_TEXT_JOB);

    std::vector<std::pair<int, std::wstring>> expected;
    for (int line = 0; line < 36; ++line)
        expected.emplace_back(100 * line, LocaleText(1500 + line));
    EXPECT_EQ(lines, expected);
}

}  // namespace
