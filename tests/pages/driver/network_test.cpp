// The network settings page and its set-up sheet.
#include "common/import_redirection.h"
#include "core/common_ids.h"
#include "pages/driver/action_sheet_test.h"
#include "pages/driver/network/network_settings_ids.h"
#include "pages/driver/network/setup_advanced_ids.h"
#include "pages/driver/network/setup_connection_ids.h"
#include "support/deny_writes.h"

namespace {

class NetworkPage : public ActionSheetTest {
protected:
    enum SetupPage { kConnectionTab, kAdvancedTab };

    NetworkPage() { AddPrinter(kLabel1); }

    static OpenDialog OpenSetup(UiSession& ui, const OpenDialog& sheet)
    {
        sheet.Click(IDC_NETWORK_SETUP);
        return ui.WaitForDialog(IDC_CONNECTION_REPORT);
    }

    // "Label 2" as another computer's printer, connected through its share on this one.
    PrinterSetup AddConnection()
    {
        PrinterSetup connection = kLabel2;
        connection.Port = L"\\\\localhost\\Labels";
        connection.Attributes = kLabel1.Attributes;
        AddPrinter(connection);
        return connection;
    }

    // The settings of the connections to this computer's own server.
    static RegistryKey ServerNetwork() { return RegistryKey::Machine() / L"Network" / L"@localhost"; }

    // Changes a number on the first page of the set-up sheet and a box on the second, applies both, and expects each
    // page to say that its change was refused and to show the stored box again.
    void ExpectSetupChangesRefused(UiSession& ui, const OpenDialog& setup, int checkBox) const
    {
        const std::wstring refused = LocaleText(IDS_CHANGES_REFUSED);
        setup.Type(IDC_TCP_PORT, L"1234");
        setup.SelectPage(kAdvancedTab);
        setup.Click(checkBox);
        setup.Click(kApplyButton);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), refused);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), refused);
        EXPECT_FALSE(setup.IsChecked(checkBox));
    }

    void SilenceMonitor()
    {
        m_driver.Monitor.Change([](MonitorBehaviour& monitor) { monitor.ServesMailbox = false; });
        m_driver.Monitor.StopListening();
    }

    const RegistryKey m_network = RegistryKey::LocalNetwork();
};

TEST_F(NetworkPage, StatusAndReportFollowTheMonitor)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    EXPECT_EQ(sheet.Text(IDC_CONNECTION_STATUS), LocaleText(IDS_LISTENING));

    const auto readReport = [&] {
        const OpenDialog setup = OpenSetup(ui, sheet);
        const std::wstring report = setup.Text(IDC_CONNECTION_REPORT);
        setup.Click(IDCANCEL);
        setup.WaitUntilClosed();
        return ToUtf8(report);
    };
    const std::string server = "Server system:\tWindows 10 (x64)\r\nMonitor version:\t7.0.2\r\nWinsock version:\t";
    const std::string overNetwork = readReport();
    EXPECT_TRUE(overNetwork.starts_with("Role:\tServer\r\nStatus:\tRunning\r\nConnection:\tNetwork (TCP/IP)\r\n"
                                        "TCP port:\t" +
                                        std::to_string(*m_network.Number(L"TCP Port")) + "\r\nServer name:\t"))
        << overNetwork;
    EXPECT_NE(overNetwork.find(server), std::string::npos) << overNetwork;
    EXPECT_EQ(
        m_driver.Monitor.MessagesWith("'OS'"),
        std::vector<std::string>{"<state name='Monitor Version' action='get' />;<state name='OS' action='get' />&#0;"});

    m_driver.Monitor.StopListening();
    const std::wstring notListening = LocaleText(IDS_NOT_LISTENING);
    WaitUntil([&] { return sheet.Text(IDC_CONNECTION_STATUS) == notListening; }, "the status to change");
    const std::string local = readReport();
    EXPECT_NE(local.find("Connection:\tLocal\r\nServer name:"), std::string::npos) << local;
    EXPECT_NE(local.find(server), std::string::npos) << local;

    m_driver.Monitor.Change([](MonitorBehaviour& monitor) {
        monitor.Intercept = [](const std::string& message) {
            return message.find("'OS'") != std::string::npos ? std::optional<std::string>("7.0.2") : std::nullopt;
        };
    });
    const std::string halfAnswered = readReport();
    EXPECT_NE(halfAnswered.find("Server system:\t\r\nMonitor version:\t\r\n"), std::string::npos) << halfAnswered;

    SilenceMonitor();
    EXPECT_EQ(readReport(), "Role:\tServer\r\nStatus:\tNot responding\r\nConnection:\tNot connected\r\n");
}

