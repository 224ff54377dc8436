// The Page Setup page with its stock editor and its presets.
#include "common/picture.h"
#include "core/dialogs/about_ids.h"
#include "core/prtui_ids.h"
#include "pages/pagesetup/advanced/driver_options_ids.h"
#include "pages/pagesetup/advanced/printing_position_ids.h"
#include "pages/pagesetup/advanced/user_commands_ids.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets_ids.h"
#include "pages/pagesetup/paper/stock_editor_ids.h"
#include "support/deny_writes.h"
#include "support/preferences_test.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Literal numbers, so renumbering the controls in the id headers does not reach the tests that use
// these three.
constexpr int kDisableUserSizesBox = 1007;
constexpr int kHorizontalOffsetField = 994;
constexpr int kDefaultOrientationList = 993;

// Fixture for the Page Setup page, its stock editor and its presets dialog. New stocks and presets
// first live in the open sheet; Apply or OK saves the stocks, and only then do applications see
// them. Tests therefore check the sheet's lists while it is open and the paper names after it has
// finished.
class PageSetupTest : public PreferencesTest {
protected:
    // DM_UPDATE opens the printer's own settings, where the stock list may be edited. A mode of 0
    // opens them as for a document, where it may not.
    OpenDialog OpenPage(DWORD mode = DM_UPDATE) { return Open(L"Page Setup", kLabel1, {}, mode); }

    // Those of Label 1 as applications see them.
    [[nodiscard]] static Texts PaperNames()
    {
        const auto query = [](wchar_t* names) {
            return DeviceCapabilitiesW(kLabel1.Name.c_str(), kLabel1.Port.c_str(), DC_PAPERNAMES, names, nullptr);
        };
        // The first query gives the number of names and the second one fills the rows, 64
        // characters each. The printer must be installed and have at least one paper.
        std::vector<std::array<wchar_t, 64>> rows(query(nullptr));
        query(rows.front().data());
        Texts names;
        for (const auto& row : rows)
            names.emplace_back(row.data());
        return names;
    }
    // Exactly one: a name that is listed twice does not count as present, so a negative check
    // should not be read as proof that it is missing.
    [[nodiscard]] static bool HasPaper(const std::wstring& name) { return std::ranges::count(PaperNames(), name) == 1; }

    static void ChooseStock(const OpenDialog& sheet, const std::wstring& name)
    {
        const Texts items = sheet.Items(IDC_STOCK);
        // The list shows a name with its size, as in "Berry (3.00 in x 1.00 in)". Matching up to
        // the bracket spares the caller the size and keeps "New Stock" from matching "New Stock
        // 2".
        const auto item = std::ranges::find_if(items, [&](auto& text) { return text.starts_with(name + L" ("); });
        // With no match this is the number of items, one past the last, so the stock must be in
        // the list.
        sheet.Select(IDC_STOCK, static_cast<int>(item - items.begin()));
    }

    // Makes a stock of 3 x 1 in, which is then the selected one. A preset that is named here must
    // already exist.
    void CreateStock(const OpenDialog& sheet, const std::wstring& name, const std::wstring& preset = {})
    {
        const OpenDialog editor = OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH);
        editor.Type(IDC_STOCK_NAME, name);
        editor.Type(IDC_STOCK_WIDTH, L"3 in");
        editor.Type(IDC_STOCK_HEIGHT, L"1 in");
        if (!preset.empty()) {
            editor.SetCheck(IDC_LINK_TO_PRESET, true);
            editor.Select(IDC_LINKED_PRESET, preset);
        }
        Close(editor);
    }

    void DeleteStock(const OpenDialog& sheet, int answer = IDYES)
    {
        sheet.Click(IDC_DELETE_STOCK);
        m_ui->AnswerMessageBox(answer);
    }

    OpenDialog OpenPresets(const OpenDialog& sheet) { return OpenWith(sheet, IDC_MANAGE_PRESETS, IDC_PRESET_LIST); }

    // Adds an item to the selection of the presets list, or takes it out, as Ctrl and a click do.
    static void ToggleSelection(const OpenDialog& presets, int index, bool selected)
    {
        // LB_SETSEL changes the selection without notifying the dialog, so the notification is
        // sent by hand. Without it the dialog would not update its fields and buttons.
        const HWND list = presets.Control(IDC_PRESET_LIST);
        SendMessageW(list, LB_SETSEL, selected, index);
        SendMessageW(presets.Window(), WM_COMMAND, MAKEWPARAM(IDC_PRESET_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }

    void CreatePreset(const OpenDialog& sheet, const std::wstring& name)
    {
        const OpenDialog presets = OpenPresets(sheet);
        // A new preset starts from the selected entry. The first entry is the current settings, so
        // the preset takes those and not the ones of a preset that happens to be selected.
        presets.Select(IDC_PRESET_LIST, 0);
        presets.Click(IDC_NEW_PRESET);
        presets.Type(IDC_PRESET_NAME, name);
        Close(presets);
    }

    // The preset of the current stock, as the editor shows it.
    std::wstring LinkedPreset(const OpenDialog& sheet)
    {
        // Reads the link through the editor and cancels, so asking changes nothing. An empty
        // result means that the stock is not linked.
        const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
        const std::wstring name = editor.IsChecked(IDC_LINK_TO_PRESET) ? editor.Text(IDC_LINKED_PRESET) : L"";
        Close(editor, IDCANCEL);
        return name;
    }

    // The bounds of the preview's pixels of one colour.
    [[nodiscard]] static RECT BoundsOf(const Picture& picture, COLORREF color)
    {
        // Starts empty, and UnionRect ignores an empty rectangle, so the first match becomes the
        // bounds. Right and bottom are one past the last pixel, and a colour that does not occur
        // gives all zeros.
        RECT bounds{};
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (const RECT pixel{x, y, x + 1, y + 1}; picture.At(x, y) == color)
                    UnionRect(&bounds, &bounds, &pixel);
            }
        }
        return bounds;
    }

    // Whether the label sample in the middle of `mirrored` is the one of `plain` turned over, allowing for a pixel of
    // difference in where the turned picture lands.
    [[nodiscard]] static bool ShowsSampleTurnedOver(const Picture& plain, const Picture& mirrored, bool topToBottom,
                                                    SIZE sample)
    {
        // The sample is taken to lie centred in the preview, so what is left over is halved.
        const int left = (plain.Width - sample.cx) / 2;
        const int top = (plain.Height - sample.cy) / 2;
        // The slack moves the mirrored coordinate only. In a sample 10 wide, column 0 is compared
        // with column 9, or with 8 or 10 for a slack of -1 or 1. Column 10 lies outside the
        // sample, so the preview needs a pixel of room around it.
        const auto matches = [&](int slack) {
            for (int y = 0; y < sample.cy; ++y) {
                for (int x = 0; x < sample.cx; ++x) {
                    const int fromX = topToBottom ? x : sample.cx - 1 - x + slack;
                    const int fromY = topToBottom ? sample.cy - 1 - y + slack : y;
                    if (mirrored.At(left + x, top + y) != plain.At(left + fromX, top + fromY))
                        return false;
                }
            }
            return true;
        };
        // One slack has to fit the whole sample; different pixels cannot use different ones.
        return matches(-1) || matches(0) || matches(1);
    }
};

}  // namespace

