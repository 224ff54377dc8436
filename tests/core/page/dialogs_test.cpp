// The core's own dialogs: string request, network error, query progress and About.
#include "page_test.h"

#include "common/import_redirection.h"

#include "core/dialogs/network_error.h"
#include "support/driver_test.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Drives the driver's dialogs from outside. A UiSession runs the call that opens a dialog while
// the test finds the window, types, clicks and reads its texts, and Join waits for the call to
// return. Results that the call writes to captured variables are therefore read after Join. The
// query tests add a scripted monitor whose answers can change while the dialog is polling, and the
// About tests reach their page through the printer's preferences.
class CoreDialogs : public PageTest {
protected:
    CoreDialogs() { Open(); }
};

TEST_F(CoreDialogs, AStringRequestChangesItsValueOnlyOnOk)
{
    constexpr int kValue = 878, kPrompt = 879;
    // Cancelling must leave "Jobs" even though something was typed, and OK without typing is still
    // accepted with the old text. The empty title is replaced by the dialog's own.
    const struct {
        int Button;
        const wchar_t* Title;
        const wchar_t* Typed;  // null: the text is left as it is
        const wchar_t* Result;
    } cases[] = {
        {IDCANCEL, L"", L"Auftr\u00E4ge", L"Jobs"},
        {IDOK, L"Rename Log", L"Auftr\u00E4ge", L"Auftr\u00E4ge"},
        {IDOK, L"Rename Log", nullptr, L"Jobs"},
    };
    for (const auto& [button, title, typed, result] : cases) {
        OString value = "Jobs";
        bool accepted = false;
        // RequestString returns only when a button closes the dialog, so it has to run in the
        // session while the test presses the buttons.
        UiSession ui([&] { accepted = prtpage(*m_ui, nullptr).RequestString(title, "&New name:", value); });
        const OpenDialog dialog = ui.WaitForDialog();
        EXPECT_EQ(dialog.Title(), *title ? title : L"Enter Text");
        EXPECT_EQ(dialog.Text(kPrompt), L"&New name:");
        EXPECT_EQ(dialog.Text(kValue), L"Jobs");
        if (typed)
            dialog.Type(kValue, typed);
        dialog.Click(button);
        ui.Join();
        EXPECT_EQ(accepted, button == IDOK);
        EXPECT_EQ(value, result);
        // The dialog's object is registered under this name while it is open. One left behind
        // would point to a dialog that has ended.
        EXPECT_EQ(m_ui->NamedObjects().Find<void>("StringRequest"), nullptr);
    }
}

TEST_F(CoreDialogs, ANetworkErrorNamesThePrinterAndEndsWithTheButtonPressed)
{
    // The client's and the server's dialog each have a button of their own, whose number must come
    // back as the result.
    for (const auto& [key, button] :
         {std::pair{"*:^NETWORK_ERROR/UI_CLIENT", 774}, std::pair{"*:^NETWORK_ERROR/UI_SERVER", 783}}) {
        int result = 0;
        UiSession ui([&] { result = m_ui->RunModalDialog(nullptr, key, PageProc<ppNetworkError>); });
        const OpenDialog dialog = ui.WaitForDialog();
        EXPECT_EQ(dialog.Title(), L"Network Problem - Label 1");
        EXPECT_NE(dialog.Send(758, STM_GETICON), 0);
        dialog.Click(button);
        ui.Join();
        EXPECT_EQ(result, button);
    }
}

// The monitor knows the query "7" of two requests, and answers what the test has set.
class QueryProgress : public CoreDialogs {
protected:
    static constexpr int kName = 873, kProgress = 1009, kBar = 1012, kCancel = 1013;
    static constexpr char kRetryText[] = "<query id='7' action='retry' />";
    static constexpr char kCancelText[] = "<query id='7' action='cancel' />";

