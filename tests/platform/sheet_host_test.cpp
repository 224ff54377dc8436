#include "common/import_redirection.h"
#include "common/ui_session.h"
#include "support/test_installation.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetHost, CarriesOkAndCancelBetweenTheSpoolerAndTheDriver)
{
    const TestInstallation installation;
    InstallPrinter(kLabel1, kBlankDriverLibrary);
    std::wstring name = kLabel1.Name;
    UniquePrinter printer;
    ASSERT_TRUE(OpenPrinterW(name.data(), printer.Put(), nullptr));

    for (const int button : {IDOK, IDCANCEL}) {
        DEVMODEW devMode{};
        LONG result = 0;
        UiSession ui([&] {
            result = DocumentPropertiesW(nullptr, printer.Get(), name.data(), &devMode, nullptr,
                                         DM_IN_PROMPT | DM_OUT_BUFFER);
        });
        const OpenDialog sheet = ui.WaitForDialog();
        EXPECT_EQ(sheet.PageTitles(), std::vector<std::wstring>{L"Blank"});
        sheet.Click(button);
        ui.Join();
        EXPECT_EQ(result, button);
        EXPECT_EQ(devMode.dmCopies, button == IDOK ? 2 : 0);
    }
}

TEST(UiSession, AnswersMessageBoxesAndChoosesFromMenus)
{
    constexpr int kCommand = 7;
    int answer = 0;
    int chosen = 0;
    UiSession ui([&] {
        answer = MessageBoxW(nullptr, L"Go on?", L"Question", MB_YESNO | MB_ICONQUESTION);
        const UniqueWindow owner(CreateWindowExW(0, WC_STATICW, L"", WS_VISIBLE, 0, 0, 99, 99, {}, {}, {}, {}));
        const UniqueMenu menu(CreatePopupMenu());
        const HMENU submenu = CreatePopupMenu();
        AppendMenuW(submenu, MF_STRING, kCommand - 1, L"Other");
        AppendMenuW(submenu, MF_STRING, kCommand, L"Wanted");
        AppendMenuW(menu.Get(), MF_STRING, 1, L"First");
        AppendMenuW(menu.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"More");
        chosen = TrackPopupMenu(menu.Get(), TPM_RETURNCMD, 0, 0, 0, owner.Get(), nullptr);
    });
    EXPECT_EQ(ui.AnswerMessageBox(IDNO), L"Go on?");
    ui.WaitForMenu().Choose(kCommand);
    ui.Join();
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(chosen, kCommand);
}

TEST(ImportRedirection, LastsAsLongAsItsOwner)
{
    constexpr DWORD kInvented = 0xABCD;
    {
        const auto redirection = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetOEMCP, [](auto) { return kInvented; });
        EXPECT_EQ(GetOEMCP(), kInvented);
    }
    EXPECT_NE(GetOEMCP(), kInvented);
}

}  // namespace
