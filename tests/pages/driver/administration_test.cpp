// The administration, regional options and printer specifications pages.
#include "common/import_redirection.h"
#include "core/dialogs/about_ids.h"
#include "pages/driver/action_sheet_test.h"
#include "pages/driver/administration/administration_ids.h"
#include "pages/driver/administration/regional_options_ids.h"
#include "pages/driver/administration/specifications_ids.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/network/network_settings_ids.h"
#include "pages/driver/report/information_ids.h"
#include "support/deny_writes.h"
#include "support/held_settings_lock.h"

#include <algorithm>

namespace {

// Works on the specifications page and looks at the results from outside: the stored key, the
// driver's answer to applications and the information report.
class SpecificationsPage : public ActionSheetTest {
protected:
    static RegistryKey Stored(const PrinterSetup& printer) { return Settings(printer) / L"Specifications"; }

    // Types into a field, leaves it for the next one and gives back what the field then shows.
    static std::wstring Leave(const OpenDialog& sheet, int field, const wchar_t* text, int next)
    {
        sheet.Type(field, text);
        sheet.Focus(next);
        return sheet.Text(field);
    }

    // Ticking the box brings up a warning that has to be confirmed before the fields can be
    // changed.
    static void Override(UiSession& ui, const OpenDialog& sheet)
    {
        sheet.Click(IDC_OVERRIDE_SPECIFICATIONS);
        ui.AnswerMessageBox(IDOK);
    }

    static std::vector<LONG> ReportedResolutions(const PrinterSetup& printer)
    {
        // Each resolution is a pair of LONGs, so this has room for eight. The call gets no buffer
        // length, so a printer with more would write past the end.
        std::vector<LONG> pairs(16);
        const int count = DeviceCapabilitiesW(printer.Name.c_str(), printer.Port.c_str(), DC_ENUMRESOLUTIONS,
                                              reinterpret_cast<wchar_t*>(pairs.data()), nullptr);
        // A failed call returns -1, which becomes an empty list here.
        pairs.resize(2 * std::max(count, 0));
        return pairs;
    }