TEST_F(PageSetupTest, ANewStockReachesApplicationsAndIsSelectedNextTime)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = OpenPage();
    EXPECT_FALSE(sheet.IsEnabled(kApplyButton));

    const OpenDialog editor = OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH);
    editor.Type(IDC_STOCK_NAME, L"user");
    editor.Click(IDOK);
    // The reserved name is refused in any case: the stock for user sizes is called "USER", and
    // here it is typed in small letters.
    EXPECT_NE(m_ui->AnswerMessageBox(IDOK).find(L"\"user\" is reserved"), std::wstring::npos);
    // A refused name is replaced by the one the editor started with, and the editor stays open.
    EXPECT_EQ(editor.Text(IDC_STOCK_NAME), LocaleText(IDS_NEW_STOCK_NAME));
    editor.Type(IDC_STOCK_NAME, L"");
    editor.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_STOCK_NAME_EMPTY));
    Close(editor, IDCANCEL);
    // Refused and cancelled attempts are no change, so there is still nothing to apply.
    EXPECT_FALSE(sheet.IsEnabled(kApplyButton));

    CreateStock(sheet, L"Jam Jar");
    // The stock is in the sheet's list by now, but applications must not see it before OK.
    EXPECT_FALSE(HasPaper(L"Jam Jar"));
    Finish(sheet);
    EXPECT_TRUE(HasPaper(L"Jam Jar"));
    EXPECT_STREQ(AcceptedDevMode().dmFormName, L"Jam Jar");
    // Device mode sizes are in tenths of a millimetre: 1 in is 25.4 mm, hence 254.
    EXPECT_EQ(AcceptedDevMode().dmPaperLength, 254);

    sheet = OpenPage();
    EXPECT_EQ(sheet.Text(IDC_STOCK), L"Jam Jar (3.00 in x 1.00 in)");
}

TEST_F(PageSetupTest, EditAndDeleteActOnTheStockThatIsShown)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Apple");
    CreateStock(sheet, L"Berry");
    CreateStock(sheet, L"Cherry");

    ChooseStock(sheet, L"Apple");
    // Leaving the page and coming back must not change which stock is shown, as the button below
    // acts on that one.
    sheet.SelectPage(L"Graphics");
    sheet.SelectPage(L"Page Setup");
    // Answering No must keep Apple. Had it been deleted here, the next call would have taken
    // Berry.
    DeleteStock(sheet, IDNO);
    DeleteStock(sheet);
    sheet.SelectPage(L"Graphics");
    sheet.SelectPage(L"Page Setup");

    // The stock that followed the deleted one takes its place, also after another change of page.
    EXPECT_EQ(sheet.Text(IDC_STOCK), L"Berry (3.00 in x 1.00 in)");
    ChooseStock(sheet, L"4 x 6 in Shipping");
    EXPECT_FALSE(sheet.IsEnabled(IDC_DELETE_STOCK));
    Finish(sheet);
    EXPECT_FALSE(HasPaper(L"Apple"));
    EXPECT_TRUE(HasPaper(L"Berry") && HasPaper(L"Cherry"));
}

