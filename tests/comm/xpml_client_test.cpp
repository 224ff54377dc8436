// Which way a message takes to the port monitor, and what a failing monitor costs.
#include "comm/xpml_client.h"

#include "comm/comm_test.h"
#include "comm/http/http_exchange.h"
#include "comm/planted_mailbox_reply.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "support/trickling_peer.h"

#include <algorithm>

namespace {

constexpr const char* kAskVersion = "<state name='Monitor Version' action='get' />";

class XpmlClientTest : public CommTest {
protected:
    static RegistryKey Mailbox() { return PlantedMailboxReply::Mailbox(); }

    XpmlResult Ask(const std::wstring& printer, size_t longestReply = ReplyLimit::kServerSettings)
    {
        return XpmlClient::Query(printer, kAskVersion, m_reply, longestReply);
    }

    size_t NetworkAttempts() const
    {
        return std::ranges::count(m_monitor.Messages(), false, &PortMonitor::Message::CameThroughMailbox);
    }

    Bytes m_reply = ToBytes(TextBytes("earlier"));
};

TEST_F(XpmlClientTest, NamesALocalPrinterByItsNameAndASharedOneByItsShare)
{
    EXPECT_EQ(Ask(Install(kLabel1)), XpmlResult::Network);
    EXPECT_EQ(AsText(m_reply), "7.0.2");
    EXPECT_EQ(XpmlClient::QueryStatus(Install(kSharedLabel), "caf\xC3\xA9 +&%"), XpmlResult::Network);

    const auto messages = m_monitor.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Printer, L"Label 1");
    EXPECT_EQ(messages[1].Printer, L"queue");
    EXPECT_EQ(messages[1].Text, "caf\xC3\xA9 +&%");
}

TEST_F(XpmlClientTest, TriesThreeTimesAndThenTheMailboxOfALocalPrinter)
{
    SetNetwork(Network::ReportsAnError);
    EXPECT_EQ(Ask(Install(kLabel1)), XpmlResult::Mailbox);
    EXPECT_EQ(AsText(m_reply), "7.0.2");
    EXPECT_EQ(NetworkAttempts(), 3u);
    EXPECT_EQ(m_monitor.Messages().back().Text, kAskVersion);
    EXPECT_TRUE(Mailbox().ValueNames().empty());
}

TEST_F(XpmlClientTest, AFailingServerCostsTheConfiguredAttemptsAndLeavesTheReplyAlone)
{
    const std::wstring printer = Install(kSharedLabel);
    SharedNetwork().SetNumber(L"Connection Retries", 1);
    size_t expected = 0;
    for (const Network failure : {Network::ClosesEarly, Network::SendsRubbish, Network::Stalls}) {
        SetNetwork(failure);
        EXPECT_EQ(Ask(printer), XpmlResult::NoAnswer);
        EXPECT_EQ(m_monitor.Messages().size(), expected += 2);
    }
    m_monitor.StopListening();
    EXPECT_EQ(Ask(printer), XpmlResult::NoAnswer);
    EXPECT_EQ(AsText(m_reply), "earlier");
}

// A kilobyte arrives just before each time-out would end, so that no single wait runs out.
TEST_F(XpmlClientTest, APeerThatKeepsSendingCostsEachAttemptTwoTimeOutsAndAFewKilobytes)
{
    const std::wstring printer = Install(kSharedLabel);
    SharedNetwork().SetNumber(L"Connection Retries", 1);
    SharedNetwork().SetNumber(L"Connection Timeout", 1000);
    Reply(kAskVersion, std::string(200'000, 'v'));
    ManualClock clock;
    size_t received = 0;
    const auto dripping = TrickleReceives(clock, 900, received);

    EXPECT_EQ(Ask(printer), XpmlResult::NoAnswer);
    EXPECT_EQ(NetworkAttempts(), 2u);
    EXPECT_LE(received, 2 * 3 * 1024u);
    EXPECT_EQ(AsText(m_reply), "earlier");
}

TEST_F(XpmlClientTest, StaysOffTheNetworkWhenItIsSwitchedOff)
{
    const std::wstring local = Install(kLabel1);
    const std::wstring shared = Install(kSharedLabel);
    RegistryKey::LocalNetwork().SetFlag(L"TCP Enabled", false);
    EXPECT_EQ(Ask(local), XpmlResult::Mailbox);

    SharedNetwork().SetFlag(L"Network Communication", false);
    EXPECT_EQ(Ask(shared), XpmlResult::NoAnswer);
    EXPECT_EQ(NetworkAttempts(), 0u);
}

// Another program may store any number there; the client uses what the connection page would let a person enter.
TEST_F(XpmlClientTest, HoldsTheStoredPortAndRetriesToTheConnectionPagesRanges)
{
    const std::wstring printer = Install(kSharedLabel);
    std::vector<uint16_t> ports;
    const auto refusing =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), connect, [&](auto, SOCKET, const sockaddr* address, int) {
            ports.push_back(ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port));
            WSASetLastError(WSAECONNREFUSED);
            return SOCKET_ERROR;
        });
    const struct {
        DWORD StoredPort;
        DWORD StoredRetries;
        uint16_t Port;
        size_t Attempts;
    } cases[] = {
        {70000, 0, 65535, 1},        {0, 1, 1, 2}, {0xFFFFFFFF, 0, 65535, 1}, {6160, 12'000, 6160, 10'001},
        {6160, 0xFFFFFFFF, 6160, 1},
    };
    for (const auto& next : cases) {
        SharedNetwork().SetNumber(L"TCP Port", next.StoredPort);
        SharedNetwork().SetNumber(L"Connection Retries", next.StoredRetries);
        ports.clear();
        EXPECT_EQ(Ask(printer), XpmlResult::NoAnswer);
        EXPECT_EQ(ports.size(), next.Attempts) << next.StoredPort << ", " << next.StoredRetries;
        EXPECT_TRUE(std::ranges::all_of(ports, [&](uint16_t port) { return port == next.Port; })) << next.StoredPort;
    }
}

