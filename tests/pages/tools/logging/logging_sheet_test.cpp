// The logging sheet's two pages, the dialogs that name a log, and the wizard.
#include "logging_sheet_test.h"

#include "common/import_redirection.h"
#include "pages/tools/logging/edit/fields_ids.h"
#include "pages/tools/logging/log_file_ids.h"
#include "pages/tools/logging/printer_code_ids.h"
#include "pages/tools/logging/wizard/wizard_ids.h"
#include "services/key_names.h"

#include <algorithm>
#include <filesystem>
#include <shlobj.h>

namespace {

// Tests the logging sheet from the outside: three fixtures cover the list of logs, the wizard that
// makes a new log, and the page for recorded printer code. A test stores keys or files, opens the
// sheet, uses its controls and dialogs, and then checks the registry, the folder or the list.
// Calls that would leave the driver, such as starting the shell, are redirected to lambdas for as
// long as the object returned by REDIRECT_IMPORT lives. Message boxes are answered in the order in
// which they appear, so an unexpected one stops the step that follows.
constexpr int kBackButton = 0x3023;
constexpr int kNextButton = 0x3024;
constexpr int kFinishButton = 0x3025;

class LoggingPage : public LoggingSheetTest {
protected:
    // The rename dialog of the log listed at that row, or under that name.
    OpenDialog OpenRenameDialog(const OpenDialog& sheet, const auto& log)
    {
        // Rename works on the selected log, so the selection must come before the command.
        sheet.Select(IDC_LOGS, log);
        sheet.Command(IDM_RENAME_LOG);
        return m_ui->WaitForDialog(IDC_LOG_NAME);
    }
};

// Takes a copy and sorts it, so that two lists of keys can be compared whatever order the registry
// gives them in.
Texts Sorted(Texts names)
{
    std::ranges::sort(names);
    return names;
}

// The directory is a setting that every user may change; the shell must not be handed a program to start.
TEST_F(LoggingPage, ExploresOnlyAFolderThatExists)
{
    const std::filesystem::path program = ScratchFolder() / "setup.exe";
    WriteBytes(program, "MZ");
    const RegistryKey log = StoreLog(L"Jobs", 7, 0);
    // Declared before the redirection, whose lambda writes to it by reference.
    Texts opened;
    const auto shell =
        REDIRECT_IMPORT(m_driver.Module(), ShellExecuteW, [&](auto, HWND, LPCWSTR verb, LPCWSTR path, auto...) {
            opened.push_back(std::wstring(verb) + L" " + path);
            // ShellExecuteW reports success with a value above 32, which a module's handle is.
            return m_driver.Module();
        });
    const OpenDialog sheet = OpenLoggingSheet();
    sheet.Select(IDC_LOGS, L"Jobs");
    // A file, a path that does not exist and a real folder: the entry must be enabled for the last
    // alone.
    for (const std::filesystem::path& directory : {program, ScratchFolder() / "missing", ScratchFolder()}) {
        log.SetText(L"LoggingDirectory", directory);
        const OpenMenu menu = RightClick(sheet, IDC_LOGS);
        EXPECT_EQ(menu.IsEnabled(IDM_EXPLORE_LOG), directory == ScratchFolder()) << directory;
        menu.Dismiss();
        // The command is sent even when its entry is disabled, so the handler has to check the
        // folder for itself.
        sheet.Command(IDM_EXPLORE_LOG);
    }
    // Changed after the menu was shown.
    RightClick(sheet, IDC_LOGS).Dismiss();
    log.SetText(L"LoggingDirectory", program);
    sheet.Command(IDM_EXPLORE_LOG);
    Close(sheet, IDOK);
    // Five attempts were possible in form, but one call to the shell is expected, with the verb
    // "explore" and not "open".
    EXPECT_EQ(opened, (Texts{L"explore " + ScratchFolder().wstring()}));
}

TEST_F(LoggingPage, ListsExploresAndDeletesLogs)
{
    StoreLog(L"Alerts", 2, 2);
    // Type 7 is none of the types 0, 1 and 2 used elsewhere; the list shows such a log as a job
    // log.
    StoreLog(L"Jobs", 7, 0);
    // A slash is an ordinary character in a registry key's name. This log stands beside "Jobs" and
    // must not be confused with the Fields key inside it.
    StoreLog(L"Jobs/Fields", 1, 3);
    Texts opened;
    const auto shell =
        REDIRECT_IMPORT(m_driver.Module(), ShellExecuteW, [&](auto, HWND, LPCWSTR verb, LPCWSTR path, auto...) {
            opened = {verb, path};
            return m_driver.Module();
        });
    const OpenDialog sheet = OpenLoggingSheet();
    const auto row = [&](int index) {
        return Texts{sheet.Cell(IDC_LOGS, index, 0), sheet.Cell(IDC_LOGS, index, 1), sheet.Cell(IDC_LOGS, index, 2)};
    };
    EXPECT_EQ(row(0), (Texts{L"Alerts", L"Event", L"Linear"}));
    EXPECT_EQ(row(1), (Texts{L"Jobs", L"Job", L"CSV"}));
    EXPECT_EQ(row(2), (Texts{L"Jobs/Fields", L"Page", L"Linear (7.0.x compatible)"}));

    // Nothing is selected.
    sheet.Command(IDM_DELETE_LOG);
    OpenMenu menu = RightClick(sheet, IDC_LOGS);
    for (const int command : {IDM_EDIT_LOG, IDM_RENAME_LOG, IDM_DELETE_LOG, IDM_EXPLORE_LOG})
        EXPECT_FALSE(menu.IsEnabled(command)) << command;
    menu.Dismiss();

    sheet.Select(IDC_LOGS, L"Alerts");
    menu = RightClick(sheet, IDC_LOGS);
    EXPECT_TRUE(menu.IsEnabled(IDM_EDIT_LOG));
    // Format 2 writes no file, so there is no folder to explore, although the log can be edited.
    EXPECT_FALSE(menu.IsEnabled(IDM_EXPLORE_LOG));
    menu.Dismiss();

    sheet.Select(IDC_LOGS, L"Jobs/Fields");
    RightClick(sheet, IDC_LOGS).Choose(IDM_EXPLORE_LOG);
    sheet.Command(IDM_DELETE_LOG);
    EXPECT_EQ(opened, (Texts{L"explore", ScratchFolder()}));
    EXPECT_EQ(sheet.Items(IDC_LOGS), (Texts{L"Alerts", L"Jobs"}));
    // Deleting the log "Jobs/Fields" must not reach the key Fields of the log "Jobs".
    EXPECT_TRUE((m_logs / L"Jobs" / L"Fields" / L"JobName").Exists());

    sheet.Send(IDC_LOGS, LVM_SETCOLUMNWIDTH, 0, 150);
    Close(sheet, IDOK);
    // Ends the user interface, so that the width read below comes from what was stored and not
    // from a window still open.
    m_ui.reset();
    const OpenDialog again = OpenLoggingSheet();
    EXPECT_EQ(again.Send(IDC_LOGS, LVM_GETCOLUMNWIDTH, 0), 150);
    // The third column was not touched and keeps its width of 120.
    EXPECT_EQ(again.Send(IDC_LOGS, LVM_GETCOLUMNWIDTH, 2), 120);
}

TEST_F(LoggingPage, RenameAsksBeforeReplacingAndRefusesSeparators)
{
    StoreLog(L"Daily", 1, 1);
    StoreLog(L"Jobs", 0, 0, {L"Size"});
    const OpenDialog sheet = OpenLoggingSheet();
    const OpenDialog rename = OpenRenameDialog(sheet, L"Jobs");
    EXPECT_EQ(rename.Text(IDC_LOG_NAME), L"Jobs");

    // A separator is refused as it is typed, and a pasted one when OK is clicked.
    rename.Type(IDC_LOG_NAME, L"Daily/Fields\\:");
    EXPECT_EQ(rename.Text(IDC_LOG_NAME), L"DailyFields");
    // EM_REPLACESEL puts text in as a paste does, past the filter for typed characters, so the
    // name is checked again on OK.
    rename.Send(IDC_LOG_NAME, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"/x"));
    rename.Click(IDOK);
    SaveScreenshot(m_ui->WaitForMessageBox().Window(), "log-rename-name-unusable");
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LOG_NAME_DOES_NOT_FIT));
    // Registry keys ignore case, so "daily" is the key "Daily" and would replace that log.
    rename.Type(IDC_LOG_NAME, L"daily");
    rename.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDCANCEL), LocaleText(IDS_CONFIRM_REPLACE_LOG));
    // Cancel leaves both logs as they were and the rename dialog open for the next OK.
    EXPECT_EQ(m_logs.Subkeys(), (Texts{L"Daily", L"Jobs"}));

    rename.Click(IDOK);
    m_ui->AnswerMessageBox(IDOK);
    // The new spelling must show too: writing into the existing key would have kept "Daily".
    WaitUntil([&] { return sheet.Items(IDC_LOGS) == Texts{L"daily"}; }, "the new name");
    // Daily's own fields must be gone, or the renamed log would mix the fields of both.
    EXPECT_EQ((m_logs / L"daily" / L"Fields").Subkeys(), Texts{L"Size"});
}

