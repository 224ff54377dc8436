// The Tools page, the dialog that sends commands, and the family's dialogs.
#include "pages/tools/tools_page_test.h"

#include "common/import_redirection.h"
#include "model/printer_model.h"
#include "pages/tools/command/reply_text.h"
#include "services/module.h"
#include "settings/printer_info.h"
#include "support/deny_writes.h"
#include "support/held_settings_lock.h"

namespace {

using namespace std::string_literals;

class ToolsPage : public ToolsPageTest {
protected:
    // The items' actions, 0 for a separator and "..." after those that open a window.
    static std::string DescribeMenu(UiSession& ui, const OpenDialog& sheet, int button)
    {
        sheet.Click(button);
        const OpenMenu menu = ui.WaitForMenu();
        std::string items;
        for (int position = 0; position < GetMenuItemCount(menu.Handle()); ++position) {
            wchar_t text[MAX_PATH] = {};
            GetMenuStringW(menu.Handle(), position, text, MAX_PATH, MF_BYPOSITION);
            items += std::to_string(GetMenuItemID(menu.Handle(), position) & ~kActionItem);
            items += std::wstring_view(text).ends_with(L"...") ? "... " : " ";
        }
        menu.Dismiss();
        return items;
    }
};

TEST_F(ToolsPage, OffersWhatThePortAllowsAtEachActivation)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = ShowToolsPage(ui);
    EXPECT_EQ(DescribeMenu(ui, sheet, 689), "1 2 0 19 ");
    EXPECT_EQ(DescribeMenu(ui, sheet, 691), "4 0 1023... 1024... 0 7 0 16... 1007... ");
    EXPECT_EQ(DescribeMenu(ui, sheet, 692), "1016... 1017... ");
    EXPECT_TRUE(sheet.IsEnabled(831));

    m_driver.Monitor.Change([](MonitorBehaviour& monitor) { monitor.PortType = "LPT"; });
    sheet.SelectPage(L"About");
    sheet.SelectPage(L"Tools");
    EXPECT_EQ(DescribeMenu(ui, sheet, 691), "4 0 1024... 0 16... 1007... ");

    sheet.Click(691);
    ui.WaitForMenu().Choose(kActionItem | 4);
    WaitUntil([&] { return Printer().Received() == "FORMFEED\r\n"; }, "the form feed");
}

TEST_F(ToolsPage, LeavesOutWhatABareModelLacks)
{
    m_driver.AddPrinter(kLabel2);
    UiSession ui = OpenProperties(kLabel2);
    const OpenDialog sheet = ShowToolsPage(ui);
    EXPECT_EQ(DescribeMenu(ui, sheet, 689), "1 2 ");
    EXPECT_FALSE(sheet.IsEnabled(831));
    EXPECT_TRUE(sheet.IsEnabled(5020));
}

TEST_F(ToolsPage, OffersAColourModelOnUsbItsCommandsButRefusesARestrictedUserItsDialogs)
{
    m_driver.AddPrinter(kLabel3);
    RestrictUser(kLabel3);
    UiSession ui = OpenProperties(kLabel3);
    const OpenDialog sheet = ShowToolsPage(ui);
    EXPECT_EQ(DescribeMenu(ui, sheet, 689), "1 2 0 19 ");
    EXPECT_EQ(DescribeMenu(ui, sheet, 691), "4 0 1024... 0 16... 1007... ");
    EXPECT_EQ(DescribeMenu(ui, sheet, 692), "1016... 1017... ");
    // Cache, logging, status monitoring and driver settings.
    for (const auto& [button, enabled] : {std::pair{831, false}, {1048, true}, {1086, true}, {5020, true}})
        EXPECT_EQ(sheet.IsEnabled(button), enabled) << button;

    sheet.Command(kActionItem | 1024);
    const OpenDialog refusal = ui.WaitForMessageBox();
    EXPECT_EQ(refusal.Title(), LocaleText(2193));
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(2194));
    sheet.Command(kActionItem | 4);
    WaitUntil([&] { return m_driver.Printers[kLabel3.Name].Received() == "FORMFEED\r\n"; }, "the form feed");
    EXPECT_EQ(ui.Dialogs().size(), 1u);
}

TEST_F(ToolsPage, SendsTheChosenFileAsAJobOfItsName)
{
    const std::filesystem::path file = ScratchFolder() / "label.prn";
    WriteBytes(file, "PRINT 1\r\n");
    UiSession ui = OpenProperties();
    ShowToolsPage(ui).Command(kActionItem | 1007);
    ui.ChooseFile(file);
    WaitUntil([&] { return m_driver.Rendering.FinishedDocuments() == Texts{L"label.prn"}; }, "the job");
    EXPECT_EQ(Printer().Received(), "PRINT 1\r\n");
}