    // The model's tab of the information report, as the open properties sheet shows it.
    static std::wstring ModelReport(UiSession& ui)
    {
        const OpenDialog properties = ui.WaitForDialog();
        properties.SelectPage(L"About");
        properties.Click(IDC_INFORMATION);
        const OpenDialog report = ui.WaitForDialog(IDC_REPORT_TEXT);
        report.Select(IDC_REPORT_TABS, L"Model");
        const std::wstring text = report.Text(IDC_REPORT_TEXT);
        // The report has to close before the properties sheet can be used again.
        Close(report, IDOK);
        return text;
    }
};

TEST_F(SpecificationsPage, OverrideReachesTheModelAndUntickingBringsTheModelsValuesBack)
{
    AddPrinter(kLabel1);
    {
        UiSession ui = OpenProperties();
        const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
        // Without the override the page shows the model's values but lets nobody edit them.
        EXPECT_FALSE(sheet.IsEnabled(IDC_TRACKING));
        EXPECT_FALSE(sheet.IsEnabled(IDC_UNPRINTABLE_WIDTH)) << "the model centres its labels";
        EXPECT_EQ(sheet.Text(IDC_UNPRINTABLE_WIDTH), L"");
        EXPECT_FALSE(sheet.IsEnabled(kApplyButton)) << "nothing has changed yet";

        sheet.Click(IDC_OVERRIDE_SPECIFICATIONS);
        EXPECT_EQ(ui.AnswerMessageBox(IDCANCEL),
                  LocaleText(IDS_OVERRIDE_WARNING) + L"\n\n" + LocaleText(IDS_OVERRIDE_QUESTION));
        // The box is cleared after the message closes, so the test has to wait for it.
        WaitUntil([&] { return !sheet.IsChecked(IDC_OVERRIDE_SPECIFICATIONS); }, "the box to clear");

        Override(ui, sheet);
        sheet.Type(IDC_X_RESOLUTION, L"5");
        sheet.Type(IDC_Y_RESOLUTION, L"300");
        // Typing in the next field made this one lose the focus, which raised 5 to the lowest
        // resolution, 24.
        EXPECT_EQ(sheet.Text(IDC_X_RESOLUTION), L"24");
        sheet.Type(IDC_X_RESOLUTION, L"300");
        // Text without digits is dropped and the former value comes back.
        EXPECT_EQ(Leave(sheet, IDC_MAXIMUM_LENGTH, L"long", IDC_TRACKING), L"2286.00 mm");
        sheet.Type(IDC_MAXIMUM_LENGTH, L"500");
        Close(sheet, IDOK);

        const std::wstring report = ModelReport(ui);
        // The second text follows the heading while the override is on; the check after unticking
        // expects the heading alone.
        EXPECT_TRUE(report.starts_with(LocaleText(1960) + L' ' + LocaleText(1971) + L'\r')) << ToUtf8(report);
        EXPECT_NE(report.find(LocaleText(2065) + L":\t300 dpi"), report.npos);
        EXPECT_NE(report.find(LocaleText(2063) + L":\t500.0 mm"), report.npos);
    }
    // The session has ended here, and the driver reports the single overridden resolution to any
    // application that asks.
    EXPECT_EQ(ReportedResolutions(kLabel1), (std::vector<LONG>{300, 300}));
    EXPECT_EQ(Stored(kLabel1).Flag(L"Override"), true);
    EXPECT_EQ(Stored(kLabel1).Number(L"Tracking"), 2u);
    // Nobody typed this value: an override stores the whole set, including the fields left as the
    // model had them.
    EXPECT_EQ(Stored(kLabel1).Number(L"Minimum Page Length"), 5080u);
    EXPECT_EQ(Settings().Number(L"Unprintable Width"), 0u);

    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
    EXPECT_EQ(sheet.Text(IDC_X_RESOLUTION), L"300");
    // Unticking asks nothing, so no message is answered here. The model's 203 dpi shows at once,
    // before anything is stored.
    sheet.Click(IDC_OVERRIDE_SPECIFICATIONS);
    EXPECT_EQ(sheet.Text(IDC_X_RESOLUTION), L"203");
    Close(sheet, IDOK);
    // The whole key has to go, not just its flag, so that no old values remain for a later
    // override.
    EXPECT_FALSE(Stored(kLabel1).Exists());
    EXPECT_TRUE(ModelReport(ui).starts_with(LocaleText(1960) + L'\r'));
    EXPECT_EQ(ReportedResolutions(kLabel1), (std::vector<LONG>{203, 203}));
}

TEST_F(SpecificationsPage, FitsTheWidthsToAMaximumThatIsConfirmedWithoutLeavingItsField)
{
    AddPrinter(kLabel3);
    UiSession ui = OpenProperties(kLabel3);
    const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
    // The limit is the maximum width less the printable width: 0.1 in, or 2.54 mm, so 50 is cut
    // down to that. The default button then gives half of it, 1.27 mm.
    EXPECT_EQ(Leave(sheet, IDC_UNPRINTABLE_WIDTH, L"50", IDC_DEFAULT_UNPRINTABLE), L"2.54 mm") << "8.6 in less 8.5 in";
    sheet.Click(IDC_DEFAULT_UNPRINTABLE);
    EXPECT_EQ(sheet.Text(IDC_UNPRINTABLE_WIDTH), L"1.27 mm");

    Override(ui, sheet);
    sheet.Type(IDC_MAXIMUM_WIDTH, L"20");
    // Posting OK directly leaves the focus in the maximum width, so the page has to take in the
    // typed 20 without the field ever being left.
    PostMessageW(sheet.Window(), WM_COMMAND, IDOK, 0);
    sheet.WaitUntilClosed();

    // The minimum and printable widths may not exceed the maximum, so both come down to 20 mm with
    // it. That leaves no room at the side, hence the unprintable width of 0.
    for (const wchar_t* name : {L"Maximum Page Width", L"Minimum Page Width", L"Printable Width"})
        EXPECT_EQ(Stored(kLabel3).Number(name), 20000u) << ToUtf8(name);
    EXPECT_EQ(Settings(kLabel3).Number(L"Unprintable Width"), 0u);
}

// Text without digits keeps the value (see above), but an emptied field reads as 0, limited like a typed 0.
TEST_F(SpecificationsPage, AnEmptiedFieldReadsAsZero)
{
    AddPrinter(kLabel3);
    UiSession ui = OpenProperties(kLabel3);
    const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
    EXPECT_EQ(Leave(sheet, IDC_UNPRINTABLE_WIDTH, L"", IDC_DEFAULT_UNPRINTABLE), L"0.00 mm");

    Override(ui, sheet);
    // The same empty text gives 1.00 mm here and 0.00 mm above, because each field applies its own
    // lower limit to the zero.
    EXPECT_EQ(Leave(sheet, IDC_MAXIMUM_LENGTH, L"", IDC_TRACKING), L"1.00 mm");
    Close(sheet, IDOK);

    EXPECT_EQ(Settings(kLabel3).Number(L"Unprintable Width"), 0u);
    EXPECT_EQ(Stored(kLabel3).Number(L"Maximum Page Length"), 1000u);
}

TEST_F(SpecificationsPage, CentredLabelsHaveNoUnprintableWidth)
{
    AddPrinter(kLabel3);
    UiSession ui = OpenProperties(kLabel3);
    const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
    EXPECT_EQ(sheet.Text(IDC_UNPRINTABLE_WIDTH), L"1.27 mm");
    Override(ui, sheet);
    sheet.Select(IDC_TRACKING, LocaleText(IDS_TRACKING_CENTER));
    // Centring must disable the entire group, labels and hint included, as none of it applies any
    // more.
    for (const int id : {IDC_UNPRINTABLE_GROUP, IDC_UNPRINTABLE_HINT, IDC_UNPRINTABLE_LABEL, IDC_UNPRINTABLE_WIDTH,
                         IDC_DEFAULT_UNPRINTABLE})
        EXPECT_FALSE(sheet.IsEnabled(id)) << id;
    EXPECT_EQ(sheet.Text(IDC_UNPRINTABLE_WIDTH), L"");
    // Apply stores the values and leaves the sheet open, so the way back from centred can be tried
    // on the same page.
    sheet.Click(kApplyButton);
    EXPECT_EQ(Stored(kLabel3).Number(L"Tracking"), 2u);
    EXPECT_EQ(Settings(kLabel3).Number(L"Unprintable Width"), 0u);

    sheet.Select(IDC_TRACKING, LocaleText(IDS_TRACKING_LEFT));
    EXPECT_TRUE(sheet.IsEnabled(IDC_DEFAULT_UNPRINTABLE));
    // The earlier 1.27 mm does not return: the width starts again from zero.
    EXPECT_EQ(sheet.Text(IDC_UNPRINTABLE_WIDTH), L"0.00 mm");
    Close(sheet, IDOK);
    // Left is stored as 1, where centred was 2.
    EXPECT_EQ(Stored(kLabel3).Number(L"Tracking"), 1u);
}

// Absent values read as 0, which the page brings to the lowest it accepts; tracking 0 is "Right".
TEST_F(SpecificationsPage, ShowsAndStoresAnIncompleteOverrideAtItsLimits)
{
    AddPrinter(kLabel1);
    Stored(kLabel1).SetFlag(L"Override", true);
    // The minimum and the printable width contradict this maximum on purpose. Both have to be
    // lowered to 20 mm; the maximum is not raised to fit them.
    Stored(kLabel1).SetNumber(L"Maximum Page Width", 20000);
    Stored(kLabel1).SetNumber(L"Minimum Page Width", 30000);
    Stored(kLabel1).SetNumber(L"Printable Width", 40000);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
    EXPECT_TRUE(sheet.IsChecked(IDC_OVERRIDE_SPECIFICATIONS));
    EXPECT_EQ(sheet.Text(IDC_X_RESOLUTION), L"24");
    EXPECT_EQ(sheet.Text(IDC_MINIMUM_WIDTH), L"20.00 mm");
    EXPECT_EQ(sheet.Text(IDC_PRINTABLE_WIDTH), L"20.00 mm");
    EXPECT_EQ(sheet.Text(IDC_MAXIMUM_LENGTH), L"1.00 mm");
    EXPECT_EQ(sheet.Text(IDC_TRACKING), LocaleText(IDS_TRACKING_RIGHT));
    EXPECT_TRUE(sheet.IsEnabled(IDC_UNPRINTABLE_WIDTH));
    EXPECT_EQ(sheet.Text(IDC_UNPRINTABLE_WIDTH), L"0.00 mm") << "no room beside the printable width";
    // No field was edited, yet OK writes the corrected and completed set, which the table below
    // lists in full.
    Close(sheet, IDOK);

    const std::pair<const wchar_t*, DWORD> expected[] = {
        {L"X Resolution", 24},          {L"Y Resolution", 24},
        {L"Printable Width", 20000},    {L"Tracking", 0},
        {L"Minimum Page Width", 20000}, {L"Maximum Page Width", 20000},
        {L"Minimum Page Length", 1000}, {L"Maximum Page Length", 1000},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Stored(kLabel1).Number(name), value) << ToUtf8(name);
    EXPECT_EQ(Settings().Number(L"Unprintable Width"), 0u);
}

// Held elsewhere, the lock keeps the page from writing anything; a key that refuses writes keeps what it held. Either
// way the page says so.
TEST_F(SpecificationsPage, ValuesThatCannotBeStoredSaySo)
{
    AddPrinter(kLabel3);
    // Runs the same attempt for each fault. The unprintable width is the witness, since it must
    // still be absent afterwards.
    const auto applyAndExpectNoWidthStored = [&](const char* fault) {
        SCOPED_TRACE(fault);
        UiSession ui = OpenProperties(kLabel3);
        const OpenDialog sheet = OpenSheet(ui, kSpecificationsTab);
        Override(ui, sheet);
        sheet.Type(IDC_UNPRINTABLE_WIDTH, L"1");
        PostMessageW(sheet.Window(), WM_COMMAND, IDOK, 0);
        // A find result of 0 means that the message begins with this text.
        EXPECT_EQ(ui.AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
        sheet.WaitUntilClosed();
        EXPECT_FALSE(Settings(kLabel3).Get(L"Unprintable Width"));
    };
    {
        // The block releases the lock before the second fault is set up, so that each is tried
        // alone.
        const HeldSettingsLock held(kLabel3);
        applyAndExpectNoWidthStored("the lock held elsewhere");
        // The lock stops everything, so not even the key of the override may appear.
        EXPECT_FALSE(Stored(kLabel3).Exists());
    }
    const auto refused = DenyWrites(Settings(kLabel3).Path());
    applyAndExpectNoWidthStored("the key refusing writes");
}

using RegionalOptionsPage = ActionSheetTest;

TEST_F(RegionalOptionsPage, OffersTheAvailableLanguagesAndStoresBothChoices)
{
    ArchiveEntries base = ReadArchive("base");
    // One resource library under two more names is enough to offer Russian and Danish. The archive
    // has to be rewritten before the properties open.
    base["base-r[rus].dll"] = base["base-r[dan].dll"] = base.at("base-r[enu].dll");
    WriteArchive("base", base);
    AddPrinter(kLabel1);

    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kRegionalTab);
    // The system's choice and English come first; the others follow by name.
    EXPECT_EQ(sheet.Items(IDC_LANGUAGE), (Texts{L"Same as Windows", L"English", L"Danish", L"German", L"Russian"}));
    // The item carries its language code as packed characters: 0x73, 0x79, 0x73 is "sys", the text
    // stored for this choice.
    EXPECT_EQ(sheet.Send(IDC_LANGUAGE, CB_GETITEMDATA, 0), 0x737973);
    EXPECT_EQ(sheet.Selection(IDC_LANGUAGE), 0);
    // AddPrinter stored 2 as the unit, and the list shows it at the same position.
    EXPECT_EQ(sheet.Selection(IDC_MEASUREMENT_SYSTEM), 2);

    sheet.Click(IDC_WINDOWS_REGIONAL_OPTIONS);
    // The program start is recorded by the test's side effects, where the exact command line can
    // be compared.
    EXPECT_EQ(m_sideEffects.Programs().back().Application, L"C:\\windows\\system32\\rundll32.exe");
    EXPECT_EQ(m_sideEffects.Programs().back().CommandLine,
              LR"("C:\windows\system32\rundll32.exe" shell32.dll,Control_RunDLL intl.cpl,,0)");
    // Opening the Windows dialog changes nothing of the printer's, so there is nothing to apply.
    EXPECT_FALSE(sheet.IsEnabled(kApplyButton));

    sheet.Select(IDC_LANGUAGE, L"Danish");
    sheet.Click(kApplyButton);
    sheet.Select(IDC_LANGUAGE, L"Russian");
    sheet.Select(IDC_MEASUREMENT_SYSTEM, 3);
    sheet.Click(IDOK);
    // Cancel turns down the language alone: Danish stays from the earlier Apply, while the unit
    // chosen along with Russian is still stored.
    ui.AnswerMessageBox(IDCANCEL);
    sheet.WaitUntilClosed();
    EXPECT_EQ(UserSettings().Text(L"Language"), L"dan");
    EXPECT_EQ(UserSettings().Number(L"Measurement System"), 3u);
}

TEST_F(RegionalOptionsPage, StoresTheSystemsLanguageWithoutAsking)
{
    AddPrinter(kLabel1);
    UserSettings().SetText(L"Language", L"dan");
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kRegionalTab);
    // The stored language is not in the list, so no row is selected rather than a wrong one.
    EXPECT_EQ(sheet.Selection(IDC_LANGUAGE), -1) << "Danish is not installed";
    sheet.Select(IDC_LANGUAGE, 0);
    // Close answers no message, so a question at this point would keep the sheet open and fail the
    // test.
    Close(sheet, IDOK);
    EXPECT_EQ(UserSettings().Text(L"Language"), L"sys");
}

