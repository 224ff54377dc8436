// Stands in for the driver's port monitor. It answers XPML on a loopback port and through the registry mailbox, takes
// raw jobs, and reaches the printers through the driver's own function table.
#pragma once

#include "monitor/http_listener.h"
#include "monitor/printer_link.h"
#include "monitor/xpml.h"

#include <future>
#include <memory>
#include <mutex>

// What a test can change about the monitor.
struct MonitorBehaviour {
    enum class Network { Answers, Stalls, ClosesEarly, SendsRubbish, ReportsAnError };

    std::string Version = "7.0.2";
    std::string OperatingSystem = "Windows 10 (x64)";
    bool SharesConfiguration = true;
    bool SupportsMonitoring = true;
    std::string PortType;  // when empty, the port's name decides
    bool IsBidirectional = true;
    bool IsDisconnected = false;
    bool HoldsRequests = false;  // leaves them pending
    bool ServesMailbox = true;
    Network OverNetwork = Network::Answers;
    // When set, only the messages that contain it meet that fault; the others are answered.
    std::string FaultyMessages;
    // May answer a message in the monitor's place.
    std::function<std::optional<std::string>(const std::string& message)> Intercept;
};

class PortMonitor {
public:
    struct Message {
        std::wstring Printer;
        std::string Text;
        bool CameThroughMailbox;
    };

    struct RawJob {
        std::wstring Name;
        std::string Data;
    };

    // Serves `module`, whose export is `driver`, and announces a free port for the printers of this computer and of
    // "\\localhost".
    PortMonitor(HMODULE module, MonitorInterfaceFunction* driver, PrinterRoom& printers);
    PortMonitor(const PortMonitor&) = delete;
    PortMonitor& operator=(const PortMonitor&) = delete;
    ~PortMonitor();

    // monitor.Change([](MonitorBehaviour& behaviour) { behaviour.Version = "7.0.1"; });
    void Change(const std::function<void(MonitorBehaviour&)>& change);
    // Listens on a free port and stores it as the network setting.
    void StartListening();
    void StopListening();

    // What has arrived so far, oldest first. Each network attempt counts, answered or not.
    [[nodiscard]] std::vector<Message> Messages() const;
    [[nodiscard]] std::vector<std::string> MessagesWith(std::string_view text) const;
    [[nodiscard]] std::vector<RawJob> RawJobs() const;

    // The registry text that the monitor holds as print server. Updates change it; a request gets all of it.
    [[nodiscard]] std::string SharedSettings() const;
    void UpdateSharedSettings(const std::string& registryText);

    // Waits until the queries taken so far have run.
    void FinishQueries();

private:
    enum RequestStatus { kPending = 1, kCompleted = 2, kFailed = 4 };

    struct Request {
        std::string Id, Name, Parameters, Command, Response;
        RequestStatus Status = kPending;
    };

    void RedirectMailbox(HMODULE module);
    void RedirectRawJobs(HMODULE module);
    std::optional<std::string> AnswerOverNetwork(const HttpListener::Form& form);
    DWORD AnswerThroughMailbox(const std::string& trigger, BYTE* data, DWORD* needed);
    void FinishRawJob(const std::wstring& printer, const RawJob& job);
    MonitorBehaviour Note(const Message& message);

    std::string Answer(const std::wstring& printer, const std::string& message, const MonitorBehaviour& behaviour);
    std::string Evaluate(const std::wstring& printer, const XpmlNode& node, const MonitorBehaviour& behaviour);
    std::string OnQuery(const std::wstring& printer, const XpmlNode& node, const MonitorBehaviour& behaviour);
    std::string OnRequest(const std::string& queryId, const std::string& requestId, const std::string& wanted);
    void RestartNetwork();
    void StartQuery(const std::wstring& printer, const std::string& queryId);
    void RunQuery(const std::wstring& printer, const std::string& queryId);

    MonitorInterfaceFunction* m_driver;
    PrinterRoom& m_printers;

    mutable std::recursive_mutex m_mutex;
    MonitorBehaviour m_behaviour;
    std::vector<Message> m_messages;
    std::map<HANDLE, RawJob> m_openJobs;
    std::vector<RawJob> m_rawJobs;
    std::map<std::string, std::string> m_sharedKeys;        // key path to its lines
    std::map<std::string, std::vector<Request>> m_queries;  // the older protocol's batch has the empty id
    std::shared_future<void> m_lastQuery;

    std::vector<std::shared_ptr<void>> m_redirections;
    HttpListener m_listener;
};
