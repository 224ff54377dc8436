// Documents, escapes and queries on their way from the stream to the renderer and the port monitor.
#include "comm/printer_stream.h"

#include "comm/comm_test.h"
#include "comm/xpml_messages.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "platform/handles.h"
#include "services/user_info.h"
#include "support/manual_clock.h"
#include "support/printer_connection.h"

using namespace std::literals;

namespace {

class PrinterStreamTest : public CommTest {
protected:
    void Write(size_t count) { m_stream.Write(Bytes(count, 'x')); }

    std::vector<size_t> PacketSizes() const
    {
        std::vector<size_t> sizes;
        for (const std::string& packet : m_renderer.EscapeInputs(15001)) {
            sizes.push_back(RecordFrom<uint16_t>(packet));
            EXPECT_EQ(packet.size(), sizes.back() + 2);
        }
        return sizes;
    }

    static bool IsBlocked()
    {
        return (RegistryKey::User() / L"Printers" / kLabel1.Name).Get(L"Shadow Blocked").has_value();
    }

    void UseMonitor(const std::string& version)
    {
        m_monitor.Change([&](MonitorBehaviour& behaviour) { behaviour.Version = version; });
        m_connection.State.Query();
    }

    int SendTwoQueries()
    {
        const int jobId = m_stream.BeginQueries("Ask Bob's");
        m_stream.AddQuery("get files");
        (m_stream << "~!F").EndLine();
        m_stream.AddQueryNoRead("say <it>", "a=\"&\"");
        m_stream.Write(TextBytes("<\"&'\0>"sv));
        m_stream.SendQueries();
        return jobId;
    }

    PrinterConnection m_connection{Install(kLabel1), m_monitor};
    prtstream& m_stream = m_connection.Stream;
    LabelPrinter& m_printer = m_printers[kLabel1.Name];
};

TEST_F(PrinterStreamTest, ALargeBlockReachesTheRendererInPackets)
{
    EXPECT_GT(m_stream.StartDoc("Download"), 0);
    Write(20000);
    EXPECT_TRUE(IsBlocked());
    EXPECT_TRUE(m_stream.EndDoc());

    EXPECT_EQ(PacketSizes(), (std::vector<size_t>{0, 8192, 8192, 3616}));
    EXPECT_EQ(m_renderer.FinishedDocuments(), std::vector{L"Download"s});
    EXPECT_EQ(m_renderer.OpenContextCount(), 0u);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(PrinterStreamTest, GathersSmallWritesUntilTheyNoLongerFit)
{
    m_stream.StartDoc("Commands");
    Write(8190);
    EXPECT_FALSE(m_stream.Write({}));
    (m_stream << "GAP " << -12 << static_cast<const char*>(nullptr)).EndLine();
    m_stream.EndDoc();
    EXPECT_EQ(PacketSizes(), (std::vector<size_t>{0, 8190, 9}));
    EXPECT_TRUE(m_printer.Received().ends_with("xGAP -12\r\n"));
}

TEST_F(PrinterStreamTest, CapturedBytesAreDroppedAndLeaveALargerBuffer)
{
    m_stream.StartDoc("Measure");
    Write(3);
    m_stream.BeginCapture();
    Write(40000);
    EXPECT_EQ(m_stream.GetLength(), 40000);
    m_stream.Reset();
    Write(50000);
    m_stream.EndDoc();
    EXPECT_EQ(PacketSizes(), (std::vector<size_t>{0, 3, 32000, 18000}));
}

TEST_F(PrinterStreamTest, BytesOutsideADocumentGetOneOfTheirOwn)
{
    {
        prtstream stream;
        stream.SetCommunicationInterface(&m_connection.Spooler);
        stream << "FORMFEED\r\n";
    }
    EXPECT_EQ(PacketSizes(), (std::vector<size_t>{0, 10}));
    EXPECT_EQ(m_renderer.FinishedDocuments(), std::vector{L"write_packet"s});
}

TEST_F(PrinterStreamTest, APayloadBeyondAPacketsCountIsSplit)
{
    m_connection.Spooler.WritePacket(Bytes(70000, 'x'));
    EXPECT_EQ(PacketSizes(), (std::vector<size_t>{0, 65535, 4465}));
}

TEST_F(PrinterStreamTest, ARawJobBypassesTheRendererAndMayJumpTheQueue)
{
    DWORD priority = 0;
    const auto watch =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), SetJobW, [&](auto, HANDLE, DWORD, DWORD, BYTE* job, DWORD) {
            priority = reinterpret_cast<JOB_INFO_1W*>(job)->Priority;
            return TRUE;
        });
    EXPECT_EQ(m_stream.GetResolutionY(), 203);
    EXPECT_GT(m_stream.StartDoc("Raw", DocumentFlag::kRaw | DocumentFlag::kHighPriority), 0);
    EXPECT_FALSE(IsBlocked());
    m_stream << "FILES\r\n";
    EXPECT_TRUE(m_stream.EndDoc());
    EXPECT_FALSE(m_stream.EndDoc());

