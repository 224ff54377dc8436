// The printer events that install a printer, and the document events around a job.
#include "core/exports_test.h"

#include "common/import_redirection.h"
#include "core/printer_installation.h"
#include "core/settings_document.h"
#include "services/system_version.h"
#include "support/access_list.h"
#include "support/deny_writes.h"
#include "support/registry_link.h"

#include <tuple>

#include <thread>

namespace {

// Calls the driver's printer event, document event and upgrade exports directly, in the spooler's
// place, and checks what they leave behind: registry values, access lists and owners, started
// programs, event log entries, monitor messages and escapes. A typical test installs a printer,
// puts the registry into some awkward state, sends an event and compares the result. The fixture
// records the escapes itself and reads started programs from the recorded side effects, which pile
// up during a test, so some tests count from an earlier size. Document events need an installed
// printer, because a handle to it is opened for the call.
class DriverEvents : public DriverTest {
protected:
    // The name is taken by value because the export wants a writable buffer, and the copy provides
    // one that lasts for the call. The event runs with user interface forbidden, which the test of
    // an unreachable monitor builds on.
    BOOL SendPrinterEvent(std::wstring name, int event)
    {
        return DRIVER_EXPORT(m_driver, DrvPrinterEvent)(name.data(), event, PRINTER_EVENT_FLAG_NO_UI, 0);
    }

    // Opens the printer anew for each call and closes it on return. The input size passed is that
    // of one pointer, which fits the start of a document, whose input is the address of a DOCINFOW
    // pointer. It stays the same when the input is null. The driver's answer comes back unchanged,
    // so that a test can tell a handled event from a declined one.
    int SendDocumentEvent(const PrinterSetup& setup, int event, void* input = nullptr)
    {
        const UniquePrinter printer = OpenInstalledPrinter(setup.Name);
        return DRIVER_EXPORT(m_driver, DrvDocumentEvent)(printer.Get(), kDC, event, sizeof input, input, 0, nullptr);
    }

    // Each is started by the full path that begins its command line, so that no folder is searched.
    std::vector<std::wstring> HiddenPrograms() const
    {
        std::vector<std::wstring> lines;
        // Reading the list also checks it. A test that only asks for its size still fails if a
        // program was started visibly or from another folder. The order of starting is kept.
        for (const SideEffects::Program& program : m_sideEffects.Programs()) {
            EXPECT_EQ(program.ShowMode, SW_HIDE);
            EXPECT_TRUE(program.Application.starts_with(L"C:\\windows\\system32\\"))
                << ToUtf8(program.Application) << " for " << ToUtf8(program.CommandLine);
            EXPECT_TRUE(program.CommandLine.starts_with(L'"' + program.Application + L"\" "));
            lines.push_back(program.CommandLine);
        }
        return lines;
    }

    // Keeps what follows " tcp ", which is five characters long: the line ending in portopening
    // tcp 6160 "Corvane Driver Networking" gives 6160 "Corvane Driver Networking". Programs other
    // than netsh are left out.
    std::vector<std::wstring> FirewallRules() const
    {
        std::vector<std::wstring> rules;
        for (const std::wstring& line : HiddenPrograms()) {
            if (line.find(L"netsh") != std::wstring::npos)
                rules.push_back(line.substr(line.find(L" tcp ") + 5));
        }
        return rules;
    }

    // Not a real device context. The redirected ExtEscape below answers without using it, and one
    // test looks for these same bytes in what the renderer is handed.
    static inline const HDC kDC = reinterpret_cast<HDC>(0x1234);

