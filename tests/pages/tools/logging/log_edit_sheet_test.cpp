// The sheet on which one log is edited: its options, events and fields.
#include "logging_sheet_test.h"

#include "pages/tools/logging/edit/events_ids.h"
#include "pages/tools/logging/edit/fields_ids.h"
#include "pages/tools/logging/edit/options_ids.h"
#include "pages/tools/logging/log_file_ids.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

// Drives the edit sheet through its controls, then reads back the registry values and files it
// leaves behind. StoreLog first puts a log under the printer's key, its second and third arguments
// being the log's type and format; OpenEditor then opens the sheet on one page, and the test
// clicks, types and applies. Changes reach the registry with Apply or OK, so several tests compare
// the stored fields before and after that point. Where a second dialog changes the list of fields,
// WaitForFields lets the list catch up before the next step.
class LogEditSheet : public LoggingSheetTest {
protected:
    // Of the printer's only log.
    OpenDialog OpenEditor(const std::wstring& page)
    {
        // The log is opened by its row, so a test must store it first; with a second log, row 0
        // would be whichever the list shows first.
        OpenLoggingSheet().DoubleClick(IDC_LOGS, 0);
        const OpenDialog editor = m_ui->WaitForDialog(kApplyButton);
        editor.SelectPage(page);
        return editor;
    }

    // As the keyboard does, without a click.
    void SetRowState(const OpenDialog& dialog, int list, int row, UINT state, UINT mask)
    {
        // The control is looked up before Perform and the lambda copies what it uses. Just the
        // state bits in the mask change, so ticking a row leaves its selection as it was.
        m_ui->Perform([=, control = dialog.Control(list)] { ListView_SetItemState(control, row, state, mask); });
    }

    void Tick(const OpenDialog& editor, int row, bool tick)
    {
        // A list view keeps its check boxes as state images: 1 is the empty box and 2 the ticked
        // one.
        SetRowState(editor, IDC_EVENTS, row, INDEXTOSTATEIMAGEMASK(tick ? 2 : 1), LVIS_STATEIMAGEMASK);
    }

    void WaitForFields(const OpenDialog& editor, const Texts& captions)
    {
        // Compares the order as well as the captions, so it can wait for a move, a rename or a new
        // row.
        WaitUntil([&] { return editor.Items(IDC_LOG_FIELDS) == captions; }, "the list of fields");
    }

    // "key=caption", by order.
    static Texts StoredFields(const RegistryKey& log)
    {
        // The keys' own order says nothing about the fields' order, so the map sorts them by their
        // Order value. Two fields with the same Order would leave one entry here, and the
        // comparison in the test would fail.
        std::map<DWORD, std::wstring> byOrder;
        for (const std::wstring& key : (log / L"Fields").Subkeys()) {
            const RegistryKey field = log / L"Fields" / key;
            // The key tells which field it is and Name holds its caption, so Size renamed to Bytes
            // reads as "Size=Bytes".
            byOrder[field.Number(L"Order").value()] = key + L"=" + field.Text(L"Name").value();
        }
        Texts fields;
        for (const auto& [order, field] : byOrder)
            fields.push_back(field);
        return fields;
    }
};

TEST_F(LogEditSheet, StoresTheOptionsOfACsvLog)
{
    const RegistryKey log = StoreLog(L"Jobs", 0, 0);
    log.SetNumber(L"LogOrganization", 3);  // not for a log of jobs
    const OpenDialog editor = OpenEditor(L"Options");
    EXPECT_EQ(editor.Items(IDC_LOG_FILE_NAMING).size(), 3u);
    // The stored 3 is not shown as an empty choice here: the box falls back to naming by the log's
    // name, and OK writes that choice as 0. An event log with the same 3 keeps it, as the next
    // test shows.
    EXPECT_EQ(editor.Text(IDC_LOG_FILE_NAMING), LocaleText(IDS_LOG_FILE_BY_LOG_NAME) + L" (Jobs.csv)");
    // The second colon is dropped when the directory is stored; the one after the drive letter
    // stays.
    editor.Type(IDC_LOG_DIRECTORY, L"D:\\Logs:\\x");
    editor.Click(IDC_HEADER_RECORD);
    Close(editor, IDOK);
    EXPECT_EQ(log.Number(L"LogOrganization"), 0u);
    EXPECT_EQ(log.Text(L"LoggingDirectory"), L"D:\\Logs\\x");
    EXPECT_EQ(log.Flag(L"IncludeHeaderRecord"), true);
}

