// What the port monitor needs to know about KEVO: the status byte, and where answers end.
#pragma once

#include "comm/communication_interface.h"

// The parameter of a query that deletes a file on a printer that is deaf for a while afterwards.
constexpr const char* kRemoveFileParameter = "remove_file";

class CommunicationInterface_Norvik : public CommunicationLayer::CommunicationInterface {
public:
    using QueryCommand = CommunicationLayer::QueryCommand;
    using QueryResponse = CommunicationLayer::QueryResponse;
    using ReplyMatch = CommunicationLayer::ReplyMatch;

    void BuildQueryCommand(QueryCommand& command) override;
    size_t ParseQueryResponse(const QueryCommand& command, const QueryResponse& response,
                              StatusRecord& status) override;
    ReplyMatch MatchReply(const QueryCommand& command, const QueryResponse& response) override;

    // Notes how the answer to the command will end.
    void Notify23(const QueryCommand& command) override;
    // After a query with kRemoveFileParameter, waits up to 20 seconds for the printer to answer again.
    void Notify24(const QueryCommand& command, const QueryResponse& response) override;

private:
    [[nodiscard]] bool PrinterAnswers();

    const char* m_answerEnd = nullptr;  // a pattern; null when the current command's answer has no known end
};