TEST_F(PageSetupTest, TheStockEditorAsksBeforeANameTakesThePlaceOfAnotherStock)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    const std::wstring newStock = LocaleText(IDS_NEW_STOCK_NAME);
    const auto countStocks = [&](const std::wstring& name) {
        return std::ranges::count_if(sheet.Items(IDC_STOCK),
                                     [&](auto& text) { return text.starts_with(name + L" ("); });
    };
    // Presses OK, answers the message that it brings and gives its text.
    const auto answerOk = [&](const OpenDialog& editor, int answer, const std::string& screenshot = {}) {
        editor.Click(IDOK);
        if (!screenshot.empty())
            SaveScreenshot(m_ui->WaitForMessageBox().Window(), screenshot);
        return m_ui->AnswerMessageBox(answer);
    };

    // Two new stocks left at their first name: the second asks, and No leaves the editor open to take another name.
    Close(OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH));
    OpenDialog editor = OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH);
    editor.Type(IDC_STOCK_WIDTH, L"2 in");
    // A position of 0 means that the message starts with these words; its remainder is not
    // compared.
    EXPECT_EQ(answerOk(editor, IDNO, "stock-editor-replace-question")
                  .find(L"A stock named \"" + newStock + L"\" already exists. Do you want to replace it"),
              0U);
    ASSERT_TRUE(editor.IsOpen());
    EXPECT_EQ(editor.Text(IDC_STOCK_NAME), newStock);
    editor.Type(IDC_STOCK_NAME, L"Pear");
    Close(editor);
    EXPECT_EQ(countStocks(newStock), 1);
    EXPECT_TRUE(sheet.Text(IDC_STOCK).starts_with(L"Pear (2.00 in x"));

    // Renaming onto another stock's name: No keeps both, Yes leaves the renamed one in the other's place.
    for (const int answer : {IDNO, IDYES}) {
        // The stock shown is Pear, 2 in wide. That width tells later which of the two stocks has
        // survived.
        editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
        editor.Type(IDC_STOCK_NAME, newStock);
        answerOk(editor, answer);
        // After No the editor is still open and must be cancelled. After Yes it closes by itself,
        // so the test just waits.
        if (answer == IDNO)
            Close(editor, IDCANCEL);
        else
            editor.WaitUntilClosed();
    }
    EXPECT_EQ(countStocks(L"Pear"), 0);
    EXPECT_EQ(countStocks(newStock), 1);
    // The old name with Pear's width: the renamed stock replaced the other and kept its own size.
    EXPECT_TRUE(sheet.Text(IDC_STOCK).starts_with(newStock + L" (2.00 in x"));

    // The name of a protected stock is refused, whether for a new stock or for an edited one.
    for (const int button : {IDC_NEW_STOCK, IDC_EDIT_STOCK}) {
        // For the edit button the stock shown is the one renamed above, so both passes collide
        // with the protected name.
        editor = OpenWith(sheet, button, IDC_STOCK_WIDTH);
        editor.Type(IDC_STOCK_NAME, L"4 x 6 in Shipping");
        // The empty name in the second pass takes no picture, so the same message is not captured
        // twice.
        EXPECT_NE(answerOk(editor, IDOK, button == IDC_NEW_STOCK ? "stock-editor-protected-name" : "")
                      .find(L"A protected stock is already named \"4 x 6 in Shipping\""),
                  std::wstring::npos);
        ASSERT_TRUE(editor.IsOpen());
        Close(editor, IDCANCEL);
    }
    EXPECT_EQ(countStocks(L"4 x 6 in Shipping"), 1);
    EXPECT_EQ(countStocks(newStock), 1);
    Finish(sheet);
    EXPECT_TRUE(HasPaper(newStock) && HasPaper(L"4 x 6 in Shipping"));
}

TEST_F(PageSetupTest, ApplySaysWhenTheEditedStocksCouldNotBeSaved)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Kept");
    {
        // Only the list of stocks refuses writes, and only within this block, so that the OK
        // further down can succeed.
        const auto readOnly = DenyWrites((RegistryKey::Machine() / L"Paper Sizes").Path());
        sheet.Click(kApplyButton);
        const OpenDialog box = m_ui->WaitForMessageBox();
        SaveScreenshot(box.Window(), "page-setup-lists-not-saved");
        EXPECT_EQ(m_ui->AnswerMessageBox(IDOK).find(L"Some of the stocks or presets could not be saved"), 0U);
        EXPECT_FALSE(HasPaper(L"Kept"));
    }
    // The stock survives a visit to the Advanced sheet, which reloads the list, and OK saves it.
    Close(OpenWith(sheet, IDC_ADVANCED, IDC_HORIZONTAL_OFFSET));
    // The failed Apply must have left the stock marked as unsaved; otherwise OK would skip it and
    // the last check would fail.
    Finish(sheet);
    // No message this time, since the key accepts writes again.
    EXPECT_TRUE(m_ui->Dialogs().empty());
    EXPECT_TRUE(HasPaper(L"Kept"));
}

TEST_F(PageSetupTest, UnsavedStocksSurviveTheAdvancedSheet)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Deleted");
    CreateStock(sheet, L"Old Name");
    // Saves these two, so that the edits below are a rename and a deletion of stocks that are
    // already stored. A reload of the list could bring back both of the old names.
    sheet.Click(kApplyButton);

    const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
    editor.Type(IDC_STOCK_NAME, L"New Name");
    Close(editor);
    ChooseStock(sheet, L"Deleted");
    DeleteStock(sheet);
    CreateStock(sheet, L"Created");
    // Taken before the visits, with one stock renamed, one deleted and one created, none of it
    // saved.
    Texts expected = sheet.Items(IDC_STOCK);
    expected.erase(expected.begin());  // the user stock

    // The second visit finds the box already ticked and reloads a list that was merged once
    // before: nothing may be doubled or lost.
    for (int visit = 0; visit < 2; ++visit) {
        const OpenDialog advanced = OpenWith(sheet, IDC_ADVANCED, kHorizontalOffsetField);
        advanced.SelectPage(L"Driver Options");
        advanced.SetCheck(kDisableUserSizesBox, true);
        Close(advanced);
        EXPECT_EQ(sheet.Items(IDC_STOCK), expected);
    }
    EXPECT_TRUE(sheet.Text(IDC_STOCK).starts_with(L"Created"));
    // Until here the edits existed only in the sheet; the paper names below show that all of them
    // were saved together.
    Finish(sheet);
    EXPECT_TRUE(HasPaper(L"Created") && HasPaper(L"New Name"));
    EXPECT_FALSE(HasPaper(L"Deleted") || HasPaper(L"Old Name") || HasPaper(L"USER"));
}