    // Both requests travel in one message, separated by a semicolon, and the replies use the same
    // separator. The second id is b', so its apostrophe must be escaped inside the quoted
    // attribute. A driver that sent it bare would ask a question that has no scripted answer.
    static std::string Batch(const std::string& property)
    {
        return "<request query='7' id='a' get='" + property + "' />;<request query='7' id='b&#39;' get='" + property +
               "' />&#0;";
    }

    QueryProgress()
    {
        Answer("<query id='7' get='requests' />&#0;", "a\r\nb'\r\n");
        // The names are in UTF-8. The final e is written as \x65 because a plain e after \x9F
        // would be read as a further hexadecimal digit.
        Answer(Batch("name"), "Listing files;Lesen der Gr\xC3\xB6\xC3\x9F\x65");
        SetStatuses("1;0");
        m_monitor.Change([this](MonitorBehaviour& behaviour) {
            behaviour.Intercept = [this](const std::string& message) {
                // The monitor may ask while the test is changing an answer, so both sides take the
                // lock.
                const std::scoped_lock lock(m_lock);
                // The whole message is the key, so a query must match to the letter. An unknown
                // one gets an empty text with its closing null.
                return m_answers[message] + '\0';
            };
        });
    }

    // The redirection captures this object, so it is taken out before the answers and the lock are
    // destroyed.
    ~QueryProgress() override
    {
        m_monitor.Change([](MonitorBehaviour& behaviour) { behaviour.Intercept = nullptr; });
    }

    void Answer(const std::string& message, const std::string& reply)
    {
        const std::scoped_lock lock(m_lock);
        m_answers[message] = reply;
    }

    void SetStatuses(const std::string& statuses) { Answer(Batch("status"), statuses); }
    size_t CountOf(const std::string& message) const { return m_monitor.MessagesWith(message).size(); }

    // The outcome goes to m_completed, which is overwritten when the call returns. Read it only
    // after Join.
    UiSession Run()
    {
        return UiSession([this] { m_completed = m_ui->RunQueryProgress(nullptr, "7"); });
    }

    bool m_completed = false;

private:
    std::mutex m_lock;
    std::map<std::string, std::string> m_answers;
};

TEST_F(QueryProgress, ShowsEachRequestAndEndsWhenAllHaveCompleted)
{
    UiSession ui = Run();
    const OpenDialog dialog = ui.WaitForDialog();
    WaitUntil([&] { return dialog.Text(kProgress) == L"Step 1 of 2"; }, "the first step");
    EXPECT_EQ(dialog.Text(kName), L"Listing files");

    // The first request has finished and the second is running: the step shown is 2 while the bar
    // stands at 1, since it counts finished requests.
    SetStatuses("2;1");
    WaitUntil([&] { return dialog.Text(kProgress) == L"Step 2 of 2"; }, "the second step");
    EXPECT_EQ(dialog.Text(kName), L"Lesen der Gr\u00F6\u00DFe");
    EXPECT_EQ(dialog.Send(kBar, PBM_GETPOS), 1);

    // A status of 3 ends a request just as 2 does, so the query completes and no cancel is sent.
    SetStatuses("2;3");
    ui.Join();
    EXPECT_TRUE(m_completed);
    EXPECT_EQ(CountOf(kCancelText), 0u);
}

