// The cached state of the port monitor, and the settings that go with it.
#include "comm/port_monitor_state.h"

#include "comm/comm_test.h"
#include "comm/planted_mailbox_reply.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "model/printer_model.h"
#include "settings/printer_info.h"
#include "settings/printer_registry.h"
#include "stock/dev_mode_buffer.h"
#include "support/manual_clock.h"

#include <algorithm>

namespace {

using PortMonitorStateTest = CommTest;

TEST_F(PortMonitorStateTest, AsksOnceUntilInvalidated)
{
    PortMonitorState state(Install(kLabel1));
    EXPECT_EQ(state.GetPortType(), "COM");
    EXPECT_TRUE(state.IsBidirectional());
    EXPECT_TRUE(state.IsMonitoringSupported());
    EXPECT_FALSE(state.IsDisconnected());
    EXPECT_EQ(state.GetMonitorVersion(), "7.0.2");
    EXPECT_EQ(state.GetLastResult(), XpmlResult::Network);
    ASSERT_EQ(m_monitor.Messages().size(), 1u);
    EXPECT_EQ(m_monitor.Messages()[0].Text,
              "<state name='Monitor Version' action='get' />;<state name='Configuration Sharing' action='get' />;"
              "<state name='Monitoring Supported' action='get' />;<port action='get' name='type' />;"
              "<port action='get' name='bidirectional' />;<port action='get' name='disconnected' />");

    Reply("<state", "7.1;x;2;USB;0;-1;more");
    state.Invalidate();
    EXPECT_EQ(state.GetPortType(), "USB");
    EXPECT_FALSE(state.IsConfigurationSharing());
    EXPECT_FALSE(state.IsMonitoringSupported());
    EXPECT_FALSE(state.IsBidirectional());
    EXPECT_TRUE(state.IsDisconnected());
}

TEST_F(PortMonitorStateTest, AFailedQueryClearsAllButTheVersionAndIsNotRepeated)
{
    PortMonitorState state(Install(kLabel1));
    ASSERT_TRUE(state.Query());
    Reply("<state", "8.0;1;1;USB;1");
    state.Invalidate();
    EXPECT_FALSE(state.Refresh());
    EXPECT_TRUE(state.Refresh());
    EXPECT_EQ(state.GetPortType(), "");
    EXPECT_EQ(state.GetMonitorVersion(), "7.0.2");
    EXPECT_EQ(m_monitor.Messages().size(), 2u);
}

std::string RepeatedFields(size_t bytes)
{
    std::string fields;
    fields.reserve(bytes);
    while (fields.size() < bytes)
        fields += ";a";
    return fields;
}

// Every application asks on each CreateDC: a reply far longer than six short fields is refused as soon as it is
// announced, over the network after a few kilobytes, and through the mailbox before it is read.
TEST_F(PortMonitorStateTest, RefusesAStateReplyLongerThanItsFieldsCanBe)
{
    const auto thread = GetCurrentThreadId();
    PortMonitorState shared(Install(kSharedLabel));
    Reply("<state", "7.1;1;1;USB;1;0;" + std::string(4000, 'x'));
    EXPECT_TRUE(shared.Query());
    EXPECT_EQ(shared.GetPortType(), "USB");

    Reply("<state", RepeatedFields(1024 * 1024));
    size_t received = 0;
    const auto counting = REDIRECT_IMPORT(GetModuleHandleW(nullptr), recv, [&](auto original, auto... arguments) {
        const int count = original(arguments...);
        if (GetCurrentThreadId() == thread)
            received += std::max(count, 0);
        return count;
    });
    EXPECT_FALSE(shared.Query());
    EXPECT_EQ(shared.GetPortType(), "");
    EXPECT_LE(received, 3 * 2 * 1024u);

    PlantedMailboxReply mailbox;
    const std::string stored = RepeatedFields(16 * 1024 * 1024);
    mailbox.Plant(stored, static_cast<int32_t>(stored.size()));
    PortMonitorState local(Install(kLabel1));
    RegistryKey::LocalNetwork().SetFlag(L"TCP Enabled", false);
    EXPECT_FALSE(local.Query());
    EXPECT_EQ(local.GetLastResult(), XpmlResult::Mailbox);
    EXPECT_LT(mailbox.Largest(), 64 * 1024u);
}

TEST_F(PortMonitorStateTest, AsksAgainWhenThePrinterMovesToAnotherPort)
{
    ManualClock clock;
    PortMonitorState state(Install(kLabel1));
    EXPECT_EQ(state.GetPortType(), "COM");
    RemovePrinter(kLabel1.Name);
    Install({kLabel1.Name, kLabel1.Driver, L"LPT1:"});
    clock.Now += 2000;
    EXPECT_EQ(state.GetPortType(), "LPT");
}

TEST_F(PortMonitorStateTest, SendsNothingWithoutBidirectionalSupport)
{
    PortMonitorState state(Install(kOneWayLabel));
    EXPECT_TRUE(state.IsBidiDisabled());
    EXPECT_TRUE(state.Refresh());
    EXPECT_EQ(state.SendQuery("<x/>"), XpmlResult::NoAnswer);
    EXPECT_FALSE(state.CanShareConfiguration());
    state.SetTcpPort(7000);
    EXPECT_TRUE(m_monitor.Messages().empty());
}

TEST_F(PortMonitorStateTest, OnlyALocalPrinterRestartsTheMonitorsListener)
{
    PortMonitorState shared(Install(kSharedLabel));
    shared.SetTcpPort(7000);
    shared.SetServerAddress("10.0.0.9");
    EXPECT_EQ(SharedNetwork().Number(L"TCP Port"), 7000u);
    EXPECT_EQ(SharedNetwork().Text(L"Server Address"), L"10.0.0.9");
    EXPECT_FALSE(Mirror(L"LOCAL:").Exists());

    PortMonitorState local(Install(kLabel1));
    local.SetConnectionTimeout(2500);
    EXPECT_TRUE(m_monitor.Messages().empty());
    local.SetTcpEnabled(false);
    EXPECT_EQ(RegistryKey::LocalNetwork().Flag(L"TCP Enabled"), false);
    EXPECT_EQ(m_monitor.MessagesWith("<network action='restart'/>").size(), 1u);
    EXPECT_EQ(local.GetLastResult(), XpmlResult::Mailbox);
}

TEST_F(PortMonitorStateTest, TheServersAccessLevelAppliesOnlyWhileTheUserSharesItsConfiguration)
{
    PortMonitorState state(Install(kSharedLabel));
    (MirroredData() / L"Security").SetNumber(L"Network Access Level", 3);
    state.SetConfigurationSharing(false);
    EXPECT_EQ((RegistryKey::User() / L"Printers" / kSharedLabel.Name / L"Security").Flag(L"Configuration Sharing"),
              false);
    EXPECT_EQ(state.GetAccessLevel(), 0);
    EXPECT_TRUE(m_monitor.Messages().empty());
    EXPECT_TRUE(state.CanShareConfiguration());
    state.SetConfigurationSharing(true);
    EXPECT_EQ(state.GetAccessLevel(), 3);

    PortMonitorState local(Install(kLabel1));
    EXPECT_EQ(local.GetAccessLevel(), 1);
    local.SetLocalAccessLevel(2);
    EXPECT_EQ(local.GetAccessLevel(), 2);
    EXPECT_TRUE(local.IsConfigurationSharing());
    local.SetConfigurationSharing(false);
    EXPECT_FALSE(local.IsConfigurationSharing());
}

TEST_F(PortMonitorStateTest, AddsOnlyTheDefaultsThatAreMissing)
{
    PrinterRegistry store(Install(kSharedLabel));
    SharedNetwork().SetNumber(L"TCP Port", 7000);
    PortMonitorState::AddMissingNetworkDefaults(store);
    PortMonitorState::AddMissingSecurityDefaults(store);

    EXPECT_EQ(SharedNetwork().Number(L"TCP Port"), 7000u);
    EXPECT_EQ(SharedNetwork().Number(L"Connection Timeout"), 1000u);
    EXPECT_EQ(SharedNetwork().Number(L"Connection Retries"), 2u);
    EXPECT_EQ(SharedNetwork().Flag(L"TCP Enabled"), true);
    EXPECT_EQ(SharedNetwork().Flag(L"Network Communication"), true);
    EXPECT_EQ(SharedNetwork().Flag(L"Server Address Override"), false);
    const RegistryKey security = RegistryKey::PrinterData(kSharedLabel.Name) / L"Security";
    EXPECT_EQ(security.Flag(L"Configuration Sharing"), true);
    EXPECT_EQ(security.Number(L"Local Access Level"), 1u);
    EXPECT_EQ(security.Number(L"Network Access Level"), 1u);
}

class SharedDevModeTest : public CommTest {
protected:
    void StoreCopies(uint16_t copies)
    {
        DevModeBuffer devMode;
        devMode.CreateDefault(*m_model);
        devMode.SetCopies(copies);
        m_state.StoreSharedDevMode(devMode);
    }

