// The three pages of the Advanced sheet.
#include "common/import_redirection.h"
#include "pages/pagesetup/advanced/driver_options_ids.h"
#include "pages/pagesetup/advanced/printing_position_ids.h"
#include "pages/pagesetup/advanced/user_commands_ids.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "support/deny_writes.h"
#include "support/held_settings_lock.h"
#include "support/preferences_test.h"
#include "support/registry_faults.h"

#include <array>

namespace {

// Fixture for the tests of the Advanced sheet, which is opened from the Page Setup sheet. The
// printing position is written to the printer's registry settings as soon as the Advanced sheet
// closes with OK. Commands, copies and the driver option travel in the device mode instead, so a
// test can read them with the Accepted helpers only after it has also finished the outer sheet.
class AdvancedSheetTest : public PreferencesTest {
protected:
    // The horizontal offset, a control of the Printing Position page, is named whichever page is
    // wanted, because the page is selected only after the sheet has opened.
    OpenDialog OpenAdvanced(const OpenDialog& sheet, const std::wstring& page)
    {
        const OpenDialog advanced = OpenWith(sheet, IDC_ADVANCED, IDC_HORIZONTAL_OFFSET);
        advanced.SelectPage(page);
        return advanced;
    }

    // A "^" for each red character of the command, a blank for any other.
    static std::string RedMarks(const OpenDialog& page)
    {
        // The colour can be asked only for a selection, so the loop selects one character after
        // another and leaves the last one selected. A caller that needs the caret somewhere must
        // set it afterwards.
        std::string marks;
        for (size_t index = 0; index < page.Text(IDC_COMMAND_TEXT).size(); ++index) {
            page.Send(IDC_COMMAND_TEXT, EM_SETSEL, index, index + 1);
            CHARFORMATW format{};
            // The control tells the versions of this structure apart by its size, so the size must
            // be set before the message is sent.
            format.cbSize = sizeof format;
            page.Send(IDC_COMMAND_TEXT, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
            // The shade is compared exactly; if the page used any other red, all marks would be
            // blank.
            marks += format.crTextColor == RGB(224, 0, 0) ? '^' : ' ';
        }
        return marks;
    }

    // Reads one 256-byte command slot. The string is built from a pointer, so it ends at the
    // slot's first zero, and the slot must hold one.
    [[nodiscard]] std::string AcceptedCommand(size_t offset) const
    {
        return Accepted<std::array<char, 256>>(offset).data();
    }
};

}  // namespace

TEST_F(AdvancedSheetTest, ThePositionStartsFromTheModelAndIsStoredForThePrinter)
{
    // The model's 0.1 in is 2.54 mm, which is the 2540 thousandths of a millimetre expected at the
    // end.
    AppendModelData("Model.d", "[KEVO2]\r\nStock.Offset.Vertical=0.1 in");
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Page Setup");
    // Cancel comes first, so the check that opens the second pass proves that cancelling stored
    // nothing.
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_FALSE(Settings().Get(L"Horizontal Offset"));
        const OpenDialog page = OpenAdvanced(sheet, L"Printing Position");
        EXPECT_EQ(page.Text(IDC_VERTICAL_OFFSET), L"0.10 in");
        page.Type(IDC_HORIZONTAL_OFFSET, L"-2 mm");
        page.Select(IDC_DEFAULT_ORIENTATION, 1);
        // 2 mm is 0.0787 in, shown as 0.08. The stored -2000 shows that the exact length is kept,
        // since -0.08 in would give -2032.
        EXPECT_EQ(page.Text(IDC_HORIZONTAL_OFFSET), L"-0.08 in");
        Close(page, button);
    }
    EXPECT_EQ(Settings().Binary(L"Horizontal Offset"), BytesOf(-2000));
    // This field was never typed into: OK stores the model's starting value along with the
    // changes.
    EXPECT_EQ(Settings().Binary(L"Vertical Offset"), BytesOf(2540));
    // The stored byte is one more than the index in the list, so item 1 becomes 2.
    EXPECT_EQ(Settings().Binary(L"Default Orientation"), "\x02");
}

