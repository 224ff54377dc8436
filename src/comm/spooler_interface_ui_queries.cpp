// The queries of SpoolerInterface_UI. Newer monitors take them as an XPML message; older ones as a raw print job.
#include "comm/spooler_interface_ui.h"

#include "comm/port_monitor_state.h"
#include "comm/unused_tick.h"
#include "model/model_capabilities.h"
#include "model/printer_model.h"
#include "services/command_line.h"
#include "services/module.h"
#include "services/user_info.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kFirstDirectQueryVersion = "7.0.2";
constexpr unsigned kQueryJobFlags = DocumentFlag::kRaw | DocumentFlag::kHighPriority;
// A direct query is no spooler job, but callers take a job id of 0 for a failure.
constexpr int kDirectQueryJobId = 1;

// The "Query" export of the network-monitor library.
using QueryFunction = int WINAPI(HWND parent, const wchar_t* commandLine);
constexpr int kQueryCompleted = 1;

bool ReportsStatusThrough(const PrinterModel* model, const OString& portType)
{
    const uint16_t statusPorts = model ? model->GetStatusPorts() : 0;
    if (portType == PortType::kParallel)
        return statusPorts & PortBit::kParallel;
    if (portType == PortType::kUsb)
        return statusPorts & PortBit::kUsb;
    return portType == PortType::kSerial || portType == PortType::kTcpIp;
}

}  // namespace

// Compared as text, which installed monitors rely on: "7.0.10" and an unknown version count as older.
bool SpoolerInterface_UI::HasOlderMonitor() const
{
    return m_owner.GetPortMonitorState().GetMonitorVersion().Compare(kFirstDirectQueryVersion) < 0;
}

bool SpoolerInterface_UI::CanQueryPort()
{
    PortMonitorState& monitor = m_owner.GetPortMonitorState();
    return ReportsStatusThrough(GetPrinterModel(), monitor.GetPortType()) && monitor.IsMonitoringSupported();
}

int SpoolerInterface_UI::BeginQueries(const OString& jobName)
{
    m_jobName = jobName;
    m_requestOpen = false;
    m_requests.clear();

    if (HasOlderMonitor())
        return StartDoc(MakeQueryId(jobName), kQueryJobFlags);
    m_queryId = GetLocalComputerName() + ":" + OString(TakeUnusedTick());
    return kDirectQueryJobId;
}

void SpoolerInterface_UI::AddQuery(const OString& name, const OString& parameters)
{
    m_requests.push_back({.Id = MakeQueryId(name), .Name = name, .Parameters = parameters});
    m_requestOpen = true;
}

void SpoolerInterface_UI::AddQueryNoRead(const OString& name, const OString& parameters)
{
    AddQuery(name, "read=false;" + parameters);
}

void SpoolerInterface_UI::AddQueryNoWrite(const OString& name, const OString& parameters)
{
    AddQuery(name, "write=false;" + parameters);
}

void SpoolerInterface_UI::SendQueries()
{
    m_requestOpen = false;
    if (HasOlderMonitor())
        SendBatch();
    else if (m_owner.Connect())
        m_owner.GetPortMonitorState().SendQuery(WriteXpmlDirectQuery(m_queryId, m_jobName, m_requests));
    else
        SendCommandsAsJob();
}

// Fills and ends the job that BeginQueries started.
void SpoolerInterface_UI::SendBatch()
{
    if (!m_requests.empty() && m_rawJob)
        WriteToRawJob(TextBytes(WriteXpmlBatch(m_requests)));
    EndDoc();
    m_requests.clear();
}

// Without a way back from the printer, the commands can at least be printed.
void SpoolerInterface_UI::SendCommandsAsJob()
{
    StartDoc(m_jobName, kQueryJobFlags);
    for (const SendQueryRequest& request : m_requests)
        WritePacket(request.Payload);
    EndDoc();
}

bool SpoolerInterface_UI::QueryJob(const OString& jobName, int jobId, HWND parent)
{
    if (!parent)
        parent = GetDesktopWindow();
    return HasOlderMonitor() ? WaitForBatch(jobName, jobId, parent) : m_owner.RunQueryProgress(parent, m_queryId);
}

bool SpoolerInterface_UI::WaitForBatch(const OString& jobName, int jobId, HWND parent) const
{
    const UniqueModule library(LoadLibraryW(GetNetworkMonitorLibraryPath().WideStr()));
    const auto query = library ? FindExport<QueryFunction>(library.Get(), "Query") : nullptr;
    if (!query)
        return false;

    // Names may hold quotes and blanks, and the library reads its command as a command line.
    const OString command = "open " + QuoteArgument(m_owner.GetPrinterName()) + " -jn " +
                            QuoteArgument(MakeQueryId(jobName)) + " -ji " + OString(jobId);
    return query(parent, command.WideStr()) == kQueryCompleted;
}

bool SpoolerInterface_UI::GetResponse(const OString& name, Bytes& response)
{
    const OString id = MakeQueryId(name);
    const std::string message =
        HasOlderMonitor() ? WriteXpmlBatchResponseRequest(id) : WriteXpmlResponseRequest(m_queryId, id);

    Bytes reply;
    if (m_owner.GetPortMonitorState().SendQueryWithReply(message, reply, ReplyLimit::kPrinterAnswer) ==
            XpmlResult::NoAnswer ||
        reply.empty())
        return false;
    response = std::move(reply);
    return true;
}

bool SpoolerInterface_UI::GetResponseText(const OString& name, Bytes& response)
{
    if (!GetResponse(name, response))
        return false;
    response.push_back('\0');
    return true;
}
