// A Norvik printer as the port monitor sees it through the function tables.
#include "family/communication_interface_norvik.h"

#include "monitor/printer_link.h"
#include "support/manual_clock.h"
#include "support/printer_test.h"

#include <string>

using namespace std::literals;

namespace {

using Codes = std::vector<uint32_t>;

class NorvikCommunicationTest : public PrinterTest {
protected:
    NorvikCommunicationTest()
    {
        Install(kLabel1);
        MonitorInterface(2, &m_table);
        m_table.Notify(&m_request, MonitorNotification::Open);
    }
    ~NorvikCommunicationTest() override { m_table.Notify(&m_request, MonitorNotification::Close); }

    void BeginQuery(std::string_view command, const char* parameters = "")
    {
        m_request.Data = TextBytes(command).data();
        m_request.DataLength = static_cast<int32_t>(command.size());
        m_request.CommandText = parameters;
        m_table.Notify(&m_request, MonitorNotification::BeforeQuery);
    }

    int Check(std::string_view reply)
    {
        return m_table.CheckReply(&m_request, TextBytes(reply).data(), static_cast<int32_t>(reply.size()));
    }

    MonitorTableV2 m_table;
    MonitorRequest m_request{.PrinterName = L"Label 1", .PortName = L"COM1:"};
};

TEST_F(NorvikCommunicationTest, TurnsTheStatusByteIntoFilteredCodes)
{
    const std::pair<int, Codes> cases[] = {
        {0x00, {1}}, {0x80, {1}},       {0x90, {4}},
        {0x30, {3}}, {0x21, {0x10012}}, {0x4F, {0x10012, 0x10031, 0x10001, 0x10002, 0x10011}},
    };
    LabelPrinter printer(kLabel1.Name);
    PrinterLink link(MonitorInterface, kLabel1.Name, kLabel1.Port, printer);
    for (const auto& [status, codes] : cases) {
        printer.SetStatusByte(static_cast<char>(status));
        EXPECT_EQ(link.StatusCodes(), codes) << status;
    }
    EXPECT_TRUE(printer.Received().starts_with("\x1B!?\x1B!?"));
}

TEST(NorvikCommunication, ReadsOnlyTheFirstByteButUsesUpTheWholeAnswer)
{
    CommunicationInterface_Norvik norvik;
    StatusRecord status;
    EXPECT_EQ(norvik.ParseQueryResponse({}, {}, status), 0u);
    EXPECT_EQ(norvik.ParseQueryResponse({}, {{0x21, 0x4F, 0x4F}}, status), 3u);
    EXPECT_EQ(status.Codes, (Codes{3, 0x10012}));
}

TEST_F(NorvikCommunicationTest, KnowsWhereReportsAndFileListsEnd)
{
    constexpr int kUnknown = 0, kComplete = 1, kMore = 2;
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"DIAGNOSTIC REPORT DFILELIST\r\n", "{5|A.PCX}{0|\x1A", kMore},
        {"DIAGNOSTIC REPORT DFILELIST\r\n", "{5|A.PCX}\0{0|}"sv, kComplete},
        {"DIAGNOSTIC INTERFACE USB\r\n", "", kMore},
        {"~!F\r\n", "A.PCX\r{0|}", kMore},
        {"~!F", "A.PCX\r\x1A", kComplete},
        {"DIAGNOSTIC REPORT", "{0|}", kUnknown},
        {"DIAGNOSTIC SOMETHING ELSE", "{0|}", kUnknown},
        {"", "\x1A", kUnknown},
    };
    for (const auto& [command, reply, expected] : cases) {
        BeginQuery(command);
        EXPECT_EQ(Check(reply), expected) << command << " / " << reply;
    }
}

TEST_F(NorvikCommunicationTest, WaitsAfterADeletionUntilThePrinterAnswersOrTimeIsUp)
{
    static uint32_t asked, answersAt, stopsAt;
    m_request.Write = [](MonitorRequest*, const void* data, uint32_t length, uint32_t* written) {
        asked += std::string_view(static_cast<const char*>(data), length) == "\x1B!?";
        *written = length;
        return true;
    };
    m_request.Read = [](MonitorRequest*, void*, uint32_t, uint32_t* read) {
        *read = asked == answersAt;
        return true;
    };
    m_request.Poll = [](MonitorRequest*, int32_t question) -> int32_t { return question == 1 && asked == stopsAt; };

    ManualClock clock;
    const auto sleep = REDIRECT_IMPORT(GetModuleHandleW(nullptr), Sleep, [&](auto, DWORD time) { clock.Now += time; });
    const auto waitAfter = [&](const char* parameters, uint32_t answers, uint32_t stops) {
        std::tie(asked, answersAt, stopsAt) = std::tuple(0, answers, stops);
        const DWORD start = clock.Now;
        BeginQuery("KILL \"A\"\r\n", parameters);
        m_table.Notify(&m_request, MonitorNotification::AfterQuery);
        return clock.Now - start;
    };
    EXPECT_EQ(waitAfter("read=false;", 1, 0), 0u);
    EXPECT_EQ(waitAfter("read=false;remove_file", 1, 0), 2000u);
    EXPECT_EQ(waitAfter("remove_file", 3, 0), 6000u);
    EXPECT_EQ(waitAfter("remove_file", 0, 1), 4000u);
    EXPECT_EQ(waitAfter("remove_file", 0, 0), 20000u);
}

}  // namespace
