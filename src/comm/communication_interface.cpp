// The language-independent part of a communication interface.
#include "comm/communication_interface.h"

#include "foundation/class_factory.h"
#include "foundation/regexp.h"
#include "model/model_capabilities.h"
#include "model/printer_model.h"
#include "settings/printer_info.h"

#include <algorithm>

namespace CommunicationLayer {
namespace {

uint32_t PortBitOf(const OString& portName)
{
    if (portName.StartsWith("COM"))
        return PortBit::kSerial;
    if (portName.StartsWith("LPT"))
        return PortBit::kParallel;
    if (portName.StartsWith("USB"))
        return PortBit::kUsb;
    return PortBit::kTcpIp;
}

void SetBit(uint32_t& bits, uint32_t bit, bool on)
{
    bits = on ? bits | bit : bits & ~bit;
}

}  // namespace

bool QueryResponse::Match(const OString& pattern, unsigned flags) const
{
    return RegExpMatch(ByteSpan(Data), pattern, flags);
}

std::unique_ptr<CommunicationInterface> CommunicationInterface::Create(const PrinterInfo& printer)
{
    auto created = ClassFactory::Create<CommunicationInterface>(printer.FamilyCode, "CommunicationInterface");
    if (!created)
        created = std::make_unique<CommunicationInterface>();
    created->Initialize(printer);
    return created;
}

CommunicationInterface::CommunicationInterface() = default;
CommunicationInterface::~CommunicationInterface() = default;

void CommunicationInterface::Initialize(const PrinterInfo& printer)
{
    m_model = PrinterModel::Create(printer);
    m_printerName = printer.PrinterName;
    m_portName = printer.PortName;
}

void CommunicationInterface::AttachRequest(MonitorRequest* request)
{
    m_request = request;
    if (request) {
        m_printerName = request->PrinterName;
        m_portName = request->PortName;
    }
}

PortStatus CommunicationInterface::DescribePort()
{
    PortStatus status{.Flags = 0, .PortBits = m_model->GetStatusPorts() | m_model->GetNoVerifyCompletePorts()};
    const uint32_t statusBit = PortBitOf(m_portName);
    const uint32_t noVerifyBit = statusBit << PortBit::kNoVerifyShift;

    PortFeatures features{.Status = (status.PortBits & statusBit) != 0,
                          .VerifyComplete = (status.PortBits & noVerifyBit) == 0};
    GetPortStatus(features);

    SetBit(status.PortBits, statusBit, features.Status);
    SetBit(status.PortBits, noVerifyBit, !features.VerifyComplete);
    SetBit(status.Flags, PortStatus::kFirstExtra, features.FirstExtra);
    SetBit(status.Flags, PortStatus::kSecondExtra, features.SecondExtra);
    return status;
}

ByteSpan CommunicationInterface::PrepareStatusCommand()
{
    BuildQueryCommand(m_command);
    return m_command.Data;
}

size_t CommunicationInterface::TakeStatusAnswer(ByteSpan received, StatusRecord& status)
{
    const size_t used = std::min(ParseQueryResponse(m_command, {ToBytes(received)}, status), received.size());
    if (used > 0)
        m_response.Data = ToBytes(received.first(used));
    return used;
}

ReplyMatch CommunicationInterface::TakeReply(ByteSpan received)
{
    m_response.Data = ToBytes(received);
    return MatchReply(m_command, m_response);
}

void CommunicationInterface::HandleNotification(MonitorNotification code, ByteSpan commandBytes,
                                                const char* commandText)
{
    switch (code) {
    case MonitorNotification::Code11: return Notify11();
    case MonitorNotification::Code12: return Notify12();
    case MonitorNotification::Code13: return Notify13();
    case MonitorNotification::Code14: return Notify14();
    case MonitorNotification::Code15: return Notify15();
    case MonitorNotification::Code21: m_command.Data = ToBytes(commandBytes); return Notify21(m_command);
    case MonitorNotification::Code22: return Notify22(m_command, m_response);
    case MonitorNotification::BeforeQuery:
        m_command.Data = ToBytes(commandBytes);
        if (commandText)
            m_command.SetText(commandText);
        return Notify23(m_command);
    case MonitorNotification::AfterQuery: return Notify24(m_command, m_response);
    case MonitorNotification::Code31: return Notify31(m_command);
    default: return;
    }
}

bool CommunicationInterface::WritePort(ByteSpan data, uint32_t& written)
{
    return m_request && m_request->Write &&
           m_request->Write(m_request, data.data(), static_cast<uint32_t>(data.size()), &written);
}

bool CommunicationInterface::ReadPort(std::span<uint8_t> buffer, uint32_t& read)
{
    return m_request && m_request->Read &&
           m_request->Read(m_request, buffer.data(), static_cast<uint32_t>(buffer.size()), &read);
}

int CommunicationInterface::PollMonitor(int question)
{
    return m_request && m_request->Poll ? m_request->Poll(m_request, question) : 0;
}

}  // namespace CommunicationLayer