    // Escape code and input, in order of arrival. It is declared before the redirection that fills
    // it, so it is made first and destroyed last, and no escape can reach a list that is gone.
    std::vector<std::pair<int, std::string>> m_escapes;
    std::shared_ptr<void> m_escapeWatch = REDIRECT_IMPORT(
        m_driver.Module(), ExtEscape, [this](auto, HDC, int code, int size, const char* input, int, char*) {
            // The input is copied with its size, not up to a null, because a flag of zero is a
            // single null byte and would otherwise be recorded as an empty string.
            m_escapes.emplace_back(code, std::string(input, size));
            return 1;
        });
};

TEST_F(DriverEvents, InitialisingInstallsDefaultsCompanionsAndAnnouncements)
{
    const std::filesystem::path companions[] = {"C:\\windows\\system32\\Quavorin.dll", "C:\\windows\\cvqav_nc.exe"};
    ArchiveEntries archive = ReadArchive("base");
    // The archive holds the companions under names marked (x64), and they are installed without
    // the mark: Quavorin(x64).dll becomes Quavorin.dll. The short text as contents is enough to
    // recognise the copies, since the programs that would load them are only recorded.
    archive["Quavorin(x64).dll"] = archive["cvqav_nc(x64).exe"] = "companion";
    WriteArchive("base", archive);
    const RegistryKey run(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // Values that an earlier installation may have left are cleared first, so that the Run entry
    // and the port 6160 expected below can only come from this one.
    run.DeleteValue(L"Corvane Drivers");
    RegistryKey::LocalNetwork().DeleteValue(L"TCP Port");
    RegistryKey::LocalNetwork().SetFlag(L"TCP Enabled", false);

    m_driver.AddPrinter(kLabel1);

    for (const std::filesystem::path& companion : companions) {
        EXPECT_EQ(ReadBytes(companion), "companion");
        // The companions go to fixed Windows folders, not to the scratch folder, so the test
        // removes them itself. A copy left behind would let a later run pass without installing
        // anything.
        std::filesystem::remove(companion);
    }
    const std::wstring folder = InstalledDriverFolder().wstring();
    // The comparison includes the order: the library is registered first, then the status monitor
    // starts, then the port is opened. The other companion, cvqav_nc.exe, is not started here but
    // entered under Run for the next logon.
    EXPECT_EQ(
        HiddenPrograms(),
        (std::vector<std::wstring>{
            LR"("C:\windows\system32\regsvr32.exe" /s /c "C:\windows\system32\Quavorin.dll")",
            LR"("C:\windows\system32\rundll32.exe" )" + folder + LR"(\cvnetmon.d64,StatusMonitor open "Label 1" -i)",
            LR"("C:\windows\system32\netsh.exe" firewall add portopening tcp 6160 "Corvane Driver Networking")",
        }));
    EXPECT_EQ(run.Text(L"Corvane Drivers"), L"cvqav_nc.exe startup");
    EXPECT_EQ((RegistryKey::Machine() / L"Debug").Text(L"dbghelp"), folder + L"\\cvdbghelp.d64");

    const RegistryKey data = RegistryKey::PrinterData(kLabel1.Name);
    EXPECT_EQ(data.Text(L"QAV Interface"), folder + L"\\cvnorui.dll");
    // The raw value is looked at because the variable must be stored unexpanded, with the type
    // that tells readers to expand it. The view below measures the text up to its null, so the
    // stored data has to include one.
    const RegistryKey::Value monitor = data.Get(L"Status Monitor").value();
    EXPECT_EQ(monitor.Type, DWORD{REG_EXPAND_SZ});
    EXPECT_TRUE(
        std::wstring_view(reinterpret_cast<const wchar_t*>(monitor.Data.data())).starts_with(L"%SystemRoot%\\"));
    // The user's own stock, and all of the defaults document but the one that is too wide.
    EXPECT_EQ(DeviceCapabilitiesW(kLabel1.Name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr), 8);
}

// The printer is still added, with its companions, since it prints without its defaults.
TEST_F(DriverEvents, AnInstallationThatCannotStoreItsDefaultsSaysSoInTheEventLog)
{
    {
        // Writes are refused only within this block. The guard ends with it, before the results
        // are read.
        const auto readOnly = DenyWrites((RegistryKey::Machine() / L"Paper Sizes").Path());
        m_driver.AddPrinter(kLabel1);
    }
    const std::vector<std::wstring> entries = m_sideEffects.TakeEventLog();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find(L"default settings could not all be stored"), std::wstring::npos) << ToUtf8(entries[0]);
    EXPECT_EQ(RegistryKey::PrinterData(kLabel1.Name).Text(L"QAV Interface"),
              InstalledDriverFolder().wstring() + L"\\cvnorui.dll");
}

// The spooler may initialise and upgrade a printer on several threads at once. What they leave in its settings is what
// one initialisation leaves, once another printer has stored the defaults' stocks in the machine's list.
TEST_F(DriverEvents, InitialisationsAndUpgradesAtOnceLeaveTheSettingsOfOne)
{
    // The order matters. The first printer puts the stocks into the machine's list, so the second
    // is initialised in the state that later rounds also find. Its value names are then a fair
    // measure for them.
    m_driver.AddPrinter(kLabel1);
    m_driver.AddPrinter(kLabel2);
    const std::vector<std::wstring> once = Settings(kLabel2).ValueNames();
    std::vector<std::thread> threads;
    // Two threads initialise and one upgrades, 25 rounds each, which makes 75 calls on the same
    // printer.
    for (const bool upgrades : {false, false, true}) {
        // The loop variable is captured by value, since it ends with its iteration while the
        // thread runs on. The other captures may be references because the threads are joined
        // before those locals go.
        threads.emplace_back([&, upgrades] {
            for (int round = 0; round < 25; ++round) {
                // A copy for each round, since the exports take a writable name and the threads
                // must not share one buffer.
                std::wstring name = kLabel2.Name;
                DRIVER_UPGRADE_INFO_1 upgrade{name.data(), nullptr};
                EXPECT_TRUE(upgrades ? DRIVER_EXPORT(m_driver, DrvUpgradePrinter)(1, reinterpret_cast<BYTE*>(&upgrade))
                                     : SendPrinterEvent(name, PRINTER_EVENT_INITIALIZE));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Names are compared, not data: a stock entered twice by two threads would show up as an
    // additional value name.
    EXPECT_EQ(Settings(kLabel2).ValueNames(), once);
}

// For a connection, initialising starts no program at all and adding it starts one. The update
// message waits for a finished job: none has been sent after both printer events, and exactly one
// after DOCUMENTEVENT_ENDDOCPOST.
TEST_F(DriverEvents, AConnectionIsInstalledWithoutUpdatingItsServer)
{
    InstallPrinter(kServersLabel, kDriverLibrary);
    EXPECT_TRUE(SendPrinterEvent(kServersLabel.Name, PRINTER_EVENT_INITIALIZE));
    EXPECT_TRUE(HiddenPrograms().empty());

    EXPECT_TRUE(SendPrinterEvent(kServersLabel.Name, PRINTER_EVENT_ADD_CONNECTION));
    EXPECT_EQ(HiddenPrograms().size(), 1u);  // the status monitor, but no firewall rule
    EXPECT_TRUE(m_driver.Monitor.MessagesWith("action='update'").empty());

    EXPECT_EQ(SendDocumentEvent(kServersLabel, DOCUMENTEVENT_ENDDOCPOST), 1);
    EXPECT_EQ(m_driver.Monitor.MessagesWith("action='update'").size(), 1u);
}

// What the spooler does with its own rights is not for other users to choose: the firewall opens the port in
// "NETWORK:", and "SECURITY:" says who is restricted. Everything else stays open to every user.
TEST_F(DriverEvents, OnlyAdministratorsAndTheSystemChangeThePortAndTheAccessLevels)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey data = RegistryKey::PrinterData(kLabel1.Name);
    // Each entry is a SID and its rights, followed by a space. S-1-1-0 is Everyone, S-1-5-32-544
    // the Administrators group and S-1-5-18 the local system account.
    const std::string everyoneReads = "S-1-1-0=read S-1-5-32-544=full S-1-5-18=full ";
    const std::string everyoneWrites = "S-1-1-0=full S-1-5-32-544=full S-1-5-18=full ";
    const auto expectAccess = [&](const char* after) {
        EXPECT_EQ(AccessListOf(RegistryKey::LocalNetwork()), everyoneReads) << after;
        EXPECT_EQ(AccessListOf(data / L"Security"), everyoneReads) << after;
        // The keys above the two restricted ones must stay writable for everyone. This catches a
        // restriction set too high in the tree, which would stop ordinary users from saving their
        // settings.
        for (const RegistryKey& open : {data, RegistryKey::Machine()})
            EXPECT_EQ(AccessListOf(open), everyoneWrites) << after << ": " << ToUtf8(open.Path());
    };
    expectAccess("installed");

    // Neither the blocks of a settings document nor a reset make the keys anew.
    const Automation handle(m_driver, kLabel1.Name);
    WriteBytes(ScratchFolder() / "network.sds",
               "<network>\n[NETWORK:]\n\"Connection Retries\"=dword:00000003\n</network>\n"
               "<security>\n[SECURITY:]\n\"Local Access Level\"=dword:00000002\n"
               "</security>\n");
    // Only the network section is asked for, yet the "SECURITY:" block is imported with it, as the
    // level of 2 shows. The reset of the same section below clears that level again.
    handle.Import(ScratchFolder() / "network.sds", SettingsSection::kNetwork);
    EXPECT_EQ(RegistryKey::LocalNetwork().Number(L"Connection Retries"), 3u);
    EXPECT_EQ((data / L"Security").Number(L"Local Access Level"), 2u);
    expectAccess("imported");

    handle.Reset(SettingsSection::kNetwork);
    EXPECT_FALSE((data / L"Security").Number(L"Local Access Level"));
    expectAccess("reset");
}

// Every user may make a registry link where they may make a key: below the open trees, and in place of their keys.
TEST_F(DriverEvents, LinksInTheOpenTreesLeadNowhere)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey data = RegistryKey::PrinterData(kLabel1.Name);
    const RegistryKey machine = RegistryKey::Machine();
    // Keys that the driver itself writes to, each of which gives way to a link.
    const RegistryKey replaced[] = {data / L"Settings", data / L"Model", machine / L"Paper Sizes"};
    const ProtectedScratchTree target(L"Corvane Link Target");
    // Declared after the target and so destroyed before it.
    MachineLinks links;
    for (const RegistryKey& key : replaced) {
        // A link can only be made under a name that is free, so the key has to go first.
        key.Delete();
        links.Add(key, target.Top);
    }
    // The driver has no key of this name. Such a link must be neither followed nor removed, and
    // the last check finds it still in place.
    links.Add(data / L"Elsewhere", target.Top);
    links.Add(machine / L"Elsewhere", target.Top);
    // This link leads back to the key that contains it. Code that walks the tree and follows links
    // would go round in it without end.
    links.Add(data / L"Up", data);

    // The result is not checked, because storing the defaults may fail while links stand where
    // their keys belong. What counts is that the target tree still reads as it did before.
    SendPrinterEvent(kLabel1.Name, PRINTER_EVENT_INITIALIZE);
    std::ignore = m_sideEffects.TakeEventLog();  // the defaults that had nowhere to go
    std::wstring name = kLabel1.Name;
    DRIVER_UPGRADE_INFO_1 upgrade{name.data(), nullptr};
    EXPECT_TRUE(DRIVER_EXPORT(m_driver, DrvUpgradePrinter)(1, reinterpret_cast<BYTE*>(&upgrade)));
    EXPECT_EQ(MachineTreeText(target.Top), target.Before);

    Automation(m_driver, kLabel1.Name).Reset();
    std::ignore = m_sideEffects.TakeEventLog();

    EXPECT_EQ(MachineTreeText(target.Top), target.Before);
    for (const RegistryKey& key : replaced)
        EXPECT_FALSE(IsMachineLink(key)) << ToUtf8(key.Path());
    // After the reset a real key stands where the link was, so refusing to follow a link does not
    // leave the printer without a place for its settings.
    EXPECT_TRUE((data / L"Settings").Exists());
    EXPECT_TRUE(IsMachineLink(data / L"Elsewhere"));
}

// A user's process may have made either key, and a handle opened while its list lets everyone write keeps that right.
TEST_F(DriverEvents, TheNetworkAndSecurityKeysAreNeverOpenToEveryone)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey keys[] = {RegistryKey::LocalNetwork(), RegistryKey::PrinterData(kLabel1.Name) / L"Security"};
    // Run before each event, because the event before it has already secured the keys. Without the
    // second call the upgrade would be tested on keys that need nothing done.
    const auto giveToUser = [&] {
        for (const RegistryKey& key : keys)
            GiveToCurrentUser(key);
    };
    const auto expectSecured = [&](const std::string& when) {
        for (const RegistryKey& key : keys) {
            EXPECT_EQ(AccessListOf(key), "S-1-1-0=read S-1-5-32-544=full S-1-5-18=full ") << when;
            EXPECT_EQ(OwnerOf(key), "S-1-5-32-544") << when;
        }
    };
    int calls = 0;
    // Looks at the keys after each single change of security, not only at the end. A passing
    // moment of full access for everyone would be enough to open a handle that keeps its rights
    // after the list is narrowed.
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), SetSecurityInfo, [&](auto original, auto... arguments) {
        const DWORD status = original(arguments...);
        ++calls;
        // Both keys are read each time, whichever of them the call was for.
        for (const RegistryKey& key : keys)
            EXPECT_EQ(AccessListOf(key).find("S-1-1-0=full"), std::string::npos) << "after call " << calls;
        return status;
    });

