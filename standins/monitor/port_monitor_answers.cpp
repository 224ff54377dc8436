// What the monitor answers. A reply is the message with each element replaced by its value.
#include "common/installation.h"
#include "common/text.h"
#include "monitor/port_monitor.h"

#include <algorithm>

namespace {

constexpr char kOlderBatch[] = "";

std::string PortTypeOf(const std::wstring& port)
{
    const std::string prefix = ToUtf8(port.substr(0, 3));
    return prefix == "COM" || prefix == "LPT" || prefix == "USB" ? prefix : "TCP/IP";
}

std::string StateValue(const std::wstring& printer, const std::string& name, const MonitorBehaviour& behaviour)
{
    if (name == "type")
        return behaviour.PortType.empty() ? PortTypeOf(DescribePrinter(printer).Port) : behaviour.PortType;
    std::map<std::string, std::string> values = {
        {"Monitor Version", behaviour.Version},
        {"OS", behaviour.OperatingSystem},
        {"Configuration Sharing", std::to_string(behaviour.SharesConfiguration)},
        {"Monitoring Supported", std::to_string(behaviour.SupportsMonitoring)},
        {"bidirectional", std::to_string(behaviour.IsBidirectional)},
        {"disconnected", std::to_string(behaviour.IsDisconnected)},
    };
    return values[name];
}

}  // namespace

std::string PortMonitor::Answer(const std::wstring& printer, const std::string& message,
                                const MonitorBehaviour& behaviour)
{
    if (const auto answer = behaviour.Intercept ? behaviour.Intercept(message) : std::nullopt)
        return *answer;
    return Evaluate(printer, {.Children = ParseXpml(message)}, behaviour);
}

std::string PortMonitor::Evaluate(const std::wstring& printer, const XpmlNode& node, const MonitorBehaviour& behaviour)
{
    if (node.Name == "state" || node.Name == "port")
        return StateValue(printer, node["name"], behaviour);
    if (node.Name == "query")
        return OnQuery(printer, node, behaviour);
    if (node.Name == "request")
        return OnRequest(node["query"], node["id"], node["get"]);
    if (node.Name == "network") {
        RestartNetwork();
        return "";
    }
    if (node.Name == "settings") {
        if (node["action"] == "update")
            UpdateSharedSettings(node.Content());
        return node["action"] == "request" ? SharedSettings() : "";
    }

    std::string value = node.Text;
    for (const XpmlNode& child : node.Children)
        value += Evaluate(printer, child, behaviour);
    return node["out"] == "lz77" ? PackContainer(value) : value;
}

std::string PortMonitor::OnQuery(const std::wstring& printer, const XpmlNode& node, const MonitorBehaviour& behaviour)
{
    if (node["value"] == "response")
        return OnRequest(kOlderBatch, node["name"], "response");

    const std::string id = node["id"];
    if (!node.Children.empty())
        FinishQueries();
    const std::scoped_lock lock(m_mutex);
    std::string requestIds;
    if (node["get"] == "requests") {
        for (const Request& request : m_queries[id])
            requestIds += (requestIds.empty() ? "" : "\r\n") + request.Id;
    } else if (node["action"] == "retry") {
        for (Request& request : m_queries[id])
            request.Status = request.Status == kFailed ? kPending : request.Status;
        StartQuery(printer, id);
    } else if (!node.Children.empty()) {
        m_queries[id].clear();
        for (const XpmlNode& request : node.Children)
            m_queries[id].push_back({request["id"], request["name"], request["parameters"], request.Content()});
        if (!behaviour.HoldsRequests)
            StartQuery(printer, id);
    }
    return requestIds;
}

std::string PortMonitor::OnRequest(const std::string& queryId, const std::string& requestId, const std::string& wanted)
{
    if (wanted == "response")
        FinishQueries();
    const std::scoped_lock lock(m_mutex);
    const std::vector<Request>& requests = m_queries[queryId];
    const auto request = std::ranges::find(requests, requestId, &Request::Id);
    if (request == requests.end())
        return "";
    return wanted == "name" ? request->Name : wanted == "status" ? std::to_string(request->Status) : request->Response;
}

// Queries run one after another, off the caller's thread: the driver may make one wait for seconds.
void PortMonitor::StartQuery(const std::wstring& printer, const std::string& queryId)
{
    m_lastQuery = std::async(std::launch::async, [this, printer, queryId, previous = m_lastQuery]() mutable {
        if (previous.valid())
            std::exchange(previous, {}).wait();
        RunQuery(printer, queryId);
    });
}

void PortMonitor::RunQuery(const std::wstring& printer, const std::string& queryId)
{
    PrinterLink link(m_driver, printer, DescribePrinter(printer).Port, m_printers[printer]);
    std::unique_lock lock(m_mutex);
    for (Request& request : m_queries[queryId]) {
        if (request.Status != kPending)
            continue;
        lock.unlock();
        const std::optional<std::string> response = link.Run(request.Command, request.Parameters);
        lock.lock();
        request.Response = response.value_or("");
        request.Status = response ? kCompleted : kFailed;
    }
}

void PortMonitor::FinishQueries()
{
    std::unique_lock lock(m_mutex);
    const std::shared_future<void> last = m_lastQuery;
    lock.unlock();
    if (last.valid())
        last.wait();
}

void PortMonitor::FinishRawJob(const std::wstring& printer, const RawJob& job)
{
    FinishQueries();
    std::unique_lock lock(m_mutex);
    m_rawJobs.push_back(job);
    if (!job.Data.starts_with("<xpml>")) {
        m_printers[printer].Receive(job.Data);
        return;
    }
    m_queries[kOlderBatch].clear();
    const XpmlNode batch = ParseXpml(job.Data).front();
    for (const XpmlNode& query : batch.Children) {
        if (query.Name == "query")
            m_queries[kOlderBatch].push_back({query["name"], query["name"], "", query.Content()});
    }
    lock.unlock();
    RunQuery(printer, kOlderBatch);
}

std::string PortMonitor::SharedSettings() const
{
    const std::scoped_lock lock(m_mutex);
    std::string text;
    for (const auto& [path, lines] : m_sharedKeys)
        text += lines;
    return text;
}

void PortMonitor::UpdateSharedSettings(const std::string& registryText)
{
    const std::scoped_lock lock(m_mutex);
    std::string path;
    for (const std::string& line : SplitAt(registryText, "\r\n")) {
        // A key arrives whole, with its subkeys after it.
        if (line.starts_with('[')) {
            path = line.substr(1, line.size() - 2);
            std::erase_if(m_sharedKeys, [&](const auto& key) { return (key.first + '\\').starts_with(path + '\\'); });
        }
        m_sharedKeys[path] += line + "\r\n";
    }
}
