// The shipped DLL as applications use it: through the spooler's own functions and through the automation exports.
#include "core/exports_test.h"

namespace {

constexpr int kPortraitButton = 355;
constexpr int kLandscapeButton = 356;
constexpr int kApplyButton = 0x3021;

class EndToEnd : public ExportsTest {
protected:
    static short DefaultOrientation(const PrinterSetup& printer = kLabel1)
    {
        return RecordFrom<DEVMODEW>(LoadedDriver::DefaultDevMode(printer.Name)).dmOrientation;
    }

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
    m_driver.AddPrinter(kLabel2);
    m_driver.AddPrinter(kLabel3);
    const std::vector<std::wstring> titles = {L"Page Setup", L"Graphics", L"Stock", L"Options", L"About"};
    for (const PrinterSetup& printer : kSamplePrinters) {
        std::string devMode = LoadedDriver::DefaultDevMode(printer.Name);
        ASSERT_EQ(std::ssize(devMode), kCompleteDevModeSize);
        DevModeIn(devMode)->dmCopies = 5;

        UiSession ui = OpenPreferences(printer, devMode);
        const OpenDialog sheet = ui.WaitForDialog();
        EXPECT_NE(sheet.Title().find(printer.Name), std::wstring::npos);
        ASSERT_EQ(sheet.PageTitles(), titles);
        for (const std::wstring& title : titles)
            sheet.SelectPage(title);
        sheet.Click(IDOK);
        ui.Join();
        EXPECT_EQ(m_accepted, devMode) << ToUtf8(printer.Name);
    }
}

TEST_F(EndToEnd, AChoiceBecomesTheDefaultOnlyOnOkAndOnlyWhenTheCallerAsks)
{
    ChooseLandscape(DM_UPDATE, IDCANCEL);
    EXPECT_FALSE(m_accepted);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_PORTRAIT);

    ChooseLandscape(0, IDOK);
    EXPECT_EQ(AcceptedDevMode().dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_PORTRAIT);

    ChooseLandscape(DM_UPDATE, IDOK);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_LANDSCAPE);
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
    handle.Import(FileWith(Exported(Automation::kAllSections)));
    handle.Save();
    EXPECT_EQ(DefaultOrientation(spare), DMORIENT_LANDSCAPE);

    handle.Reset();
    handle.Save();
    EXPECT_EQ(DefaultOrientation(spare), DMORIENT_PORTRAIT);
    EXPECT_EQ(DefaultOrientation(kLabel1), DMORIENT_LANDSCAPE);
}

TEST_F(EndToEnd, ADeviceModeAtAddressOneFailsItsCallLeavesADumpAndSparesTheNextCall)
{
    SetEnvironmentVariableW(L"TMP", ScratchFolder().c_str());
    const UniquePrinter printer = OpenInstalledPrinter(m_name);
    std::string output(kCompleteDevModeSize, '\0');
    const auto merge = [&](DEVMODEW* input) {
        return DocumentPropertiesW(nullptr, printer.Get(), m_name.data(), DevModeIn(output), input,
                                   DM_IN_BUFFER | DM_OUT_BUFFER);
    };

    const LONG result = merge(reinterpret_cast<DEVMODEW*>(1));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_ADDRESS});
    EXPECT_EQ(result, -1);

    const std::filesystem::path dump = ScratchFolder() / "Corvane" / "cvcrash_0000.dmp";
    EXPECT_TRUE(ReadBytes(dump).starts_with("MDMP"));
    const std::vector<std::wstring> log = m_sideEffects.TakeEventLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(L"[_DrvDocumentPropertySheets]\r\nMiniDump File: " + dump.wstring()), std::wstring::npos);

    std::string input = LoadedDriver::DefaultDevMode(m_name);
    EXPECT_EQ(merge(DevModeIn(input)), IDOK);
    EXPECT_EQ(output, input);
}

}  // namespace