    giveToUser();
    EXPECT_TRUE(SendPrinterEvent(kLabel1.Name, PRINTER_EVENT_INITIALIZE));
    // Shows that the redirection was really used. If the driver set its lists by another function,
    // the checks inside would never run and the test would pass without proving anything.
    EXPECT_GT(calls, 2);
    expectSecured("initialised");

    giveToUser();
    std::wstring name = kLabel1.Name;
    DRIVER_UPGRADE_INFO_1 upgrade{name.data(), nullptr};
    EXPECT_TRUE(DRIVER_EXPORT(m_driver, DrvUpgradePrinter)(1, reinterpret_cast<BYTE*>(&upgrade)));
    expectSecured("upgraded");
}

// A connection's network settings say where every user's queries and settings requests for its server go, and how
// long each of them waits: they are this computer's to set, as its own are.
TEST_F(DriverEvents, OnlyAdministratorsAndTheSystemChooseWhereAConnectionsQueriesGo)
{
    const RegistryKey network = RegistryKey::Machine() / L"Network";
    // A server's key that exists before the driver is installed, with full access for everyone.
    // Installing must narrow keys it finds, not only those it makes.
    const RegistryKey earlier = network / L"@print-server";
    earlier.SetNumber(L"TCP Port", 6160);
    // In this notation WD is Everyone, BA the Administrators and SY the system, each with full
    // access (KA). P keeps out entries inherited from the key above, so the list is exactly what
    // is written here.
    SetAccessList(earlier, L"D:P(A;OICI;KA;;;WD)(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");
    const std::string everyoneReads = "S-1-1-0=read S-1-5-32-544=full S-1-5-18=full ";

    m_driver.AddPrinter(kLabel1);
    EXPECT_EQ(AccessListOf(network), everyoneReads);
    EXPECT_EQ(AccessListOf(earlier), everyoneReads);

    // Opened again so that the connection event has to narrow the key itself and cannot rely on
    // what the installation did.
    SetAccessList(network, L"D:P(A;OICI;KA;;;WD)(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");
    InstallPrinter(kServersLabel, kDriverLibrary);
    EXPECT_TRUE(SendPrinterEvent(kServersLabel.Name, PRINTER_EVENT_ADD_CONNECTION));
    EXPECT_EQ(AccessListOf(network), everyoneReads);
    // The key is named after the server in the printer's port: \\localhost\queue gives @localhost.
    EXPECT_EQ(AccessListOf(network / L"@localhost"), everyoneReads);
}