TEST_F(LoggingPage, RenamingToTheSameNameOrToAnotherCaseKeepsTheLog)
{
    StoreLog(L"Jobs", 0, 0, {L"Size"});
    const OpenDialog sheet = OpenLoggingSheet();
    // The first pass changes nothing and the second only the case. Both names mean the log's own
    // key, so a rename that first deletes the target would lose the log. No question is expected
    // either, as Close answers none.
    for (const wchar_t* name : {L"Jobs", L"JOBS"}) {
        const OpenDialog rename = OpenRenameDialog(sheet, 0);
        rename.Type(IDC_LOG_NAME, name);
        Close(rename, IDOK);
    }
    WaitUntil([&] { return sheet.Items(IDC_LOGS) == Texts{L"JOBS"}; }, "the new name");
    EXPECT_EQ(m_logs.Subkeys(), Texts{L"JOBS"});
    // The fields and the directory are read back, since a key with the right name could still be
    // empty.
    EXPECT_EQ((m_logs / L"JOBS" / L"Fields").Subkeys(), Texts{L"Size"});
    EXPECT_EQ((m_logs / L"JOBS").Text(L"LoggingDirectory"), ScratchFolder());
}

TEST_F(LoggingPage, NameDialogsTakeOnlyANameThatAKeyCanHold)
{
    StoreLog(L"\u00E9t\u00E9", 0, 0);
    StoreLog(L"Jobs", 0, 0, {L"Size"});
    const OpenDialog sheet = OpenLoggingSheet();
    // Each dialog refuses an empty name and one that cannot name a file, and asks before a twin of another log's name
    // replaces it.
    const auto refuseAndAsk = [&](const OpenDialog& dialog, int field) {
        // An empty name, a device's name, a device's name with an extension, which Windows treats
        // as the device too, and a character that file names cannot hold.
        for (const wchar_t* name : {L"", L"CON", L"aux.log", L"a?b"}) {
            dialog.Type(field, name);
            dialog.Click(IDOK);
            EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LOG_NAME_DOES_NOT_FIT)) << ToUtf8(name);
        }
        // The capital letters of a stored name with accents: the comparison must ignore case
        // beyond A to Z, as the registry does.
        dialog.Type(field, L"\u00C9T\u00C9");
        dialog.Click(IDOK);
        // Cancel keeps the dialog open, so the caller goes on with it.
        EXPECT_EQ(m_ui->AnswerMessageBox(IDCANCEL), LocaleText(IDS_CONFIRM_REPLACE_LOG));
    };
    const OpenDialog rename = OpenRenameDialog(sheet, L"Jobs");
    refuseAndAsk(rename, IDC_LOG_NAME);

    // The field takes as much as a key's name holds, an escaped character counting as one.
    const std::wstring longest = std::wstring(kMaxKeyNameLength - 1, L'n') + L"[";
    rename.Type(IDC_LOG_NAME, longest + L"x");
    EXPECT_EQ(rename.Text(IDC_LOG_NAME), longest);
    SaveScreenshot(rename.Window(), "log-rename-longest-name");
    Close(rename, IDOK);
    EXPECT_EQ(Sorted(m_logs.Subkeys()), Sorted({L"\u00E9t\u00E9", longest}));
    // The log is found under its unescaped name, with its fields, so nothing was cut off on the
    // way to the registry.
    EXPECT_EQ((m_logs / longest / L"Fields").Subkeys(), Texts{L"Size"});

    sheet.Command(IDM_ADD_LEGACY_LOG);
    const OpenDialog legacy = m_ui->WaitForDialog(IDC_LEGACY_LOG_NAME);
    refuseAndAsk(legacy, IDC_LEGACY_LOG_NAME);
    Close(legacy, IDCANCEL);
    EXPECT_EQ(Sorted(m_logs.Subkeys()), Sorted({L"\u00E9t\u00E9", longest}));
    // A log stored under an empty name would have put its values straight into the key that holds
    // the logs.
    EXPECT_TRUE(m_logs.ValueNames().empty());
}