// Held elsewhere, the lock keeps the page from writing any of the three; a key that refuses writes keeps what it held.
// Either way the page says so.
TEST_F(AdvancedSheetTest, APositionThatCannotBeStoredSaysSo)
{
    m_driver.AddPrinter(kLabel1);
    const auto applyAndExpectNothingStored = [&](const char* fault) {
        SCOPED_TRACE(fault);
        const OpenDialog sheet = Open(L"Page Setup");
        const OpenDialog page = OpenAdvanced(sheet, L"Printing Position");
        page.Type(IDC_HORIZONTAL_OFFSET, L"-2 mm");
        page.Select(IDC_DEFAULT_ORIENTATION, 1);
        // A plain click, because the message has to be answered before the page can close; the
        // wait for that follows.
        page.Click(IDOK);
        EXPECT_EQ(m_ui->AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
        page.WaitUntilClosed();
        Finish(sheet);
        for (const wchar_t* name : {L"Horizontal Offset", L"Vertical Offset", L"Default Orientation"})
            EXPECT_FALSE(Settings().Get(name)) << ToUtf8(name);
    };
    {
        // The block releases the lock before the second case, which must fail for its own reason
        // alone.
        const HeldSettingsLock held(kLabel1);
        applyAndExpectNothingStored("the lock held elsewhere");
    }
    const auto refused = DenyWrites(Settings().Path());
    applyAndExpectNothingStored("the key refusing writes");
}

TEST_F(AdvancedSheetTest, AnUnknownStoredOrientationIsShownAsNoneAndKept)
{
    m_driver.AddPrinter(kLabel1);
    // Item 1 of the list is stored as 2, so 3 would be a third item, which the list does not have.
    Settings().SetBinary(L"Default Orientation", "\x03");
    const OpenDialog sheet = Open(L"Page Setup");
    const OpenDialog page = OpenAdvanced(sheet, L"Printing Position");
    EXPECT_EQ(page.Selection(IDC_DEFAULT_ORIENTATION), -1);
    // Changing another field makes the page store its values. Without that, the orientation would
    // survive simply because nothing was written.
    page.Type(IDC_VERTICAL_OFFSET, L"1 mm");
    Close(page);
    EXPECT_EQ(Settings().Binary(L"Default Orientation"), "\x03");
    EXPECT_EQ(Settings().Binary(L"Vertical Offset"), BytesOf(1000));
}

TEST_F(AdvancedSheetTest, ControlSequencesAreShownInRed)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog page = OpenAdvanced(Open(L"Page Setup"), L"User Commands");
    // A sequence is red from its function character on. After "^#" two digits belong to it, so the
    // 7 of "^#027" is plain. An unfinished "^<ES" is red to its end, and "^?" takes in all that
    // follows, even a blank and another "^". The "~" means nothing while "^" is the function
    // character.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"A^<ESC>B^#027", " ^^^^^^ ^^^^ "},
        {L"^^x^Mx^", "^^ ^^ ^"},
        {L"a^<ES", " ^^^^"},
        {L"~a^?x ^.prn", "  ^^^^^^^^^"},
    };
    for (const auto& [command, marks] : cases) {
        page.Type(IDC_COMMAND_TEXT, command);
        EXPECT_EQ(RedMarks(page), marks);
    }

    // The last command is still in the field and is not typed again: a new function character must
    // recolour the existing text. Now "~a" is the sequence and "^?" is plain.
    page.Select(IDC_FUNCTION_CHARACTER, L" ~");
    EXPECT_EQ(RedMarks(page), "^^         ");
    // The first item stands for no function character, so nothing is red and there is nothing to
    // insert.
    page.Select(IDC_FUNCTION_CHARACTER, 0);
    EXPECT_EQ(RedMarks(page), "           ");
    EXPECT_FALSE(page.IsEnabled(IDC_INSERT));
}

