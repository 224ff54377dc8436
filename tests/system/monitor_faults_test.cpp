// A print server's monitor that is gone, stalls or talks nonsense in the middle of an exchange of settings costs an
// automation caller no more than the configured time-outs, and the change that it could not take goes out later.
#include "core/exports_test.h"

#include <chrono>
#include <cstdio>

namespace {

using Network = MonitorBehaviour::Network;

constexpr DWORD kTimeout = 300;  // milliseconds
constexpr DWORD kRetries = 2;
// A call makes a few exchanges: the monitor's state, a settings request or update, and the state again.
constexpr auto kMostPerCall = std::chrono::milliseconds(3 * (kRetries + 1) * kTimeout + 3000);

constexpr uint32_t kOptions = 0x100;

// Such a service sees no desktop, as the spooler does: the driver can ask nobody whether to go on without the network.
class NoVisibleDesktop {
public:
    NoVisibleDesktop()
        : m_interactive(GetProcessWindowStation()),
          m_service(CreateWindowStationW(L"MonitorFaults", 0, WINSTA_ALL_ACCESS, nullptr))
    {
        Require(SetProcessWindowStation(m_service.Get()), "cannot leave the interactive window station");
    }
    NoVisibleDesktop(const NoVisibleDesktop&) = delete;
    NoVisibleDesktop& operator=(const NoVisibleDesktop&) = delete;
    ~NoVisibleDesktop() { SetProcessWindowStation(m_interactive); }

private:
    HWINSTA m_interactive;
    UniqueResource<HWINSTA, CloseWindowStation> m_service;
};

class MonitorFaults : public ExportsTest {
protected:
    MonitorFaults()
    {
        m_driver.AddPrinter(kServersLabel);
        for (const RegistryKey& key :
             {RegistryKey::LocalNetwork(), RegistryKey::Machine() / L"Network" / L"@localhost"}) {
            key.SetNumber(L"Connection Timeout", kTimeout);
            key.SetNumber(L"Connection Retries", kRetries);
        }
    }

    void Heal()
    {
        m_driver.Monitor.Change([](MonitorBehaviour& behaviour) { behaviour = {}; });
    }

    // Opens a handle, takes a changed setting, saves and closes; every call within the time-outs. Saving and closing
    // each send the server what changed.
    void ChangeSetting(
        int value, const std::function<void()>& beforeSaving = [] {})
    {
        const std::string document = "<driver version='6.6'>\r\n\r\n<options>\r\n[DATA:\\Settings]\r\n" +
                                     StoredLine(value) + "\r\n</options>\r\n";
        const auto withinTimeOuts = [](const char* call, const std::function<void()>& work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            EXPECT_LT(std::chrono::steady_clock::now() - start, kMostPerCall) << call;
        };
        std::optional<Automation> handle;
        withinTimeOuts("open", [&] { handle.emplace(m_driver, kServersLabel.Name); });
        withinTimeOuts("import", [&] { handle->Import(FileWith(document), kOptions); });
        beforeSaving();
        withinTimeOuts("save", [&] { handle->Save(); });
        withinTimeOuts("close", [&] { handle.reset(); });
    }

    [[nodiscard]] static std::string StoredLine(int value)
    {
        char line[40];
        std::snprintf(line, sizeof line, "\"Fault Test\"=dword:%08x", value);
        return line;
    }

    [[nodiscard]] bool ServerHas(int value) const
    {
        return m_driver.Monitor.SharedSettings().find(StoredLine(value)) != std::string::npos;
    }
};

TEST_F(MonitorFaults, EachFaultAtEachExchangeCostsOnlyTheTimeOutsAndAnUnsentChangeGoesOutLater)
{
    struct Case {
        const char* Name;
        Network Fault;
        const char* Exchange;
        bool UpdateGoesOut;  // a failed request does not keep the change from the server
    };
    const Case cases[] = {
        {"stalls on the request", Network::Stalls, "action='request'", true},
        {"closes early on the request", Network::ClosesEarly, "action='request'", true},
        {"talks nonsense on the request", Network::SendsRubbish, "action='request'", true},
        {"fails the request", Network::ReportsAnError, "action='request'", true},
        {"stalls on the update", Network::Stalls, "action='update'", false},
        {"closes early on the update", Network::ClosesEarly, "action='update'", false},
        {"talks nonsense on the update", Network::SendsRubbish, "action='update'", false},
        {"fails the update", Network::ReportsAnError, "action='update'", false},
        {"stalls on every exchange", Network::Stalls, "", false},
    };
    const NoVisibleDesktop service;
    int value = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        m_driver.Monitor.Change([&](MonitorBehaviour& behaviour) {
            behaviour.OverNetwork = row.Fault;
            behaviour.FaultyMessages = row.Exchange;
        });
        ChangeSetting(++value);
        EXPECT_EQ(ServerHas(value), row.UpdateGoesOut);

        Heal();
        ChangeSetting(value);
        EXPECT_TRUE(ServerHas(value));
    }
}

TEST_F(MonitorFaults, AMonitorThatIsGoneCostsOnlyTheTimeOutsAndTheChangeGoesOutWhenItIsBack)
{
    const NoVisibleDesktop service;
    ChangeSetting(1, [&] { m_driver.Monitor.StopListening(); });
    EXPECT_FALSE(ServerHas(1));

    m_driver.Monitor.StartListening();
    ChangeSetting(1);
    EXPECT_TRUE(ServerHas(1));
}

}  // namespace