TEST_F(LoggingPage, SaysWhenALogCannotBeStored)
{
    StoreLog(L"Jobs", 0, 0, {L"Size"});
    // Every existing key can still be read, but no key can be made.
    const auto refusal =
        REDIRECT_IMPORT(m_driver.Module(), RegCreateKeyExW, [](auto...) -> LSTATUS { return ERROR_ACCESS_DENIED; });
    const OpenDialog sheet = OpenLoggingSheet();
    sheet.Command(IDM_ADD_LEGACY_LOG);
    const OpenDialog legacy = m_ui->WaitForDialog(IDC_LEGACY_LOG_NAME);
    legacy.Click(IDOK);
    SaveScreenshot(m_ui->WaitForMessageBox().Window(), "log-not-stored");
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LOG_NOT_STORED));
    // The dialog closes after the message, unlike after a name that does not fit.
    legacy.WaitUntilClosed();

    const OpenDialog rename = OpenRenameDialog(sheet, L"Jobs");
    rename.Type(IDC_LOG_NAME, L"Daily");
    rename.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LOG_NOT_STORED));
    rename.WaitUntilClosed();
    EXPECT_EQ(sheet.Items(IDC_LOGS), Texts{L"Jobs"});
    // The old log must survive a rename that fails: it may be removed only after the new one is
    // stored.
    EXPECT_EQ((m_logs / L"Jobs" / L"Fields").Subkeys(), Texts{L"Size"});

    // Nor is a log from the wizard opened for editing.
    sheet.Command(IDM_NEW_LOG);
    const OpenDialog wizard = m_ui->WaitForDialog(kNextButton);
    // Three clicks on Next lead from the first page to the last, where Finish is available.
    for (int page = 1; page < 4; ++page)
        wizard.Click(kNextButton);
    Close(wizard, kFinishButton);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LOG_NOT_STORED));
    // The logging sheet is in front again, so no edit sheet was opened for the log that was not
    // stored.
    EXPECT_TRUE(m_ui->WaitForDialog().Has(IDC_LOGS));
    EXPECT_EQ(sheet.Items(IDC_LOGS), Texts{L"Jobs"});
}