// Adds the printer before each test body, so that tests can prepare its registry keys before they
// open the sheet.
class AdministrationPage : public ActionSheetTest {
protected:
    AdministrationPage() { AddPrinter(kLabel1); }

    static RegistryKey Filter() { return UserSettings() / L"Administration"; }
    // Holds the user's default device mode.
    static RegistryKey PrinterKey()
    {
        return RegistryKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers") / kLabel1.Name;
    }

    // Space toggles the row, so this also clears one that is ticked already.
    static void Tick(const OpenDialog& sheet, int row)
    {
        sheet.Select(IDC_SECTIONS, row);
        sheet.PressKey(IDC_SECTIONS, VK_SPACE);
    }

    // Presses the export or import button and gives the message that follows.
    static std::wstring Transfer(UiSession& ui, const OpenDialog& sheet, int button, const std::wstring& file)
    {
        // Answers the first message only. A caller that expects a second one, such as a failure
        // after the summary, has to answer that itself.
        sheet.Click(button);
        ui.ChooseFile(file);
        return ui.AnswerMessageBox(IDOK);
    }

    const std::wstring m_file = ScratchFolder() / L"saved.sds";
};

TEST_F(AdministrationPage, ImportAndResetReloadTheOtherPages)
{
    Security().SetNumber(L"Local Access Level", 2);
    // Three sections: 0x001 stocks, 0x100 driver options and 0x400 network settings. The summary
    // still lists the others, with 0 or No.
    Filter().SetNumber(L"Settings Filter", 0x501);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);

    const std::wstring summary = L"Bar Code and RFID Fonts: 0\r\nDownloaded Fonts: 0\r\nDriver Options: Yes\r\n"
                                 L"Font Substitutions: 0\r\nNetwork Settings: Yes\r\nOptional Fonts: 0\r\n"
                                 L"Presets: 0\r\nPrinting Preferences: No\r\nStocks: 8\r\n";
    EXPECT_EQ(Transfer(ui, sheet, IDC_EXPORT_SETTINGS, m_file), summary);

    // Leaves unsaved changes on two other pages, which the import has to replace with the values
    // from the file.
    sheet.SelectPage(kNetworkTab);
    sheet.Select(IDC_LOCAL_LEVEL, L"Administrators only");
    sheet.SelectPage(kSpecificationsTab);
    sheet.Click(IDC_OVERRIDE_SPECIFICATIONS);
    ui.AnswerMessageBox(IDOK);
    sheet.Type(IDC_X_RESOLUTION, L"600");

    sheet.SelectPage(kAdministrationTab);
    EXPECT_EQ(Transfer(ui, sheet, IDC_IMPORT_SETTINGS, m_file), summary);
    sheet.SelectPage(kSpecificationsTab);
    // The pages showed 600 and "Administrators only" before the import, so they must have been
    // loaded again.
    EXPECT_EQ(sheet.Text(IDC_X_RESOLUTION), L"203");
    sheet.SelectPage(kNetworkTab);
    EXPECT_EQ(sheet.Text(IDC_LOCAL_LEVEL), L"Administrators and power users");

    sheet.SelectPage(kAdministrationTab);
    sheet.Click(IDC_RESET_SETTINGS);
    // Cancelling the question must leave the stored level alone; confirming the same question then
    // brings back the default level.
    ui.AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(Security().Number(L"Local Access Level"), 2u);
    sheet.Click(IDC_RESET_SETTINGS);
    ui.AnswerMessageBox(IDOK);
    sheet.SelectPage(kNetworkTab);
    EXPECT_EQ(sheet.Text(IDC_LOCAL_LEVEL), L"All users except guests");
}