TEST_F(AdvancedSheetTest, EachCommandGoesIntoItsTextField)
{
    m_driver.AddPrinter(kLabel1);
    const std::filesystem::path file = ScratchFolder() / "logo.prn";
    WriteBytes(file, "x");
    const OpenDialog sheet = Open(L"Page Setup");
    const OpenDialog page = OpenAdvanced(sheet, L"User Commands");
    page.Select(IDC_FUNCTION_CHARACTER, L" !");
    // Longer than a slot, which holds 255 characters and the closing zero of its 256 bytes.
    page.Type(IDC_COMMAND_TEXT, std::wstring(260, L'x'));

    page.Select(IDC_COMMAND_SLOTS, 1);
    page.Type(IDC_COMMAND_TEXT, L"AB");
    // Puts the caret between A and B. Both insertions must land there, the second one behind the
    // first.
    page.Send(IDC_COMMAND_TEXT, EM_SETSEL, 1, 1);
    page.Click(IDC_INSERT);
    m_ui->WaitForMenu().Choose(IDM_INSERT_CONTROL + 2);
    page.Command(IDM_INSERT_DEL);

    page.Select(IDC_COMMAND_SLOTS, 3);
    // This text must be gone at the end, since a file command replaces the whole field.
    page.Type(IDC_COMMAND_TEXT, L"replaced");
    page.Command(IDM_INSERT_FILE);
    m_ui->ChooseFile(file.wstring());
    // Returning to an earlier slot shows that its text was kept while another one was edited.
    page.Select(IDC_COMMAND_SLOTS, 1);
    EXPECT_EQ(page.Text(IDC_COMMAND_TEXT), L"A!<STX>!<DEL>B");
    Close(page);
    Finish(sheet);

    // The list is not in storage order: item 1 is stored at 512 and item 3 at 256. The slot at 768
    // was never filled.
    EXPECT_EQ(AcceptedCommand(0), std::string(255, 'x'));
    EXPECT_EQ(AcceptedCommand(256), "!?" + file.string());
    EXPECT_EQ(AcceptedCommand(512), "A!<STX>!<DEL>B");
    EXPECT_EQ(AcceptedCommand(768), "");
    EXPECT_EQ(Settings().Text(L"Function Character"), L"!");
}

TEST_F(AdvancedSheetTest, ADoubleByteCommandIsCutBetweenCharacters)
{
    static constexpr UINT kShiftJis = 932;
    m_driver.AddPrinter(kLabel1);
    const auto system = REDIRECT_IMPORT(m_driver.Module(), GetACP, [](auto) { return kShiftJis; });
    const auto toWide =
        REDIRECT_IMPORT(m_driver.Module(), MultiByteToWideChar, [](auto convert, UINT page, auto... rest) {
            // UTF-8 conversions pass through unchanged; any other code page is replaced by the
            // double-byte one. The redirections stay in variables so that they last while the
            // dialogs are used.
            return convert(page == CP_UTF8 ? page : kShiftJis, rest...);
        });
    const auto toNarrow =
        REDIRECT_IMPORT(m_driver.Module(), WideCharToMultiByte, [](auto convert, UINT page, auto... rest) {
            return convert(page == CP_UTF8 ? page : kShiftJis, rest...);
        });
    const OpenDialog sheet = Open(L"Page Setup");
    const OpenDialog page = OpenAdvanced(sheet, L"User Commands");
    page.Type(IDC_COMMAND_TEXT, std::wstring(128, L'\u7259'));  // 89 E5
    Close(page);
    Finish(sheet);
    // 128 characters of two bytes would fill all 256 bytes and leave no room for the zero. So 127
    // remain, the last at bytes 252 and 253, and the final two bytes are zero rather than half a
    // character.
    EXPECT_EQ((Accepted<std::array<char, 4>>(252)), (std::array{'\x89', '\xE5', '\0', '\0'}));
}

TEST_F(AdvancedSheetTest, DriverOptionsKeepTheCopiesWithinTheLimitInForce)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Page Setup");
    const OpenDialog page = OpenAdvanced(sheet, L"Driver Options");
    page.Click(IDC_DISABLE_COPIES_LIMIT);
    page.Type(IDC_COPIES, L"20000");
    // Bringing the limit back cuts the 20000 at once, and the next click lifts it again for the
    // 12000.
    page.Click(IDC_DISABLE_COPIES_LIMIT);
    EXPECT_EQ(page.Text(IDC_COPIES), L"9999");
    page.Click(IDC_DISABLE_COPIES_LIMIT);
    page.Type(IDC_COPIES, L"12000");

    EXPECT_FALSE(page.IsEnabled(IDC_OPTION_LENGTH));
    page.Click(IDC_DRIVER_OPTION);
    page.Type(IDC_OPTION_LENGTH, L"-1");
    // The typed length is checked when the focus leaves the field; a negative one becomes zero.
    page.Focus(IDC_COPIES);
    EXPECT_EQ(page.Text(IDC_OPTION_LENGTH), L"0.00 in");
    page.Type(IDC_OPTION_LENGTH, L"3 mm");
    Close(page);
    Finish(sheet);

    EXPECT_EQ(AcceptedDevMode().dmCopies, 12000);
    // The driver option is bit 0x10 of the word of flags, and its length follows in thousandths of
    // a millimetre.
    EXPECT_EQ(Accepted<uint16_t>(1028), 0x10);
    EXPECT_EQ(Accepted<int32_t>(1032), 3000);
    EXPECT_EQ(Settings().Flag(L"Disable Copies Limit"), true);
}

