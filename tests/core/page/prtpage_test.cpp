// The base page in dialogs and sheets, its control operations and texts, and the bitmap control.
#include "page_test.h"
#include "test_page_ids.h"

#include "common/import_redirection.h"
#include "core/page/prop_sheet.h"
#include "core/page/speed_combo_box.h"
#include "driver/side_effects.h"
#include "stock/family_dev_mode_block.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kSheetApplyButton = 0x3021;

// What the probe pages of a test have been asked, and how they answer.
struct Probe {
    std::vector<std::string> Calls;
    bool IsValid = true;
    bool MayCancel = true;
    std::function<void(prtpage&)> OnButton;
    prtpage* Page = nullptr;  // the newest that exists
} g_probe;

// Edits the number of copies. The check box changes the device mode too, but asks for no refresh.
class ppProbe : public prtpage {
public:
    ppProbe() { g_probe.Page = this; }
    ~ppProbe() override { Note("deleted"); }

private:
    static void Note(const std::string& call) { g_probe.Calls.push_back(call); }

    void UpdateControls(bool all) override
    {
        Note(all ? "fill" : "update");
        if (all)
            SetControlText(IDC_TEST_COPIES, OString(GetDevMode().GetCopies()));
        else
            SendMessageW(GetHandle(), WM_NULL, 0, 0);  // as any control that is written to would
    }

    CommandResult OnCommand(int id, int code, LPARAM) override
    {
        if (id == IDC_TEST_COPIES && code == EN_CHANGE) {
            GetDevMode().SetCopies(GetControlInt(id));
            return kHandled;
        }
        if (id == IDC_TEST_CHECK) {
            GetDevMode().SetMirrorImage(IsChecked(id));
            return kNoRefresh;
        }
        if (id == IDC_TEST_BUTTON) {
            g_probe.OnButton(*this);
            Note("returned");
        }
        return kNotHandled;
    }

    void Apply() override
    {
        Note("apply");
        prtpage::Apply();
    }

    void Reset() override { Note("reset"); }
    bool Validate() override { return g_probe.IsValid; }
    bool QueryCancel() override { return g_probe.MayCancel; }
    void OnSiblingMessage(LPARAM value) override { Note("sibling " + std::to_string(value)); }
    const char* GetHelpTopic() const override { return "/base/Test.html"; }
};

class BasePage : public PageTest {
protected:
    using Calls = std::vector<std::string>;

    BasePage() { Open(); }

    UiSession ShowDialog()
    {
        return UiSession([this] { m_result = m_ui->RunModalDialog(nullptr, "TEST_DIALOG", PageProc<ppProbe>); });
    }

    UiSession ShowSheet(std::vector<const char*> templates = {"TEST_PAGE", "TEST_PAGE"})
    {
        return UiSession([this, templates] {
            prtPropSheet sheet(*m_ui, "Probes");
            for (const char* key : templates)
                sheet.AddPage(key, PageProc<ppProbe>);
            m_result = sheet.Show(nullptr);
        });
    }

    // Runs the action on the page of an open dialog, on the dialog's thread.
    void WithPage(const std::function<void(prtpage&)>& action)
    {
        UiSession ui = ShowDialog();
        std::ignore = ui.WaitForDialog();
        ui.Perform([&] { action(*g_probe.Page); });
    }

    static Calls TakeCalls() { return std::exchange(g_probe.Calls, {}); }
    static int CountOf(const char* call) { return std::ranges::count(g_probe.Calls, call); }

    int m_result = 0;
};

TEST_F(BasePage, OkKeepsADialogsChangesAndCancelUndoesThem)
{
    for (const auto& [button, copies] : {std::pair{IDCANCEL, 1}, std::pair{IDOK, 7}}) {
        UiSession ui = ShowDialog();
        const OpenDialog dialog = ui.WaitForDialog();
        EXPECT_EQ(TakeCalls(), Calls{"fill"});  // the EN_CHANGE of its own writing starts no second refresh
        dialog.Type(IDC_TEST_COPIES, L"7");
        TakeCalls();
        dialog.Click(button);
        ui.Join();
        EXPECT_EQ(m_result, button);
        EXPECT_EQ(TakeCalls(), (Calls{button == IDOK ? "apply" : "reset", "update", "deleted"}));
        EXPECT_EQ(m_ui->GetDevMode()->dmCopies, copies);
    }
}

