#include "settings/printer_info.h"

#include "common/import_redirection.h"
#include "settings/spooler_query.h"
#include "settings/terminal_session_printer.h"
#include "support/manual_clock.h"
#include "support/printer_test.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

OString ComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = std::size(name);
    GetComputerNameW(name, &size);
    return name;
}

// Wine has no printer connections, so this makes every printer report a server.
auto ReportServer(const wchar_t* server)
{
    return REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetPrinterW,
                           [server](auto original, HANDLE printer, DWORD level, BYTE* info, DWORD size, DWORD* needed) {
                               const BOOL succeeded = original(printer, level, info, size, needed);
                               if (succeeded && level == 2)
                                   reinterpret_cast<PRINTER_INFO_2W*>(info)->pServerName = const_cast<wchar_t*>(server);
                               if (succeeded && level == 4)
                                   reinterpret_cast<PRINTER_INFO_4W*>(info)->pServerName = const_cast<wchar_t*>(server);
                               return succeeded;
                           });
}

class PrinterInfoTest : public PrinterTest {
protected:
    static std::wstring InstallAs(const std::wstring& name, const std::wstring& port = L"COM1:")
    {
        return Install({name, kLabel1.Driver, port});
    }

    static void SetLocation(const std::wstring& location)
    {
        RegistryKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Label 1")
            .SetText(L"Location", location);
    }

    ManualClock m_clock;
};

TEST_F(PrinterInfoTest, DescribesALocalPrinterAndItsDriver)
{
    const UniquePrinter handle = OpenPrinterForUse(Install(kLabel1));
    const PrinterInfo info(handle.Get());

    EXPECT_EQ(info.PrinterName, "Label 1");
    EXPECT_EQ(info.ShortName, "Label 1");
    EXPECT_EQ(info.ServerName, ComputerName());
    EXPECT_FALSE(info.HasServer);
    EXPECT_EQ(info.PortName, "COM1:");
    EXPECT_EQ(info.DriverName, kLabel1.Driver);
    EXPECT_EQ(info.MonitorName, kLabel1.Monitor);
    EXPECT_TRUE(info.Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI);
    EXPECT_TRUE(info.DriverFolder.EqualsNoCase(InstalledDriverFolder().wstring())) << info.DriverFolder;
    EXPECT_EQ(info.ConfigFile, kBlankDriverLibrary);
    EXPECT_EQ(info.DataFile, "norcv.ini");
    EXPECT_EQ(info.DependentFiles, (OStringArray{"cv#base.ddz", "cv#nor.ddz"}));
}

TEST_F(PrinterInfoTest, TakesTheFamilyAndEditionCodesFromTheDataFileName)
{
    const PrinterInfo full(Install({.Name = L"Full", .Driver = L"Full", .Port = L"COM1:", .DataFile = L"ABCDE1.INI"}));
    EXPECT_EQ(full.FamilyCode, "abc");
    EXPECT_EQ(full.EditionCode, "de");

    const PrinterInfo brief(Install({.Name = L"Brief", .Driver = L"Brief", .Port = L"COM1:", .DataFile = L"wxyz"}));
    EXPECT_EQ(brief.FamilyCode, "wxy");
    EXPECT_EQ(brief.EditionCode, "z");
}

TEST_F(PrinterInfoTest, ANetworkPortNamesTheOwner)
{
    const PrinterInfo queue(InstallAs(L"Queue", LR"(\\host\queue)"));
    EXPECT_TRUE(queue.HasServer);
    EXPECT_EQ(queue.ServerName, "host");
    EXPECT_EQ(queue.ShareName, "queue");
    EXPECT_EQ(queue.ShortName, "Queue");

    const PrinterInfo hostOnly(InstallAs(L"Host only", LR"(\\host)"));
    EXPECT_TRUE(hostOnly.HasServer);
    EXPECT_EQ(hostOnly.ServerName, "");
    EXPECT_EQ(hostOnly.ShareName, R"(\\host)");
}

TEST_F(PrinterInfoTest, AConnectionBelongsToItsServerWhateverItsPort)
{
    const std::wstring name = InstallAs(L"Label 1", LR"(\\host\queue)");
    const auto connection = ReportServer(LR"(\\printsrv)");
    const PrinterInfo info(name);

    EXPECT_TRUE(info.HasServer);
    EXPECT_EQ(info.ServerName, "printsrv");
    EXPECT_EQ(info.ShareName, "");
}

TEST_F(PrinterInfoTest, TheFullNameOfAConnectionIsTheOneItsServerPublishes)
{
    const UniquePrinter handle = OpenPrinterForUse(Install(kLabel1));
    RegistryKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Label 1\\DsSpooler")
        .SetText(L"printerName", L"Shipping");

    const std::pair<OString, OString> cases[] = {
        {R"(\\PrintSrv)", R"(\\printsrv\Shipping)"},
        {R"(\\CSR|PrintSrv)", R"(\\printsrv\Shipping)"},
        {"printsrv", "Label 1"},
        {R"(\\)" + ComputerName(), "Label 1"},
    };
    for (const auto& [server, fullName] : cases) {
        const auto connection = ReportServer(server.WideStr());
        EXPECT_EQ(PrinterInfo::GetFullName(handle.Get()), fullName) << server;
    }
    EXPECT_EQ(PrinterInfo::GetFullName(nullptr), "");
}