TEST_F(NetworkPage, AClientNamesItsServerAndOffersThatAsTheAddress)
{
    const PrinterSetup connection = AddConnection();
    UiSession ui = OpenProperties(connection);
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    EXPECT_EQ(sheet.Text(IDC_CONNECTION_STATUS), LocaleText(165));

    const OpenDialog setup = OpenSetup(ui, sheet);
    const std::string report = ToUtf8(setup.Text(IDC_CONNECTION_REPORT));
    EXPECT_TRUE(report.starts_with("Role:\tClient")) << report;
    EXPECT_NE(report.find("Server name:\tlocalhost\r\nServer address:\t127.0.0.1\r\n"), report.npos) << report;
    setup.SelectPage(kAdvancedTab);
    setup.Click(IDC_OVERRIDE_ADDRESS);
    EXPECT_EQ(setup.Text(IDC_SERVER_ADDRESS), L"localhost");
    setup.Click(IDOK);
    setup.WaitUntilClosed();
    const RegistryKey network = ServerNetwork();
    EXPECT_EQ(network.Text(L"Server Address"), L"localhost") << "an empty address becomes the server's name";
    EXPECT_EQ(network.Flag(L"Server Address Override"), true);
}

// What this user has changed must not replace the server's settings, which were not shared until now.
TEST_F(NetworkPage, AClientThatStartsSharingSendsNothingToItsServer)
{
    const PrinterSetup connection = AddConnection();
    (RegistryKey::User() / L"Printers" / connection.Name / L"Security").SetFlag(L"Configuration Sharing", false);
    {
        UiSession ui = OpenProperties(connection);
        const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
        sheet.Click(IDC_CONFIGURATION_SHARING);
        sheet.SelectPage(kAdministrationTab);
        Close(sheet, IDOK);
        Close(ui.WaitForDialog(), IDOK);
        ui.Join();
    }
    EXPECT_EQ((RegistryKey::User() / L"Printers" / connection.Name / L"Security").Flag(L"Configuration Sharing"), true);
    EXPECT_EQ(m_driver.Monitor.MessagesWith("<settings action='update'"), std::vector<std::string>{});
}

TEST_F(NetworkPage, StoresSharingAndNeverANetworkLevelBelowTheLocalOne)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    sheet.Click(IDC_SHARE_BETWEEN_DOCUMENTS);
    EXPECT_TRUE(sheet.IsChecked(IDC_SHARE_BETWEEN_USERS));
    sheet.Click(IDC_SHARE_BETWEEN_USERS);
    EXPECT_FALSE(sheet.IsChecked(IDC_SHARE_BETWEEN_DOCUMENTS));
    sheet.Click(IDC_SHARE_BETWEEN_USERS);

    sheet.Select(IDC_LOCAL_LEVEL, LocaleText(IDS_LEVEL_ADMINISTRATORS));
    sheet.Select(IDC_NETWORK_LEVEL, LocaleText(IDS_LEVEL_EVERYONE));
    sheet.Click(IDC_CONFIGURATION_SHARING);
    EXPECT_FALSE(sheet.IsEnabled(IDC_NETWORK_LEVEL));
    Close(sheet, IDOK);

    EXPECT_EQ(Security().Number(L"Local Access Level"), 3u);
    EXPECT_EQ(Security().Number(L"Network Access Level"), 3u);
    EXPECT_EQ(Security().Flag(L"Configuration Sharing"), false);
    EXPECT_EQ(Settings().Flag(L"Share Settings Between Users"), true);
    EXPECT_EQ(Settings().Flag(L"Share Settings Between Documents"), false);
}

TEST_F(NetworkPage, OffersNobodyOnlyOverTheNetworkAndRaisesAStoredNetworkLevelToTheLocalOne)
{
    Security().SetNumber(L"Local Access Level", 2);
    Security().SetNumber(L"Network Access Level", 0);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    const Texts levels{LocaleText(IDS_LEVEL_ADMINISTRATORS), LocaleText(IDS_LEVEL_POWER_USERS),
                       LocaleText(IDS_LEVEL_USERS), LocaleText(IDS_LEVEL_EVERYONE)};
    Texts networkLevels = levels;
    networkLevels.insert(networkLevels.begin(), LocaleText(IDS_NONE));
    EXPECT_EQ(sheet.Items(IDC_LOCAL_LEVEL), levels);
    EXPECT_EQ(sheet.Items(IDC_NETWORK_LEVEL), networkLevels);
    EXPECT_EQ(sheet.Text(IDC_NETWORK_LEVEL), LocaleText(IDS_LEVEL_POWER_USERS));
    Close(sheet, IDOK);
    EXPECT_EQ(Security().Number(L"Local Access Level"), 2u);
    EXPECT_EQ(Security().Number(L"Network Access Level"), 2u);
}

