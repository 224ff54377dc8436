// The numbers of a connection that are stored where any user writes them: the port, the retries and the time-out in
// "NETWORK:" of this computer's printer and in "LOCAL:Network/@SERVER" of another computer's. Whatever they hold, a
// query keeps to the connection page's ranges: no more attempts than its most retries allow, each wait bounded, and
// the port the page would have kept.
#include "fuzz/kinds/kinds.h"

#include "comm/http/http_exchange.h"
#include "comm/monitor_settings.h"
#include "comm/port_monitor_state.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "fuzz/engine/companions.h"
#include "fuzz/engine/failure_watch.h"
#include "fuzz/kinds/furnished_printers.h"
#include "support/stored_bytes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Each part holds the value's bytes; one of another size than a DWORD is stored as it is.
constexpr std::pair<const char*, const StoredSetting<int>&> kNumberParts[] = {
    {"port", NetworkSetting::kTcpPort},
    {"retries", NetworkSetting::kRetries},
    {"timeout", NetworkSetting::kTimeout},
};
// "silent" for a server that takes the connection and never answers; any other text for none at all.
constexpr char kPeerPart[] = "peer";
constexpr char kSilentPeer[] = "silent";

// What a stored 0 becomes is the connection's own rule; no rule may make a wait longer than the default.
constexpr uint32_t kLongestZeroTimeout = 1000;
// A silent server is kept only for a case that ends in this many milliseconds when the numbers are held.
constexpr uint64_t kLongestSilentCase = 10'000;
constexpr uint64_t kSilentCaseMargin = 10'000;

// Where the driver reads them.
std::optional<uint32_t> StoredNumber(const std::wstring& printer, const StoredSetting<int>& setting)
{
    const std::optional<Bytes> stored = UnmirroredStore(printer).ReadValue(setting.GetKey());
    if (!stored || stored->size() != sizeof(uint32_t))
        return std::nullopt;
    return RecordFrom<uint32_t>(AsText(*stored));
}

// What the page keeps of each number: nothing above its range's maximum, and nothing below its minimum but what a
// stored 0 or less may become.
struct HeldNumbers {
    explicit HeldNumbers(const std::wstring& printer)
    {
        const auto held = [&](const StoredSetting<int>& setting) {
            return StoredNumber(printer, setting).value_or(static_cast<uint32_t>(setting.Default));
        };
        Port = held(NetworkSetting::kTcpPort);
        // A number that reads as negative may be taken as above the range too.
        const auto retries = static_cast<int32_t>(held(NetworkSetting::kRetries));
        const int32_t mostRetries = retries < 0 ? NetworkSetting::kRetriesRange.Maximum : retries;
        MostAttempts = static_cast<uint64_t>(std::min(mostRetries, NetworkSetting::kRetriesRange.Maximum)) + 1;
        const uint32_t timeout = held(NetworkSetting::kTimeout);
        LongestWait =
            timeout == 0 ? kLongestZeroTimeout : std::min<uint32_t>(timeout, NetworkSetting::kTimeoutRange.Maximum);
    }

    // True for the port that the page keeps of the stored one: the range's maximum for a number above it, either end
    // for one that reads as negative, and any port of the range for 0.
    [[nodiscard]] bool IsHeldPort(uint16_t port) const
    {
        const auto& range = NetworkSetting::kTcpPortRange;
        const auto stored = static_cast<int32_t>(Port);
        if (stored < 0)
            return port == range.Minimum || port == range.Maximum;
        if (stored > range.Maximum)
            return port == range.Maximum;
        return stored < range.Minimum ? port >= range.Minimum : port == stored;
    }

    uint32_t Port;
    uint64_t MostAttempts;
    uint32_t LongestWait;  // milliseconds
};

// Fails the case when the query is still waiting after its longest time.
class QueryDeadline {
public:
    explicit QueryDeadline(uint64_t milliseconds)
        : m_watch([this, milliseconds] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_done; }))
                  FailCase("a stored time-out must be held to the connection page's range, 0 taken as its rule, but "
                           "a query to a silent server went on for more than " +
                           std::to_string(milliseconds / 1000) + " s");
          })
    {}
    ~QueryDeadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_watch.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

