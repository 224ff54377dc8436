// The driver information report, opened from the About page.
#include "common/import_redirection.h"
#include "support/driver_test.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kInformationButton = 768, kSave = 618, kRefresh = 1016, kTabs = 1017, kText = 1020;
enum Panel { kDriver, kSystem, kNetwork, kSoftware, kPorts, kPrinters, kModel, kStocks, kBarCodes };

class InformationReport : public DriverTest {
protected:
    ~InformationReport() override { m_programs.Delete(); }

    static OpenDialog OpenReport(UiSession& ui)
    {
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.SelectPage(L"About");
        sheet.Click(kInformationButton);
        return ui.WaitForDialog(kText);
    }

    // The panel's text, with "\n" after every line, so that indices are the control's own.
    static std::wstring Read(const OpenDialog& report, Panel panel)
    {
        report.Select(kTabs, panel);
        std::wstring text = report.Text(kText);
        std::erase(text, L'\r');
        return text + L'\n';
    }

    std::wstring Heading(int id) const { return LocaleText(id) + L"\n\n"; }
    std::wstring Line(int label, const std::wstring& value) const { return LocaleText(label) + L":\t" + value + L'\n'; }
    std::wstring Line(int label, int value) const { return Line(label, LocaleText(value)); }

    std::wstring List(std::initializer_list<int> ids, const wchar_t* separator = L", ") const
    {
        std::wstring list;
        for (const int id : ids)
            list += (list.empty() ? L"" : separator) + LocaleText(id);
        return list;
    }