TEST_F(BasePage, ADialogMayRefuseOkAndCancel)
{
    UiSession ui = ShowDialog();
    const OpenDialog dialog = ui.WaitForDialog();
    g_probe.IsValid = g_probe.MayCancel = false;
    dialog.Click(IDOK);
    dialog.Click(IDCANCEL);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(CountOf("apply") + CountOf("reset"), 0);
    g_probe.MayCancel = true;
}

TEST_F(BasePage, MissingTemplatesAreLeftOutAndAnEmptySheetCountsAsCancelled)
{
    EXPECT_EQ(m_ui->RunModalDialog(nullptr, "NO_SUCH_KEY", PageProc<ppProbe>), IDCANCEL);
    ShowSheet({"NO_SUCH_KEY"}).Join();
    EXPECT_EQ(m_result, IDCANCEL);

    UiSession ui = ShowSheet({"NO_SUCH_KEY", "TEST_PAGE"});
    const OpenDialog sheet = ui.WaitForDialog();
    EXPECT_EQ(sheet.Title(), L"Probes");
    EXPECT_EQ(sheet.PageTitles(), std::vector<std::wstring>{L"Test"});
    sheet.Click(IDOK);
    ui.Join();
    EXPECT_EQ(m_result, IDOK);
}

TEST_F(BasePage, ASheetThatFailsToOpenIsNotAccepted)
{
    const auto failure = REDIRECT_IMPORT(GetModuleHandleW(nullptr), PropertySheetW, [](auto, auto) { return -1; });
    ShowSheet().Join();
    EXPECT_EQ(m_result, IDCANCEL);
}

TEST_F(BasePage, TheApplyButtonFollowsTheDeviceMode)
{
    UiSession ui = ShowSheet();
    const OpenDialog sheet = ui.WaitForDialog(IDC_TEST_COPIES);
    EXPECT_FALSE(sheet.IsEnabled(kSheetApplyButton));
    sheet.Type(IDC_TEST_COPIES, L"2");
    EXPECT_TRUE(sheet.IsEnabled(kSheetApplyButton));
    sheet.Type(IDC_TEST_COPIES, L"1");
    EXPECT_FALSE(sheet.IsEnabled(kSheetApplyButton));

    sheet.Type(IDC_TEST_COPIES, L"3");
    sheet.Click(kSheetApplyButton);
    EXPECT_FALSE(sheet.IsEnabled(kSheetApplyButton));

    TakeCalls();
    sheet.Click(IDC_TEST_CHECK);
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_FALSE(sheet.IsEnabled(kSheetApplyButton));
}

TEST_F(BasePage, AnInvalidPageCannotBeLeft)
{
    UiSession ui = ShowSheet();
    const OpenDialog sheet = ui.WaitForDialog(IDC_TEST_COPIES);
    const HWND first = sheet.CurrentPage();
    g_probe.IsValid = false;
    ui.Perform([&] { PropSheet_SetCurSel(sheet.Window(), nullptr, 1); });
    sheet.Click(IDOK);
    EXPECT_EQ(sheet.CurrentPage(), first);
    EXPECT_EQ(CountOf("apply"), 0);
}

TEST_F(BasePage, SiblingQueriesReachEveryPage)
{
    UiSession ui = ShowSheet();
    ui.WaitForDialog(IDC_TEST_COPIES).SelectPage(1);
    const struct {
        WPARAM Code;
        LPARAM Value;
        Calls Expected;
    } cases[] = {{7000, 0, {"update", "update"}},
                 {7000, 1, {"fill", "fill"}},
                 {7001, 0, {"fill", "fill"}},
                 {7002, 5, {"sibling 5", "sibling 5"}},
                 {7003, 1, {}}};
    for (const auto& [code, value, expected] : cases) {
        TakeCalls();
        ui.Perform([=] { g_probe.Page->QuerySiblings(code, value); });
        EXPECT_EQ(TakeCalls(), expected) << code;
    }
}