// Where either key is missing, as after the computer is renamed, a user may make a link in its place, or above it.
TEST_F(DriverEvents, TheNetworkAndSecurityKeysTakeThePlaceOfLinks)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey network = RegistryKey::LocalNetwork();
    const RegistryKey security = RegistryKey::PrinterData(kLabel1.Name) / L"Security";
    const RegistryKey networks = RegistryKey::Machine() / L"Network";
    const ProtectedScratchTree target(L"Corvane Link Target");
    const struct {
        const char* Name;
        std::vector<RegistryKey> Links;
    } cases[] = {
        {"in place of each key", {network, security}},
        {"above the network key", {networks}},
    };
    for (const auto& [name, placed] : cases) {
        SCOPED_TRACE(name);
        // Made anew for each case, so the links of one case end before the next begins.
        MachineLinks links;
        for (const RegistryKey& key : placed) {
            // In the second case this deletes the parent, and the network key goes with it. A link
            // then stands one level above the key that the driver wants to secure.
            key.Delete();
            links.Add(key, target.Top);
        }

        EXPECT_TRUE(SendPrinterEvent(kLabel1.Name, PRINTER_EVENT_INITIALIZE));
        std::ignore = m_sideEffects.TakeEventLog();

        EXPECT_EQ(MachineTreeText(target.Top), target.Before);
        // All three keys are checked in both cases, since in the second the network key has to be
        // built again below a parent that was itself a link.
        for (const RegistryKey& key : {networks, network, security})
            EXPECT_FALSE(IsMachineLink(key)) << ToUtf8(key.Path());
        for (const RegistryKey& key : {network, security}) {
            EXPECT_EQ(AccessListOf(key), "S-1-1-0=read S-1-5-32-544=full S-1-5-18=full ") << ToUtf8(key.Path());
            EXPECT_EQ(OwnerOf(key), "S-1-5-32-544") << ToUtf8(key.Path());
        }
    }
}