// ---- Sending commands

using SendCommand = ToolsPageTest;

TEST_F(SendCommand, ExpandsTheNotationButSendsXpmlAsItIs)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 16, 782);
    dialog.Type(782, L"A^<ESC>^#41^M");
    dialog.Click(772);
    EXPECT_EQ(Printer().Received(), "A\x1B"
                                    "A\r");
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), Texts{LocaleText(2472)});

    dialog.Type(782, L"<xpml>^M");
    dialog.Click(772);
    EXPECT_EQ(Printer().Received().substr(4), "<xpml>^M\0"s);
    EXPECT_FALSE(dialog.IsVisible(779));
}

TEST_F(SendCommand, GathersRepliesUntilClearedAndSavesTheirBytes)
{
    Printer().StoreFile('F', "LOGO.PCX", "x");
    m_driver.Monitor.Change([](MonitorBehaviour& monitor) {
        monitor.Intercept = [](const std::string& message) {
            return message == "<xpml>\xE2\x82\xAC\xCE\xA9" ? std::optional("\xC3\xA9"s) : std::nullopt;
        };
    });
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 16, 782);

    dialog.Type(782, L"~!F^M^J");
    dialog.Click(775);
    WaitUntil([&] { return dialog.IsVisible(779) && !dialog.Text(779).empty(); }, "the reply");
    dialog.Type(782, L"<xpml>\u20AC\u03A9");
    dialog.Click(775);
    EXPECT_EQ(dialog.Text(779), L"LOGO.PCX\r\n\u2022\u00C3\u00A9");
    dialog.Click(778);
    EXPECT_EQ(dialog.Text(779), L"LOGO.PCX\r\n\u2022\u00E9");
    dialog.Click(776);

    const std::filesystem::path file = ScratchFolder() / "reply.txt";
    dialog.Click(618);
    ui.ChooseFile(file);
    ui.WaitForDialog(782).Click(619);
    EXPECT_EQ(ReadBytes(file), "LOGO.PCX\r\x1A\xC3\xA9");
    EXPECT_EQ(dialog.Text(779), L"");

    const auto fullDisk = REDIRECT_IMPORT(m_driver.Module(), CreateFileW, [](auto...) { return INVALID_HANDLE_VALUE; });
    dialog.Click(618);
    ui.ChooseFile(ScratchFolder() / "other.txt");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(187));
}

TEST_F(SendCommand, AnUnansweredQueryAddsNothingAndTheDialogStaysUsable)
{
    Printer().StoreFile('F', "LOGO.PCX", "x");
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 16, 782);
    dialog.Type(782, L"~!F^M^J");
    Printer().SetSwitchedOn(false);
    dialog.Click(775);
    ui.AnswerMessageBox(IDCANCEL);
    EXPECT_FALSE(ui.WaitForDialog(782).IsVisible(779));

    Printer().SetSwitchedOn(true);
    dialog.Click(775);
    WaitUntil([&] { return dialog.IsVisible(779) && dialog.Text(779) == L"LOGO.PCX\r\n\u2022"; }, "the reply");
}

TEST(ReplyText, ShowsAnyBytesInEachView)
{
    const struct {
        ReplyView View;
        std::string Reply;
        std::wstring Text;
    } cases[] = {
        {ReplyView::Text, "\0\x07\t\x7F\x80\x9F\xA0"s, L"\u2022\u2022\t\x7F\u2022\u2022\u00A0"},
        {ReplyView::Utf8, "\0\t\xE2\x82\xAC\xF0\x9F\x98\x80!"s, L"\u2022\t\u20AC\U0001F600!"},
        {ReplyView::Utf8,
         "\x80"
         "ab\xFF"
         "cd",
         L"\u2022ab\u2022cd"},
        {ReplyView::Utf8, "Caf\xE9 Bar\xE2\x82", L"Caf\u2022 Bar\u2022\u2022"},
        {ReplyView::Hexadecimal, "", L""},
        {ReplyView::Hexadecimal, "0123456789\t\xE9",
         L"30 31 32 33 34 35 36 37 38 39  0123456789\n09 E9                          \u2022\u00E9        "},
    };
    for (const auto& [view, reply, text] : cases)
        EXPECT_EQ(FormatReply(TextBytes(reply), view).WideView(), text);
}

// ---- The family's dialogs

using FamilyDialogs = ToolsPageTest;

