// The port monitor's function tables, with the plain communication interface and with a scripted family's.
#include "comm/monitor_interface.h"

#include "comm/communication_interface.h"
#include "common/text.h"
#include "foundation/class_factory.h"
#include "support/printer_test.h"

#include <array>
#include <bit>
#include <stdexcept>

using namespace CommunicationLayer;

namespace {

using Codes = std::vector<uint32_t>;
constexpr uint32_t kUntouched = 0xAAAAAAAA;

template <typename Record>
Codes WordsOf(const Record& record)
{
    const auto words = std::bit_cast<std::array<uint32_t, sizeof(Record) / 4>>(record);
    return {words.begin(), words.end()};
}

template <typename Record>
Record Untouched()
{
    return RecordFrom<Record>(std::string(sizeof(Record), '\xAA'));
}

// Takes two bytes for a whole answer, and notes what it is told.
class ScriptedInterface : public CommunicationInterface {
public:
    static inline StatusRecord Status;
    static inline std::string Log;

    void GetPortStatus(PortFeatures& features) override
    {
        features = {!features.Status, !features.VerifyComplete, false, true};
    }
    size_t ParseQueryResponse(const QueryCommand&, const QueryResponse& response, StatusRecord& status) override
    {
        status = Status;
        return response.Data.size() < 2 ? 0 : 2;
    }
    bool GetStatus(StatusRecord& status) override
    {
        status = Status;
        return true;
    }
    ReplyMatch MatchReply(const QueryCommand&, const QueryResponse&) override { throw std::runtime_error("broken"); }
    void Notify13() override { Log += "13 "; }
    void Notify21(const QueryCommand& command) override { Note("21", command); }
    void Notify23(const QueryCommand& command) override { Note("23", command); }
    void Notify24(const QueryCommand&, const QueryResponse& response) override
    {
        Log += "24:" + std::string(AsText(response.Data));
    }

private:
    static void Note(const std::string& code, const QueryCommand& command)
    {
        Log += code + ":" + std::string(AsText(command.Data)) + "," + command.GetText().NarrowStr() + " ";
    }
};

class MonitorTableTest : public PrinterTest {
protected:
    MonitorTableTest()
    {
        Install(kLabel1);
        MonitorInterface(1, &m_level1);
        MonitorInterface(2, &m_level2);
    }
    ~MonitorTableTest() override { Notify(2); }

    void Notify(int code) { m_level2.Notify(&m_request, static_cast<MonitorNotification>(code)); }

    void OpenScripted()
    {
        const ClassRegistration<CommunicationInterface, ScriptedInterface> family("NOR:CommunicationInterface");
        Notify(1);
    }

    Codes PortStatusOf(const wchar_t* port)
    {
        m_request.PortName = port;
        auto status = Untouched<PortStatus>();
        EXPECT_TRUE(m_level2.GetPortStatus(&m_request, &status));
        return WordsOf(status);
    }