TEST_F(LogEditSheet, AStoredNamingThatIsNotOfferedStaysUntilAnotherIsChosen)
{
    const RegistryKey log = StoreLog(L"Alerts", 2, 1);
    log.SetNumber(L"LogOrganization", 3);  // offered for logs of pages only
    const OpenDialog editor = OpenEditor(L"Options");
    EXPECT_EQ(editor.Items(IDC_LOG_FILE_NAMING).size(), 3u);
    // No entry matches the stored 3, so the box has no choice. OK must then leave the value alone
    // instead of writing the index of a missing selection.
    EXPECT_EQ(editor.Text(IDC_LOG_FILE_NAMING), L"");
    Close(editor, IDOK);
    EXPECT_EQ(log.Number(L"LogOrganization"), 3u);
}

TEST_F(LogEditSheet, TheDataOffsetShowsOnlyWithPadding)
{
    const RegistryKey log = StoreLog(L"Log", 0, 3);
    log.SetNumber(L"DataOffset", 14);
    const OpenDialog editor = OpenEditor(L"Options");
    // The stored 14 is held back while padding is off; ticking the box brings it into the field.
    EXPECT_EQ(editor.Text(IDC_DATA_OFFSET), L"");
    EXPECT_FALSE(editor.IsEnabled(IDC_DATA_OFFSET));
    editor.Click(IDC_PAD_NAME);
    EXPECT_EQ(editor.Text(IDC_DATA_OFFSET), L"14");
    editor.Type(IDC_DATA_OFFSET, L"25");
    // Padding goes off again after 25 was typed. The field is then hidden from the user, yet the
    // 25 must still be stored, so that it returns when padding is next turned on.
    editor.Click(IDC_PAD_NAME);
    editor.Click(IDC_EMPTY_FIELDS);
    editor.Select(IDC_LOG_FILE_NAMING, 2);
    editor.Click(kApplyButton);
    // This tick comes after Apply and is dropped by Cancel, which is why PadName is expected to be
    // false below.
    editor.Click(IDC_PAD_NAME);
    Close(editor, IDCANCEL);
    EXPECT_EQ(log.Number(L"DataOffset"), 25u);
    EXPECT_EQ(log.Flag(L"PadName"), false);
    EXPECT_EQ(log.Flag(L"DisplayEmptyFields"), true);
    EXPECT_EQ(log.Number(L"LogOrganization"), 2u);
}

TEST_F(LogEditSheet, TheEventsFilterFollowsTheCheckBoxes)
{
    const RegistryKey log = StoreLog(L"Events", 2, 2);
    // 54 is 0x36, the bits 1, 2, 4 and 5.
    log.SetNumber(L"EventsFilter", 54);
    const OpenDialog editor = OpenEditor(L"Events");
    // Apply keeps the sheet open, so one editor can go through the whole series and the stored
    // number is read after each change.
    const auto applied = [&] {
        editor.Click(kApplyButton);
        return log.Number(L"EventsFilter");
    };
    // Row 6 stands for 0x80: 0x36 + 0x80 = 0xB6. A row's number is therefore not its bit's number.
    Tick(editor, 6, true);
    EXPECT_EQ(applied(), 0xB6u);
    Tick(editor, 0, true);
    editor.Select(IDC_EVENTS, 3);
    // With all rows ticked, all 32 bits are stored and not just the low eight.
    EXPECT_EQ(applied(), 0xFFFFFFFFu);
    Tick(editor, 3, false);
    // Row 3 stands for two bits, 0x18. Clearing it also gives up the upper 24 bits: 0xFF - 0x18 =
    // 0xE7.
    EXPECT_EQ(applied(), 0xE7u);
    editor.Command(IDM_CLEAR_ALL_EVENTS);
    EXPECT_EQ(applied(), 0u);
    Tick(editor, 1, true);
    // Row 1 also covers two bits, 2 + 4 = 6.
    EXPECT_EQ(applied(), 6u);
    RightClick(editor, IDC_EVENTS).Choose(IDM_CHECK_ALL_EVENTS);
    EXPECT_EQ(applied(), 0xFFFFFFFFu);
}