TEST_F(PageSetupTest, WithoutAnyFittingStockANewOneStartsFromTheDefaultSize)
{
    AppendModelData("Model.d", "[KEVO2]\r\nStock.Source=Manual");  // the stored stocks are all labels
    m_driver.AddPrinter(kLabel1);
    // With only the user size fitting this model, switching that off empties the list.
    Settings().SetFlag(L"Disable User Defined PaperSize", true);
    const OpenDialog sheet = OpenPage();
    EXPECT_EQ(sheet.Items(IDC_STOCK), Texts());
    EXPECT_FALSE(sheet.IsEnabled(IDC_EDIT_STOCK) || sheet.IsEnabled(IDC_DELETE_STOCK));

    const OpenDialog editor = OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH);
    EXPECT_EQ(editor.Title(), L"Sheet Stock");
    // There is no stock to copy from, so the editor starts with 4 x 6 in.
    EXPECT_EQ(editor.Text(IDC_STOCK_WIDTH), L"4.00 in");
    EXPECT_EQ(editor.Text(IDC_STOCK_HEIGHT), L"6.00 in");

    // A sheet's margins lie within it.
    editor.Type(IDC_RIGHT_MARGIN, L"3");
    editor.Type(IDC_LEFT_MARGIN, L"2.5");
    // Moving the focus makes the editor check the value that was typed last.
    editor.Focus(IDC_STOCK_NAME);
    EXPECT_EQ(editor.Text(IDC_RIGHT_MARGIN), L"1.50 in");
    editor.Type(IDC_STOCK_WIDTH, L"3");
    editor.Focus(IDC_STOCK_NAME);
    EXPECT_EQ(editor.Text(IDC_LEFT_MARGIN), L"0.00 in");
    Close(editor);
    EXPECT_EQ(sheet.Text(IDC_STOCK), L"New Stock (3.00 in x 6.00 in)");
    EXPECT_TRUE(sheet.IsEnabled(IDC_EDIT_STOCK));
    EXPECT_FALSE(sheet.IsEnabled(IDC_DELETE_STOCK));  // it is the only one
}

TEST_F(PageSetupTest, TurningUserSizesOffReturnsTheStockThatTakesTheirPlace)
{
    m_driver.AddPrinter(kLabel1);
    std::string devMode = LoadedDriver::DefaultDevMode(kLabel1.Name);
    auto& fields = *reinterpret_cast<DEVMODEW*>(devMode.data());
    fields.dmPaperSize = DMPAPER_USER;
    // Tenths of a millimetre: 508 by 254 is 2 x 1 in.
    fields.dmPaperWidth = 508;
    fields.dmPaperLength = 254;
    const OpenDialog sheet = Open(L"Page Setup", kLabel1, devMode);
    EXPECT_TRUE(sheet.Text(IDC_STOCK).starts_with(L"USER ("));

    const OpenDialog advanced = OpenWith(sheet, IDC_ADVANCED, kHorizontalOffsetField);
    advanced.SelectPage(L"Driver Options");
    advanced.Click(kDisableUserSizesBox);
    Close(advanced);
    // Read while the sheet is open, for comparison with what is accepted after it has closed.
    const std::wstring shown = sheet.Text(IDC_STOCK);
    Finish(sheet);
    EXPECT_NE(AcceptedDevMode().dmPaperSize, DMPAPER_USER);
    // The page and the accepted device mode must name the same replacement; the page may not go on
    // showing the user size.
    EXPECT_TRUE(shown.starts_with(std::wstring(AcceptedDevMode().dmFormName) + L" (")) << shown;
}

TEST_F(PageSetupTest, MarginsGiveWayToTheWidthAsTheTrackingSays)
{
    // Width and margins share 100 mm. At 90 they leave 10, and Label 1 ends with 5 and 5. At 88
    // Label 2 keeps its left 10 and cuts the right to 2. At 97 Label 3, tracked on the right,
    // gives up the left one and keeps 3. A width of 500 becomes 100 and leaves no margins, while
    // junk becomes 6.35 mm, the least, so both margins fit.
    const struct {
        PrinterSetup Printer;
        const wchar_t* Width;
        Texts WidthAndMargins;
    } cases[] = {
        {kLabel1, L"90", {L"90.00 mm", L"5.00 mm", L"5.00 mm"}},
        {kLabel2, L"88", {L"88.00 mm", L"10.00 mm", L"2.00 mm"}},
        {kLabel3, L"97", {L"97.00 mm", L"0.00 mm", L"3.00 mm"}},
        {kLabel1, L"500", {L"100.00 mm", L"0.00 mm", L"0.00 mm"}},
        {kLabel1, L"junk", {L"6.35 mm", L"10.00 mm", L"5.00 mm"}},
    };
    // The right-hand tracking applies to the colour model's section alone, the maximum width to
    // all three printers.
    AppendModelData("Model.d", "[KEVO3 Color]\r\nStock.Tracking=Right\r\n[.default]\r\nStock.Maximum.X=100 mm");
    for (const PrinterSetup& printer : {kLabel1, kLabel2, kLabel3}) {
        m_driver.AddPrinter(printer);
        // Set before the sheets open, so that bare numbers such as "90" are read as millimetres.
        UserSettings(printer).SetNumber(L"Measurement System", 2);
    }

    for (const auto& [printer, width, expected] : cases) {
        const OpenDialog sheet = Open(L"Page Setup", printer);
        const OpenDialog editor = OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH);
        // 50 mm with margins of 10 and 5 fits well within 100, so the margins are accepted in full
        // before the width under test squeezes them.
        editor.Type(IDC_STOCK_WIDTH, L"50");
        editor.Type(IDC_LEFT_MARGIN, L"10");
        editor.Type(IDC_RIGHT_MARGIN, L"5");
        editor.Type(IDC_TOP_MARGIN, L"-3");
        editor.Type(IDC_STOCK_WIDTH, width);
        // The text stays as typed until the focus leaves the field; correcting it earlier would
        // disturb the user's typing.
        EXPECT_EQ(editor.Text(IDC_STOCK_WIDTH), width);
        editor.Focus(IDC_STOCK_NAME);
        EXPECT_EQ((Texts{editor.Text(IDC_STOCK_WIDTH), editor.Text(IDC_LEFT_MARGIN), editor.Text(IDC_RIGHT_MARGIN)}),
                  expected);
        EXPECT_EQ(editor.Text(IDC_TOP_MARGIN), L"0.00 mm");
        Close(editor, IDCANCEL);
        Finish(sheet, IDCANCEL);
    }
}