// Only administrators and the system may change the security settings of this computer's printers.
TEST_F(AdministrationPage, ResetAndImportSaySoWhenTheRegistryKeepsTheSettings)
{
    Security().SetNumber(L"Local Access Level", 2);
    Filter().SetNumber(L"Settings Filter", 0x400);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
    Transfer(ui, sheet, IDC_EXPORT_SETTINGS, m_file);
    // The file holds level 2 and the registry now 3, so the last check can tell a kept value from
    // an imported one or from the default.
    Security().SetNumber(L"Local Access Level", 3);
    const auto readOnly = DenyWrites(Security().Path());

    sheet.Click(IDC_RESET_SETTINGS);
    // The first message is the question whether to reset, the next the report that storing failed.
    ui.AnswerMessageBox(IDOK);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
    Transfer(ui, sheet, IDC_IMPORT_SETTINGS, m_file);
    // An import shows its summary first, which Transfer confirms. This second message names the
    // section that was refused.
    EXPECT_NE(ui.AnswerMessageBox(IDOK).find(L"could not be stored: Network Settings."), std::wstring::npos);
    EXPECT_EQ(Security().Number(L"Local Access Level"), 3u);
}

TEST_F(AdministrationPage, ImportedPresetsAreStoredByOkAndDroppedByCancel)
{
    {
        const Automation printer(m_driver, kLabel1.Name);
        printer.Export(m_file, 0x200);
    }
    std::string document = ReadBytes(m_file);
    const std::string opening = "<preset default='true'>";
    // Turns the exported default into an ordinary preset with a name, which the import then counts
    // under Presets.
    WriteBytes(m_file, document.replace(document.find(opening), opening.size(), "<preset>\r\nName=Imported"));

    for (const int button : {IDCANCEL, IDOK}) {
        UiSession ui = OpenProperties();
        const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
        EXPECT_TRUE(Transfer(ui, sheet, IDC_IMPORT_SETTINGS, m_file).find(L"Presets: 1\r\n") != std::wstring::npos);
        // An imported preset sits in the sheet's lists until OK or Apply, so the sheet has to
        // count as changed although no field was touched.
        WaitUntil([&] { return sheet.IsEnabled(kApplyButton); }, "the sheet to count as changed");
        Close(sheet, button);
        Close(OpenSheet(ui, kAdministrationTab), IDOK);  // stores whatever the lists still hold

        const std::filesystem::path stored = ScratchFolder() / L"stored.sds";
        // Exporting the presets again shows what was really stored, independently of the dialog.
        // "Imported" may be there after OK but not after Cancel.
        Automation(m_driver, kLabel1.Name).Export(stored, 0x002);
        EXPECT_EQ(ReadBytes(stored).find("Imported") != std::string::npos, button == IDOK);
    }
}