TEST_F(LogEditSheet, ChangedFieldsCostTheLogFileOnlyWhenTheyAreStored)
{
    const RegistryKey log = StoreLog(L"Jobs", 0, 0, {L"JobName", L"Size"});
    const std::filesystem::path file = ScratchFolder() / "Jobs.csv";
    // The file carries the name that the log's settings lead to, so it is the one at stake when
    // the fields change.
    WriteBytes(file, "old records");
    const OpenDialog editor = OpenEditor(L"Fields");

    editor.Click(IDC_ADD_FIELD);
    // OK without a choice takes the field that the picker highlights at first, here StartTime.
    Close(m_ui->WaitForDialog(IDC_OFFERED_FIELDS), IDOK);
    WaitForFields(editor, {L"JobName", L"Size", L"StartTime"});
    EXPECT_EQ(editor.Cell(IDC_LOG_FIELDS, 2, 1), L"StartTime (%c)");
    editor.DoubleClick(IDC_LOG_FIELDS, 1);
    const OpenDialog rename = m_ui->WaitForDialog(IDC_FIELD_CAPTION);
    rename.Type(IDC_FIELD_CAPTION, L"Bytes");
    Close(rename, IDOK);
    WaitForFields(editor, {L"JobName", L"Bytes", L"StartTime"});
    editor.Select(IDC_LOG_FIELDS, L"StartTime");
    // To the top gives StartTime, JobName, Bytes. Up then has no row to pass and changes nothing,
    // and down gives JobName, StartTime, Bytes, the order expected at the end.
    editor.Command(IDM_FIELD_TO_TOP);
    editor.Command(IDM_FIELD_UP);
    editor.Command(IDM_FIELD_DOWN);

    editor.Click(IDOK);
    // No keeps the sheet open with its changes unsaved.
    EXPECT_EQ(m_ui->AnswerMessageBox(IDNO), LocaleText(IDS_CONFIRM_DELETE_LOG_FILE));
    // Leaving the page asks the same question again. Yes lets the page change, but the file and
    // the stored fields must stay until the sheet itself is stored.
    editor.SelectPage(L"Options");
    m_ui->AnswerMessageBox(IDYES);
    (void)m_ui->WaitForDialog(IDC_LOG_DIRECTORY);
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(StoredFields(log), (Texts{L"JobName=JobName", L"Size=Size"}));

    // The question was answered with Yes on leaving the page, so OK closes the sheet without
    // asking again. Now the file goes and the fields are written.
    Close(editor, IDOK);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(StoredFields(log), (Texts{L"JobName=JobName", L"StartTime=StartTime", L"Size=Bytes"}));
}

// A log's name or document name may hold a path or a device's name, set by hand or by a print server; the file that the
// fields page offers to delete is then none, rather than one outside the log's folder.
TEST_F(LogEditSheet, ChangedFieldsCostNoFileOutsideTheLogsFolder)
{
    const std::filesystem::path folder = ScratchFolder() / "logs";
    // The subfolder has to exist, or "a/b" would lead nowhere and its case would prove nothing.
    create_directories(folder / "a");
    // Reached stays empty where a name leads to another drive's root or to a device, since the
    // test can put no file there.
    const struct {
        const wchar_t* Log;
        const wchar_t* DocumentName;
        std::filesystem::path Reached;  // by the name, were it taken as a path
    } cases[] = {
        {L"Jobs", L"..\\x", ScratchFolder() / "x.csv"},
        {L"a/b", L"", folder / "a" / "b.csv"},
        {L"C", L"C:\\x", {}},
        {L"NUL", L"", {}},
    };
    for (const auto& [name, documentName, reached] : cases) {
        const RegistryKey log = StoreLog(name, 0, 0, {L"JobName", L"Size"});
        log.SetText(L"LoggingDirectory", folder);
        log.SetText(L"DocumentName", documentName);
        // 1 names the file after the document and 0 after the log, so each case uses the name that
        // holds the path.
        log.SetNumber(L"LogOrganization", *documentName ? 1 : 0);
        if (!reached.empty())
            WriteBytes(reached, "another file");
    }

    const OpenDialog sheet = OpenLoggingSheet();
    for (const auto& [name, documentName, reached] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        sheet.Select(IDC_LOGS, name);
        sheet.Command(IDM_EDIT_LOG);
        const OpenDialog editor = m_ui->WaitForDialog(kApplyButton);
        editor.SelectPage(L"Fields");
        editor.Select(IDC_LOG_FIELDS, 0);
        editor.Click(IDC_REMOVE_FIELD);

        editor.Click(IDOK);
        bool asked = false;
        // Waits for either outcome, so that an unexpected question is reported by the check below
        // and not as a timeout.
        WaitUntil(
            [&] {
                asked = std::ranges::any_of(m_ui->Dialogs(), &OpenDialog::IsMessageBox);
                return asked || !IsWindow(editor.Window());
            },
            "the editor to close or to ask");
        EXPECT_FALSE(asked);
        // Answering Yes lets the sheet close and the next case run; the check of the file then
        // tells whether it was deleted.
        if (asked)
            m_ui->AnswerMessageBox(IDYES);
        editor.WaitUntilClosed();
        EXPECT_TRUE(reached.empty() || exists(reached));
        EXPECT_EQ(StoredFields(m_logs / name), Texts{L"Size=Size"});
    }
}