TEST_F(LoggingPage, AddsALegacyLogOverAnOlderOne)
{
    // An event log whose name differs from the offered "Log" by case alone, with a type and fields
    // that must not show through later.
    StoreLog(L"log", 2, 0);
    const OpenDialog sheet = OpenLoggingSheet();
    sheet.Command(IDM_ADD_LEGACY_LOG);
    const OpenDialog dialog = m_ui->WaitForDialog(IDC_LEGACY_LOG_NAME);
    EXPECT_EQ(dialog.Text(IDC_LEGACY_LOG_NAME), L"Log");
    dialog.Type(IDC_LEGACY_LOG_NAME, L"log");
    // The suffix is added past the filter for typing. It must be refused, since a name with a
    // separator could point below another log's key.
    dialog.Send(IDC_LEGACY_LOG_NAME, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"/Fields"));
    dialog.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LOG_NAME_DOES_NOT_FIT));
    EXPECT_TRUE(m_ui->WaitForDialog().Has(IDC_LEGACY_LOG_NAME));
    // The refusal left the older log in place.
    EXPECT_EQ(m_logs.Subkeys(), Texts{L"log"});

    dialog.Type(IDC_LEGACY_LOG_NAME, L"Log");
    dialog.Click(IDOK);
    m_ui->AnswerMessageBox(IDOK);
    WaitUntil([&] { return sheet.Items(IDC_LOGS) == Texts{L"Log"}; }, "the new log");

    const RegistryKey log = m_logs / L"Log";
    // Compares the complete set of values, so a missing one, an extra one or one of the wrong
    // registry type fails. LogType is 0, where the older log had 2.
    EXPECT_EQ(ValuesOf(log), (StoredValues{
                                 {L"Enabled", Flag(true)},
                                 {L"Format", Number(3)},
                                 {L"LogType", Number(0)},
                                 {L"DocumentName", Text(L"Format1")},
                                 {L"LoggingDirectory", Text(L"C:\\Log Files\\Label 1")},
                                 {L"LogOrganization", Number(0)},
                                 {L"DataOffset", Number(14)},
                                 {L"EventsFilter", Number(54)},
                                 {L"PadName", Flag(true)},
                                 {L"DisplayEmptyFields", Flag(false)},
                                 {L"IncludeHeaderRecord", Flag(true)},
                             }));
    const std::pair<const wchar_t*, StoredValues> fields[] = {
        {L"EndTime", FieldValues(3, 1, L"%c", L"Time")},
        {L"PrinterName", FieldValues(0, 2, L"", L"Printer")},
        {L"JobName", FieldValues(0, 3, L"", L"Document")},
        {L"Size", FieldValues(1, 4, L"", L"Size")},
        {L"RecordFileName", FieldValues(0, 5, L"", L"Output File")},
    };
    // The loop looks at the listed fields alone; the count catches fields left over from the older
    // log.
    EXPECT_EQ((log / L"Fields").Subkeys().size(), std::size(fields));
    for (const auto& [key, values] : fields)
        EXPECT_EQ(ValuesOf(log / L"Fields" / key), values) << ToUtf8(key);
}

