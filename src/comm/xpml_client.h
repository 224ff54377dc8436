// Delivers one XPML message to the port monitor that serves a printer, and hands back its reply.
#pragma once

#include "comm/http/http_response.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstddef>
#include <optional>
#include <string_view>

enum class XpmlResult {
    NoAnswer = 0,
    Network = 1,  // answered over TCP
    Mailbox = 2,  // answered through the registry mailbox
};

// The most that the reply to each kind of question may hold, in bytes. A longer reply is no answer, and is not read:
// every application that prints asks some of these questions, and a peer must not make it fetch more than its question
// needs.
namespace ReplyLimit {
inline constexpr size_t kAcknowledgement = 64 * 1024;  // a reply that its sender discards
inline constexpr size_t kStateList = 4 * 1024;         // a few short fields, such as versions and switches
inline constexpr size_t kRequestList = 64 * 1024;      // the ids, names or states of one query's requests
inline constexpr size_t kPrinterAnswer = 256 * 1024;   // what a printer sends back to a command, such as its file list
// The registry text of a printer's shared keys, packed or plain, which a print server sends.
inline constexpr size_t kServerSettings = 16 * 1024 * 1024;
}  // namespace ReplyLimit

// Messages are UTF-8. Every call blocks until the monitor has answered or the configured attempts are used up, and
// reports failure only through its result. Most callers go through PortMonitorState.
class XpmlClient {
public:
    struct Answer {
        XpmlResult Result = XpmlResult::NoAnswer;
        std::optional<HttpResponse> Response;
    };

    // Sends the message and discards the reply, which may hold at most ReplyLimit::kAcknowledgement bytes.
    static XpmlResult QueryStatus(const OString& printerName, std::string_view message);
    // A reply of more than `longestReply` bytes is none. Without an answer `reply` keeps what it held.
    static XpmlResult Query(const OString& printerName, std::string_view message, Bytes& reply, size_t longestReply);

    // Tries the network and then, for a printer of this computer, the mailbox.
    [[nodiscard]] static Answer Dispatch(const OString& printerName, std::string_view message, size_t longestReply);
    // Posts the message to the monitor's listener on the computer that hosts the printer.
    [[nodiscard]] static std::optional<HttpResponse> SendOverNetwork(const OString& printerName,
                                                                     std::string_view message, size_t longestReply);
    // Leaves the message in a registry value and has the monitor replace it by the reply.
    [[nodiscard]] static std::optional<HttpResponse> SendThroughMailbox(const OString& printerName,
                                                                        std::string_view message, size_t longestReply);
};