TEST_F(LogEditSheet, AClientLeavesItsOwnFoldersAlone)
{
    // A port that is a share makes this computer a client of the printer. The log's directory is
    // then a path on the server, even if a folder of that name exists here.
    const PrinterSetup serversLabel{L"Server Label", kLabel1.Driver, LR"(\\localhost\queue)"};
    m_driver.AddPrinter(serversLabel);
    const OpenDialog sheet = OpenLoggingSheet(serversLabel);
    sheet.Command(IDM_ADD_LEGACY_LOG);
    Close(m_ui->WaitForDialog(IDC_LEGACY_LOG_NAME), IDOK);
    WaitUntil([&] { return sheet.Items(IDC_LOGS) == Texts{L"Log"}; }, "the new log");
    // The file that the new log would use if its directory were taken as a local one.
    WriteBytes(ScratchFolder() / "Log.txt", "this computer's, not the server's");

    sheet.DoubleClick(IDC_LOGS, 0);
    const OpenDialog editor = m_ui->WaitForDialog(IDC_LOG_DIRECTORY);
    EXPECT_FALSE(editor.IsEnabled(IDC_BROWSE_LOG_DIRECTORY));
    editor.Type(IDC_LOG_DIRECTORY, ScratchFolder());
    editor.SelectPage(L"Fields");
    editor.Select(IDC_LOG_FIELDS, 0);
    editor.Click(IDC_REMOVE_FIELD);
    // Close answers no message box, so a question about deleting the file would keep the sheet
    // open and fail the test.
    Close(editor, IDOK);
    EXPECT_TRUE(exists(ScratchFolder() / "Log.txt"));
    // The directory stored by now exists on this computer, and exploring must still be off.
    EXPECT_FALSE(RightClick(sheet, IDC_LOGS).IsEnabled(IDM_EXPLORE_LOG));
}

TEST_F(LogEditSheet, ADragCanBeAppliedAndUndoneAndOneFieldAlwaysStays)
{
    const RegistryKey log = StoreLog(L"Alerts", 2, 2, {L"Type", L"Port"});
    WriteBytes(ScratchFolder() / "Alerts", "not this log's: it has no file");
    const OpenDialog editor = OpenEditor(L"Fields");
    // Plays a drag by its messages: the notice that row 1 is being dragged, a move to just inside
    // row 0, and the release. SendMessageW returns after the message is handled, so the local drag
    // structure lives long enough.
    m_ui->Perform([list = editor.Control(IDC_LOG_FIELDS)] {
        NMLISTVIEW drag{.hdr = {list, IDC_LOG_FIELDS, LVN_BEGINDRAG}, .iItem = 1};
        ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
        SendMessageW(GetParent(list), WM_NOTIFY, IDC_LOG_FIELDS, reinterpret_cast<LPARAM>(&drag));
        POINT top{};
        ListView_GetItemPosition(list, 0, &top);
        SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(top.x + 1, top.y + 1));
        SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(top.x + 1, top.y + 1));
    });
    editor.Click(kApplyButton);
    // Category is stored first although the list does not show it, so moving a visible field to
    // the top must not put it ahead of Category.
    EXPECT_EQ(StoredFields(log), (Texts{L"Category=Category", L"Port=Port", L"Type=Type"}));
    editor.Select(IDC_LOG_FIELDS, L"Port");
    editor.Command(IDM_FIELD_TO_BOTTOM);
    editor.Click(kApplyButton);
    EXPECT_EQ(StoredFields(log), (Texts{L"Category=Category", L"Type=Type", L"Port=Port"}));
    EXPECT_TRUE(exists(ScratchFolder() / "Alerts"));

    // Port is still selected after the move, so this removes it and leaves Type as the last
    // visible row.
    editor.Click(IDC_REMOVE_FIELD);
    editor.Select(IDC_LOG_FIELDS, L"Type");
    EXPECT_FALSE(editor.IsEnabled(IDC_REMOVE_FIELD));
    // The command is sent past the disabled button, as a menu or shortcut key could do, and must
    // have no effect on the last field.
    editor.Command(IDM_REMOVE_FIELD);
    EXPECT_EQ(editor.Items(IDC_LOG_FIELDS), Texts{L"Type"});
}