class LogWizard : public LoggingSheetTest {
protected:
    // On its second page.
    OpenDialog StartWizard(const OpenDialog& sheet)
    {
        // The first page has nothing to fill in, so Next leads straight to the page with the log's
        // type and name.
        sheet.Command(IDM_NEW_LOG);
        const OpenDialog wizard = m_ui->WaitForDialog(kNextButton);
        wizard.Click(kNextButton);
        return wizard;
    }
};

TEST_F(LogWizard, FinishStoresTheLogAndOpensItsEditSheet)
{
    const OpenDialog wizard = StartWizard(OpenLoggingSheet());
    EXPECT_EQ(wizard.Text(IDC_NEW_LOG_NAME), L"Jobs");
    wizard.Click(IDC_PAGE_LOG);
    // As long as no name was typed, it follows the chosen type.
    EXPECT_EQ(wizard.Text(IDC_NEW_LOG_NAME), L"Pages");
    wizard.Type(IDC_NEW_LOG_NAME, L"Labels");
    wizard.Click(kNextButton);
    // Going without a file is offered to event logs, not to a log of pages.
    EXPECT_FALSE(wizard.IsVisible(IDC_NO_FILE_FORMAT));
    wizard.Click(kNextButton);
    EXPECT_EQ(wizard.Text(IDC_LOG_DIRECTORY), L"C:\\Log Files\\Label 1");

    // Going back to change the format must be taken up by the next page: its file names now end in
    // .txt instead of .csv.
    wizard.Click(kBackButton);
    wizard.Click(IDC_LINEAR_FORMAT);
    wizard.Click(kNextButton);
    wizard.Select(IDC_LOG_FILE_NAMING, LocaleText(IDS_LOG_FILE_NUMBERED) + L" (Labels_1.txt)");
    wizard.Type(IDC_LOG_DIRECTORY, L"D:\\Lo:gs");
    // Leaving the field removes the second colon at once.
    wizard.Focus(IDC_LOG_FILE_NAMING);
    EXPECT_EQ(wizard.Text(IDC_LOG_DIRECTORY), L"D:\\Logs");
    // Typed again without leaving the field, so Finish has to clean the directory itself before
    // storing it.
    wizard.Type(IDC_LOG_DIRECTORY, L"E:\\Lo:gs");
    // Up to here the wizard has written nothing, not even the key that holds the logs.
    EXPECT_FALSE(m_logs.Exists());
    Close(wizard, kFinishButton);

    // A log of pages has no events to filter, so the sheet shows no Events page.
    EXPECT_EQ(m_ui->WaitForDialog(IDC_LOG_DIRECTORY).PageTitles(), (Texts{L"Options", L"Fields"}));
    const RegistryKey log = m_logs / L"Labels";
    EXPECT_EQ(log.Number(L"LogType"), 1u);
    EXPECT_EQ(log.Number(L"Format"), 1u);
    // A log of pages starts with an offset of 40, where the job logs in this test program start
    // with 14.
    EXPECT_EQ(log.Number(L"DataOffset"), 40u);
    EXPECT_EQ(log.Number(L"LogOrganization"), 3u);
    EXPECT_EQ(log.Text(L"LoggingDirectory"), L"E:\\Logs");
    EXPECT_EQ((log / L"Fields").Subkeys().size(), 5u);
}

TEST_F(LogWizard, StoresEveryValueOfTheDefaultLogInTheFormThePortMonitorReads)
{
    const OpenDialog wizard = StartWizard(OpenLoggingSheet());
    wizard.Click(kNextButton);
    wizard.Click(kNextButton);
    Close(wizard, kFinishButton);
    // Cancel stores nothing, so the values below are the wizard's own and not ones that the edit
    // sheet rewrote.
    Close(m_ui->WaitForDialog(kApplyButton), IDCANCEL);

    const RegistryKey log = m_logs / L"Jobs";
    // The names and registry types are read by another program, so the set is compared as a whole.
    // It differs from the legacy log's in Format, 0 instead of 3, and in PadName, which is off.
    EXPECT_EQ(ValuesOf(log), (StoredValues{
                                 {L"Enabled", Flag(true)},
                                 {L"Format", Number(0)},
                                 {L"LogType", Number(0)},
                                 {L"DocumentName", Text(L"Format1")},
                                 {L"LoggingDirectory", Text(L"C:\\Log Files\\Label 1")},
                                 {L"LogOrganization", Number(0)},
                                 {L"DataOffset", Number(14)},
                                 {L"EventsFilter", Number(54)},
                                 {L"PadName", Flag(false)},
                                 {L"DisplayEmptyFields", Flag(false)},
                                 {L"IncludeHeaderRecord", Flag(true)},
                             }));
    const std::pair<const wchar_t*, StoredValues> fields[] = {
        {L"StartTime", FieldValues(3, 1, L"%c", L"StartTime")},   {L"EndTime", FieldValues(3, 2, L"%c", L"EndTime")},
        {L"PrinterName", FieldValues(0, 3, L"", L"PrinterName")}, {L"UserName", FieldValues(0, 4, L"", L"UserName")},
        {L"ClientName", FieldValues(0, 5, L"", L"ClientName")},   {L"JobName", FieldValues(0, 6, L"", L"JobName")},
    };
    // The count rules out a seventh field, which the loop would not notice.
    EXPECT_EQ((log / L"Fields").Subkeys().size(), std::size(fields));
    for (const auto& [key, values] : fields)
        EXPECT_EQ(ValuesOf(log / L"Fields" / key), values) << ToUtf8(key);
}