TEST_F(AdministrationPage, AddsUpWhatSeveralFilesHold)
{
    {
        const Automation printer(m_driver, kLabel1.Name);
        printer.Export(ScratchFolder() / L"stocks.sds", 0x001);
        // Holds the same eight stocks as the first file and the driver options besides.
        printer.Export(ScratchFolder() / L"more.sds", 0x101);
    }
    const auto chooser = REDIRECT_IMPORT(m_driver.Module(), GetOpenFileNameW, [](auto, OPENFILENAMEW* request) {
        const std::wstring folder = ScratchFolder();
        // With several files chosen, Windows returns the folder, then each name, all ended by
        // nulls, with one more null to close the list. The offset points past the folder to the
        // first name.
        std::ranges::copy(folder + L'\0' + L"more.sds" + L'\0' + L"stocks.sds" + L'\0' + L'\0', request->lpstrFile);
        request->nFileOffset = folder.size() + 1;
        return TRUE;
    });
    UiSession ui = OpenProperties();
    OpenSheet(ui, kAdministrationTab).Click(IDC_IMPORT_SETTINGS);
    const std::wstring summary = ui.AnswerMessageBox(IDOK);
    // The eight stocks of each file are added up, even though both files hold the same ones.
    EXPECT_TRUE(summary.ends_with(L"Stocks: 16\r\n")) << ToUtf8(summary);
    EXPECT_NE(summary.find(L"Driver Options: Yes"), summary.npos);
}