TEST_F(DriverEvents, TheFirewallIsOpenedOnlyForAPortNumber)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey network = RegistryKey::LocalNetwork();
    // Kept so that the port can be put back at the end. The installation must have stored one, or
    // value() throws and the test fails here.
    const RegistryKey::Value kept = network.Get(L"TCP Port").value();
    // Each value would give a plausible port to code that checks too little. Cut to 16 bits, 70000
    // becomes 4464 and 0xFFFFFFFF becomes 65535. The string "4" with its null has the four bytes
    // of a DWORD and would read as 52, and the binary value has that size too, so the type has to
    // be checked as well as the range.
    const RegistryKey::Value refused[] = {
        {REG_DWORD, BytesOf(DWORD{0})},
        {REG_DWORD, BytesOf(DWORD{70000})},
        {REG_DWORD, BytesOf(DWORD{0xFFFFFFFF})},
        {REG_SZ, std::string("4\0"
                             "4\0"
                             "5\0\0\0",
                             8)},
        {REG_SZ, std::string("4\0\0\0", 4)},
        {REG_BINARY, std::string("\xBD\x01\0\0", 4)},
    };
    // The installation has already opened its own port, so rules are counted from here.
    const size_t before = FirewallRules().size();
    for (const RegistryKey::Value& port : refused) {
        network.Set(L"TCP Port", port);
        // A refused port only leaves the rule out. The event itself must still succeed.
        EXPECT_TRUE(SendPrinterEvent(kLabel1.Name, PRINTER_EVENT_INITIALIZE));
    }
    // The highest valid port, to show that the limit itself is accepted.
    network.Set(L"TCP Port", {REG_DWORD, BytesOf(DWORD{65535})});
    EXPECT_TRUE(SendPrinterEvent(kLabel1.Name, PRINTER_EVENT_INITIALIZE));
    network.Set(L"TCP Port", kept);

    const std::vector<std::wstring> rules = FirewallRules();
    // Six refused values add nothing and the last one adds a single rule. The assertion also keeps
    // back() from being called on an empty list.
    ASSERT_EQ(rules.size(), before + 1);
    EXPECT_EQ(rules.back(), L"65535 \"Corvane Driver Networking\"");
}