TEST_F(BasePage, EscInAMultiLineFieldCancelsTheWholeSheet)
{
    UiSession ui = ShowSheet();
    const OpenDialog sheet = ui.WaitForDialog(IDC_TEST_NOTES);
    PostMessageW(sheet.CurrentPage(), WM_CLOSE, 0, 0);  // as the field does
    ui.Join();
    EXPECT_EQ(m_result, IDCANCEL);
}

TEST_F(BasePage, AnotherModelsDeviceModeDisablesThePage)
{
    FamilyDevModeBlock::FindTrailer(m_ui->GetDevMode())->ModelCode = {'x', 'y', 'z'};
    {
        UiSession ui = ShowDialog();
        const OpenDialog dialog = ui.WaitForDialog();
        for (const int id : {IDC_TEST_COPIES, IDC_TEST_CHECK, IDC_TEST_BUTTON, IDOK, IDCANCEL, IDHELP})
            EXPECT_EQ(dialog.IsEnabled(id), id <= IDHELP) << id;
    }
    UiSession ui = ShowSheet();
    ui.WaitForDialog().Click(IDOK);
    ui.Join();
    EXPECT_EQ(CountOf("fill") + CountOf("apply"), 0);
}

TEST_F(BasePage, AFailureIsShownAndThePageLivesOn)
{
    UiSession ui = ShowDialog();
    const OpenDialog dialog = ui.WaitForDialog();
    g_probe.OnButton = [](prtpage&) { throw std::runtime_error("out of labels"); };
    dialog.Click(IDC_TEST_BUTTON);
    EXPECT_NE(ui.AnswerMessageBox(IDOK).find(L"out of labels"), std::wstring::npos);
    ui.WaitForDialog(IDC_TEST_COPIES).Type(IDC_TEST_COPIES, L"4");
    EXPECT_EQ(m_ui->GetDevMode()->dmCopies, 4);
}

TEST_F(BasePage, APageThatDestroysItsWindowLastsUntilItsHandlerReturns)
{
    g_probe.OnButton = [](prtpage& page) { DestroyWindow(page.GetHandle()); };
    const prtpage host(*m_ui, nullptr);
    EXPECT_EQ(host.CreateModelessDialog("NO_SUCH_KEY", PageProc<ppProbe>), nullptr);
    SendMessageW(host.CreateModelessDialog("TEST_DIALOG", PageProc<ppProbe>), WM_COMMAND, IDC_TEST_BUTTON, 0);
    EXPECT_EQ(TakeCalls(), (Calls{"fill", "returned", "deleted"}));
}

TEST_F(BasePage, HelpAndDocumentsOpenInTheirPrograms)
{
    const SideEffects effects(GetModuleHandleW(nullptr));
    UiSession ui = ShowDialog();
    ui.WaitForDialog().Click(IDHELP);
    const auto noProgram = REDIRECT_IMPORT(GetModuleHandleW(nullptr), ShellExecuteW,
                                           [](auto...) { return reinterpret_cast<HINSTANCE>(SE_ERR_NOASSOC); });
    prtpage::OpenDocument("C:\\Job Logs\\Jobs.csv");

    // By their full paths, so that a program of the same name beside a document never runs in their place.
    const auto programs = effects.Programs();
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].Application, L"C:\\windows\\hh.exe");
    EXPECT_EQ(programs[0].CommandLine,
              LR"("C:\windows\hh.exe" ")" + InstalledDriverFolder().wstring() + LR"(\norcvenu.chm::/base/Test.html")");
    EXPECT_EQ(programs[1].Application, L"C:\\windows\\system32\\NOTEPAD.EXE");
    EXPECT_EQ(programs[1].CommandLine, LR"("C:\windows\system32\NOTEPAD.EXE" "C:\Job Logs\Jobs.csv")");
}