    EXPECT_EQ(m_printer.Received(), "FILES\r\n");
    EXPECT_TRUE(m_renderer.Escapes().empty());
    EXPECT_EQ(priority, 99u);
}

TEST_F(PrinterStreamTest, TheSettingsExchangeIsBlockedOnlyWhileAContextExists)
{
    {
        SpoolerInterface_UI spooler(m_connection);
        spooler.Escape15034({7, CacheOperation::Lock});
        EXPECT_EQ(m_renderer.EscapeInputs(15034), std::vector{"\7\0\0\0\2\0\0\0"s});
        EXPECT_TRUE(IsBlocked());
    }
    EXPECT_FALSE(IsBlocked());

    const auto noContext = REDIRECT_IMPORT(GetModuleHandleW(nullptr), CreateDCW, [](auto...) { return HDC{}; });
    EXPECT_LE(m_stream.StartDoc("Lost"), 0);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(PrinterStreamTest, EscapeDataCountsOnlyWhenBothCallsSucceed)
{
    int answersLeft = 3;
    m_renderer.SetEscapeHandler(15033,
                                [&](auto&&...) { return answersLeft-- > 0 ? std::optional("cache"s) : std::nullopt; });
    Bytes data;
    EXPECT_TRUE(m_stream.ReadEscapeData(data));
    EXPECT_FALSE(m_stream.ReadEscapeData(data));
    EXPECT_FALSE(m_stream.ReadEscapeData(data));
    EXPECT_EQ(AsText(data), "cache");
}

TEST_F(PrinterStreamTest, ANewerMonitorGetsOneDirectQueryWithPackedPayloads)
{
    const ManualClock clock;
    m_printer.StoreFile('F', "LOGO.PCX", "x");
    EXPECT_EQ(SendTwoQueries(), 1);
    EXPECT_TRUE(m_stream.QueryJob("Ask Bob's", 1));

    const std::string id = std::string(GetLocalComputerName().NarrowView()) + ":5000";
    EXPECT_EQ(m_connection.LastQueryId, id);
    std::vector<std::string> markup;  // what is around the payloads
    for (const std::string& piece : SplitAt(m_monitor.Messages().back().Text, "<encode in='base64;lz77'>WkxJQ"))
        markup.push_back(SplitAt(piece, "</encode>").back());
    EXPECT_EQ(markup, (std::vector<std::string>{"<query id='" + id +
                                                    "' name='Ask Bob&#39;s'><request id='get_files' name='get files'>",
                                                "</request><request id='say_&lt;it&gt;' name='say &lt;it&gt;' "
                                                "parameters='read=false;a=&quot;&amp;&quot;'>",
                                                "</request></query>"}));
    EXPECT_EQ(m_printer.Received(), "~!F\r\n<\"&'\0>"s);
    EXPECT_TRUE(m_monitor.RawJobs().empty());

    Bytes response;
    EXPECT_TRUE(m_stream.GetResponseText("get files", response));
    EXPECT_EQ(m_monitor.Messages().back().Text, "<request query='" + id + "' id='get_files' get='response' />");
    EXPECT_FALSE(m_stream.GetResponse("say <it>", response));
    EXPECT_EQ(AsText(response), "LOGO.PCX\r\x1A\0"sv);
}

TEST_F(PrinterStreamTest, QueryBatchesOfOneTickHaveIdsOfTheirOwn)
{
    const ManualClock clock;
    const std::string computer(GetLocalComputerName().NarrowView());
    for (const char* tick : {":5000", ":5001"}) {
        SendTwoQueries();
        EXPECT_TRUE(m_stream.QueryJob("Ask Bob's", 1));
        EXPECT_EQ(m_connection.LastQueryId, computer + tick);
    }
}

TEST_F(PrinterStreamTest, AnOlderMonitorGetsTheQueriesAsOneRawJob)
{
    UseMonitor("7.0.1");
    const int jobId = SendTwoQueries();
    ASSERT_EQ(m_monitor.RawJobs().size(), 1u);
    EXPECT_EQ(m_monitor.RawJobs()[0].Name, L"Ask_Bob's");
    EXPECT_EQ(m_monitor.RawJobs()[0].Data,
              "<xpml><query action='execute' name='get_files'>~!F\r\n</query>"
              "<query action='execute' name='say_&lt;it&gt;'>&lt;&quot;&amp;'&#0;&gt;</query><end/></xpml>");

    EXPECT_TRUE(m_stream.QueryJob("Ask Bob's", jobId));
    EXPECT_EQ(RegistryKey::StandIns().Text(L"Last Query Command"),
              L"open \"Label 1\" -jn \"Ask_Bob's\" -ji " + std::to_wstring(jobId));

    Bytes response;
    EXPECT_TRUE(m_stream.GetResponse("get files", response));
    EXPECT_EQ(AsText(response), "\x1A");
    EXPECT_EQ(m_monitor.Messages().back().Text, "<query action='get' value='response' name='get_files' />");
}

// The monitor library reads its command as a command line: no name may add an argument or end in another one.
TEST_F(PrinterStreamTest, AnOlderMonitorIsToldEachNameAsOneArgument)
{
    UseMonitor("7.0.1");
    for (const OString job : {"Say \"hi\" -ji 9", "Ends in \\", "A \\\" B \\\\\"\" C"}) {
        const int jobId = m_stream.BeginQueries(job);
        m_stream.AddQuery(job);
        m_stream.SendQueries();
        EXPECT_TRUE(m_stream.QueryJob(job, jobId));

        int count = 0;
        const std::wstring command = RegistryKey::StandIns().Text(L"Last Query Command").value_or(L"");
        const UniqueLocal<wchar_t**> words(CommandLineToArgvW(command.c_str(), &count));
        const std::vector<std::wstring> arguments(words.Get(), words.Get() + count);
        EXPECT_EQ(arguments, (std::vector<std::wstring>{L"open", kLabel1.Name, L"-jn", MakeQueryId(job).WideStr(),
                                                        L"-ji", std::to_wstring(jobId)}))
            << ToUtf8(command);
    }
}

TEST_F(PrinterStreamTest, MonitorVersionsAreComparedAsText)
{
    for (const auto& [version, isOlder] : {std::pair{"7.0.10", true}, {"", true}, {"7.1", false}, {"8.0", false}}) {
        UseMonitor(version);
        const size_t jobsBefore = m_monitor.RawJobs().size();
        SendTwoQueries();
        EXPECT_EQ(m_monitor.RawJobs().size() > jobsBefore, isOlder) << version;
    }
}

TEST_F(PrinterStreamTest, WithoutAConnectionTheCommandsArePrinted)
{
    m_connection.IsConnected = false;
    SendTwoQueries();
    ASSERT_EQ(m_monitor.RawJobs().size(), 1u);
    EXPECT_EQ(m_monitor.RawJobs()[0].Name, L"Ask Bob's");
    EXPECT_EQ(m_monitor.RawJobs()[0].Data, "~!F\r\n<\"&'\0>"s);
}

TEST_F(PrinterStreamTest, StatusNeedsAPortThatBothModelAndMonitorSupport)
{
    PrinterConnection usbOnly(Install(kLabel3), m_monitor);
    const std::tuple<const char*, bool, bool> cases[] = {{"USB", true, true},    {"COM", true, true},
                                                         {"LPT", true, false},   {"FIREWIRE", true, false},
                                                         {"TCP/IP", true, true}, {"USB", false, false}};
    for (const auto& [port, monitoring, expected] : cases) {
        Reply("<state", "7.0.2;1;" + std::to_string(monitoring) + ";" + port + ";1;0");
        usbOnly.State.Invalidate();
        EXPECT_EQ(usbOnly.Stream.CanQueryPort(), expected) << port;
    }
}

TEST(PrinterStream, WithoutAnInterfaceDropsBytesAndReportsFailure)
{
    prtstream stream;
    stream << "lost";
    EXPECT_EQ(stream.BeginQueries("Ask"), 0);
    EXPECT_EQ(stream.GetLength(), 0);
    EXPECT_EQ(stream.Escape(15031), -1);
    EXPECT_FALSE(stream.QueryJob("Ask", 0) || stream.EndDoc() || stream.GetPrinterModel());
}

}  // namespace