TEST_F(AdvancedSheetTest, DriverOptionsThatCannotBeStoredSaySo)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Page Setup");
    const OpenDialog page = OpenAdvanced(sheet, L"Driver Options");
    page.Click(IDC_DISABLE_COPIES_LIMIT);
    {
        const auto refusal =
            RefuseChangesOfKey(L"HKEY_LOCAL_MACHINE\\" + Settings().Path(), kSetValue, m_driver.Module());
        page.Click(IDOK);
        // The picture is taken before the answer, which closes the box.
        SaveScreenshot(m_ui->WaitForMessageBox().Window(), "driver-options-not-stored");
        EXPECT_EQ(m_ui->AnswerMessageBox(IDOK),
                  L"Some of this printer's settings could not be stored. They will be missing the next time its "
                  L"properties are opened.\n\nCheck that you may change this printer's settings, that no other "
                  L"program is storing them at the same moment and, for a shared printer, that its print server can "
                  L"be reached. Then make the changes again.");
        // The printing position, in the same key, was not stored either.
        EXPECT_EQ(m_ui->AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
        page.WaitUntilClosed();
    }
    Finish(sheet);
    EXPECT_FALSE(Settings().Flag(L"Disable Copies Limit").value_or(false));
}

TEST_F(AdvancedSheetTest, ALiftedCopiesLimitCanBeBroughtBack)
{
    m_driver.AddPrinter(kLabel1);
    // The second pass starts from what the first one stored: the box is ticked and the copies are
    // 20000. Unticking it must bring them down to 9999 without any typing.
    for (const auto& [lift, copies] : {std::pair(true, 20000), {false, 9999}}) {
        const OpenDialog sheet = Open(L"Page Setup");
        const OpenDialog page = OpenAdvanced(sheet, L"Driver Options");
        ASSERT_TRUE(page.IsEnabled(IDC_DISABLE_COPIES_LIMIT));
        EXPECT_EQ(page.IsChecked(IDC_DISABLE_COPIES_LIMIT), !lift);
        page.Click(IDC_DISABLE_COPIES_LIMIT);
        if (lift)
            page.Type(IDC_COPIES, L"20000");
        Close(page);
        Finish(sheet);
        EXPECT_EQ(Settings().Flag(L"Disable Copies Limit"), lift);
        EXPECT_EQ(AcceptedDevMode().dmCopies, copies);
    }
}

TEST_F(AdvancedSheetTest, ARestrictedUserCannotChangeThePrintersOptions)
{
    m_driver.AddPrinter(kLabel1);
    RestrictUser();
    const OpenDialog page = OpenAdvanced(Open(L"Page Setup"), L"User Commands");
    EXPECT_FALSE(page.IsEnabled(IDC_FUNCTION_CHARACTER));
    page.SelectPage(L"Driver Options");
    for (const int id : {IDC_COPIES, IDC_DRIVER_OPTION, IDC_DISABLE_COPIES_LIMIT, IDC_DISABLE_USER_SIZES})
        EXPECT_FALSE(page.IsEnabled(id)) << id;
}

TEST_F(AdvancedSheetTest, DriverOptionsThatWouldChangeNothingAreDisabled)
{
    // 32767 is the most that the signed 16-bit dmCopies can hold, so lifting this limit would gain
    // nothing.
    AppendModelData("Method.d", "[KEVO2]\r\nCopies.Limit=32767");
    AppendModelData("Model.d", "[KEVO2]\r\nStock.Source=Manual");  // only the user-defined size fits
    m_driver.AddPrinter(kLabel1);
    const OpenDialog page = OpenAdvanced(Open(L"Page Setup"), L"Driver Options");
    EXPECT_TRUE(page.IsEnabled(IDC_COPIES));
    EXPECT_FALSE(page.IsEnabled(IDC_DISABLE_COPIES_LIMIT) || page.IsEnabled(IDC_DISABLE_USER_SIZES));
}