TEST_F(PageSetupTest, RestrictedUsersAndDocumentsCannotChangeTheStockList)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Shared");
    Finish(sheet);

    // The same user may edit the list in the printer's settings, so here it is the document mode
    // alone that greys the buttons.
    sheet = OpenPage(0);
    EXPECT_FALSE(sheet.IsEnabled(IDC_NEW_STOCK) || sheet.IsEnabled(IDC_DELETE_STOCK));
    Finish(sheet, IDCANCEL);

    // Comes after the stock has been saved, which needs the rights that are taken away here.
    RestrictUser();
    sheet = OpenPage();
    EXPECT_FALSE(sheet.IsEnabled(IDC_NEW_STOCK) || sheet.IsEnabled(IDC_DELETE_STOCK) ||
                 sheet.IsEnabled(IDC_MANAGE_PRESETS));
    // The button's caption tells whether the editor will only show the stock. For the user size
    // the width can still be changed, though its name cannot.
    for (const auto& [stock, caption, editable] : {std::tuple(L"Shared", 488, false), {L"USER", 489, true}}) {
        ChooseStock(sheet, stock);
        EXPECT_EQ(sheet.Text(IDC_EDIT_STOCK), LocaleText(caption));
        const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
        EXPECT_FALSE(editor.IsEnabled(IDC_STOCK_NAME));
        EXPECT_EQ(editor.IsEnabled(IDC_STOCK_WIDTH), editable);
        Close(editor, IDCANCEL);
    }
}

// A greyed control can still be sent its command, or be set by a message first, as a key or another program could.
TEST_F(PageSetupTest, ARestrictedUsersSentCommandsChangeNothing)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Shared");
    Finish(sheet);

    RestrictUser();
    sheet = OpenPage();
    ChooseStock(sheet, L"Shared");
    const Texts stocks = sheet.Items(IDC_STOCK);
    for (const int button : {IDC_NEW_STOCK, IDC_DELETE_STOCK, IDC_MANAGE_PRESETS}) {
        sheet.Command(button);
        // Any modal window, shown or not yet, disables the sheet.
        ASSERT_TRUE(IsWindowEnabled(sheet.Window())) << button;
    }
    const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
    // Sets the text past the greyed state, as typing could not. Closing with OK must then not
    // carry the 2 in into the stock.
    editor.Send(IDC_STOCK_WIDTH, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2 in"));
    Close(editor);
    EXPECT_EQ(sheet.Items(IDC_STOCK), stocks);

    // A change in two steps: the message puts the control into its new state, then the
    // notification is sent as if the user had done it.
    struct SentChange {
        const wchar_t* Page;
        int Control;
        UINT Message;
        WPARAM Value;
        WORD Notification;
    };
    const OpenDialog advanced = OpenWith(sheet, IDC_ADVANCED, IDC_HORIZONTAL_OFFSET);
    for (const SentChange& change :
         {SentChange{L"User Commands", IDC_FUNCTION_CHARACTER, CB_SETCURSEL, 0, CBN_SELCHANGE},
          {L"Driver Options", IDC_DISABLE_COPIES_LIMIT, BM_SETCHECK, BST_CHECKED, BN_CLICKED},
          {L"Driver Options", IDC_DISABLE_USER_SIZES, BM_SETCHECK, BST_CHECKED, BN_CLICKED}}) {
        advanced.SelectPage(change.Page);
        advanced.Send(change.Control, change.Message, change.Value);
        // The notification code goes into the high word and the control's id into the low one, as
        // in a real WM_COMMAND.
        advanced.Command(static_cast<int>(MAKEWPARAM(change.Control, change.Notification)));
    }
    Close(advanced);
    Finish(sheet);

    // A value that was never written counts as its default, so these checks pass whether the
    // driver left it out or stored it unchanged.
    EXPECT_EQ(Settings().Text(L"Function Character").value_or(L"^"), L"^");
    EXPECT_FALSE(Settings().Flag(L"Disable Copies Limit").value_or(false));
    EXPECT_FALSE(Settings().Flag(L"Disable User Defined PaperSize").value_or(false));
}