// Every action has its own number as its flags.
struct ActionRecorder : prtui {
    unsigned GetActionFlags(prtpage&, int action) override { return action; }
    void DoAction(prtpage&, int action) override { Done.push_back(action); }
    std::vector<int> Done;
};

TEST_F(BasePage, AnActionRunsOnlyWhenItsFlagsAllowIt)
{
    PortMonitorState(kLabel1.Name).SetLocalAccessLevel(4);
    m_monitor.Change([](MonitorBehaviour& behaviour) { behaviour.IsDisconnected = true; });
    Open(std::make_unique<ActionRecorder>());
    const std::wstring refusal = Text(2194);

    UiSession ui([this] {
        prtpage page(*m_ui, nullptr);
        for (const int action : {0x12, 0x11, 0x21, 0x03})
            page.DoAction(action);
    });
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), refusal);
    EXPECT_NE(ui.AnswerMessageBox(IDCANCEL).find(L"COM1"), std::wstring::npos);
    ui.Join();
    EXPECT_EQ(static_cast<ActionRecorder&>(*m_ui).Done, std::vector{0x03});
}

TEST_F(BasePage, WorksControlsById)
{
    m_ui->GetLocale().SetMeasurementSystem(MeasurementSystem::Inches);
    WithPage([](prtpage& page) {
        EXPECT_FALSE(page.SelectComboByData(IDC_TEST_LIST, 0));
        page.AddComboItem(IDC_TEST_LIST, "Gap", 20);
        page.AddComboItem(IDC_TEST_LIST, "Mark", -1);
        EXPECT_EQ(page.GetComboSelectedData(IDC_TEST_LIST), 0);
        EXPECT_TRUE(page.SelectComboByData(IDC_TEST_LIST, 0xFFFFFFFF));
        EXPECT_FALSE(page.SelectComboByData(IDC_TEST_LIST, 21));
        EXPECT_EQ(page.GetControlText(IDC_TEST_LIST), "Mark");

        page.SetControlText(IDC_TEST_NOTES, "             -123");  // only 15 characters count
        EXPECT_EQ(page.GetControlInt(IDC_TEST_NOTES), -1);
        page.SetControlLengthDots(IDC_TEST_NOTES, 406);
        EXPECT_EQ(page.GetControlText(IDC_TEST_NOTES), "2.00 in");
        EXPECT_EQ(page.GetControlLengthDots(IDC_TEST_NOTES), 406);

        page.EnableControls(false, IDC_TEST_CHECK, IDC_TEST_LIST);
        for (const int id : {IDC_TEST_COPIES, IDC_TEST_CHECK, IDC_TEST_LIST, IDC_TEST_NOTES})
            EXPECT_EQ(IsWindowEnabled(page.GetItem(id)), id == IDC_TEST_COPIES || id == IDC_TEST_NOTES) << id;

        EXPECT_FALSE(page.SetSpinInt(IDC_TEST_MISSING, 1) || page.AddComboItem(IDC_TEST_MISSING, "", 1) ||
                     page.SetControlText(IDC_TEST_MISSING, "") || page.GetControlInt(IDC_TEST_MISSING) ||
                     page.GetComboSelectedData(IDC_TEST_MISSING));
    });
}