TEST_F(QueryProgress, AFailedRequestIsRetriedAndStaysPendingWhileTheMonitorIsSilent)
{
    SetStatuses("4;2");
    UiSession ui = Run();
    EXPECT_EQ(ui.WaitForMessageBox().Title(), L"Label 1");
    // The monitor falls silent on both of its channels before Retry is pressed, so the retry and
    // the polls after it go unanswered.
    m_monitor.Change([](MonitorBehaviour& behaviour) {
        behaviour.OverNetwork = MonitorBehaviour::Network::ReportsAnError;
        behaviour.ServesMailbox = false;
    });
    // Messages are counted even when they get no answer, so a growing count shows that the dialog
    // keeps trying.
    const size_t polls = CountOf(Batch("status"));
    EXPECT_EQ(ui.AnswerMessageBox(IDRETRY), Text(533));
    constexpr size_t kAttemptsOfTwoPolls = 6;
    WaitUntil([&] { return CountOf(Batch("status")) >= polls + kAttemptsOfTwoPolls; }, "two unanswered polls");
    EXPECT_GT(CountOf(kRetryText), 0u);
    EXPECT_FALSE(ui.HasReturned());

    // The statuses change before the network answers again. In the other order a poll could still
    // read "4;2" and bring the message box back, with nobody to answer it.
    SetStatuses("2;2");
    m_monitor.Change([](MonitorBehaviour& behaviour) { behaviour.OverNetwork = MonitorBehaviour::Network::Answers; });
    ui.Join();
    EXPECT_TRUE(m_completed);
}

TEST_F(QueryProgress, EveryWayOfGivingUpCancelsTheQuery)
{
    // The way through a failed request has to come last, because its statuses stay set and would
    // bring up a message box in the runs after it.
    const std::function<void(UiSession&)> ways[] = {
        [](UiSession& ui) { ui.WaitForDialog().Click(kCancel); },
        [](UiSession& ui) { ui.WaitForDialog().Command(IDCANCEL); },  // Esc
        [](UiSession& ui) { PostMessageW(ui.WaitForDialog().Window(), WM_CLOSE, 0, 0); },
        [this](UiSession& ui) {
            SetStatuses("2;4");
            ui.AnswerMessageBox(IDCANCEL);
        },
    };
    size_t cancels = 0;
    for (const auto& giveUp : ways) {
        UiSession ui = Run();
        giveUp(ui);
        ui.Join();
        EXPECT_FALSE(m_completed);
        // The count runs on over all four ways, so each must send exactly one cancel: 1, 2, 3 and
        // 4.
        EXPECT_EQ(CountOf(kCancelText), ++cancels);
    }
}

TEST_F(QueryProgress, ClosesAtOnceWhenNamesOrRequestsAreMissing)
{
    // With both requests finished, the query would complete if the names were not checked. A
    // result of false therefore comes from the missing name, and in the second run from the empty
    // list.
    SetStatuses("2;2");
    Answer(Batch("name"), "Only one");
    Run().Join();
    EXPECT_FALSE(m_completed);
    Answer("<query id='7' get='requests' />&#0;", "");
    Run().Join();
    EXPECT_FALSE(m_completed);
}

// The list of a query's requests is short; a far longer one is refused, and no request of it is asked after.
TEST_F(QueryProgress, ClosesAtOnceWhenTheListOfRequestsIsLongerThanAnyQuerysCanBe)
{
    std::string requests;
    // Three characters a time, this ends at 87382 requests in 262146 characters, just past 256 KB.
    while (requests.size() < 256 * 1024)
        requests += "x\r\n";
    Answer("<query id='7' get='requests' />&#0;", requests);
    Run().Join();
    EXPECT_FALSE(m_completed);
    // The refusal must come before the next question, so not even the names are asked for.
    EXPECT_EQ(CountOf("get='name'"), 0u);
}

class AboutPage : public DriverTest {
protected:
    static constexpr int kEditionPicture = 765, kMakerPicture = 766, kLicense = 767;

    static OpenDialog TurnToAbout(UiSession& ui)
    {
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.SelectPage(L"About");
        return sheet;
    }

    // Joins the texts of the page's direct children without separators, each cut at 255
    // characters. That is enough to search for a phrase that lies within one control.
    static std::wstring AllTexts(HWND page)
    {
        std::wstring texts;
        for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t text[256]{};
            GetWindowTextW(child, text, std::size(text));
            texts += text;
        }
        return texts;
    }
};