// The same for a user who may change the stocks, where a stock, or the kind of sheet, does not allow it.
TEST_F(PageSetupTest, GreyedStockControlsTakeNothingThatIsSentToThem)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Pear");
    // Creating Pear selected it, so the protected stock has to be chosen again.
    ChooseStock(sheet, L"4 x 6 in Shipping");
    const Texts stocks = sheet.Items(IDC_STOCK);

    const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
    ASSERT_FALSE(editor.IsEnabled(IDC_STOCK_NAME) || editor.IsEnabled(IDC_STOCK_WIDTH));
    // The name of an existing stock, so if the editor took it, closing would bring the question
    // about replacing Pear.
    editor.Send(IDC_STOCK_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Pear"));
    editor.Send(IDC_STOCK_WIDTH, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2 in"));
    Close(editor);
    EXPECT_EQ(sheet.Items(IDC_STOCK), stocks);
    sheet.Command(IDC_DELETE_STOCK);
    // An enabled sheet shows that no confirmation came up; the greyed button's command was
    // ignored.
    ASSERT_TRUE(IsWindowEnabled(sheet.Window())) << "a message box is open";
    Finish(sheet);
    EXPECT_TRUE(HasPaper(L"Pear") && HasPaper(L"4 x 6 in Shipping"));

    const OpenDialog document = OpenPage(0);
    for (const int button : {IDC_NEW_STOCK, IDC_DELETE_STOCK}) {
        document.Command(button);
        ASSERT_TRUE(IsWindowEnabled(document.Window())) << button;
    }
    Finish(document);
    // The list had one entry for each paper that applications see, so equal numbers mean that
    // nothing was added or lost.
    EXPECT_EQ(PaperNames().size(), stocks.size());
}

TEST_F(PageSetupTest, AnEditionCanStartAtTheAboutPageInUpdateModeOnlyAndNameItsWebAddress)
{
    AppendModelData("OEM.d", "[.default]\r\nAbout.Default=true\r\nAbout.Graphic.Corvane=corvane_split-noql.bmp\r\n"
                             "WebAddress=www.corvane.example");
    m_driver.AddPrinter(kLabel1);
    {
        // The document's session is confined to this block, so it has ended before the next one is
        // opened for the same printer.
        UiSession document = OpenPreferences(kLabel1);
        const OpenDialog sheet = document.WaitForDialog();
        document.Perform([] {});
        // The information field belongs to the About page; its absence shows that a document
        // starts on another page.
        EXPECT_FALSE(GetDlgItem(sheet.CurrentPage(), IDC_INFORMATION));
    }
    UiSession ui = OpenPreferences(kLabel1, {}, DM_UPDATE);
    // Waits for a control of the About page without selecting that page, so it succeeds only if
    // the sheet starts there.
    const OpenDialog sheet = ui.WaitForDialog(IDC_INFORMATION);
    sheet.SelectPage(L"Page Setup");
    EXPECT_EQ(sheet.Text(IDC_PRODUCT_NOTICE), L"Printer driver by Corvane\u00AE\r\nwww.corvane.example");
}

TEST_F(PageSetupTest, ThePreviewFollowsOrientationAndEffects)
{
    constexpr COLORREF kArrow = RGB(240, 0, 0);
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    const auto preview = [&] { return CaptureWindow(sheet.Control(IDC_ORIENTATION_PREVIEW)); };

    const Picture portrait = preview();
    // The label's black parts give its outline: taller than wide for portrait, the reverse for
    // landscape.
    const RECT tall = BoundsOf(portrait, RGB(0, 0, 0));
    EXPECT_GT(tall.bottom - tall.top, tall.right - tall.left);
    // The arrow marks an edge and stops one pixel short of it: at the top for portrait, at the
    // left for landscape.
    EXPECT_EQ(BoundsOf(portrait, kArrow).top, 1);

    sheet.Click(IDC_LANDSCAPE);
    const RECT wide = BoundsOf(preview(), RGB(0, 0, 0));
    EXPECT_LT(wide.bottom - wide.top, wide.right - wide.left);
    EXPECT_EQ(BoundsOf(preview(), kArrow).left, 1);

    const OpenDialog advanced = OpenWith(sheet, IDC_ADVANCED, kDefaultOrientationList);
    // This default orientation turns the picture round, so the arrow of the landscape label moves
    // from the left edge to the right one.
    advanced.Select(kDefaultOrientationList, 1);
    Close(advanced);
    const Picture turned = preview();
    // The right bound is one past the last red pixel, so Width - 1 again leaves one pixel free.
    EXPECT_EQ(BoundsOf(turned, kArrow).right, turned.Width - 1);

    sheet.Click(IDC_MIRROR_IMAGE);
    EXPECT_NE(preview(), turned);
    const Picture mirrored = preview();
    sheet.Click(IDC_NEGATIVE_IMAGE);
    // A negative flips every bit of the colour, which the exclusive-or with white does: 0x000000
    // becomes 0xFFFFFF.
    EXPECT_EQ(preview().At(turned.Width / 2, turned.Height / 2),
              mirrored.At(turned.Width / 2, turned.Height / 2) ^ RGB(255, 255, 255));

    sheet.Click(IDC_LANDSCAPE_180);
    Finish(sheet);
    EXPECT_EQ(AcceptedDevMode().dmOrientation, DMORIENT_LANDSCAPE);
    // Three effects are on, the turn by 180 degrees, the mirror and the negative, and they fill
    // the three lowest bits.
    EXPECT_EQ(Accepted<uint16_t>(1028), 0x7);
}

TEST_F(PageSetupTest, AMirroredPreviewTurnsTheSampleOverAcrossTheFeed)
{
    const std::string sampleFile = ReadArchive("base").at("LabelSample.bmp");
    // In a bitmap file the width is at byte 18 and the height at 22, after 14 bytes of file header
    // and the 4 of the header's size.
    const SIZE sample{RecordFrom<LONG>(sampleFile.substr(18)), RecordFrom<LONG>(sampleFile.substr(22))};
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    const auto preview = [&] { return CaptureWindow(sheet.Control(IDC_ORIENTATION_PREVIEW)); };

    // Mirroring goes across the direction of feed: left to right in portrait, top to bottom in
    // landscape.
    for (const auto& [orientation, topToBottom] : {std::pair(IDC_PORTRAIT, false), {IDC_LANDSCAPE, true}}) {
        sheet.Click(orientation);
        // Set outright in each pass, since the first one leaves the mirror on.
        sheet.SetCheck(IDC_MIRROR_IMAGE, false);
        const Picture plain = preview();
        sheet.SetCheck(IDC_MIRROR_IMAGE, true);
        const Picture mirrored = preview();
        EXPECT_TRUE(ShowsSampleTurnedOver(plain, mirrored, topToBottom, sample)) << orientation;
        // The opposite direction must not match; otherwise a sample that looks the same both ways
        // would pass whatever the page did.
        EXPECT_FALSE(ShowsSampleTurnedOver(plain, mirrored, !topToBottom, sample)) << orientation;
    }
}

TEST_F(PageSetupTest, ACutOffLabelSampleLeavesTheLabelBlank)
{
    ArchiveEntries entries = ReadArchive("base");
    // 100 bytes keep the headers, which take 54, but cut off nearly all of the pixels. The archive
    // must be written before the printer is added.
    entries.at("LabelSample.bmp").resize(100);
    WriteArchive("base", entries);
    m_driver.AddPrinter(kLabel1);

    const Picture preview = CaptureWindow(OpenPage().Control(IDC_ORIENTATION_PREVIEW));
    int black = 0;
    for (int x = 0; x < preview.Width; ++x)
        black += preview.At(x, preview.Height / 2 + 12) == RGB(0, 0, 0);
    EXPECT_EQ(black, 2);  // the label's edges, where the bar code would be
}

TEST_F(PageSetupTest, PresetsRestoreSettingsAndComeWithTheirStock)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = OpenPage();
    EXPECT_EQ(sheet.Text(IDC_PRESET), LocaleText(IDS_PRESET_DEFAULTS));
    sheet.Click(IDC_LANDSCAPE);
    // One changed setting is enough for the page to stop naming the preset and show the current
    // settings.
    EXPECT_EQ(sheet.Text(IDC_PRESET), LocaleText(IDS_PRESET_CURRENT));
    // Opening the presets and pressing OK without a change must leave the page's settings alone.
    Close(OpenPresets(sheet));
    EXPECT_TRUE(sheet.IsChecked(IDC_LANDSCAPE));
    CreatePreset(sheet, L"Wide");
    EXPECT_EQ(sheet.Text(IDC_PRESET), L"Wide");

    // The settings that are left for a preset can be had back.
    sheet.Click(IDC_PORTRAIT_180);
    sheet.Select(IDC_PRESET, L"Wide");
    EXPECT_TRUE(sheet.IsChecked(IDC_LANDSCAPE));
    // The first entry brings back what was set before a preset was chosen, here the portrait
    // turned by 180 degrees.
    sheet.Select(IDC_PRESET, 0);
    EXPECT_TRUE(sheet.IsChecked(IDC_PORTRAIT_180));

    CreateStock(sheet, L"Banner", L"Wide");
    // Leaves the sheet with another stock and another orientation, so that the landscape below can
    // come only from Banner's link.
    ChooseStock(sheet, L"4 x 6 in Shipping");
    sheet.Click(IDC_PORTRAIT);
    Finish(sheet);

    sheet = OpenPage();
    ChooseStock(sheet, L"Banner");
    EXPECT_TRUE(sheet.IsChecked(IDC_LANDSCAPE));
    // Applying the linked preset must not change the stock that brought it.
    EXPECT_TRUE(sheet.Text(IDC_STOCK).starts_with(L"Banner"));
}