TEST_F(LogWizard, AnEventLogWithoutAFileEndsOnTheFormatPage)
{
    const OpenDialog sheet = OpenLoggingSheet();
    const OpenDialog wizard = StartWizard(sheet);
    wizard.Click(IDC_EVENT_LOG);
    wizard.Click(kNextButton);
    wizard.Click(IDC_NO_FILE_FORMAT);
    // Without a file there is no directory or file name to ask for, so Finish is already available
    // here and the last page is skipped.
    Close(wizard, kFinishButton);

    const OpenDialog editor = m_ui->WaitForDialog(kApplyButton);
    // For the same reason the edit sheet has no Options page.
    EXPECT_EQ(editor.PageTitles(), (Texts{L"Events", L"Fields"}));
    editor.SelectPage(L"Fields");
    EXPECT_EQ(editor.Items(IDC_LOG_FIELDS).front(), L"Type");  // the category is hidden
    Close(editor, IDCANCEL);
    WaitUntil([&] { return sheet.Items(IDC_LOGS) == Texts{L"Events"}; }, "the new log");
    // The hidden category is stored all the same, with Order 0, ahead of the visible fields.
    EXPECT_EQ((m_logs / L"Events" / L"Fields" / L"Category").Number(L"Order"), 0u);
}

TEST_F(LogWizard, TakesOnlyUsableNamesAndCancelStoresNothing)
{
    StoreLog(L"Jobs", 0, 0);
    StoreLog(L"\u00E9t\u00E9", 0, 0);
    const OpenDialog wizard = StartWizard(OpenLoggingSheet());
    wizard.Type(IDC_NEW_LOG_NAME, L"Jobs\\/:Fields");
    EXPECT_EQ(wizard.Text(IDC_NEW_LOG_NAME), L"JobsFields");
    // Pasted separators stay in the field. The name is judged when the focus leaves it, and an
    // unusable one disables Next; "Daily" then gives the next pass a usable name to start from.
    for (const wchar_t* pasted : {L"\\", L":"}) {
        wizard.Send(IDC_NEW_LOG_NAME, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted));
        wizard.Focus(IDC_JOB_LOG);
        EXPECT_FALSE(wizard.IsEnabled(kNextButton)) << ToUtf8(pasted);
        wizard.Type(IDC_NEW_LOG_NAME, L"Daily");
    }
    // An empty name and two names of devices, one with an extension. They disable Next without a
    // message, where the rename dialog shows one.
    for (const wchar_t* unusable : {L"", L"LPT1", L"nul.txt"}) {
        wizard.Type(IDC_NEW_LOG_NAME, unusable);
        wizard.Focus(IDC_JOB_LOG);
        EXPECT_FALSE(wizard.IsEnabled(kNextButton)) << ToUtf8(unusable);
    }
    for (const wchar_t* twin : {L"JOBS", L"\u00C9T\u00C9"}) {
        wizard.Type(IDC_NEW_LOG_NAME, twin);
        wizard.Focus(IDC_JOB_LOG);
        EXPECT_EQ(m_ui->AnswerMessageBox(IDCANCEL), LocaleText(IDS_CONFIRM_REPLACE_LOG)) << ToUtf8(twin);
        // Jobs is taken, so the wizard's own proposal is Jobs1. Refusing to replace a log puts
        // that proposal back, so the wizard cannot go on with the twin's name.
        WaitUntil([&] { return wizard.Text(IDC_NEW_LOG_NAME) == L"Jobs1"; }, "the former name");
    }
    wizard.Type(IDC_NEW_LOG_NAME, std::wstring(kMaxKeyNameLength + 1, L'w'));
    // One character too many is cut off as it is typed.
    EXPECT_EQ(wizard.Text(IDC_NEW_LOG_NAME), std::wstring(kMaxKeyNameLength, L'w'));

    Close(wizard, IDCANCEL);
    EXPECT_TRUE(m_ui->WaitForDialog().Has(IDC_LOGS));
    EXPECT_EQ(Sorted(m_logs.Subkeys()), Sorted({L"Jobs", L"\u00E9t\u00E9"}));
}