// A number without a part keeps what the printer holds.
void StoreNumbers(const FuzzCase& fuzzCase)
{
    const PrinterRegistry store = UnmirroredStore(fuzzCase.Printer);
    for (const auto& [part, setting] : kNumberParts) {
        if (const auto found = fuzzCase.Parts.find(part); found != fuzzCase.Parts.end())
            store.WriteValue(setting.GetKey(), TextBytes(found->second), REG_DWORD);
    }
}

bool RunNetworkNumbers(const FuzzCase& fuzzCase)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    // The monitor stores its port when it starts.
    Companions companions;
    StoreNumbers(fuzzCase);
    const HeldNumbers held(fuzzCase.Printer);
    const uint64_t silentCase = held.MostAttempts * kTimeoutsPerExchange * held.LongestWait;
    const bool isSilent = fuzzCase.Parts.contains(kPeerPart) && fuzzCase.Parts.at(kPeerPart) == kSilentPeer &&
                          silentCase <= kLongestSilentCase;

    HttpListener server([](const HttpListener::Form&) { return std::nullopt; });
    companions.Port = server.Listen(0);
    if (!isSilent)
        server.Stop();  // each attempt is refused at once

    std::atomic<uint64_t> attempts = 0;
    const auto countAttempts = REDIRECT_IMPORT(
        GetModuleHandleW(nullptr), connect, [&](auto original, SOCKET socket, const sockaddr* address, int size) {
            const uint16_t port = ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
            if (!held.IsHeldPort(port))
                FailCase("a stored port must be held to the connection page's range, but " + std::to_string(held.Port) +
                         " gave a connection to " + std::to_string(port));
            if (++attempts > held.MostAttempts)
                FailCase("a query may make at most the connection page's most retries and one more attempt, " +
                         std::to_string(held.MostAttempts) + " here, but made more");
            return original(socket, address, size);
        });
    const std::optional<QueryDeadline> deadline =
        isSilent ? std::optional<QueryDeadline>(std::in_place, silentCase + kSilentCaseMargin) : std::nullopt;
    PortMonitorState monitor(fuzzCase.Printer);
    return monitor.Query();
}

std::vector<FuzzCase> MakeNetworkNumbers()
{
    const auto numbers = [](const std::wstring& printer, uint32_t port, uint32_t retries, uint32_t timeout,
                            const char* peer) {
        return FuzzCase{
            printer,
            {{"port", BytesOf(port)}, {"retries", BytesOf(retries)}, {"timeout", BytesOf(timeout)}, {kPeerPart, peer}}};
    };
    std::vector<FuzzCase> samples;
    for (const std::wstring& printer : {kLabel1.Name, kServedLabel.Name}) {
        samples.push_back(numbers(printer, 6160, 2, 1000, "none"));
        samples.push_back(numbers(printer, 9100, 1, 100, kSilentPeer));
    }
    return samples;
}

// Numbers that made a query go on far longer than the page allows, or to another port.
std::vector<FuzzCase> MakeNumbersOutsideThePage()
{
    constexpr uint32_t kRetriesAbovePage = 12'000;      // made 12,001 attempts
    constexpr uint32_t kPortAbovePage = 65'536 + 6160;  // was cut to 6160
    std::vector<FuzzCase> cases;
    for (const std::wstring& printer : {kServedLabel.Name, kLabel1.Name}) {
        cases.push_back({printer, {{"retries", BytesOf(kRetriesAbovePage)}, {kPeerPart, "none"}}});
        // Never returned.
        cases.push_back(
            {printer,
             {{"retries", BytesOf(uint32_t{0})}, {"timeout", BytesOf(uint32_t{0})}, {kPeerPart, kSilentPeer}}});
        cases.push_back({printer, {{"port", BytesOf(kPortAbovePage)}, {kPeerPart, "none"}}});
    }
    return cases;
}

}  // namespace

const FuzzKind kNetworkNumberKind{.Name = "network",
                                  .MakeSamples = MakeNetworkNumbers,
                                  .Run = RunNetworkNumbers,
                                  .ShortPassCases = 20,
                                  .CasesForEachSlowOne = 0,
                                  .Limits = {8 * kMegabyte, 32, 30'000, 30'000},
                                  .MakeFoundCases = MakeNumbersOutsideThePage};
