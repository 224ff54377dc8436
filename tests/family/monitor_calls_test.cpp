// The function tables called as the port monitor calls them: through its own declarations of every layout, byte for
// byte, with a Norvik printer behind them.
#include "common/import_redirection.h"
#include "support/driver_test.h"
#include "support/manual_clock.h"
#include "support/printer_test.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace std::literals;

// Fetches the monitor function tables of levels 1 and 2 from MonitorInterface and calls them
// through hand-written declarations, so that a changed layout or result fails a test. Level 2
// functions take the monitor's Request block, whose Handle holds the open interface; level 1
// functions take that pointer itself, and one opened at level 2 also works at level 1. Notify
// moves a Request along by number: 1 opens, 23 starts a query, 24 follows a deletion and 2 closes.
// The last test makes such calls through the export of the installed driver.
extern "C" bool MonitorInterface(uint32_t level, void* table);

namespace {

using Words = std::vector<uint32_t>;
// Fills result buffers before a call, so that a word still holding it afterwards was not written.
// Zero would not do, because 0 is itself a result, as in the first word of the port status.
constexpr uint32_t kUntouched = 0xAAAAAAAA;

// The numbers are byte offsets with 8-byte pointers. Length and MonitorsOwn3 take 4 bytes each and
// share the slot from 48 to 55, so CommandText follows at 56 without padding.
struct Request {
    const wchar_t* PrinterName;  // 0
    const wchar_t* PortName;     // 8
    uint64_t MonitorsOwn1;       // 16
    void* Handle;                // 24
    uint64_t MonitorsOwn2;       // 32
    const char* Data;            // 40
    int32_t Length;              // 48
    uint32_t MonitorsOwn3;       // 52
    const char* CommandText;     // 56
    uint64_t MonitorsOwn4[5];    // 64
    // The bool result and the count in the last argument are separate: a write can return true and
    // still report 0 bytes.
    bool (*Write)(Request*, const void*, uint32_t, uint32_t*);
    bool (*Read)(Request*, void*, uint32_t, uint32_t*);
    uint64_t MonitorsOwn5;  // 120
    int32_t (*Poll)(Request*, int32_t);
};
// MonitorsOwn4 ends at 64 + 5 * 8 = 104, where Write must start. Write, Read and MonitorsOwn5 take
// 24 bytes more, which puts Poll at 128 and the end at 136.
static_assert(sizeof(Request) == 136 && offsetof(Request, Write) == 104 && offsetof(Request, Poll) == 128);

struct Level1 {
    uint64_t Version;
    uint64_t Zero1[2];
    void* (*Open)(const wchar_t*);
    void (*Close)(void*);
    uint64_t Zero2[2];
    bool (*GetPortStatus)(void*, uint32_t[2]);
    uint32_t (*ReadData)(void*, void*, char*);
    uint32_t (*Query)(void*, void*, const char*, int32_t, uint32_t[5]);
};
static_assert(sizeof(Level1) == 80);

// Version, six functions and ten more slots make 17 * 8 = 136 bytes. MonitorInterface gets a bare
// pointer, so this declaration has to be as long as what it fills.
struct Level2 {
    uint64_t Version;
    void (*Notify)(Request*, int32_t);
    bool (*GetPortStatus)(Request*, uint32_t[2]);
    uint32_t (*ReadData)(Request*, char*);
    uint32_t (*Query)(Request*, const char*, int32_t, uint32_t[10]);
    int32_t (*CheckReply)(Request*, const char*, int32_t);
    bool (*GetStatus)(Request*, uint32_t[10]);
    uint64_t Zero[10];
};
static_assert(sizeof(Level2) == 136);

template <size_t Count>
Words Untouched()
{
    // The parentheses matter: with braces this would be a vector of the two elements Count and
    // kUntouched.
    return Words(Count, kUntouched);
}

class MonitorCallsTest : public PrinterTest {
protected:
    // The order counts: the printer is installed first, and the level 2 table must be filled
    // before Notify can be called through it.
    MonitorCallsTest()
    {
        Install(kLabel1);
        EXPECT_TRUE(MonitorInterface(1, &m_level1));
        EXPECT_TRUE(MonitorInterface(2, &m_level2));
        m_level2.Notify(&m_request, 1);
    }
    // Closes whichever handle m_request holds by then, so a test that opens a second time has to
    // close the first interface itself.
    ~MonitorCallsTest() override { m_level2.Notify(&m_request, 2); }

    // Puts pointers into the block, not copies, so the command must outlive the calls that follow.
    // The length goes separately, which lets a command contain a NUL.
    void BeginQuery(std::string_view command, const char* parameters)
    {
        m_request.Data = command.data();
        m_request.Length = static_cast<int32_t>(command.size());
        m_request.CommandText = parameters;
        m_level2.Notify(&m_request, 23);
    }

    int32_t Check(std::string_view reply)
    {
        return m_level2.CheckReply(&m_request, reply.data(), static_cast<int32_t>(reply.size()));
    }