TEST_F(LogEditSheet, ALogOfJobsTakesFifteenFields)
{
    StoreLog(L"Jobs", 0, 0,
             {L"StartTime", L"EndTime", L"SubmittedTime", L"PrinterName", L"ModelName", L"Port", L"JobName",
              L"ClientName", L"UserName", L"Size", L"RecordFileName", L"PageCount", L"Warnings", L"Errors", L"Status"});
    const OpenDialog editor = OpenEditor(L"Fields");
    // The button and the menu entry must agree; the menu is dismissed first so that the next click
    // reaches the sheet.
    const auto offersAdding = [&] {
        const OpenMenu menu = RightClick(editor, IDC_LOG_FIELDS);
        const bool inMenu = menu.IsEnabled(IDM_ADD_FIELD);
        menu.Dismiss();
        EXPECT_EQ(editor.IsEnabled(IDC_ADD_FIELD), inMenu);
        return inMenu;
    };
    editor.Select(IDC_LOG_FIELDS, L"Port");
    // The log starts with fifteen fields, so nothing more can be added; removing Port leaves
    // fourteen and opens one place.
    EXPECT_FALSE(offersAdding());
    editor.Click(IDC_REMOVE_FIELD);
    EXPECT_TRUE(offersAdding());
}

TEST_F(LogEditSheet, ThePickerAddsTheHighlightedFieldUntilNoneIsLeft)
{
    // The key "type" is in lower case, yet the picker below does not offer Type: field names are
    // matched without regard to case.
    StoreLog(L"Events", 2, 0, {L"type", L"Time", L"PrinterName", L"UserName", L"EventID", L"Description"});
    const OpenDialog editor = OpenEditor(L"Fields");
    const auto openPicker = [&] {
        editor.Click(IDC_ADD_FIELD);
        return m_ui->WaitForDialog(IDC_OFFERED_FIELDS);
    };

    OpenDialog picker = openPicker();
    EXPECT_EQ(picker.Items(IDC_OFFERED_FIELDS), (Texts{L"Port", L"Category", L"PageIndex"}));
    picker.Type(IDC_FIELD_CAPTION, L"Typed");
    // Moving the highlight from Port to Category replaces the typed caption with the new field's
    // own name.
    picker.PressKey(IDC_OFFERED_FIELDS, VK_DOWN);
    EXPECT_EQ(picker.Text(IDC_FIELD_CAPTION), L"Category");
    // With an empty caption the field is added under its own name, as the final list shows.
    picker.Type(IDC_FIELD_CAPTION, L"");
    Close(picker, IDOK);

    // A caption in use replaces its row.
    picker = openPicker();
    // Port is highlighted first. Under the caption "Time" it takes over the row of the field Time,
    // which is then offered again.
    picker.Type(IDC_FIELD_CAPTION, L"Time");
    picker.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_CONFIRM_DUPLICATE_FIELD_CAPTION));
    picker.WaitUntilClosed();

    // Time and PageIndex are on offer. Row 1 adds PageIndex, after which Time is the one left, at
    // row 0.
    for (const int row : {1, 0}) {
        picker = openPicker();
        picker.DoubleClick(IDC_OFFERED_FIELDS, row);
        picker.WaitUntilClosed();
    }
    // "Time" has just taken its row back from "Port".
    Close(openPicker(), IDOK);
    picker = openPicker();
    EXPECT_EQ(picker.Items(IDC_OFFERED_FIELDS), Texts{});
    // OK on an empty list closes the picker and adds nothing.
    Close(picker, IDOK);
    WaitForFields(editor, {L"type", L"Time", L"PrinterName", L"UserName", L"EventID", L"Description", L"Category",
                           L"PageIndex", L"Port"});
}

}  // namespace