TEST_F(NetworkPage, TheShareBoxesDoNotCountAsAChangeAndCancelStoresNothing)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    sheet.Click(IDC_SHARE_BETWEEN_DOCUMENTS);
    EXPECT_FALSE(sheet.IsEnabled(kApplyButton));
    sheet.Select(IDC_LOCAL_LEVEL, LocaleText(IDS_LEVEL_POWER_USERS));
    EXPECT_TRUE(sheet.IsEnabled(kApplyButton));
    Close(sheet, IDCANCEL);
    EXPECT_EQ(Security().Number(L"Local Access Level"), std::nullopt);
    EXPECT_EQ(Settings().Flag(L"Share Settings Between Users"), std::nullopt);
    EXPECT_EQ(Settings().Flag(L"Share Settings Between Documents"), std::nullopt);
}

TEST_F(NetworkPage, OnlyAnAdministratorChoosesWhoMayChangeTheSettings)
{
    const auto notAnAdministrator =
        REDIRECT_IMPORT(m_driver.Module(), IsWellKnownSid, [](auto original, PSID sid, WELL_KNOWN_SID_TYPE type) {
            return type != WinBuiltinAdministratorsSid && original(sid, type);
        });
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    EXPECT_TRUE(sheet.IsEnabled(IDC_SHARE_BETWEEN_USERS)) << "the user may change the printer's settings";
    EXPECT_FALSE(sheet.IsEnabled(IDC_LOCAL_LEVEL));
    EXPECT_FALSE(sheet.IsEnabled(IDC_NETWORK_LEVEL));
}

TEST_F(NetworkPage, WithoutAnAnswerSharingIsStoredOnlyWhenTheUserClickedIt)
{
    SilenceMonitor();
    for (const bool clicks : {false, true}) {
        Security().SetFlag(L"Configuration Sharing", !clicks);
        UiSession ui = OpenProperties();
        const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
        EXPECT_FALSE(sheet.IsChecked(IDC_CONFIGURATION_SHARING));
        if (clicks)
            sheet.Click(IDC_CONFIGURATION_SHARING);
        Close(sheet, IDOK);
        EXPECT_EQ(Security().Flag(L"Configuration Sharing"), true) << clicks;
    }
}

TEST_F(NetworkPage, DisablingTcpEmptiesTheFieldsButKeepsTheNumbersAndTheAddress)
{
    m_network.SetFlag(L"Server Address Override", true);
    m_network.SetText(L"Server Address", L"127.0.0.1");
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    const OpenDialog setup = OpenSetup(ui, sheet);
    setup.Type(IDC_CONNECTION_TIMEOUT, L"0");
    setup.Type(IDC_TCP_PORT, L"0");
    setup.Type(IDC_CONNECTION_RETRIES, L"0");
    EXPECT_EQ(setup.Text(IDC_TCP_PORT), L"1");
    EXPECT_EQ(setup.Text(IDC_CONNECTION_TIMEOUT), L"1");
    setup.Type(IDC_CONNECTION_TIMEOUT, L"9999999");

    setup.SelectPage(kAdvancedTab);
    setup.Type(IDC_SERVER_ADDRESS, L"127.0.0.2");
    setup.Click(IDC_OVERRIDE_ADDRESS);
    EXPECT_NE(setup.Text(IDC_SERVER_ADDRESS), L"127.0.0.2");
    setup.Click(IDC_OVERRIDE_ADDRESS);
    EXPECT_EQ(setup.Text(IDC_SERVER_ADDRESS), L"127.0.0.2");
    setup.Click(IDC_DISABLE_TCP);
    EXPECT_FALSE(setup.IsChecked(IDC_OVERRIDE_ADDRESS));

    setup.SelectPage(kConnectionTab);
    for (const int id : {IDC_TCP_PORT, IDC_CONNECTION_RETRIES, IDC_CONNECTION_TIMEOUT}) {
        EXPECT_EQ(setup.Text(id), L"") << id;
        EXPECT_FALSE(setup.IsEnabled(id)) << id;
    }
    setup.Click(IDOK);
    setup.WaitUntilClosed();

    WaitUntil([&] { return !sheet.IsEnabled(IDC_NETWORK_COMMUNICATION); }, "the page to follow");
    EXPECT_EQ(m_network.Flag(L"TCP Enabled"), false);
    EXPECT_EQ(m_network.Number(L"TCP Port"), 1u);
    EXPECT_EQ(m_network.Number(L"Connection Retries"), 0u);
    EXPECT_EQ(m_network.Number(L"Connection Timeout"), 1440000u);
    EXPECT_EQ(m_network.Flag(L"Server Address Override"), true);
    EXPECT_EQ(m_network.Text(L"Server Address"), L"127.0.0.2");
}