TEST_F(PageSetupTest, AStocksLinkFollowsItsPresetOnlyOnOk)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreateStock(sheet, L"Tag");
    CreatePreset(sheet, L"Draft");
    const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
    // Ticking the box without choosing a preset links the stock to Draft, as the Cancel pass below
    // confirms.
    editor.SetCheck(IDC_LINK_TO_PRESET, true);
    Close(editor);

    // The same edits are made twice. Cancel must leave the link at Draft; OK must move it along
    // with the renamed preset.
    for (const auto& [button, link] : {std::pair(IDCANCEL, L"Draft"), {IDOK, L"Final"}}) {
        const OpenDialog presets = OpenPresets(sheet);
        presets.Type(IDC_PRESET_NAME, L"Final");  // the preset that is selected from the start
        presets.Click(IDC_NEW_PRESET);
        // A new preset is named after the selected one, with a number added to keep it unique.
        EXPECT_EQ(presets.Text(IDC_PRESET_NAME), L"Final 2");
        // The old name now belongs to a different preset. A link that went by name alone would
        // stay at Draft and pick the wrong one.
        presets.Type(IDC_PRESET_NAME, L"Draft");
        Close(presets, button);
        EXPECT_EQ(LinkedPreset(sheet), link);
    }

    const OpenDialog presets = OpenPresets(sheet);
    presets.Select(IDC_PRESET_LIST, L"Final");
    presets.Click(IDC_DELETE_PRESET);
    Close(presets);
    // Deleting the preset removes the link, so the stock does not point to a name that is gone.
    EXPECT_EQ(LinkedPreset(sheet), L"");
}

TEST_F(PageSetupTest, PresetNamesAreMadeUniqueBeforeTheDialogCloses)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    const OpenDialog presets = OpenPresets(sheet);
    EXPECT_FALSE(presets.IsEnabled(IDC_PRESET_NAME) || presets.IsEnabled(IDC_DELETE_PRESET) ||
                 presets.IsEnabled(IDC_STORE_SETTINGS));
    presets.Click(IDC_NEW_PRESET);
    presets.Type(IDC_PRESET_DESCRIPTION, L"For the night shift");
    presets.Click(IDC_NEW_PRESET);
    // An empty name is not kept: it becomes "New Preset" again, which the first one already has,
    // and that brings the question on OK.
    presets.Type(IDC_PRESET_NAME, L"");

    presets.Click(IDOK);
    // No leaves the dialog open with both names as they are; Yes, further down, numbers one of
    // them and closes it.
    m_ui->AnswerMessageBox(IDNO);
    EXPECT_EQ(presets.Text(IDC_PRESET_NAME), L"New Preset");
    EXPECT_EQ(presets.Text(IDC_PRESET_DESCRIPTION), L"For the night shift");
    presets.Click(IDOK);
    m_ui->AnswerMessageBox(IDYES);
    presets.WaitUntilClosed();
    EXPECT_EQ(sheet.Items(IDC_PRESET),
              (Texts{LocaleText(IDS_PRESET_CURRENT), LocaleText(IDS_PRESET_DEFAULTS), L"New Preset", L"New Preset 2"}));

    sheet.Click(IDC_LANDSCAPE);
    const OpenDialog again = OpenPresets(sheet);
    again.Select(IDC_PRESET_LIST, L"New Preset");
    // Overwrites the preset with the sheet's settings, so the page then names it and stays in
    // landscape.
    again.Click(IDC_STORE_SETTINGS);
    m_ui->AnswerMessageBox(IDOK);
    Close(again);
    EXPECT_TRUE(sheet.IsChecked(IDC_LANDSCAPE));
    EXPECT_EQ(sheet.Text(IDC_PRESET), L"New Preset");

    // Several presets go at once, but a built-in one never does.
    const OpenDialog several = OpenPresets(sheet);
    several.Select(IDC_PRESET_LIST, L"New Preset");
    // Items 0 and 1 are built in and 2 is the preset just selected, so item 3 is "New Preset 2".
    ToggleSelection(several, 3, true);
    EXPECT_FALSE(several.IsEnabled(IDC_PRESET_NAME) || several.IsEnabled(IDC_PRESET_DESCRIPTION));
    EXPECT_TRUE(several.IsEnabled(IDC_DELETE_PRESET));
    // A single built-in preset in the selection is enough to block the deletion of all; taking it
    // out allows it again.
    ToggleSelection(several, 1, true);
    EXPECT_FALSE(several.IsEnabled(IDC_DELETE_PRESET));
    ToggleSelection(several, 1, false);
    several.Click(IDC_DELETE_PRESET);
    EXPECT_EQ(several.Items(IDC_PRESET_LIST), (Texts{LocaleText(IDS_PRESET_CURRENT), LocaleText(IDS_PRESET_DEFAULTS)}));
    Close(several);
    EXPECT_EQ(sheet.Items(IDC_PRESET), (Texts{LocaleText(IDS_PRESET_CURRENT), LocaleText(IDS_PRESET_DEFAULTS)}));
}