    int LoadCopies()
    {
        DevModeBuffer devMode;
        devMode.CreateDefault(*m_model);
        m_state.LoadSharedDevMode(devMode, *m_model);
        return devMode.GetCopies();
    }

    PortMonitorState m_state{Install(kLabel1)};
    std::unique_ptr<PrinterModel> m_model = PrinterModel::Create(PrinterInfo(m_state.GetPrinterName()));
    RegistryKey m_settings = RegistryKey::PrinterData(kLabel1.Name) / L"Settings";
};

TEST_F(SharedDevModeTest, IsUsedOnlyWhileSettingsAreSharedBetweenUsers)
{
    StoreCopies(5);
    EXPECT_FALSE(m_settings.Get(L"Current DevMode"));
    m_state.SetShareSettingsBetweenUsers(true);
    EXPECT_EQ(LoadCopies(), 1);
    StoreCopies(7);
    EXPECT_EQ(LoadCopies(), 7);
    m_state.SetShareSettingsBetweenUsers(false);
    EXPECT_EQ(LoadCopies(), 1);
}

TEST_F(SharedDevModeTest, IsIgnoredWhenShorterThanItClaims)
{
    m_state.SetShareSettingsBetweenUsers(true);
    StoreCopies(7);
    const std::string whole = m_settings.Binary(L"Current DevMode").value();
    for (const size_t size : {size_t{0}, size_t{70}, sizeof(DEVMODEW), whole.size() - 1}) {
        m_settings.SetBinary(L"Current DevMode", whole.substr(0, size));
        EXPECT_EQ(LoadCopies(), 1) << size;
    }
}

}  // namespace