TEST_F(LogWizard, EndingOnTheWelcomePageStoresNothing)
{
    OpenLoggingSheet().Command(IDM_NEW_LOG);
    const OpenDialog wizard = m_ui->WaitForDialog(kNextButton);
    // Presses Finish by message on a page that has no use for it, as another program could. The
    // wizard closes, but without a name or type having been confirmed it must not store a log.
    m_ui->Perform([&] { SendMessageW(wizard.Window(), PSM_PRESSBUTTON, PSBTN_FINISH, 0); });
    wizard.WaitUntilClosed();
    EXPECT_TRUE(m_ui->WaitForDialog().Has(IDC_LOGS));
    EXPECT_FALSE(m_logs.Exists());
}

class PrinterCodePage : public LoggingSheetTest {
protected:
    OpenDialog OpenPage()
    {
        const OpenDialog sheet = OpenLoggingSheet();
        sheet.SelectPage(L"Printer Code");
        return sheet;
    }

    // The recording settings belong to the printer and lie in a key of their own, apart from the
    // logs.
    const RegistryKey m_recording = Settings() / L"Logging";
};

TEST_F(PrinterCodePage, EnterStoresTheTypedDirectory)
{
    const OpenDialog sheet = OpenPage();
    // With nothing stored, the page shows the same default folder as a new log, and the field
    // stays disabled until recording is turned on.
    EXPECT_EQ(sheet.Text(IDC_RECORD_DIRECTORY), L"C:\\Log Files\\Label 1");
    EXPECT_FALSE(sheet.IsEnabled(IDC_RECORD_DIRECTORY));
    sheet.Click(IDC_RECORD);
    sheet.Click(IDC_OVERWRITE);
    // The leading space, the asterisk, the second colon and the trailing backslash all have to go,
    // which leaves C:\Rec.
    sheet.Type(IDC_RECORD_DIRECTORY, L" C:\\R*e:c\\");
    // Enter acts as OK. The field has not lost the focus by then, so its text must be cleaned and
    // stored on this path too.
    sheet.PressKey(IDC_RECORD_DIRECTORY, VK_RETURN);
    sheet.WaitUntilClosed();
    EXPECT_EQ(m_recording.Text(L"Directory"), L"C:\\Rec");
    EXPECT_EQ(m_recording.Flag(L"Print Code Recording"), true);
    EXPECT_EQ(m_recording.Flag(L"Overwrite Files"), true);
}

TEST_F(PrinterCodePage, FollowsTheFolderAndSendsAndDeletesItsFiles)
{
    const std::filesystem::path folder = ScratchFolder();
    WriteBytes(folder / "b.prn", "PRINT 1\r\n");
    WriteBytes(folder / "notes.txt", "");
    // A folder whose name ends in .prn is no recording and must not be listed.
    std::filesystem::create_directory(folder / "folder.prn");
    m_recording.SetText(L"Directory", folder);
    const OpenDialog sheet = OpenPage();
    const auto waitForList = [&](const Texts& names) {
        WaitUntil([&] { return sheet.Items(IDC_RECORDINGS) == names; }, "the list to follow the folder");
    };
    // Nothing is selected yet, so there is nothing to send.
    EXPECT_FALSE(sheet.IsEnabled(IDC_SEND_RECORDINGS));
    sheet.Select(IDC_RECORDINGS, L"b.prn");

    // Changes made outside the sheet must appear without a click; b.prn moves from row 0 to row 1
    // and stays selected, as the sending below relies on it.
    WriteBytes(folder / "a.prn", "");
    waitForList({L"a.prn", L"b.prn"});
    std::filesystem::rename(folder / "a.prn", folder / "c.prn");
    waitForList({L"b.prn", L"c.prn"});
    sheet.Click(IDC_SEND_RECORDINGS);
    // One document, named after the file, and its bytes unchanged: the selection followed the name
    // and not the row.
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), Texts{L"b.prn"});
    EXPECT_EQ(Printer().Received(), "PRINT 1\r\n");

    // Deletes the selected b.prn alone. The list is read at once, so the click itself has to
    // refresh it.
    sheet.Click(IDC_DELETE_RECORDINGS);
    EXPECT_EQ(sheet.Items(IDC_RECORDINGS), Texts{L"c.prn"});
    sheet.Click(IDC_DELETE_ALL_RECORDINGS);
    EXPECT_FALSE(sheet.IsEnabled(IDC_DELETE_ALL_RECORDINGS));
    EXPECT_FALSE(exists(folder / "c.prn"));
    // Deleting all recordings takes the listed files and leaves others in the folder.
    EXPECT_TRUE(exists(folder / "notes.txt"));
}