// Only administrators and the system may change these settings of this computer's printers. A change that is refused is
// undone and the user is told; applying what is stored already says nothing.
TEST_F(NetworkPage, SaysSoAndShowsTheStoredValuesWhenAChangeIsRefused)
{
    const std::wstring port = std::to_wstring(m_network.Number(L"TCP Port").value_or(6160));
    const auto network = DenyWrites(m_network.Path());
    const auto security = DenyWrites(Security().Path());
    const std::wstring refused = LocaleText(IDS_CHANGES_REFUSED);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    sheet.Click(IDC_NETWORK_COMMUNICATION);
    sheet.Click(IDC_SHARE_BETWEEN_USERS);
    sheet.Click(kApplyButton);
    SaveScreenshot(ui.WaitForMessageBox().Window(), "network-change-refused");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), refused);
    EXPECT_TRUE(sheet.IsChecked(IDC_NETWORK_COMMUNICATION));
    EXPECT_EQ(m_network.Flag(L"Network Communication"), std::nullopt);
    EXPECT_EQ(Settings().Flag(L"Share Settings Between Users"), true) << "a value that may be written is stored";

    const OpenDialog setup = OpenSetup(ui, sheet);
    ExpectSetupChangesRefused(ui, setup, IDC_DISABLE_TCP);
    setup.SelectPage(kConnectionTab);
    EXPECT_EQ(setup.Text(IDC_TCP_PORT), port);
    Close(setup, IDOK);
    EXPECT_EQ(std::to_wstring(m_network.Number(L"TCP Port").value_or(6160)), port);
    EXPECT_EQ(m_network.Flag(L"TCP Enabled"), std::nullopt);

    sheet.Click(IDOK);
    ui.Perform([] {});
    EXPECT_EQ(ui.Dialogs().size(), 1u) << "nothing was refused, and the sheet closed";
}

// A connection's settings lie in this computer's key for its server, which only administrators and the system change.
TEST_F(NetworkPage, SaysSoWhenAConnectionsSettingsAreRefused)
{
    const PrinterSetup connection = AddConnection();
    const RegistryKey network = ServerNetwork();
    const std::optional<uint32_t> port = network.Number(L"TCP Port");
    const auto denied = DenyWrites(network.Path());
    const std::wstring refused = LocaleText(IDS_CHANGES_REFUSED);
    UiSession ui = OpenProperties(connection);
    const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
    sheet.Click(IDC_NETWORK_COMMUNICATION);
    sheet.Click(kApplyButton);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), refused);
    EXPECT_TRUE(sheet.IsChecked(IDC_NETWORK_COMMUNICATION));

    const OpenDialog setup = OpenSetup(ui, sheet);
    ExpectSetupChangesRefused(ui, setup, IDC_OVERRIDE_ADDRESS);
    Close(setup, IDCANCEL);
    EXPECT_EQ(network.Number(L"TCP Port"), port);
    EXPECT_NE(port, 1234u);
    EXPECT_NE(network.Flag(L"Server Address Override"), true);
    EXPECT_NE(network.Flag(L"Network Communication"), false);
    Close(sheet, IDCANCEL);
}

// The monitor takes up a new port or switch only when it is told to restart.
TEST_F(NetworkPage, TellsTheMonitorToRestartAfterStoringItsSwitchesButNeverForAClient)
{
    const PrinterSetup connection = AddConnection();
    const std::string restart = "<network action='restart'/>";
    for (const PrinterSetup& printer : {kLabel1, connection}) {
        const size_t before = m_driver.Monitor.MessagesWith(restart).size();
        UiSession ui = OpenProperties(printer);
        const OpenDialog sheet = OpenSheet(ui, kNetworkTab);
        const OpenDialog setup = OpenSetup(ui, sheet);
        setup.SelectPage(kAdvancedTab);
        setup.Click(IDOK);
        setup.WaitUntilClosed();
        const bool isLocal = printer.Name == kLabel1.Name;
        EXPECT_EQ(m_driver.Monitor.MessagesWith(restart).size() - before, isLocal ? 2u : 0u) << "port and TCP";
        Close(sheet, IDOK);
        EXPECT_EQ(m_driver.Monitor.MessagesWith(restart).size() - before, isLocal ? 3u : 0u) << "communication";
        Close(ui.WaitForDialog(), IDCANCEL);
        ui.Join();
    }
}

}  // namespace