    Level1 m_level1{};
    Level2 m_level2{};
    Request m_request{.PrinterName = L"Label 1",
                      .PortName = L"COM1:",
                      .MonitorsOwn1 = 0x1111,
                      .MonitorsOwn2 = 0x2222,
                      .MonitorsOwn3 = 0x3333,
                      .MonitorsOwn4 = {0, 0, 0, 0, 0x4444},
                      .MonitorsOwn5 = 0x5555};
};

TEST_F(MonitorCallsTest, TheStatusCommandAndItsAnswerAtBothLevels)
{
    // Longer than the command, so that the remaining asterisks show that ReadData writes three
    // bytes and no terminator. A null buffer just asks for the length.
    std::string command(8, '*');
    EXPECT_EQ(m_level2.ReadData(&m_request, nullptr), 3u);
    EXPECT_EQ(m_level2.ReadData(&m_request, command.data()), 3u);
    EXPECT_EQ(command, "\x1B!?*****");

    // Printing, head open and out of paper, then two bytes that are used up with it.
    const std::string answer = "\x25\x7F\x7F";
    Words two = Untouched<10>();
    EXPECT_EQ(m_level2.Query(&m_request, answer.data(), 3, two.data()), 3u);
    EXPECT_EQ(two, (Words{0x11, 0x10012, kUntouched, kUntouched, kUntouched, 0x10001, kUntouched, kUntouched,
                          kUntouched, kUntouched}));

    void* const handle = m_level1.Open(L"Label 1");
    ASSERT_NE(handle, nullptr);
    // One word more than the five that level 1 declares, to catch a write past the end.
    Words one = Untouched<6>();
    EXPECT_EQ(m_level1.ReadData(handle, nullptr, nullptr), 3u);
    EXPECT_EQ(m_level1.Query(handle, nullptr, "\x00", 1, one.data()), 1u);
    EXPECT_EQ(one, (Words{0x1, 1, kUntouched, kUntouched, kUntouched, kUntouched}));
    // An empty or negative length uses up nothing and must leave the result words alone.
    for (const int32_t length : {0, -1}) {
        one = Untouched<6>();
        EXPECT_EQ(m_level1.Query(handle, nullptr, answer.data(), length, one.data()), 0u);
        EXPECT_EQ(one, Untouched<6>());
    }
    uint32_t port[2] = {kUntouched, kUntouched};
    EXPECT_TRUE(m_level1.GetPortStatus(handle, port));
    EXPECT_EQ(port[0], 0u);
    m_level1.Close(handle);

    two = Untouched<10>();
    EXPECT_FALSE(m_level2.GetStatus(&m_request, two.data()));
    EXPECT_EQ(two, Untouched<10>());
    EXPECT_EQ(m_request.MonitorsOwn1, 0x1111u);
    EXPECT_EQ(m_request.MonitorsOwn2, 0x2222u);
    EXPECT_EQ(m_request.MonitorsOwn3, 0x3333u);
    EXPECT_EQ(m_request.MonitorsOwn4[4], 0x4444u);
    EXPECT_EQ(m_request.MonitorsOwn5, 0x5555u);
}

TEST_F(MonitorCallsTest, EveryPortKindKeepsTheModelsPortBits)
{
    for (const wchar_t* port : {L"COM1:", L"com1:", L"LPT1:", L"USB001", L"10.1.2.3"}) {
        m_request.PortName = port;
        uint32_t status[2] = {kUntouched, kUntouched};
        EXPECT_TRUE(m_level2.GetPortStatus(&m_request, status));
        // Arrays would compare by address, so the two words are copied into a vector first.
        EXPECT_EQ(Words(status, status + 2), (Words{0, 0x20F}));
    }
}

TEST_F(MonitorCallsTest, EveryOpenGivesAnInterfaceAndNoHandleGivesNothing)
{
    // A second open leaves the first interface to the monitor, which may close it at either level.
    void* const first = m_request.Handle;
    m_level2.Notify(&m_request, 1);
    EXPECT_NE(m_request.Handle, first);
    EXPECT_EQ(m_level1.ReadData(first, nullptr, nullptr), 3u);
    m_level1.Close(first);

    void* const unnamed = m_level1.Open(nullptr);
    EXPECT_NE(unnamed, nullptr);
    m_level1.Close(unnamed);

    // Its Handle is null, as no Notify with 1 came before. The calls must fail without opening an
    // interface on the way.
    Request closed{};
    m_level2.Notify(&closed, 23);
    EXPECT_FALSE(m_level2.GetPortStatus(&closed, nullptr));
    EXPECT_EQ(m_level2.CheckReply(&closed, "{0|}", 4), 0);
    EXPECT_EQ(closed.Handle, nullptr);
}

TEST_F(MonitorCallsTest, AfterADeletionThePrinterIsAskedThroughTheMonitorsOwnBlock)
{
    // Write and Read are plain function pointers, so their lambdas cannot capture; static
    // variables are how they reach the test.
    static Request* seen;
    static std::string written;
    m_request.Write = [](Request* request, const void* data, uint32_t length, uint32_t* count) {
        seen = request;
        written.append(static_cast<const char*>(data), length);
        *count = length;
        return true;
    };
    m_request.Read = [](Request* request, void* buffer, uint32_t capacity, uint32_t* count) {
        EXPECT_EQ(request, seen);
        EXPECT_EQ(capacity, 2u);
        std::memset(buffer, 0x20, 1);
        *count = 1;
        return true;
    };
    // Declared before the redirection, whose lambda refers to it, so it is destroyed after it.
    // Each Sleep moves this clock on instead of waiting, so 20000 ms pass at once.
    ManualClock clock;
    const auto sleep = REDIRECT_IMPORT(GetModuleHandleW(nullptr), Sleep, [&](auto, DWORD time) { clock.Now += time; });
    BeginQuery("KILL F:\"A.PCX\"\r\n", "read=false;remove_file");
    BeginQuery("KILL F:\"B.PCX\"\r\n", nullptr);
    m_level2.Notify(&m_request, 24);
    EXPECT_EQ(seen, &m_request);
    // The exact text shows that two deletions in a row lead to a single status command.
    EXPECT_EQ(written, "\x1B!?");

    // A port that takes nothing is not read from, and the wait runs its full time.
    m_request.Write = [](Request*, const void*, uint32_t, uint32_t* count) {
        *count = 0;
        return true;
    };
    m_request.Read = [](Request*, void*, uint32_t, uint32_t*) {
        ADD_FAILURE() << "read after nothing was written";
        return false;
    };
    const DWORD start = clock.Now;
    m_level2.Notify(&m_request, 24);
    EXPECT_EQ(clock.Now - start, 20000u);
}

TEST_F(MonitorCallsTest, AnAnswersEndIsKnownFromTheCommandUpToItsFirstNul)
{
    constexpr int32_t kUnknown = 0, kComplete = 1, kMore = 2;
    const std::tuple<std::string_view, std::string_view, int32_t> cases[] = {
        {"DIAGNOSTIC REPORT DFILELIST\r\n", "{0|}", kComplete},
        {"DIAGNOSTIC INTERFACE USB\r\n", "{5|A}", kMore},
        {"DIAGNOSTIC USB\0REPORT\r\n"sv, "{0|}", kUnknown},
        {"DIAGNOSTIC STATUS \r\n", "{0|}", kUnknown},
        {"DIAGNOSTIC REPORT ", "{0|}", kComplete},
        {"DIAGNOSTIC report x\r\n", "{0|}", kUnknown},
        {"Diagnostic REPORT X\r\n", "{0|}", kUnknown},
        {"~!f\r\n", "\x1A", kUnknown},
        {"~!F", "\x1A", kComplete},
        {"~!", "\x1A", kUnknown},
    };
    // The third case needs its sv literal: the length keeps the text after the NUL, and the answer
    // is still judged by "DIAGNOSTIC USB" alone. A missing line end does no harm, but lower-case
    // letters make the command unknown.
    for (const auto& [command, reply, expected] : cases) {
        BeginQuery(command, nullptr);
        EXPECT_EQ(Check(reply), expected) << command;
    }
}

// The DLL as the spooler installs it, reached only through its export.
class InstalledMonitorCallsTest : public DriverTest {};

TEST_F(InstalledMonitorCallsTest, TheExportServesTheFamilysInterface)
{
    m_driver.AddPrinter(kLabel2);
    Level2 table{};
    ASSERT_TRUE(m_driver.Export<bool(uint32_t, void*)>("MonitorInterface")(2, &table));
    Request request{.PrinterName = L"Label 2", .PortName = L"LPT1:"};
    table.Notify(&request, 1);
    ASSERT_NE(request.Handle, nullptr);

    std::string command(3, '\0');
    EXPECT_EQ(table.ReadData(&request, command.data()), 3u);
    EXPECT_EQ(command, "\x1B!?");
    Words status(10, kUntouched);
    EXPECT_EQ(table.Query(&request, "\x0C", 1, status.data()), 1u);
    EXPECT_EQ(Words(status.begin(), status.begin() + 2), (Words{0x11, 0x10001}));
    EXPECT_EQ(status[5], 0x10002u);

    request.Data = "~!F\r\n";
    request.Length = 5;
    table.Notify(&request, 23);
    // The same text is incomplete without the closing 0x1A byte and complete with it.
    EXPECT_EQ(table.CheckReply(&request, "A.PCX\r", 6), 2);
    EXPECT_EQ(table.CheckReply(&request, "A.PCX\r\x1A", 7), 1);
    void* const closed = request.Handle;
    table.Notify(&request, 2);
    // Closing leaves the old pointer in the block, so a Handle that is not null does not prove
    // that the interface is open.
    EXPECT_EQ(request.Handle, closed);
}

}  // namespace