TEST_F(AdministrationPage, TheTicksDecideTheButtonsAndTheStoredFilter)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
    // A context menu would keep SendMessageW from returning while it is open, so the click is sent
    // from within Perform and the menu is handled out here.
    ui.Perform([&] {
        NMHDR click{sheet.Control(IDC_SECTIONS), IDC_SECTIONS, static_cast<UINT>(NM_RCLICK)};
        SendMessageW(sheet.CurrentPage(), WM_NOTIFY, IDC_SECTIONS, reinterpret_cast<LPARAM>(&click));
    });
    const OpenMenu menu = ui.WaitForMenu();
    // Every section is ticked at the start, so there is nothing left to check.
    EXPECT_FALSE(menu.IsEnabled(IDM_CHECK_ALL_SECTIONS));
    menu.Choose(IDM_UNCHECK_ALL_SECTIONS);
    WaitUntil([&] { return !sheet.IsEnabled(IDC_EXPORT_SETTINGS); }, "the buttons to be disabled");
    EXPECT_FALSE(sheet.IsEnabled(IDC_IMPORT_SETTINGS));
    EXPECT_FALSE(sheet.IsEnabled(IDC_RESET_SETTINGS));

    // Two ticks give two bits: 0x140 is 0x100 and 0x40, and the bits of the cleared rows are gone.
    Tick(sheet, 0);
    Tick(sheet, 4);
    EXPECT_TRUE(sheet.IsEnabled(IDC_IMPORT_SETTINGS));
    Close(sheet, IDOK);
    EXPECT_EQ(Filter().Number(L"Settings Filter"), 0x140u);
}

using AdministrationFilter = ActionSheetTest;