    // CFE_BOLD and CFE_ITALIC of the character at which `word` starts.
    static DWORD EmphasisOf(const OpenDialog& report, const std::wstring& text, const std::wstring& word)
    {
        const size_t position = text.find(word);
        report.Send(kText, EM_SETSEL, position, position + 1);
        CHARFORMATW format{.cbSize = sizeof format};
        report.Send(kText, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format.dwEffects & (CFE_BOLD | CFE_ITALIC);
    }

    // The spooler lists these ports, which must outlive the redirection.
    std::shared_ptr<void> ListPorts(std::span<const PORT_INFO_2W> ports)
    {
        return REDIRECT_IMPORT(m_driver.Module(), EnumPortsW,
                               [ports](auto, LPWSTR, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
                                   *needed = ports.size_bytes();
                                   *count = size < ports.size_bytes() ? 0 : ports.size();
                                   std::copy_n(ports.begin(), *count, reinterpret_cast<PORT_INFO_2W*>(buffer));
                                   return *count != 0;
                               });
    }

    static PORT_INFO_2W Port(const wchar_t* name, const wchar_t* monitor)
    {
        return {.pPortName = const_cast<wchar_t*>(name), .pMonitorName = const_cast<wchar_t*>(monitor)};
    }

    const RegistryKey m_programs{HKEY_LOCAL_MACHINE,
                                 L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Labels/100%"};
};

testing::AssertionResult Holds(const std::wstring& text, const std::wstring& part)
{
    if (text.find(part) != std::wstring::npos)
        return testing::AssertionSuccess() << "found\n" << ToUtf8(part) << "\nin\n" << ToUtf8(text);
    return testing::AssertionFailure() << "missing\n" << ToUtf8(part) << "\nin\n" << ToUtf8(text);
}

TEST_F(InformationReport, DescribesTheDriverTheComputerAndItsPrinters)
{
    PrinterSetup shared = kLabel2;
    shared.Attributes |= PRINTER_ATTRIBUTE_SHARED;
    shared.ShareName = L"Dock";
    m_driver.AddPrinter(kLabel1);
    m_driver.AddPrinter(shared);
    SetEnvironmentVariableW(L"NUMBER_OF_PROCESSORS", std::wstring(300, L'8').c_str());
    SetEnvironmentVariableW(L"PROCESSOR_LEVEL", nullptr);
    const auto memory = REDIRECT_IMPORT(m_driver.Module(), GlobalMemoryStatus, [](auto, MEMORYSTATUS* status) {
        status->dwTotalPhys = (16ull << 30) + (512 << 10);
    });
    UiSession ui = OpenPreferences();
    const OpenDialog report = OpenReport(ui);

    std::vector<std::wstring> titles;
    for (const int id : {1951, 1954, 1959, 132, 1955, 1956, 1952, 1958, 1957})
        titles.push_back(LocaleText(id));
    EXPECT_EQ(report.Items(kTabs), titles);

    const std::wstring driver = Read(report, kDriver);
    EXPECT_TRUE(driver.starts_with(Line(2016, L"Label 1") + Line(2017, L"COM1:") + L'\n' + LocaleText(2009)));
    EXPECT_TRUE(Holds(driver, L'\n' + Line(2012, L"x64")));
    EXPECT_TRUE(driver.ends_with(L"\n\nCopyright (C) 2026 Corvane\n"));
    EXPECT_FALSE(Holds(driver, LocaleText(2011)));

    const std::wstring system = Read(report, kSystem);
    EXPECT_TRUE(Holds(system, Line(2036, L"1") + Line(2092, L"16385 MB")));
    EXPECT_FALSE(Holds(system, L'\n' + LocaleText(2039) + L':'));
    EXPECT_TRUE(Holds(system, LocaleText(139) + L":\t" + LocaleText(1250) + L" (874), " + LocaleText(1251)));
    EXPECT_TRUE(Holds(system, L" (1258)\n\n" + Heading(1964) + Line(2043, L"C:\\") + Line(2044, 141)));

    const std::wstring printers = Read(report, kPrinters);
    EXPECT_TRUE(
        Holds(printers, L"Label 2\n\n" + Line(2017, L"LPT1:") + Line(2080, L"Norvik KEVO1") + LocaleText(2010)));
    EXPECT_TRUE(Holds(printers, Line(2098, L"Corvane") + LocaleText(2030)));
    EXPECT_TRUE(Holds(printers, Line(2054, 153)));
    EXPECT_TRUE(Holds(printers, Line(2054, L"Dock")));
    EXPECT_TRUE(Holds(printers, Line(2059, L"cvnorui.dll") + Line(2060, L"norcv.ini") + Line(2061, 152)));
}

TEST_F(InformationReport, NamesTheSourcesOfAnUnreleasedDriver)
{
    m_driver.AddPrinter(kLabel1);
    for (const auto& [release, named] : {std::pair{"0", true}, std::pair{"10", false}}) {
        WriteBytes(InstalledDriverFolder() / L"norcv.ini", std::string("[Version]\r\nRelease=") + release);
        UiSession ui = OpenPreferences();
        const std::wstring driver = Read(OpenReport(ui), kDriver);
        EXPECT_EQ(bool(Holds(driver, LocaleText(2011) + L":\tcvnor-")), named) << release;
        EXPECT_EQ(bool(Holds(driver, LocaleText(2015))), named) << release;
    }
}

TEST_F(InformationReport, FollowsThePortMonitorOnEveryRefresh)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    const OpenDialog report = OpenReport(ui);
    const std::wstring start = Heading(2101) + Line(2104, L"Server");
    const std::wstring monitor = Line(2054, 153) + Line(2102, L"7.0.2") + LocaleText(2108);
    const std::wstring port = std::to_wstring(RegistryKey::LocalNetwork().Number(L"TCP Port").value());

    const std::wstring network = Read(report, kNetwork);
    EXPECT_TRUE(Holds(network, start + Line(2025, 135) + Line(2103, 160) + Line(2097, port) + monitor));
    EXPECT_TRUE(Holds(network, Line(2107, L"Windows 10 (x64)") + L'\n' + Heading(138)));
    EXPECT_TRUE(Holds(network, Line(2093, LocaleText(593) + L" (3)") + LocaleText(2094)));
    EXPECT_EQ(m_driver.Monitor.MessagesWith("name='OS'/>").back(),
              "<state action='get' name='Monitor Version'/>;<state action='get' name='OS'/>&#0;");

    const auto refreshed = [&] {
        report.Click(kRefresh);
        EXPECT_EQ(report.Selection(kTabs), kNetwork);
        return Read(report, kNetwork);
    };
    m_driver.Monitor.StopListening();
    EXPECT_TRUE(Holds(refreshed(), start + Line(2025, 135) + Line(2103, 161) + monitor));
    m_driver.Monitor.Change([](auto& behaviour) { behaviour.Intercept = [](auto&) { return "7.0.2"; }; });
    EXPECT_TRUE(Holds(refreshed(), Line(2103, 161) + L'\n' + Heading(138)));
    m_driver.Monitor.Change([](auto& behaviour) { behaviour.ServesMailbox = false; });
    EXPECT_TRUE(Holds(refreshed(), start + Line(2025, 136) + Line(2103, 162) + L'\n' + Heading(138)));
}

TEST_F(InformationReport, NamesBothComputersForAServersPrinter)
{
    PrinterSetup connection = kLabel1;
    connection.Port = L"\\\\localhost\\Labels";
    m_driver.AddPrinter(connection);
    UiSession ui = OpenPreferences(connection);
    const std::wstring network = Read(OpenReport(ui), kNetwork);
    EXPECT_TRUE(Holds(network, Line(2104, L"Client")));
    EXPECT_TRUE(Holds(network, Heading(2109) + Line(2105, L"localhost") + Line(2106, L"127.0.0.1") +
                                   Line(2107, L"Windows 10 (x64)") + L'\n' + Heading(2110) + LocaleText(2111)));
}

TEST_F(InformationReport, DescribesEachKindOfPort)
{
    const RegistryKey monitor(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Corvane Port");
    const RegistryKey device(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Enum\\ACPI\\PNP0401");
    const ScopeExit clearUp([&] {
        monitor.Delete();
        device.Delete();
    });
    (monitor / L"Ports\\Dock").SetText(L"IPAddress", L"10.0.0.7");
    (monitor / L"Ports\\Dock").SetNumber(L"PortNumber", 9100);
    (device / L"1").SetText(L"DeviceDesc", L"ECP Printer Port");
    (device / L"1\\Device Parameters").SetText(L"PortName", L"LPT1");

    const PORT_INFO_2W ports[] = {Port(L"COM1:", L"Local"), Port(L"LPT1:", L"Local"), Port(L"USB001", L"Dynamic"),
                                  Port(L"Dock", L"Any"),    Port(L"FILE:", L"Local"), Port(L"Fax", L"local")};
    const auto spooler = ListPorts(ports);
    const auto line =
        REDIRECT_IMPORT(m_driver.Module(), GetDefaultCommConfigW, [](auto, LPCWSTR, COMMCONFIG* config, DWORD*) {
            config->dcb = {
                .BaudRate = 19200, .fOutX = TRUE, .ByteSize = 7, .Parity = EVENPARITY, .StopBits = ONE5STOPBITS};
            return TRUE;
        });
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();

    const std::wstring text = Read(OpenReport(ui), kPorts);
    const auto block = [&](const std::wstring& name, const std::wstring& type, const wchar_t* owner) {
        return name + L"\n\n" + Line(2044, type) + Line(2055, owner);
    };
    EXPECT_TRUE(Holds(text, block(L"COM1", LocaleText(149), L"Local") + Line(2050, L"19200") + Line(2051, L"7") +
                                Line(2052, 478) + Line(2053, L"1.5") + Line(2086, 148)));
    EXPECT_TRUE(Holds(text, block(L"LPT1", LocaleText(150), L"Local") + Line(2091, L"ECP")));
    EXPECT_TRUE(Holds(text, block(L"USB001", L"USB", L"Dynamic") + L'\n'));
    EXPECT_TRUE(
        Holds(text, block(L"Dock", L"TCP/IP", L"Corvane Port") + Line(2027, L"10.0.0.7") + Line(2087, L"9100")));
    EXPECT_TRUE(Holds(text, block(L"FILE", LocaleText(151), L"Local")));
    EXPECT_TRUE(Holds(text, block(L"Fax", LocaleText(140), L"local")));
}

TEST_F(InformationReport, CallsNoPortALocalPortWithoutASerialPort)
{
    const PORT_INFO_2W ports[] = {Port(L"LPT1:", L"Local"), Port(L"FILE:", L"Local")};
    const auto spooler = ListPorts(ports);
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    EXPECT_TRUE(Holds(Read(OpenReport(ui), kPorts), L"FILE\n\n" + Line(2044, 140) + Line(2055, L"Local")));
}

TEST_F(InformationReport, ListsWhatAFullyEquippedModelCanDo)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    const OpenDialog report = OpenReport(ui);

    const std::wstring model = Read(report, kModel);
    EXPECT_TRUE(model.starts_with(Heading(1960)));
    EXPECT_TRUE(Holds(model, Line(2065, L"203 dpi") + Line(2085, L"203 dpi") + Line(2066, L"203 dpi") +
                                 Line(2070, 154) + Line(2071, 154) + Line(2072, 1401)));
    EXPECT_TRUE(Holds(model, Heading(1972) + Line(2114, List({2203, 2207, 2121}, L",")) + Line(2115, L"999 dots") +
                                 Line(2120, List({2203, 2207}, L",")) +
                                 Line(2116, List({2203, 2207, 2121, 2123}, L",")) + Line(2117, L"999 dots") +
                                 Line(2118, 154) + Line(2119, 154)));
    EXPECT_TRUE(Holds(model, Line(2073, L"9999") + Line(2074, 154) + Line(2075, 154) + Line(2076, 154) +
                                 Line(2077, 154) + Line(2078, 154) + Line(159, 154) + L'\n' + Heading(1968) +
                                 Line(2019, L"4.1")));
    EXPECT_TRUE(Holds(Read(report, kStocks), Line(2150, L"4.00 in") + Line(2151, L"6.00 in") + LocaleText(2152)));

    const std::wstring codes = Read(report, kBarCodes);
    size_t position = 0;
    for (const int code : {20, 29, 30, 14, 24, 25, 0,  1, 26, 2,  3,  4,  16, 10, 9,  11, 12, 23, 32,
                           31, 5,  21, 22, 17, 28, 37, 6, 15, 18, 19, 36, 7,  8,  33, 13, 38, 35}) {
        position = codes.find(Heading(1500 + code) + Line(154, 1981), position);
        ASSERT_NE(position, std::wstring::npos) << code;
    }
    const auto options = [&](int code, const std::wstring& lines) {
        return Holds(codes, Heading(1500 + code) + Line(154, 1981) + lines + L'\n');
    };
    const std::wstring qrLines = Line(1987, List({1992, 1600})) + Line(1986, List({1992, 1600}));
    const std::wstring rssTypes = L"Types:\t" + List({1781, 1782, 1783, 1784, 1785, 1786, 1787});
    const std::wstring restricted = Line(1995, List({1983, 1993}));
    EXPECT_TRUE(options(3, Line(1994, List({1600, 1992, 1661, 1662, 1663}))));
    EXPECT_TRUE(options(15, Line(1996, 1981)));
    EXPECT_TRUE(options(16, L"ECC:\t000, 050, 080, 100, 140, 200\n"));
    EXPECT_TRUE(options(17, Line(1987, L"2, 3, 4, 5, 6") + Line(1989, 1981) + Line(1990, 1981) + restricted));
    EXPECT_TRUE(options(18, Line(1991, L"1, 2") + qrLines));
    EXPECT_TRUE(options(37, qrLines));
    EXPECT_TRUE(options(29, Line(2000, 1981) + Line(1997, List({1600, 1761, 1762}))));
    EXPECT_TRUE(options(31, rssTypes + L'\n'));
    EXPECT_TRUE(options(32, rssTypes + L", " + List({2002, 2003, 2004, 2005, 1791, 1792}) + L'\n' + restricted));
}

TEST_F(InformationReport, SaysWhatABareModelLacksAndThatItsSpecificationsAreTheUsers)
{
    AppendModelData("Model.d", "[KEVO1]\r\nBarCode=BarCode:KEVO1");
    AppendModelData("Method.d", "[KEVO1]\r\nStaticGraphics=true");
    AppendModelData("BarCode.d",
                    "[.default]\r\nCode39.FullASCII=false\r\nCode128.Encoding=\r\nSupplemental2.Attached=1");
    m_driver.AddPrinter(kLabel2);
    (Settings(kLabel2) / L"Specifications").SetFlag(L"Override", true);
    UiSession ui = OpenPreferences(kLabel2);
    const OpenDialog report = OpenReport(ui);

    const std::wstring model = Read(report, kModel);
    EXPECT_TRUE(model.starts_with(LocaleText(1960) + L' ' + Heading(1971)));
    EXPECT_TRUE(Holds(model, Line(2114, 155) + Line(2116, 155) + Line(2118, 155) + Line(2119, 155)));
    EXPECT_TRUE(Holds(model, Line(2075, 155) + Line(2076, 157) + Line(2077, 155)));

    const std::wstring codes = Read(report, kBarCodes);
    EXPECT_TRUE(Holds(codes, Heading(1500) + Line(154, 1979) + L'\n' + Heading(1501) + Line(154, 1981)));
    EXPECT_TRUE(Holds(codes, Heading(1503) + Line(154, 1981) + Line(1994, L"")));
    EXPECT_TRUE(Holds(codes, Heading(1511) + Line(154, 1982) + L'\n' + Heading(1512) + Line(154, 1979)));
}

TEST_F(InformationReport, FormatsTagsAndKeepsEachTabsSelectionAndScrollPosition)
{
    m_programs.SetText(L"DisplayName", L"Designer [x64] [I]slanted[/I] upright [i]unpaired");
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenPreferences();
    const OpenDialog report = OpenReport(ui);

    const std::wstring software = Read(report, kSoftware);
    EXPECT_TRUE(Holds(software, L"\nDesigner [x64] slanted upright unpaired\n"));
    EXPECT_TRUE(Holds(software, L"\nRichEdit:\t3.0\nWindows Sockets:\t"));
    const std::pair<std::wstring, DWORD> looks[] = {
        {LocaleText(1965), CFE_BOLD}, {L"Designer", 0}, {L"slanted", CFE_ITALIC}, {L" upright", 0}, {L"unpaired", 0},
        {LocaleText(133), CFE_BOLD},  {L"Comctl32", 0}};
    for (const auto& [word, emphasis] : looks)
        EXPECT_EQ(EmphasisOf(report, software, word), emphasis) << ToUtf8(word);

    report.Select(kTabs, kBarCodes);
    report.Send(kText, EM_SETSEL, 5, 9);
    report.Send(kText, EM_LINESCROLL, 0, 60);
    const LRESULT topLine = report.Send(kText, EM_GETFIRSTVISIBLELINE);
    ASSERT_GT(topLine, 0);
    report.Select(kTabs, kSystem);
    EXPECT_EQ(report.Send(kText, EM_GETSEL), 0);
    EXPECT_EQ(report.Send(kText, EM_GETFIRSTVISIBLELINE), 0);
    report.Select(kTabs, kBarCodes);
    EXPECT_EQ(report.Send(kText, EM_GETSEL), MAKELONG(5, 9));
    EXPECT_EQ(report.Send(kText, EM_GETFIRSTVISIBLELINE), topLine);
    report.Click(kRefresh);
    EXPECT_EQ(report.Send(kText, EM_GETSEL), 0);
}

// Gives the control the saved rich text in place of the panel, as a word processor would read it.
void LoadRichText(const OpenDialog& report, std::string rtf)
{
    EDITSTREAM source{.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf)};
    source.pfnCallback = [](DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* given) -> DWORD {
        auto& rest = *reinterpret_cast<std::string*>(cookie);
        *given = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(buffer), size));
        rest.erase(0, *given);
        return 0;
    };
    report.Send(kText, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&source));
}

