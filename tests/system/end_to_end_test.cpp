// The shipped DLL as applications use it: through the spooler's own functions and through the automation exports.
#include "common/printer_capabilities.h"
#include "core/exports_test.h"
#include "family/pages/options_page_ids.h"
#include "pages/pagesetup/paper/page_setup_ids.h"

#include <commdlg.h>

namespace {

constexpr int kPortraitButton = 355;
constexpr int kLandscapeButton = 356;
constexpr int kApplyButton = 0x3021;
// The printer list and the Properties button of the system's print dialog.
constexpr int kPrintDialogPrinters = 0x473;
constexpr int kPrintDialogProperties = 0x401;

class EndToEnd : public ExportsTest {
protected:
    // Loads the default device mode anew on each call, so it shows what is stored now and not what
    // a sheet returned.
    static short DefaultOrientation(const PrinterSetup& printer = kLabel1)
    {
        return RecordFrom<DEVMODEW>(LoadedDriver::DefaultDevMode(printer.Name)).dmOrientation;
    }

    // Makes one change on the first label's sheet and leaves through `button`. With DM_UPDATE in
    // `mode` the caller asks for the choice to become the printer's default; with 0 it is only
    // handed back.
    void ChooseLandscape(DWORD mode, int button)
    {
        UiSession ui = OpenPreferences(kLabel1, {}, mode);
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.Click(kLandscapeButton);
        sheet.Click(button);
        ui.Join();
    }
};

TEST_F(EndToEnd, EveryPrinterOpensEveryPageOfItsPreferencesAndReturnsWhatItWasGiven)
{
    for (const PrinterSetup& printer : {kLabel2, kLabel3, kLabel4})
        m_driver.AddPrinter(printer);
    const std::vector<std::wstring> titles = {L"Page Setup", L"Graphics", L"Stock", L"Options", L"About"};
    for (const PrinterSetup& printer : kSamplePrinters) {
        std::string devMode = LoadedDriver::DefaultDevMode(printer.Name);
        // Stops the test before the next line writes into a buffer of the wrong size.
        ASSERT_EQ(std::ssize(devMode), kCompleteDevModeSize);
        DevModeIn(devMode)->dmCopies = 5;

        UiSession ui = OpenPreferences(printer, devMode);
        const OpenDialog sheet = ui.WaitForDialog();
        EXPECT_NE(sheet.Title().find(printer.Name), std::wstring::npos);
        ASSERT_EQ(sheet.PageTitles(), titles);
        // A property page is created when it is first shown, so each has to be selected for its
        // set-up and its part in OK to run.
        for (const std::wstring& title : titles)
            sheet.SelectPage(title);
        sheet.Click(IDOK);
        ui.Join();
        // Compares every byte, so a page that merely opened must not have altered any part of the
        // device mode, private data included.
        EXPECT_EQ(m_accepted, devMode) << ToUtf8(printer.Name);
    }
}

TEST_F(EndToEnd, AChoiceBecomesTheDefaultOnlyOnOkAndOnlyWhenTheCallerAsks)
{
    // The three steps build on each other: the default has to stay portrait through the first two,
    // so a save that came too early would show before the last step makes it landscape.
    ChooseLandscape(DM_UPDATE, IDCANCEL);
    EXPECT_FALSE(m_accepted);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_PORTRAIT);

    ChooseLandscape(0, IDOK);
    EXPECT_EQ(AcceptedDevMode().dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_PORTRAIT);

    ChooseLandscape(DM_UPDATE, IDOK);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_LANDSCAPE);
}