TEST_F(AdministrationFilter, LosesUnlistedSectionsUnlessItHoldsNoOthers)
{
    // Turning this feature off takes a section out of the list, so the filter can hold bits that
    // no row stands for.
    AppendModelData("OEM.d", "[.default]\r\nFeature.Fonts.Substitution=false");
    AddPrinter(kLabel2);
    const RegistryKey key = UserSettings(kLabel2) / L"Administration";
    // All bits set shrink to 0x7C7, those of the listed sections. 0x10 is not among them, but
    // dropping it would leave an empty filter, so it stays as it was.
    for (const auto& [before, after] : {std::pair<DWORD, DWORD>{0xFFFFFFFF, 0x7C7}, {0x10, 0x10}}) {
        key.SetNumber(L"Settings Filter", before);
        UiSession ui = OpenProperties(kLabel2);
        const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
        EXPECT_EQ(sheet.Items(IDC_SECTIONS).at(3), LocaleText(IDS_SECTION_BAR_CODE_FONTS));
        Close(sheet, IDOK);
        EXPECT_EQ(key.Number(L"Settings Filter"), after);
    }
}

// What an import could not store is neither counted nor reported as stored.
TEST_F(AdministrationPage, SaysWhichImportedSettingsCouldNotBeStored)
{
    {
        const Automation printer(m_driver, kLabel1.Name);
        printer.Export(m_file, 0x701);
    }
    const std::string exported = ReadBytes(m_file);
    std::string document = exported;
    // Renames the first stock, so that it can be told from the eight the printer already has.
    const std::string stock = "<stock>\r\nName=";
    document.replace(document.find(stock), stock.size(), stock + "Imported ");
    const std::string network = "</network>";
    // The registry allows at most 16383 characters in a value name, so this one cannot be written.
    // Placed in two sections, it makes each of them fail without any key being locked.
    const std::string unnamable = "\"" + std::string(17000, 'n') + "\"=dword:00000001\r\n";
    document.replace(document.find(network), network.size(), unnamable + network);
    const std::string options = "</options>";
    document.replace(document.find(options), options.size(), unnamable + options);
    WriteBytes(m_file, document);

    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
    {
        const auto stocks = DenyWrites((RegistryKey::Machine() / L"Paper Sizes").Path());
        // The printing preferences are stored through SetPrinterW, so its refusal makes that
        // section fail. Both this and the denied stocks key end with the block.
        const auto userDefault = REDIRECT_IMPORT(m_driver.Module(), SetPrinterW, [](auto...) { return FALSE; });
        const std::wstring summary = Transfer(ui, sheet, IDC_IMPORT_SETTINGS, m_file);
        EXPECT_TRUE(summary.starts_with(L"Bar Code and RFID Fonts: 0\r\nDownloaded Fonts: 0\r\nDriver Options: No\r\n"))
            << ToUtf8(summary);
        EXPECT_NE(summary.find(L"Network Settings: No\r\n"), summary.npos);
        EXPECT_NE(summary.find(L"Printing Preferences: No\r\n"), summary.npos);
        EXPECT_TRUE(summary.ends_with(L"Stocks: 0\r\n"));
        SaveScreenshot(ui.WaitForMessageBox().Window(), "administration-import-not-stored");
        // The four sections fail for three different reasons but share one message, which comes
        // after the summary.
        EXPECT_EQ(ui.AnswerMessageBox(IDOK),
                  L"These settings were read from the file but could not be stored: Driver Options, Stocks, Printing "
                  L"Preferences, Network Settings. The summary does not count them.\n\nCheck that you may change this "
                  L"printer's "
                  L"settings, then import the file again.");
    }

    WriteBytes(m_file, exported);
    // With the faults gone and the original file back, the same open sheet must store everything.
    const std::wstring summary = Transfer(ui, sheet, IDC_IMPORT_SETTINGS, m_file);
    EXPECT_NE(summary.find(L"Driver Options: Yes\r\n"), summary.npos) << ToUtf8(summary);
    EXPECT_NE(summary.find(L"Network Settings: Yes\r\n"), summary.npos);
    EXPECT_NE(summary.find(L"Printing Preferences: Yes\r\n"), summary.npos);
    EXPECT_TRUE(summary.ends_with(L"Stocks: 8\r\n")) << "the imported stock is stored with them";
    // An empty task lets the interface catch up first, so that a second message would be found by
    // the check below.
    ui.Perform([] {});
    EXPECT_EQ(ui.Dialogs().front().Window(), sheet.Window()) << "no message follows the summary";
    Close(sheet, IDOK);
    const std::filesystem::path stored = ScratchFolder() / L"stored.sds";
    Automation(m_driver, kLabel1.Name).Export(stored, 0x1);
    // The renamed stock came from the failed import. It stayed in the sheet's list, and OK has now
    // stored it.
    EXPECT_NE(ReadBytes(stored).find("Name=Imported "), std::string::npos);
}