TEST_F(InformationReport, SavesByExtensionOrElseByFilterAndTellsOfAFailure)
{
    (RegistryKey::User() / L"Printers" / kLabel1.Name / L"Settings")
        .SetText(L"Language", L"xx");  // no code page of its own
    m_programs.SetText(L"DisplayName", L"Tools {x64} \\ [x64]");
    m_driver.AddPrinter(kLabel1);
    std::filesystem::path path;
    DWORD filter = 0;
    const auto chooser = REDIRECT_IMPORT(m_driver.Module(), GetSaveFileNameW, [&](auto, OPENFILENAMEW* request) {
        lstrcpyW(request->lpstrFile, path.c_str());
        request->nFilterIndex = filter;
        return TRUE;
    });
    UiSession ui = OpenPreferences();
    const OpenDialog report = OpenReport(ui);

    const struct {
        const char* Name;
        DWORD Filter;
        const char* Start;
    } cases[] = {{"a.HTM", 2, "<html>"},     {"b.html", 3, "<html>"},        {"c.rtf", 1, "{\\rtf1\\ansi\\ansicpg1252"},
                 {"d.txt", 1, "DRIVER\r\n"}, {"e.rtf.log", 3, "DRIVER\r\n"}, {"f", 2, "{\\rtf1"}};
    for (const auto& [name, chosenFilter, start] : cases) {
        path = ScratchFolder() / name;
        filter = chosenFilter;
        report.Click(kSave);
        const std::string saved = ReadBytes(path);
        EXPECT_TRUE(saved.starts_with(start)) << name;
        EXPECT_NE(saved.find("Label 1"), std::string::npos) << name;
    }

    LoadRichText(report, ReadBytes(ScratchFolder() / "c.rtf"));
    std::wstring rich = report.Text(kText);
    std::erase(rich, L'\r');
    EXPECT_TRUE(Holds(rich, L"\n" + Line(2016, L"Label 1")));
    EXPECT_TRUE(Holds(rich, L"\nTools {x64} \\ [x64]\n"));
    EXPECT_EQ(EmphasisOf(report, rich, LocaleText(1969)), CFE_BOLD);
    EXPECT_EQ(EmphasisOf(report, rich, LocaleText(2032)), 0);

    path = ScratchFolder() / "absent" / "report.txt";
    report.Click(kSave);
    EXPECT_TRUE(Holds(ui.AnswerMessageBox(IDOK), path));
    EXPECT_TRUE(report.IsOpen());
}

}  // namespace