// A stored time-out of 0 would be no limit at all, and a silent monitor would hold every application that prints.
TEST_F(XpmlClientTest, AStoredTimeOutOfNothingStillEndsTheWaitForASilentMonitor)
{
    const std::wstring printer = Install(kSharedLabel);
    SharedNetwork().SetNumber(L"Connection Retries", 0);
    SharedNetwork().SetNumber(L"Connection Timeout", 0);
    SetNetwork(Network::Stalls);
    EXPECT_EQ(Ask(printer), XpmlResult::NoAnswer);
    EXPECT_EQ(AsText(m_reply), "earlier");
}

TEST_F(XpmlClientTest, TheAddressOverrideWinsUnlessItIsEmpty)
{
    const std::wstring printer = Install(kSharedLabel);
    SharedNetwork().SetText(L"Server Address", L"127.0.0.2");
    EXPECT_EQ(Ask(printer), XpmlResult::Network);
    SharedNetwork().SetFlag(L"Server Address Override", true);
    EXPECT_EQ(Ask(printer), XpmlResult::NoAnswer);
    SharedNetwork().SetText(L"Server Address", L"");
    EXPECT_EQ(Ask(printer), XpmlResult::Network);
}

TEST_F(XpmlClientTest, TheMailboxGivesOnlyWhatWasBothAnnouncedAndStored)
{
    struct Case {
        DWORD Needed;
        int32_t Announced;
        XpmlResult Result;
        std::string_view Reply;
    };
    PlantedMailboxReply mailbox;
    const std::wstring printer = Install(kLabel1);
    RegistryKey::LocalNetwork().SetFlag(L"TCP Enabled", false);

    for (const Case& next : {Case{0, 3, XpmlResult::NoAnswer, "earlier"}, Case{4, 50, XpmlResult::Mailbox, "abc"},
                             Case{4, 2, XpmlResult::Mailbox, ""}, Case{4, -1, XpmlResult::Mailbox, ""}}) {
        mailbox.Plant("abc", next.Announced, next.Needed);
        EXPECT_EQ(Ask(printer), next.Result) << next.Announced;
        EXPECT_EQ(AsText(m_reply), next.Reply) << next.Announced;
        EXPECT_TRUE(Mailbox().ValueNames().empty());
    }
}

// The monitor's slot is open to every user, so what it holds is read only when its size could be the reply.
TEST_F(XpmlClientTest, AMailboxReplyLongerThanAnnouncedOrThanTheQuestionsReplyIsNotRead)
{
    const struct {
        int32_t Announced;
        size_t Stored;
    } cases[] = {{2, 1024 * 1024},
                 {static_cast<int32_t>(ReplyLimit::kServerSettings) + 1, ReplyLimit::kServerSettings + 1}};
    PlantedMailboxReply mailbox;
    const std::wstring printer = Install(kLabel1);
    RegistryKey::LocalNetwork().SetFlag(L"TCP Enabled", false);

    for (const auto& next : cases) {
        mailbox.Plant(std::string(next.Stored, 'r'), next.Announced);
        EXPECT_EQ(Ask(printer), XpmlResult::Mailbox) << next.Stored;
        EXPECT_TRUE(m_reply.empty()) << next.Stored;
        EXPECT_LT(mailbox.Largest(), 64 * 1024u) << next.Stored;
        EXPECT_TRUE(Mailbox().ValueNames().empty());
    }
}

// Each way takes a reply up to the question's own limit, and none beyond it.
TEST_F(XpmlClientTest, TakesAReplyOnlyUpToTheLimitOfItsQuestion)
{
    const std::wstring printer = Install(kLabel1);
    constexpr size_t kLimit = 1000;
    for (const bool overNetwork : {true, false}) {
        RegistryKey::LocalNetwork().SetFlag(L"TCP Enabled", overNetwork);
        const XpmlResult way = overNetwork ? XpmlResult::Network : XpmlResult::Mailbox;
        Reply(kAskVersion, std::string(kLimit, 'v'));
        EXPECT_EQ(Ask(printer, kLimit), way);
        EXPECT_EQ(m_reply.size(), kLimit);

        Reply(kAskVersion, std::string(kLimit + 1, 'v'));
        m_reply = ToBytes(TextBytes("earlier"));
        // The network's reply is none, and the mailbox has answered all the same; neither reply is read.
        EXPECT_EQ(Ask(printer, kLimit), XpmlResult::Mailbox) << overNetwork;
        EXPECT_TRUE(m_reply.empty()) << overNetwork;
    }
}

TEST_F(XpmlClientTest, MailboxExchangesNeverShareATick)
{
    const std::wstring printer = Install(kLabel1);
    std::vector<std::string> triggers;
    const auto watch = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetPrinterDataA,
                                       [&](auto original, HANDLE handle, LPSTR name, auto... rest) {
                                           triggers.push_back(name);
                                           return original(handle, name, rest...);
                                       });
    ManualClock clock;
    for (const DWORD now : {0xFFFFFFFEu, 0xFFFFFFFEu, 0xFFFFFFFFu, 7u}) {
        clock.Now = now;
        EXPECT_TRUE(XpmlClient::SendThroughMailbox(printer, kAskVersion, ReplyLimit::kStateList));
    }
    EXPECT_EQ(triggers,
              (std::vector<std::string>{"XPML:Label 1,-2", "XPML:Label 1,-1", "XPML:Label 1,0", "XPML:Label 1,7"}));
}

}  // namespace