// The connection's settings live in the user's mirror; the machine's own key of that name is another printer's.
TEST_F(DriverEvents, AConnectionLeavesTheAccessListsOfThisMachinesKeysAlone)
{
    InstallPrinter(kServersLabel, kDriverLibrary);
    const RegistryKey data = RegistryKey::PrinterData(kServersLabel.Name);
    (data / L"Settings").SetNumber(L"Speed", 4);
    // Two lists that differ from each other, and the first also from the one an installation gives
    // a local printer's key, where everyone has full access. If the event applied the driver's
    // lists here, the comparison below would show it.
    SetAccessList(data, L"D:P(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");
    SetAccessList(data / L"Settings", L"D:P(A;OICI;KR;;;WD)(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");

    EXPECT_TRUE(SendPrinterEvent(kServersLabel.Name, PRINTER_EVENT_ADD_CONNECTION));

    EXPECT_EQ(AccessListOf(data), "S-1-5-32-544=full S-1-5-18=full ");
    EXPECT_EQ(AccessListOf(data / L"Settings"), "S-1-1-0=read S-1-5-32-544=full S-1-5-18=full ");
}

// No printer of this name is installed, so only the kind of event decides the result.
TEST_F(DriverEvents, OnlyAConnectionSucceedsWithoutItsPrinter)
{
    EXPECT_TRUE(SendPrinterEvent(L"Absent", PRINTER_EVENT_ADD_CONNECTION));
    EXPECT_FALSE(SendPrinterEvent(L"Absent", PRINTER_EVENT_INITIALIZE));
    EXPECT_FALSE(SendPrinterEvent(L"Absent", PRINTER_EVENT_DELETE));
}

TEST_F(DriverEvents, AnUnreachableMonitorShowsNothingWhenTheSpoolerForbidsIt)
{
    // Changed before the printer is added, so that the installation's first contact with the
    // monitor already fails.
    m_driver.Monitor.Change(
        [](MonitorBehaviour& monitor) { monitor.OverNetwork = MonitorBehaviour::Network::ClosesEarly; });
    UiSession ui([&] { m_driver.AddPrinter(kPublishedLabel); });
    ui.Join();
    // Only a stored false fails this. Losing contact during an installation must not switch
    // network communication off for good.
    EXPECT_NE(RegistryKey::LocalNetwork().Flag(L"Network Communication"), false);
}

