#include "monitor/printer_link.h"

#include <iterator>

namespace {

enum Notification { kOpen = 1, kClose = 2, kBeforeCommand = 23, kAfterCommand = 24 };
enum ReplyState { kUnknown, kComplete, kMoreToRead };

constexpr uint32_t kHasFirstCode = 0x1;
constexpr uint32_t kHasSecondCode = 0x10;

// Small, so that the driver sees answers arrive in pieces, as they do from a serial port.
constexpr size_t kPieceSize = 16;

}  // namespace

PrinterLink::PrinterLink(MonitorInterfaceFunction* driver, std::wstring printerName, std::wstring portName,
                         LabelPrinter& printer)
    : m_printerName(std::move(printerName)), m_portName(std::move(portName))
{
    driver(2, &m_table);
    m_request = {m_printerName.c_str(), m_portName.c_str(), &printer};
    m_request.Write = [](Request* request, const char* data, uint32_t length, uint32_t* written) {
        request->Printer->Receive({data, length});
        *written = length;
        return true;
    };
    m_request.Read = [](Request* request, char* buffer, uint32_t capacity, uint32_t* read) {
        *read = static_cast<uint32_t>(request->Printer->TakeAnswer(capacity).copy(buffer, capacity));
        return true;
    };
    m_request.Poll = [](Request*, int32_t) { return 0; };
    m_table.Notify(&m_request, kOpen);
}

PrinterLink::~PrinterLink()
{
    m_table.Notify(&m_request, kClose);
}

std::optional<std::string> PrinterLink::Run(const std::string& command, const std::string& parameters)
{
    LabelPrinter& printer = *m_request.Printer;
    if (!printer.IsSwitchedOn())
        return std::nullopt;
    const std::string stale = printer.TakeAnswer(std::string::npos);

    m_request.Data = command.data();
    m_request.Length = static_cast<int32_t>(command.size());
    m_request.CommandText = parameters.c_str();
    m_table.Notify(&m_request, kBeforeCommand);
    printer.Receive(command);
    std::optional<std::string> answer = parameters.find("read=false") == parameters.npos ? ReadAnswer() : "";
    m_table.Notify(&m_request, kAfterCommand);
    return answer;
}

std::optional<std::string> PrinterLink::ReadAnswer()
{
    std::string answer;
    for (;;) {
        const std::string piece = m_request.Printer->TakeAnswer(kPieceSize);
        answer += piece;
        const int32_t state = m_table.CheckReply(&m_request, answer.data(), static_cast<int32_t>(answer.size()));
        if (state == kComplete || (piece.empty() && state == kUnknown))
            return answer;
        if (piece.empty())
            return std::nullopt;
    }
}

std::vector<uint32_t> PrinterLink::StatusCodes()
{
    std::string command(m_table.ReadData(&m_request, nullptr), '\0');
    m_table.ReadData(&m_request, command.data());
    m_request.Printer->Receive(command);

    const std::string answer = m_request.Printer->TakeAnswer(kPieceSize);
    Status status{};
    m_table.Query(&m_request, answer.data(), static_cast<int32_t>(answer.size()), &status);

    std::vector<uint32_t> codes;
    if (status.Flags & kHasFirstCode)
        codes.push_back(status.FirstCode);
    for (size_t index = 0; index < std::size(status.FurtherCodes); ++index) {
        if (status.Flags & (kHasSecondCode << index))
            codes.push_back(status.FurtherCodes[index]);
    }
    return codes;
}
