// Reading a Norvik printer's answers for the port monitor.
#include "family/communication_interface_norvik.h"

#include "foundation/class_factory.h"
#include "platform/win32.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

const ClassRegistration<CommunicationLayer::CommunicationInterface, CommunicationInterface_Norvik>
    kInterfaceRegistration("NOR:CommunicationInterface");

constexpr std::string_view kStatusCommand = "\x1B!?";

// The status byte. Its top bit has no code.
constexpr uint8_t kPausedBit = 0x10;
constexpr uint8_t kPrintingBit = 0x20;

struct ErrorBit {
    uint8_t Bit;
    uint32_t Code;
};

constexpr ErrorBit kErrorBits[] = {
    {0x01, StatusCode::kHeadOpen},    {0x02, StatusCode::kPaperJam},  {0x04, StatusCode::kOutOfPaper},
    {0x08, StatusCode::kOutOfRibbon}, {0x40, StatusCode::kCoverOpen},
};

constexpr const char* kReportEnd = R"(\{0\|\})";
constexpr const char* kFileListEnd = "\x1A";
constexpr size_t kShortestDiagnosticCommand = 18;

constexpr DWORD kDeletionPause = 2000;  // milliseconds, as is the next
constexpr DWORD kDeletionLimit = 20000;
constexpr int kShouldStopWaiting = 1;  // a question for PollMonitor

uint32_t StateCodeOf(uint8_t statusByte)
{
    if (statusByte & kPrintingBit)
        return StatusCode::kPrinting;
    return statusByte & kPausedBit ? StatusCode::kPaused : StatusCode::kReady;
}

bool AsksForReport(std::string_view command)
{
    if (command.size() < kShortestDiagnosticCommand || !command.starts_with("DIAGNOSTIC"))
        return false;
    const OString text = command;
    return text.Contains("REPORT") || text.Contains("INTERFACE");
}

}  // namespace

void CommunicationInterface_Norvik::BuildQueryCommand(QueryCommand& command)
{
    command.Assign(kStatusCommand);
}

size_t CommunicationInterface_Norvik::ParseQueryResponse(const QueryCommand&, const QueryResponse& response,
                                                         StatusRecord& status)
{
    if (response.Data.empty())
        return 0;

    const uint8_t statusByte = response.Data.front();
    status.AddUniqueCode(StateCodeOf(statusByte));
    for (const auto& [bit, code] : kErrorBits) {
        if (statusByte & bit)
            status.AddUniqueCode(code);
    }
    // What follows the byte counts as used, or the monitor would offer it as the next answer.
    return response.Data.size();
}

void CommunicationInterface_Norvik::Notify23(const QueryCommand& command)
{
    const std::string_view text = AsText(command.Data);
    if (AsksForReport(text))
        m_answerEnd = kReportEnd;
    else
        m_answerEnd = text.starts_with("~!F") ? kFileListEnd : nullptr;
}

CommunicationLayer::ReplyMatch CommunicationInterface_Norvik::MatchReply(const QueryCommand&,
                                                                         const QueryResponse& response)
{
    if (!m_answerEnd)
        return ReplyMatch::Unknown;
    return response.Match(m_answerEnd) ? ReplyMatch::Complete : ReplyMatch::Incomplete;
}

void CommunicationInterface_Norvik::Notify24(const QueryCommand& command, const QueryResponse&)
{
    if (!command.GetText().Contains(kRemoveFileParameter))
        return;

    const DWORD start = GetTickCount();
    Sleep(kDeletionPause);
    while (!PrinterAnswers()) {
        Sleep(kDeletionPause);
        if (PollMonitor(kShouldStopWaiting) != 0 || GetTickCount() - start >= kDeletionLimit)
            return;
    }
}

bool CommunicationInterface_Norvik::PrinterAnswers()
{
    uint32_t written = 0;
    uint32_t read = 0;
    std::array<uint8_t, 2> answer;
    WritePort(TextBytes(kStatusCommand), written);
    if (written > 0)
        ReadPort(answer, read);
    return read > 0;
}