TEST_F(PrinterCodePage, ViewsTheFilesOfAStoredAndOfAChosenFolder)
{
    const std::filesystem::path other = ScratchFolder() / "other";
    std::filesystem::create_directory(other);
    WriteBytes(ScratchFolder() / "a.prn", "");
    WriteBytes(other / "b.prn", "");
    // Stored with a trailing backslash; the path handed to the shell must not contain it twice.
    m_recording.SetText(L"Directory", ScratchFolder().wstring() + L"\\");
    m_recording.SetFlag(L"Print Code Recording", true);
    Texts opened;
    const auto shell =
        REDIRECT_IMPORT(m_driver.Module(), ShellExecuteW, [&](auto, HWND, LPCWSTR, LPCWSTR path, auto...) {
            opened.push_back(path);
            return m_driver.Module();
        });
    const auto chooser = REDIRECT_IMPORT(m_driver.Module(), SHBrowseForFolderW,
                                         [&](auto, BROWSEINFOW*) { return ILCreateFromPathW(other.c_str()); });

    const OpenDialog sheet = OpenPage();
    sheet.DoubleClick(IDC_RECORDINGS, 0);
    sheet.Click(IDC_BROWSE_RECORD_DIRECTORY);
    // b.prn can be selected only if the list has already moved to the chosen folder.
    sheet.Select(IDC_RECORDINGS, L"b.prn");
    sheet.Click(IDC_VIEW_RECORDINGS);
    Close(sheet, IDOK);
    EXPECT_EQ(opened, (Texts{ScratchFolder() / "a.prn", other / "b.prn"}));
    // The chosen folder is stored by OK, without a backslash at its end.
    EXPECT_EQ(m_recording.Text(L"Directory"), other.wstring());
}

// Windows' search for "*.prn" also finds "setup.prnexe" by its short name "SETUP~1.PRN"; that is no recording.
TEST_F(PrinterCodePage, ListsAndOpensOnlyFilesThatEndInPrn)
{
    WriteBytes(ScratchFolder() / "a.PRN", "");
    WriteBytes(ScratchFolder() / "setup.prnexe", "MZ");
    m_recording.SetText(L"Directory", ScratchFolder());
    m_recording.SetFlag(L"Print Code Recording", true);
    const auto shortNames =
        REDIRECT_IMPORT(m_driver.Module(), FindFirstFileW, [](auto original, LPCWSTR pattern, auto found) {
            // Widens the search from "*.prn" to "*.prn*", so that setup.prnexe is found even on a
            // volume that keeps no short names.
            return original((std::wstring(pattern) + L"*").c_str(), found);
        });
    Texts opened;
    const auto shell =
        REDIRECT_IMPORT(m_driver.Module(), ShellExecuteW, [&](auto, HWND, LPCWSTR, LPCWSTR path, auto...) {
            opened.push_back(path);
            return m_driver.Module();
        });

    const OpenDialog sheet = OpenPage();
    // The ending is compared without regard to case: a.PRN is listed and setup.prnexe is not.
    EXPECT_EQ(sheet.Items(IDC_RECORDINGS), (Texts{L"a.PRN"}));
    SaveScreenshot(sheet.Window(), "recordings-only-prn");
    sheet.DoubleClick(IDC_RECORDINGS, 0);
    Close(sheet, IDOK);
    EXPECT_EQ(opened, (Texts{ScratchFolder() / "a.PRN"}));
}

TEST_F(PrinterCodePage, AnEmptyDirectoryListsNothing)
{
    WriteBytes(ScratchFolder() / "a.prn", "");
    m_recording.SetText(L"Directory", ScratchFolder());
    m_recording.SetFlag(L"Print Code Recording", true);
    const auto search =
        REDIRECT_IMPORT(m_driver.Module(), FindFirstFileW, [](auto original, LPCWSTR pattern, auto found) {
            // An empty directory joined with "\*.prn" would search the root of the current drive.
            EXPECT_STRNE(pattern, L"\\*.prn");
            return original(pattern, found);
        });
    const OpenDialog sheet = OpenPage();
    sheet.Type(IDC_RECORD_DIRECTORY, L"");
    EXPECT_EQ(sheet.Items(IDC_RECORDINGS), Texts{L"a.prn"});  // until the typing ends
    // Moving the focus ends the typing; then the list follows the empty directory and becomes
    // empty.
    sheet.Focus(IDC_RECORDINGS);
    EXPECT_EQ(sheet.Items(IDC_RECORDINGS), Texts{});
    Close(sheet, IDCANCEL);
    // Cancel keeps the stored directory, although the list had already followed the empty one.
    EXPECT_EQ(m_recording.Text(L"Directory"), ScratchFolder().wstring());
}

}  // namespace