TEST(Firewall, ExistsFromVersion51ServicePack2On)
{
    const auto has = [](unsigned major, unsigned minor, unsigned servicePack) {
        OSystemVersion system;
        system.MajorVersion = major;
        system.MinorVersion = minor;
        system.ServicePackNumber = servicePack;
        return HasFirewall(system);
    };
    // The three numbers are compared in order against 5.1 with service pack 2. Version 5.0 fails
    // even with service pack 4, while 5.2 and 6.0 pass with none.
    EXPECT_FALSE(has(5, 0, 4) || has(5, 1, 1));
    EXPECT_TRUE(has(5, 1, 2) && has(5, 2, 0) && has(6, 0, 0));
}

TEST_F(DriverEvents, TellTheRendererWhetherAJobIsMonitored)
{
    m_driver.AddPrinter(kLabel1);
    m_driver.AddPrinter(kLabelWithoutBidi);
    m_driver.AddPrinter(kServersLabel);
    // Printer, output name and the flag expected in the escape. A full path on a drive is a file,
    // so the job is not monitored, while a bare out.prn or a network name still is. Without
    // bidirectional support the flag is 0 in any case. The setups are held by reference, which
    // works because they outlive the array.
    const std::tuple<const PrinterSetup&, const wchar_t*, char> cases[] = {
        {kLabel1, nullptr, 1},       {kLabel1, L"C:\\out.prn", 0},
        {kLabel1, L"out.prn", 1},    {kLabel1, L"\\\\host\\LPT1:", 1},
        {kLabelWithoutBidi, L"", 0}, {kServersLabel, L"\\\\LOCALHOST\\queue", 1},
    };
    for (const auto& [printer, output, monitored] : cases) {
        DOCINFOW document{.cbSize = sizeof document, .lpszOutput = output};
        // The event takes the address of a pointer to the document, not the document itself.
        DOCINFOW* input = &document;
        EXPECT_EQ(SendDocumentEvent(printer, DOCUMENTEVENT_STARTDOCPRE, &input), 1);
        EXPECT_EQ(m_escapes.back(), std::pair(15041, std::string(1, monitored))) << output;
    }

    // Both ways of giving no document, a pointer to a null pointer and no input at all, count like
    // a document without an output name: the job is monitored.
    DOCINFOW* none = nullptr;
    for (void* input : {static_cast<void*>(&none), static_cast<void*>(nullptr)}) {
        EXPECT_EQ(SendDocumentEvent(kLabel1, DOCUMENTEVENT_STARTDOCPRE, input), 1);
        EXPECT_EQ(m_escapes.back().second, "\x01");
    }
}

TEST_F(DriverEvents, HandANewContextToTheRendererAndDeclineOtherEvents)
{
    m_driver.AddPrinter(kServersLabel);
    // The spooled flag is combined with the event and must not keep the driver from recognising
    // it.
    EXPECT_EQ(SendDocumentEvent(kServersLabel, DOCUMENTEVENT_CREATEDCPOST | DOCUMENTEVENT_SPOOLED), 1);
    EXPECT_EQ(m_escapes.back(), std::pair(19902, BytesOf(kDC)));

    // Counted first because installing may already have sent requests. Creating a context sends
    // exactly one more.
    const size_t messages = m_driver.Monitor.MessagesWith("action='request'").size();
    EXPECT_EQ(SendDocumentEvent(kServersLabel, DOCUMENTEVENT_CREATEDCPRE), 1);
    EXPECT_EQ(m_driver.Monitor.MessagesWith("action='request'").size(), messages + 1);
    EXPECT_EQ(SendDocumentEvent(kServersLabel, DOCUMENTEVENT_ESCAPE), 0);

    const size_t escapes = m_escapes.size();
    // The events answered elsewhere in these tests are left out of this list. The last entry adds
    // the spooled flag to the escape event. None of them may send an escape or a request, which
    // the two counts below confirm.
    for (const int event : {3, 4, 6, 7, 8, 9, 10, 13, 14, 0x10000 | DOCUMENTEVENT_ESCAPE})
        EXPECT_EQ(SendDocumentEvent(kServersLabel, event), DOCUMENTEVENT_UNSUPPORTED) << event;
    EXPECT_EQ(m_escapes.size(), escapes);
    EXPECT_EQ(m_driver.Monitor.MessagesWith("action='request'").size(), messages + 1);
}

}  // namespace