TEST_F(BasePage, ListsSpeedsInTheUsersUnit)
{
    WithPage([](prtpage& page) {
        UComboBox_Speed speeds;
        speeds.Attach(&page, IDC_TEST_LIST);
        for (const auto system : {MeasurementSystem::Inches, MeasurementSystem::Millimetres}) {
            page.GetLocale()->SetMeasurementSystem(system);
            speeds.Reset();
            speeds.AddSpeed(50'800);
            speeds.AddSpeed(101'600);
            speeds.SelectSpeed(101'600);
            EXPECT_EQ(speeds.GetSelectedText(), system == MeasurementSystem::Inches ? "4.00 in/s" : "101.60 mm/s");
            EXPECT_EQ(speeds.GetValues().GetCount(), 2);
        }
    });
}

TEST_F(BasePage, ExpandsSymbolMacros)
{
    const struct {
        const wchar_t* Text;
        const wchar_t* Expanded;  // null: no macro is closed
    } cases[] = {
        {L"A{R} B{t}.", L"A\u00AE B\u2122."},
        {L"{C=2005-2010} X", L"\u00A9 2005-2010 X"},
        {L"{C}", L"\u00A9 2003-2012"},
        {L"{C=2005}", L"\u00A9 2005-2012"},
        {L"{c=1999-1999}", L"\u00A9 1999"},
        {L"a{other}b{}c", L"abc"},
        {L"plain", nullptr},
        {L"{C=2", nullptr},
        {L"{C=2005", nullptr},
        {L"end {", nullptr},
    };
    const prtpage page(*m_ui, nullptr);
    for (const auto& [original, expanded] : cases) {
        OString text = original;
        EXPECT_EQ(page.ExpandSymbols(text), expanded != nullptr) << text;
        EXPECT_EQ(text, OString(expanded ? expanded : original));
    }
}

// A picture of 8 x 8 pixels whose upper half is blue and lower half red, stored bottom-up as in a file.
UniqueBitmap MakeBlueOverRed()
{
    const BITMAPINFO info{{sizeof info.bmiHeader, 8, 8, 1, 32}};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    std::fill_n(std::fill_n(static_cast<uint32_t*>(bits), 32, 0xFF0000), 32, 0x0000FF);
    return bitmap;
}

TEST_F(BasePage, TheBitmapControlShowsAColourOrAnUprightPicture)
{
    WithPage([](prtpage& page) {
        using Colors = std::pair<COLORREF, COLORREF>;
        const auto aboveAndBelowCentre = [&] {
            const HWND preview = page.GetItem(IDC_TEST_PREVIEW);
            UpdateWindow(preview);
            RECT area;
            GetClientRect(preview, &area);
            const ScopedWindowDC dc(preview);
            return Colors(GetPixel(dc.Get(), area.right / 2, area.bottom / 2 - 2),
                          GetPixel(dc.Get(), area.right / 2, area.bottom / 2 + 2));
        };
        constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

        page.SetControlBitmap(IDC_TEST_PREVIEW, MakeBlueOverRed(), false);
        EXPECT_EQ(aboveAndBelowCentre(), Colors(kBlue, kRed));
        page.SetControlColor(IDC_TEST_PREVIEW, kGreen);
        EXPECT_EQ(aboveAndBelowCentre(), Colors(kGreen, kGreen));

        UniqueBitmap bitmap = MakeBlueOverRed();
        const HBITMAP handle = bitmap.Get();
        page.SetControlBitmap(IDC_TEST_PREVIEW, std::move(bitmap), true);
        EXPECT_EQ(aboveAndBelowCentre(), Colors(GetSysColor(COLOR_BTNFACE), kRed));
        DestroyWindow(page.GetItem(IDC_TEST_PREVIEW));
        EXPECT_EQ(GetObjectType(handle), 0u);
    });
}

TEST_F(BasePage, TheBitmapControlReportsClicks)
{
    WithPage([](prtpage& page) {
        for (const auto& [message, code] :
             {std::pair{WM_LBUTTONDOWN, 0}, std::pair{WM_LBUTTONDBLCLK, 101}, std::pair{WM_RBUTTONDOWN, 102}}) {
            SendMessageW(page.GetItem(IDC_TEST_PREVIEW), message, 0, 0);
            MSG posted{};
            PeekMessageW(&posted, page.GetHandle(), WM_COMMAND, WM_COMMAND, PM_REMOVE);
            EXPECT_EQ(posted.wParam, MAKEWPARAM(IDC_TEST_PREVIEW, code));
        }
    });
}

}  // namespace