// The name goes as typed: a wildcard names the files that the person asks for, and "*" alone all of the drive's.
TEST_F(FamilyDialogs, DeleteFilesByTheTypedNameButRefuseOneThatWouldAddCommands)
{
    UiSession ui = OpenProperties();
    OpenAction(ui, 1024, 1077).Click(IDOK);

    const OpenDialog dialog = OpenAction(ui, 1024, 1077);
    dialog.Select(1075, L"E: (Memory Card)");
    for (const wchar_t* name : {L"A\",\"B", L"A\r\nKILL \"*", L"\x1B"}) {
        dialog.Type(1077, name);
        dialog.Click(IDOK);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(4451)) << ToUtf8(name);
    }
    EXPECT_EQ(Printer().Received(), "");

    ui.WaitForDialog(1077).Type(1077, L"LOGO?.PCX");
    dialog.Click(IDOK);
    for (const wchar_t* pattern : {L"*.PCX", L"*"}) {
        const OpenDialog next = OpenAction(ui, 1024, 1077);
        next.Select(1075, L"E: (Memory Card)");
        next.Type(1077, pattern);
        next.Click(IDOK);
    }
    EXPECT_EQ(Printer().Received(), "KILL E,\"LOGO?.PCX\"\r\nKILL E,\"*.PCX\"\r\nKILL E,\"*\"\r\n");
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), Texts(3, LocaleText(1335)));
}

TEST_F(FamilyDialogs, DeleteFromTheFlashOfAFirstGenerationModelWithAMove)
{
    m_driver.AddPrinter(kLabel2);
    UiSession ui = OpenProperties(kLabel2);
    const OpenDialog dialog = OpenAction(ui, 1024, 1077);
    EXPECT_EQ(dialog.Items(1075), (Texts{L"R: (Main Memory)", L"F: (Flash Memory)"}));
    dialog.Select(1075, 1);
    dialog.Type(1077, L"logo.pcx");
    dialog.Click(IDOK);
    EXPECT_EQ(m_driver.Printers[kLabel2.Name].Received(), "KILL \"logo.pcx\"\r\nMOVE\r\n");
}

TEST_F(FamilyDialogs, StoreThePageSizeOptionNegatedAndOnlyOnOk)
{
    UiSession ui = OpenProperties();
    const auto edit = [&](bool wasTicked, bool tick, int button) {
        const OpenDialog dialog = OpenAction(ui, 1016, 1081);
        EXPECT_EQ(dialog.IsChecked(1081), wasTicked);
        dialog.SetCheck(1081, tick);
        dialog.Click(button);
        return Settings().Flag(L"Send Page Size Information");
    };
    EXPECT_EQ(edit(false, true, IDCANCEL), std::nullopt);
    EXPECT_EQ(edit(false, true, IDOK), false);
    EXPECT_EQ(edit(true, false, IDOK), true);
}

TEST_F(FamilyDialogs, AddTheFontsOfAnInstalledMemory)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 1017, 1067);
    dialog.Click(1069);
    dialog.Click(1067);
    dialog.Click(IDOK);
    EXPECT_EQ(Settings().Flag(L"Font Option - Kanji_K"), true);
    EXPECT_EQ(Settings().Flag(L"Font Option - Kanji_L"), false);
    EXPECT_TRUE(OpenAction(ui, 1017, 1067).IsChecked(1069));

    SetModuleInstance(m_driver.Module());
    const auto model = PrinterModel::Create(PrinterInfo(OString(kLabel1.Name)));
    EXPECT_EQ(model->GetExpansionFonts(), (OStringArray{"Kanji_K.pfg", "Korean_K.pfg"}));
    EXPECT_TRUE(model->GetFontGroups().Contains("Kanji_K"));
    EXPECT_EQ(model->GetFontGroup("Kanji_K").value().Fonts, OStringArray{"Kanji 24x24"});
}

// Held elsewhere, the lock keeps the dialog from writing any tick or the groups; a key that refuses writes keeps what
// it held. Either way the dialog says so.
TEST_F(FamilyDialogs, InstalledMemoriesThatCannotBeStoredSaySo)
{
    UiSession ui = OpenProperties();
    const auto tickAndExpectNothingStored = [&](const char* fault) {
        SCOPED_TRACE(fault);
        const OpenDialog dialog = OpenAction(ui, 1017, 1067);
        dialog.Click(1067);
        PostMessageW(dialog.Window(), WM_COMMAND, IDOK, 0);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
        dialog.WaitUntilClosed();
        EXPECT_FALSE(Settings().Get(L"Font Option - Kanji_K"));
        EXPECT_FALSE(Settings().Get(L"Expansion Fonts"));
    };
    {
        const HeldSettingsLock held(kLabel1);
        tickAndExpectNothingStored("the lock held elsewhere");
    }
    const auto refused = DenyWrites(Settings().Path());
    tickAndExpectNothingStored("the key refusing writes");
}

}  // namespace