    MonitorTableV1 m_level1;
    MonitorTableV2 m_level2;
    MonitorRequest m_request{.PrinterName = L"Label 1", .PortName = L"COM1:"};
    const uint8_t m_data[3] = {'a', 'b', 'c'};
};

TEST(MonitorInterface, FillsExactlyTheTableOfTheLevel)
{
    // A digit is the slot's number, "f" a function and "-" a slot left alone.
    const std::string_view layouts[] = {"------------------", "100ff00fff--------", "2ffffff0000000000-",
                                        "------------------"};
    for (uint32_t level = 0; level < std::size(layouts); ++level) {
        std::vector<uint64_t> table(layouts[level].size(), kUntouched);
        EXPECT_EQ(MonitorInterface(level, table.data()), level == 1 || level == 2);
        std::string layout;
        for (const uint64_t slot : table)
            layout += slot == kUntouched ? '-' : slot <= 2 ? static_cast<char>('0' + slot) : 'f';
        EXPECT_EQ(layout, layouts[level]);
    }
}

TEST(StatusCodes, AreReportedAsErrorsOrOneStateAndThenWarnings)
{
    const std::pair<Codes, Codes> cases[] = {
        {{}, {}},
        {{3, 4, 11}, {4, 11}},
        {{0x20000}, {1, 0x20000}},
        {{0x20000, 0x20001, 0x10001}, {0x10001, 0x20001}},
        {{10}, {1, 10}},
        {{0x10001, 1, 0x20000, 0x20001}, {0x10001, 0x20001}},
        {{0x20001, 0x10002, 5, 5}, {0x10002, 5, 5}},
        {{10, 3, 0x10012}, {0x10012, 10}},
        {{0x02000007, 0x31000007, 0x10000007, 0x30007}, {0x31000007, 0x10000007, 0x02000007}},
    };
    for (const auto& [codes, reported] : cases)
        EXPECT_EQ(FilterStatusCodes(codes), reported);
}

TEST_F(MonitorTableTest, WithoutAFamilyOnlyTheModelsPortsAreKnown)
{
    ClassFactory::Unregister("NOR:CommunicationInterface");
    Notify(1);
    EXPECT_EQ(PortStatusOf(L"LPT1:"), (Codes{0, 0x20F}));
    auto status = Untouched<QueryStatusV2>();
    EXPECT_EQ(m_level2.ReadData(&m_request, nullptr), 0u);
    EXPECT_EQ(m_level2.Query(&m_request, m_data, 3, &status), 0u);
    EXPECT_EQ(m_level2.CheckReply(&m_request, m_data, 3), 0);
    EXPECT_FALSE(m_level2.GetStatus(&m_request, &status));
    EXPECT_EQ(status.Flags, kUntouched);
}

TEST_F(MonitorTableTest, AFamilyCorrectsOnlyTheBitsOfThePrintersOwnPort)
{
    OpenScripted();
    EXPECT_EQ(PortStatusOf(L"COM1:"), (Codes{2, 0x30E}));
    EXPECT_EQ(PortStatusOf(L"LPT1:"), (Codes{2, 0x00D}));
    EXPECT_EQ(PortStatusOf(L"USB001"), (Codes{2, 0x60B}));
    EXPECT_EQ(PortStatusOf(L"com1:"), (Codes{2, 0xA07}));
}

TEST_F(MonitorTableTest, AQueryReportsOneCodeAtLevel1AndSixAtLevel2)
{
    OpenScripted();
    ScriptedInterface::Status = {
        .Codes = {0x10001, 0x10002, 0x10003, 0x10004, 0x10005, 0x10006, 0x10007}, .FirstValue = 11, .ThirdValue = 33};
    auto one = Untouched<QueryStatusV1>();
    EXPECT_EQ(m_level1.Query(m_request.Handle, nullptr, m_data, -5, &one), 0u);
    EXPECT_EQ(one.Flags, kUntouched);
    EXPECT_EQ(m_level1.Query(m_request.Handle, nullptr, m_data, 3, &one), 2u);
    EXPECT_EQ(WordsOf(one), (Codes{0x7, 0x10001, 33, 11, kUntouched}));

    auto six = Untouched<QueryStatusV2>();
    EXPECT_EQ(m_level2.Query(&m_request, m_data, 3, &six), 2u);
    EXPECT_EQ(WordsOf(six), (Codes{0x1F7, 0x10001, 33, 11, kUntouched, 0x10002, 0x10003, 0x10004, 0x10005, 0x10006}));

    ScriptedInterface::Status = {.SecondValue = 22};
    EXPECT_TRUE(m_level2.GetStatus(&m_request, &six));
    EXPECT_EQ(six.Flags, 0x8u);
    EXPECT_EQ(six.SecondValue, 22u);
}

TEST_F(MonitorTableTest, NotificationsCarryTheCommandItsLastParametersAndTheLastAnswer)
{
    OpenScripted();
    m_request.Data = m_data;
    for (const auto& [code, length, text] : {std::tuple<int, int, const char*>{23, 1, "first"},
                                             {23, 2, nullptr},
                                             {21, 3, "ignored"},
                                             {13, 0, nullptr},
                                             {99, 0, nullptr}}) {
        m_request.DataLength = length;
        m_request.CommandText = text;
        Notify(code);
    }
    QueryStatusV2 status;
    m_level2.Query(&m_request, m_data, 3, &status);
    Notify(24);
    EXPECT_EQ(ScriptedInterface::Log, "23:a,first 23:ab,first 21:abc,first 13 24:ab");
}

TEST_F(MonitorTableTest, NeitherAMissingHandleNorAFailureHarmsTheMonitor)
{
    PortStatus port;
    EXPECT_FALSE(m_level1.GetPortStatus(nullptr, &port));
    EXPECT_FALSE(m_level2.GetPortStatus(&m_request, &port));
    m_level1.Close(nullptr);
    Notify(23);

    const MonitorHandle unknown = m_level1.Open(L"No Such Printer");
    EXPECT_TRUE(m_level1.GetPortStatus(unknown, &port));
    m_level1.Close(unknown);

    OpenScripted();
    EXPECT_EQ(m_level2.CheckReply(&m_request, m_data, 3), 0);
}

}  // namespace