// OK stores what an import left in the lists; each row keeps one of them from being stored. Every other test that
// closes the sheet with OK shows that a save that succeeds says nothing.
TEST_F(AdministrationPage, ApplySaysSoWhenALoadWouldNotGiveTheSettingsBack)
{
    const int32_t stock[] = {50000, 30000, 0, 0, 0, 0, 0x4};
    // A stock file built by hand: a mark, the length of what follows, seven 32-bit numbers (28
    // bytes) and a four-byte name with its terminator.
    const std::string stockFile = "SFM1" + BytesOf(28 + 4) + BytesOf(stock) + std::string("Tag\0", 4);
    const std::string document =
        "<driver version='6.6'>\r\n\r\n<font type='Downloaded'>\nFontName=Serif\nFileName=SERIF.TTF\n</font>\n";
    const RegistryKey data = RegistryKey::PrinterData(kLabel1.Name);
    // Each row pairs a file with the key that its contents need at saving. The last two share a
    // document but fail at different places.
    const std::tuple<std::string, std::wstring, const char*> rows[] = {
        {stockFile, (RegistryKey::Machine() / L"Paper Sizes").Path(), "stocks"},
        {document, (data / L"Downloaded Fonts").Path(), "downloaded fonts"},
        {document, data.Path(), "initial device mode"},
    };
    for (const auto& [contents, key, what] : rows) {
        SCOPED_TRACE(what);
        // Compares pointers, not text. That works because the name comes out of the same array, so
        // it is true for the first row alone.
        const bool first = what == std::get<2>(rows[0]);
        WriteBytes(m_file, contents);
        UiSession ui = OpenProperties();
        const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
        Transfer(ui, sheet, IDC_IMPORT_SETTINGS, m_file);
        // Denied only after the import has filled the lists, so the failure belongs to the save
        // and not to the import.
        const auto readOnly = DenyWrites(key);
        sheet.Click(IDOK);
        if (first)
            SaveScreenshot(ui.WaitForMessageBox().Window(), "administration-apply-not-stored");
        EXPECT_EQ(ui.AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
        sheet.WaitUntilClosed();
    }
}

// Keys that the print server did not take would be replaced by its own at the next opening.
TEST_F(AdministrationFilter, OkSaysSoWhenThePrintServerMissedTheSettings)
{
    // The port is a share name, which makes this a printer on a print server whose settings have
    // to be sent there too.
    const PrinterSetup serversLabel{L"Server Label", kLabel1.Driver, LR"(\\localhost\queue)"};
    AddPrinter(serversLabel);
    const std::filesystem::path file = ScratchFolder() / L"options.sds";
    WriteBytes(file, "<driver version='6.6'>\r\n\r\n<options>\r\n[DATA:\\Settings]\r\n\"Function "
                     "Character\"=\"~\"\r\n</options>\r\n");
    // The server's side fails for update messages alone, so the printer otherwise behaves as
    // usual.
    m_driver.Monitor.Change([](MonitorBehaviour& monitor) {
        monitor.OverNetwork = MonitorBehaviour::Network::ClosesEarly;
        monitor.FaultyMessages = "action='update'";
    });
    UiSession ui = OpenProperties(serversLabel);
    const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
    sheet.Click(IDC_IMPORT_SETTINGS);
    ui.ChooseFile(file);
    // The import itself reports success; that the server missed the settings comes out at OK.
    EXPECT_NE(ui.AnswerMessageBox(IDOK).find(L"Driver Options: Yes\r\n"), std::wstring::npos);
    sheet.Click(IDOK);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK).find(L"Some of this printer's settings could not be stored."), 0u);
    sheet.WaitUntilClosed();
}

TEST_F(AdministrationPage, SaysSoWhenTheExportCannotBeWritten)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kAdministrationTab);
    // Creates the file and keeps it open while allowing others to read but not to write. The
    // export therefore finds an existing file, asks whether to replace it and then fails.
    const UniqueHandle locked(
        CreateFileW(m_file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, CREATE_NEW, 0, nullptr));
    sheet.Click(IDC_EXPORT_SETTINGS);
    ui.ChooseFile(m_file);
    ui.AnswerMessageBox(IDYES);  // replace it
    EXPECT_TRUE(ui.AnswerMessageBox(IDOK).starts_with(L"Cannot write the file \"" + m_file));
}

}  // namespace
