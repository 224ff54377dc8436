// What the port monitor needs to know about a printer's command language.
#pragma once

#include "comm/monitor_interface.h"
#include "comm/printer_status.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

class PrinterInfo;
class PrinterModel;

namespace CommunicationLayer {

// Bytes for the printer, with the parameters of the query that they belong to.
class QueryCommand {
public:
    // Replaces the bytes and keeps the parameters.
    void Assign(std::string_view command) { Data = ToBytes(TextBytes(command)); }
    [[nodiscard]] const OString& GetText() const { return m_text; }
    void SetText(const OString& parameters) { m_text = parameters; }

    Bytes Data;

private:
    OString m_text;
};

// Bytes from the printer.
struct QueryResponse {
    // Whether the Perl-syntax pattern occurs in the bytes. The flags are those of RegExpMatch.
    [[nodiscard]] bool Match(const OString& pattern, unsigned flags = 0) const;

    Bytes Data;
};

enum class ReplyMatch : int32_t {
    Unknown = 0,  // the monitor decides when the reply has ended
    Complete = 1,
    Incomplete = 2,
};

// What the printer's own port can do.
struct PortFeatures {
    bool Status = false;
    bool VerifyComplete = false;
    bool FirstExtra = false;
    bool SecondExtra = false;
};

// One object serves one printer that the monitor has opened; calls for it must not overlap. This class knows no
// language: a family derives from it and registers its class as "CommunicationInterface".
class CommunicationInterface {
public:
    // The family's interface for the printer, or else one of this class. Never null.
    [[nodiscard]] static std::unique_ptr<CommunicationInterface> Create(const PrinterInfo& printer);

    CommunicationInterface();
    virtual ~CommunicationInterface();

    // ---- For a family to override

    virtual void Initialize(const PrinterInfo& printer);
    // May correct what the model says about the port.
    virtual void GetPortStatus(PortFeatures& /*features*/) {}
    // Sets the command that asks the printer for its status.
    virtual void BuildQueryCommand(QueryCommand& /*command*/) {}
    // Reads the answer to that command. Returns how many leading bytes form a whole answer; 0 when none do.
    virtual size_t ParseQueryResponse(const QueryCommand&, const QueryResponse&, StatusRecord&) { return 0; }
    // Whether the bytes received so far are the whole reply to a query's command.
    virtual ReplyMatch MatchReply(const QueryCommand&, const QueryResponse&) { return ReplyMatch::Unknown; }
    // True when the status is known without asking the printer.
    virtual bool GetStatus(StatusRecord& /*status*/) { return false; }

    // The monitor's notifications. 23 comes before a query's command is sent, 24 after the query has run.
    virtual void Notify11() {}
    virtual void Notify12() {}
    virtual void Notify13() {}
    virtual void Notify14() {}
    virtual void Notify15() {}
    virtual void Notify21(const QueryCommand&) {}
    virtual void Notify22(const QueryCommand&, const QueryResponse&) {}
    virtual void Notify23(const QueryCommand&) {}
    virtual void Notify24(const QueryCommand&, const QueryResponse&) {}
    virtual void Notify31(const QueryCommand&) {}

    // ---- For the function tables

    // Makes the request the current one and takes over its names. Level 1 has none and passes null.
    void AttachRequest(MonitorRequest* request);
    [[nodiscard]] PortStatus DescribePort();
    // Valid until the next call.
    [[nodiscard]] ByteSpan PrepareStatusCommand();
    // The number of bytes used; while it is 0, `status` means nothing.
    [[nodiscard]] size_t TakeStatusAnswer(ByteSpan received, StatusRecord& status);
    [[nodiscard]] ReplyMatch TakeReply(ByteSpan received);
    // Passes on any notification but Open and Close; unknown codes do nothing.
    void HandleNotification(MonitorNotification code, ByteSpan commandBytes, const char* commandText);

protected:
    // The monitor's callbacks, usable while a level 2 call runs; otherwise they give false or 0.
    bool WritePort(ByteSpan data, uint32_t& written);
    bool ReadPort(std::span<uint8_t> buffer, uint32_t& read);
    int PollMonitor(int question);

private:
    std::unique_ptr<PrinterModel> m_model;
    OString m_printerName;
    OString m_portName;
    MonitorRequest* m_request = nullptr;
    QueryCommand m_command;
    QueryResponse m_response;
};

}  // namespace CommunicationLayer