TEST_F(PageSetupTest, APresetRenamedLikeAnotherIsAskedAboutAndNeverTakesABuiltInName)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreatePreset(sheet, L"Draft");
    CreatePreset(sheet, L"Final");
    const std::wstring builtIn = LocaleText(IDS_PRESET_DEFAULTS);

    // The clash is tried with an ordinary preset and with a built-in one; both bring the question,
    // and No keeps the dialog open.
    for (const std::wstring& taken : {std::wstring(L"Draft"), builtIn}) {
        const OpenDialog presets = OpenPresets(sheet);
        presets.Select(IDC_PRESET_LIST, L"Final");
        presets.Type(IDC_PRESET_NAME, taken);
        presets.Click(IDOK);
        EXPECT_EQ(m_ui->AnswerMessageBox(IDNO), L"Two presets are named \"" + taken +
                                                    L"\". Do you want to rename one of them to \"" + taken + L" 2\"?");
        ASSERT_TRUE(presets.IsOpen());
        EXPECT_EQ(presets.Text(IDC_PRESET_NAME), taken);
        EXPECT_TRUE(presets.IsEnabled(IDC_PRESET_NAME)) << "the renamed one is shown, not its namesake";
        // Restores the name, so this dialog closes without a question and the second pass finds
        // "Final" again.
        presets.Type(IDC_PRESET_NAME, L"Final");
        Close(presets);
    }
    EXPECT_EQ(sheet.Items(IDC_PRESET), (Texts{LocaleText(IDS_PRESET_CURRENT), builtIn, L"Draft", L"Final"}));

    const OpenDialog presets = OpenPresets(sheet);
    presets.Select(IDC_PRESET_LIST, L"Final");
    presets.Type(IDC_PRESET_NAME, builtIn);
    presets.Click(IDOK);
    m_ui->AnswerMessageBox(IDYES);
    presets.WaitUntilClosed();
    // The built-in preset keeps its name, and the user's own preset is the one that gets the
    // number.
    EXPECT_EQ(sheet.Items(IDC_PRESET), (Texts{LocaleText(IDS_PRESET_CURRENT), builtIn, L"Draft", builtIn + L" 2"}));
}

TEST_F(PageSetupTest, ABuiltInPresetTakesNothingThatIsSentToItsGreyedFields)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = OpenPage();
    CreatePreset(sheet, L"Draft");
    const OpenDialog presets = OpenPresets(sheet);
    presets.Select(IDC_PRESET_LIST, 0);
    const std::wstring description = presets.Text(IDC_PRESET_DESCRIPTION);
    ASSERT_FALSE(presets.IsEnabled(IDC_PRESET_NAME) || presets.IsEnabled(IDC_STORE_SETTINGS));
    // An existing name: if it were taken over, closing the dialog would ask about two presets
    // called "Draft".
    presets.Send(IDC_PRESET_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Draft"));
    presets.Send(IDC_PRESET_DESCRIPTION, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Changed"));
    presets.Command(IDC_STORE_SETTINGS);
    ASSERT_TRUE(IsWindowEnabled(presets.Window())) << "a message box is open";
    // Selecting another item and coming back fills the fields from the preset again. Text that had
    // reached only the control is gone, but text that had been stored would show up.
    presets.Select(IDC_PRESET_LIST, 1);
    presets.Select(IDC_PRESET_LIST, 0);
    EXPECT_EQ(presets.Text(IDC_PRESET_DESCRIPTION), description);
    Close(presets);
    EXPECT_EQ(sheet.Items(IDC_PRESET),
              (Texts{LocaleText(IDS_PRESET_CURRENT), LocaleText(IDS_PRESET_DEFAULTS), L"Draft"}));
}

TEST_F(PageSetupTest, TheChosenOfTwoLikePresetsOutlastsAVisitToTheUserCommands)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = OpenPage();
    // Both presets are made from the same settings, so comparing settings cannot tell them apart
    // and would find the first.
    CreatePreset(sheet, L"First");
    CreatePreset(sheet, L"Second");
    const OpenDialog advanced = OpenWith(sheet, IDC_ADVANCED, IDC_HORIZONTAL_OFFSET);
    advanced.SelectPage(L"User Commands");
    Close(advanced);
    Finish(sheet);

    // Opened from the accepted device mode, where the choice between the two must still be known.
    sheet = Open(L"Page Setup", kLabel1, m_accepted.value());
    EXPECT_EQ(sheet.Text(IDC_PRESET), L"Second");
}