// As an application's user does: the choices go into the application's device mode, not the printer's defaults.
TEST_F(EndToEnd, ChoicesMadeFromThePrintDialogAreThereWhenItOpensThePreferencesAgain)
{
    const std::wstring stock = L"4 x 2 in Address (4.00 in x 2.00 in)";
    const std::wstring darkness = L"12";
    // Noted before the dialog opens, for the last check: the choice must not reach the printer's
    // own default.
    const short defaultPaper = RecordFrom<DEVMODEW>(LoadedDriver::DefaultDevMode(kLabel1.Name)).dmPaperSize;
    PRINTDLGW request{.lStructSize = sizeof(PRINTDLGW), .Flags = PD_NOSELECTION};
    BOOL accepted = FALSE;
    // The dialog runs inside the session and fills in `request` and `accepted`, so both are read
    // only after Join.
    UiSession ui([&] { accepted = PrintDlgW(&request); });
    const OpenDialog print = ui.WaitForDialog(kPrintDialogPrinters);
    print.Select(kPrintDialogPrinters, kLabel1.Name);

    print.Click(kPrintDialogProperties);
    // The print dialog stays open beneath the sheet; the control's ID says which of the two is
    // meant.
    const OpenDialog first = ui.WaitForDialog(IDC_STOCK);
    first.Select(IDC_STOCK, stock);
    first.SelectPage(L"Options");
    first.SetCheck(IDC_USE_PRINTER_QUALITY, false);
    first.Slide(IDC_DARKNESS, std::stoi(darkness));
    EXPECT_EQ(first.Text(IDC_DARKNESS_VALUE), darkness);
    first.Click(IDOK);
    // The sheet is modal to the print dialog, which can take the next click on Properties only
    // once the sheet is gone.
    first.WaitUntilClosed();

    print.Click(kPrintDialogProperties);
    const OpenDialog second = ui.WaitForDialog(IDC_STOCK);
    EXPECT_EQ(second.Text(IDC_STOCK), stock);
    second.SelectPage(L"Options");
    EXPECT_FALSE(second.IsChecked(IDC_USE_PRINTER_QUALITY));
    EXPECT_EQ(second.Text(IDC_DARKNESS_VALUE), darkness);
    second.Click(IDOK);
    second.WaitUntilClosed();
    print.Click(IDOK);
    ui.Join();

    ASSERT_TRUE(accepted);
    const auto* chosen = static_cast<const DEVMODEW*>(GlobalLock(request.hDevMode));
    const PrinterCapabilities printer(kLabel1.Name);
    const std::vector<std::wstring> names = printer.PaperNames();
    // The driver's list has names without the size, so "4 x 2 in Address (4.00 in x 2.00 in)" is
    // cut at " (" to "4 x 2 in Address".
    const auto named = std::ranges::find(names, stock.substr(0, stock.find(L" (")));
    ASSERT_NE(named, names.end());
    // Paper names and paper numbers are listed in the same order, so the position of one finds the
    // other.
    EXPECT_EQ(chosen->dmPaperSize, printer.List<WORD>(DC_PAPERS).at(named - names.begin()));
    // The dialog allocated both memory blocks, as the request came with null handles, and leaves
    // them to its caller to free.
    GlobalUnlock(request.hDevMode);
    GlobalFree(request.hDevMode);
    GlobalFree(request.hDevNames);
    EXPECT_EQ(RecordFrom<DEVMODEW>(LoadedDriver::DefaultDevMode(kLabel1.Name)).dmPaperSize, defaultPaper);
}

TEST_F(EndToEnd, ARestrictedUsersChangeToSharedSettingsIsTakenBackOnThePage)
{
    Settings().SetFlag(L"Share Settings Between Users", true);
    RestrictUser();
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = ui.WaitForDialog();
    sheet.Click(kLandscapeButton);
    sheet.Click(kApplyButton);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(2195));
    // Once the message is answered, the page shows the old choice again; OK below then returns
    // portrait.
    EXPECT_TRUE(sheet.IsChecked(kPortraitButton));
    EXPECT_FALSE(sheet.IsChecked(kLandscapeButton));

    sheet.Click(IDOK);
    ui.Join();
    EXPECT_EQ(AcceptedDevMode().dmOrientation, DMORIENT_PORTRAIT);
}

TEST_F(EndToEnd, PreferencesTravelToAnotherPrinterInADocumentAndAResetDropsThem)
{
    const PrinterSetup spare{L"Spare Label", kLabel1.Driver, L"COM2:"};
    m_driver.AddPrinter(spare);
    ChooseLandscape(DM_UPDATE, IDOK);

    const Automation handle(m_driver, spare.Name);
    // The document carries the first label's landscape over to the spare printer, which has had no
    // change of its own.
    handle.Import(FileWith(Exported(Automation::kAllSections)));
    handle.Save();
    EXPECT_EQ(DefaultOrientation(spare), DMORIENT_LANDSCAPE);

    handle.Reset();
    handle.Save();
    EXPECT_EQ(DefaultOrientation(spare), DMORIENT_PORTRAIT);
    // The reset applies to the spare printer alone, though both use the same driver.
    EXPECT_EQ(DefaultOrientation(kLabel1), DMORIENT_LANDSCAPE);
}

TEST_F(EndToEnd, ADeviceModeAtAddressOneFailsItsCallLeavesADumpAndSparesTheNextCall)
{
    // Sends the dump to the scratch folder, where its number starts at 0000.
    SetEnvironmentVariableW(L"TMP", ScratchFolder().c_str());
    const UniquePrinter printer = OpenInstalledPrinter(m_name);
    std::string output(kCompleteDevModeSize, '\0');
    const auto merge = [&](DEVMODEW* input) {
        return DocumentPropertiesW(nullptr, printer.Get(), m_name.data(), DevModeIn(output), input,
                                   DM_IN_BUFFER | DM_OUT_BUFFER);
    };

    // Address 1 passes a check for null, but lies in the lowest page, which Windows never maps, so
    // the first access faults.
    const LONG result = merge(reinterpret_cast<DEVMODEW*>(1));
    // Checked first, because later calls may overwrite the thread's last error.
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_ADDRESS});
    EXPECT_EQ(result, -1);

    const std::filesystem::path dump = ScratchFolder() / "Corvane" / "cvcrash_0000.dmp";
    EXPECT_TRUE(ReadBytes(dump).starts_with("MDMP"));
    const std::vector<std::wstring> log = m_sideEffects.TakeEventLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(L"[_DrvDocumentPropertySheets]\r\nMiniDump File: " + dump.wstring()), std::wstring::npos);

    std::string input = LoadedDriver::DefaultDevMode(m_name);
    // The same printer handle and output buffer serve again, so the failed call must have left
    // both usable.
    EXPECT_EQ(merge(DevModeIn(input)), IDOK);
    EXPECT_EQ(output, input);
}

}  // namespace
