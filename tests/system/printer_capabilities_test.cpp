// What applications learn about a printer through Windows, and when they learn of a change.
#include "common/import_redirection.h"
#include "common/printer_capabilities.h"
#include "support/driver_test.h"

#include <set>
#include <utility>

namespace {

class ApplicationQueries : public DriverTest {
protected:
    using Pairs = std::vector<std::pair<LONG, LONG>>;

    ApplicationQueries()
    {
        for (const PrinterSetup& printer : kSamplePrinters)
            m_driver.AddPrinter(printer);
    }

    static Pairs ListPairs(const PrinterCapabilities& printer, WORD capability)
    {
        Pairs pairs;
        for (const POINT& pair : printer.List<POINT>(capability))
            pairs.emplace_back(pair.x, pair.y);
        return pairs;
    }

    // In tenths of a millimetre; nothing for a stock that the printer does not list.
    static std::optional<std::pair<LONG, LONG>> PaperSize(const PrinterCapabilities& printer, const std::wstring& name)
    {
        const std::vector<std::wstring> names = printer.PaperNames();
        const auto found = std::ranges::find(names, name);
        if (found == names.end())
            return std::nullopt;
        return ListPairs(printer, DC_PAPERSIZE).at(found - names.begin());
    }

    // Importing options resets the printer's model.
    static void ImportOptionsInAnotherProcess(const PrinterSetup& printer)
    {
        const std::filesystem::path document = ScratchFolder() / "options.sds";
        WriteBytes(document, "<driver version='6.6'>\r\n<options model='" + ToUtf8(printer.Driver) +
                                 "'>\r\n</options>\r\n</driver>\r\n");

        const std::filesystem::path host = ProjectFolder() / L"build\\release\\bin\\host.exe";
        std::wstring commandLine = L"host \"" + PackageFolder().wstring() + L"\" \"" + printer.Name + L"\" import \"" +
                                   document.wstring() + L'"';
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        Require(CreateProcessW(host.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &started),
                "cannot start the host");
        const UniqueHandle process(started.hProcess);
        const UniqueHandle thread(started.hThread);

        DWORD exitCode = EXIT_FAILURE;
        WaitForSingleObject(process.Get(), INFINITE);
        GetExitCodeProcess(process.Get(), &exitCode);
        Require(exitCode == EXIT_SUCCESS, "the host could not import the options");
    }
};

TEST_F(ApplicationQueries, TwoDriversOfOneArchiveEachGiveTheirOwnLimitsAndStocks)
{
    const PrinterCapabilities desktop(kLabel2.Name);
    EXPECT_EQ(desktop.Ask(DC_MINEXTENT), MAKELONG(191, 64));     // 0.75 x 0.25 in
    EXPECT_EQ(desktop.Ask(DC_MAXEXTENT), MAKELONG(1080, 3048));  // 4.25 x 12 in
    EXPECT_EQ(desktop.List<WORD>(DC_BINS), std::vector<WORD>{DMBIN_USER});
    EXPECT_EQ(ListPairs(desktop, DC_ENUMRESOLUTIONS), (Pairs{{300, 300}}));
    EXPECT_EQ(desktop.Ask(DC_FIELDS), 0x1250F);
    EXPECT_EQ(desktop.Ask(DC_COLORDEVICE), 0);
    EXPECT_EQ(desktop.Ask(DC_COPIES), 999);
    EXPECT_EQ(PaperSize(desktop, L"4 x 6 in Shipping"), std::pair(1041L, 1524L));  // 0.05 in of liner on each side
    EXPECT_EQ(PaperSize(desktop, L"8 x 12 in Drum"), std::nullopt);

    const PrinterCapabilities color(kLabel3.Name);
    EXPECT_EQ(color.Ask(DC_MINEXTENT), MAKELONG(254, 127));    // 1 x 0.5 in
    EXPECT_EQ(color.Ask(DC_MAXEXTENT), MAKELONG(2184, 6096));  // 8.6 x 24 in
    EXPECT_EQ(color.List<WORD>(DC_BINS), (std::vector<WORD>{DMBIN_USER, DMBIN_MANUAL}));
    EXPECT_EQ(ListPairs(color, DC_ENUMRESOLUTIONS), (Pairs{{300, 300}, {600, 600}, {300, 600}}));
    EXPECT_EQ(color.Ask(DC_FIELDS), 0x1812D0F);
    EXPECT_EQ(color.Ask(DC_COLORDEVICE), 1);
    EXPECT_EQ(color.Ask(DC_COPIES), 5000);
    EXPECT_EQ(PaperSize(color, L"8 x 12 in Drum"), std::pair(2057L, 3048L));
    EXPECT_EQ(color.Ask(DC_PAPERS), desktop.Ask(DC_PAPERS) + 1);
}

TEST_F(ApplicationQueries, ARunningApplicationSeesAChangeOnceAnotherProcessResetsTheModel)
{
    const PrinterCapabilities printer(kLabel1.Name);
    ASSERT_EQ(printer.Ask(DC_COPIES), 9999);

    const RegistryKey specifications = Settings() / L"Specifications";
    specifications.SetFlag(L"Override", true);
    specifications.SetNumber(L"X Resolution", 600);
    specifications.SetNumber(L"Y Resolution", 300);
    specifications.SetNumber(L"Maximum Page Width", 80'000);
    specifications.SetNumber(L"Maximum Page Length", 200'000);
    EXPECT_EQ(ListPairs(printer, DC_ENUMRESOLUTIONS), (Pairs{{203, 203}}));
    EXPECT_EQ(printer.Ask(DC_MAXEXTENT), MAKELONG(1143, 22860));

    ImportOptionsInAnotherProcess(kLabel1);
    EXPECT_EQ(ListPairs(printer, DC_ENUMRESOLUTIONS), (Pairs{{600, 300}}));
    EXPECT_EQ(printer.Ask(DC_MAXEXTENT), MAKELONG(800, 2000));
}

// Applications ask for papers and device modes over and over: an answer reads the driver settings that it depends on,
// and none of the others, such as those of the status monitor or the logging.
TEST_F(ApplicationQueries, ReadOnlyTheDriverSettingsThatTheAnswersDependOn)
{
    const PrinterCapabilities printer(kLabel1.Name);
    // A stamp of its own has the model's record built again from the settings.
    (RegistryKey::PrinterData(kLabel1.Name) / L"Model").SetNumber(L"Synchronization", 0x5EED);
    std::set<std::wstring> read;
    {
        const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegQueryValueExW,
                                           [&](auto original, HKEY key, LPCWSTR name, auto... rest) {
                                               if (name)
                                                   read.insert(name);
                                               return original(key, name, rest...);
                                           });
        std::ignore = printer.PaperNames();
        std::ignore = printer.Ask(DC_COPIES);
        std::ignore = LoadedDriver::DefaultDevMode(kLabel1.Name);
    }
    EXPECT_TRUE(read.contains(L"Disable User Defined PaperSize"));
    EXPECT_TRUE(read.contains(L"Disable Copies Limit"));
    for (const wchar_t* unused :
         {L"Function Character", L"Send Timeout", L"Idle Polling Interval", L"Directory", L"Show Icon"})
        EXPECT_FALSE(read.contains(unused)) << ToUtf8(unused);
}

}  // namespace