TEST_F(AboutPage, ShowsThePicturesAndTheCopyrightAndOpensTheLicence)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = TurnToAbout(ui);
    EXPECT_NE(sheet.Send(kMakerPicture, STM_GETIMAGE, IMAGE_BITMAP), 0);
    EXPECT_NE(sheet.Send(kEditionPicture, STM_GETIMAGE, IMAGE_BITMAP), 0);
    EXPECT_NE(AllTexts(sheet.CurrentPage()).find(L"Copyright \u00A9 2026 Corvane"), std::wstring::npos);

    sheet.Click(kLicense);
    // The licence is a page inside the help file, and opening it is the last program recorded.
    EXPECT_TRUE(m_sideEffects.Programs().back().CommandLine.ends_with(L"\\norcvenu.chm::/base/License.html\""));
}

TEST_F(AboutPage, TheInformationButtonOpensTheDevelopmentOptionsOnlyWithCtrlAltAndShift)
{
    constexpr int kInformation = 768;
    m_driver.AddPrinter(kLabel1);
    std::vector<int> held;
    // Stands in for the keyboard. The high bit set in the result means that the key is down.
    const auto keyboard = REDIRECT_IMPORT(m_driver.Module(), GetAsyncKeyState, [&](auto, int key) -> SHORT {
        return std::ranges::find(held, key) != held.end() ? SHORT(0x8000) : 0;
    });
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = TurnToAbout(ui);

    // All three keys together open the development options. Each pair is tried as well, so that
    // leaving any one of the keys out of the check would be noticed.
    const std::pair<std::vector<int>, const wchar_t*> cases[] = {
        {{VK_CONTROL, VK_MENU, VK_SHIFT}, L"Development Options"},
        {{VK_CONTROL, VK_SHIFT}, L"Driver Information"},
        {{VK_MENU, VK_SHIFT}, L"Driver Information"},
        {{VK_CONTROL, VK_MENU}, L"Driver Information"},
    };
    for (const auto& [keys, title] : cases) {
        // Changed within the session, because the redirected function reads the list there when
        // the button is clicked.
        ui.Perform([&] { held = keys; });
        sheet.Click(kInformation);
        // The preferences sheet stays open behind the new window, so the wait has to pass over it.
        const OpenDialog opened =
            ui.WaitFor([&](const OpenDialog& dialog) { return dialog.Window() != sheet.Window(); }, "a dialog");
        EXPECT_EQ(opened.Title(), title);
        if (keys.size() == 3) {
            EXPECT_EQ(opened.PageTitles(),
                      (std::vector<std::wstring>{L"Control", L"Performance", L"Output", L"Monitor"}));
        }
        PostMessageW(opened.Window(), WM_COMMAND, IDCANCEL, 0);
        // The next round waits for any window other than the sheet, and would take this one if it
        // were still closing.
        opened.WaitUntilClosed();
    }
}

TEST_F(AboutPage, LeavesAMissingPictureOut)
{
    // The model data is changed before the printer is added. Only the picture that names the
    // missing file stays empty, and the other is still loaded.
    AppendModelData("OEM.d", "[CV]\r\nAbout.Graphic.OEM=Missing.bmp");
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = TurnToAbout(ui);
    EXPECT_EQ(sheet.Send(kEditionPicture, STM_GETIMAGE, IMAGE_BITMAP), 0);
    EXPECT_NE(sheet.Send(kMakerPicture, STM_GETIMAGE, IMAGE_BITMAP), 0);
}

TEST_F(AboutPage, TheMakersWebAddressComesFromTheEdition)
{
    constexpr int kProductNotice = 317;
    // The address becomes the second line of the notice, below the maker's name.
    AppendModelData("OEM.d", "[CV]\r\nAbout.Graphic.Corvane=Corvane_Split-NoQL.bmp\r\nWebAddress=labels.example");
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    EXPECT_EQ(ui.WaitForDialog().Text(kProductNotice), L"Printer driver by Corvane\u00AE\r\nlabels.example");
}

}  // namespace