TEST_F(PrinterInfoTest, ASessionPrinterBelongsToTheClientMachine)
{
    const std::wstring name = InstallAs(L"Label 1 (redirected 3)");
    const RegistryKey data = RegistryKey::PrinterData(name);
    data.SetNumber(L"TSSessionID", 3);
    data.SetText(L"ClientName", L"PC7");
    data.SetText(L"PrinterName", L"Label 1");
    const PrinterInfo info(name);

    EXPECT_TRUE(info.IsSessionPrinter);
    EXPECT_TRUE(info.HasServer);
    EXPECT_EQ(info.ServerName, "PC7");
    EXPECT_EQ(info.ShortName, "Label 1");
}

TEST_F(PrinterInfoTest, OnlyWindows2000SessionPrintersAreKnownByTheirName)
{
    const auto sessionOf = [](const std::wstring& name) {
        RegistryKey::PrinterData(name).SetNumber(L"TSSessionID", 3);
        return TerminalSessionPrinter(OpenPrinterForUse(name).Get());
    };
    const std::wstring name = InstallAs(L"A/B/PC7/Session 3");
    const std::wstring plainName = InstallAs(L"Label 1/Session 3");
    EXPECT_EQ(sessionOf(name).ClientName, "");

    const auto windows2000 = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetVersionExW, [](auto, OSVERSIONINFOW* info) {
        *info = {.dwMajorVersion = 5, .dwMinorVersion = 0, .dwPlatformId = VER_PLATFORM_WIN32_NT};
        return TRUE;
    });
    EXPECT_EQ(sessionOf(name).ClientName, "PC7");
    EXPECT_EQ(RegistryKey::PrinterData(name).Text(L"PrinterName"), L"A/B");
    EXPECT_EQ(RegistryKey::PrinterData(name).Text(L"ClientName"), L"PC7");
    EXPECT_EQ(sessionOf(plainName).PrinterName, "");
}

TEST_F(PrinterInfoTest, AsksTheSpoolerAgainOnlyAfterASecondEvenAcrossATickWrap)
{
    const std::wstring name = Install(kLabel1);
    m_clock.Now = 0xFFFF'F000;
    SetLocation(L"Dock 1");
    EXPECT_EQ(PrinterInfo(name).Location, "Dock 1");

    SetLocation(L"Dock 2");
    m_clock.Now += 1000;
    EXPECT_EQ(PrinterInfo(name).Location, "Dock 1");
    m_clock.Now += 1;
    EXPECT_EQ(PrinterInfo(name).Location, "Dock 2");

    SetLocation(L"Dock 3");
    m_clock.Now = 10;
    EXPECT_EQ(PrinterInfo(name).Location, "Dock 3");
}

TEST_F(PrinterInfoTest, APrinterLookedUpBeforeItExistedIsCompleteAtOnceWhenItDoes)
{
    m_clock.Now = 0;
    const PrinterInfo early(kLabel1.Name);
    EXPECT_EQ(early.PrinterName, "Label 1");
    EXPECT_EQ(early.ShortName, "");

    const PrinterInfo late(Install(kLabel1));
    EXPECT_EQ(late.ShortName, "Label 1");
    EXPECT_EQ(late.FamilyCode, "nor");
}

TEST_F(PrinterInfoTest, ReadsTheDriverUntilThatSucceedsAndThenNeverAgain)
{
    const std::wstring name = Install(kLabel1);
    bool available = false;
    int calls = 0;
    const auto driver =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetPrinterDriverW, [&](auto original, auto... arguments) {
            ++calls;
            SetLastError(ERROR_UNKNOWN_PRINTER_DRIVER);
            return available ? original(arguments...) : FALSE;
        });
    EXPECT_EQ(PrinterInfo(name).FamilyCode, "");

    available = true;
    m_clock.Now += 2000;
    EXPECT_EQ(PrinterInfo(name).FamilyCode, "nor");

    calls = 0;
    m_clock.Now += 2000;
    EXPECT_EQ(PrinterInfo(name).FamilyCode, "nor");
    EXPECT_EQ(calls, 0);
}

TEST_F(PrinterInfoTest, AFailedReloadLeavesALocalPrinterLocal)
{
    const std::wstring name = Install(kLabel1);
    ASSERT_FALSE(PrinterInfo(name).HasServer);

    const auto failure = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetPrinterW, [](auto...) {
        SetLastError(RPC_S_SERVER_UNAVAILABLE);
        return FALSE;
    });
    m_clock.Now += 2000;
    const PrinterInfo info(name);
    EXPECT_FALSE(info.HasServer);
    EXPECT_EQ(info.ServerName, ComputerName());
    EXPECT_EQ(info.ShortName, "Label 1");
}

TEST_F(PrinterInfoTest, StoresTheUsersDeviceModeWithItsPrivatePart)
{
    struct {
        DEVMODEW Public{.dmSize = sizeof(DEVMODEW), .dmDriverExtra = 4, .dmFields = DM_COPIES};
        char Private[4] = "abc";
    } mode;
    const auto privatePart = [](const PrinterInfo& info) {
        return OString(reinterpret_cast<const char*>(info.GetDevMode() + 1));
    };
    EXPECT_FALSE(PrinterInfo("Absent").SetUserDevMode(&mode.Public));

    const std::wstring name = Install(kLabel1);
    ASSERT_TRUE(PrinterInfo(name).SetUserDevMode(&mode.Public));
    m_clock.Now += 2000;
    PrinterInfo info(name);
    ASSERT_TRUE(info.GetDevMode());
    EXPECT_EQ(privatePart(info), "abc");

    mode.Private[0] = 'x';
    ASSERT_TRUE(info.SetUserDevMode(&mode.Public));
    EXPECT_EQ(privatePart(info), "xbc");
    EXPECT_EQ(privatePart(PrinterInfo(name)), "abc") << "the cache keeps its own copy until it reloads";
}

}  // namespace
