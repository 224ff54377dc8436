// Delivers one XPML message to the port monitor that serves a printer, and hands back its reply.
#pragma once

#include "comm/http/http_response.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <optional>
#include <string_view>

enum class XpmlResult {
    NoAnswer = 0,
    Network = 1,  // answered over TCP
    Mailbox = 2,  // answered through the registry mailbox
};

// Messages are UTF-8. Every call blocks until the monitor has answered or the configured attempts are used up, and
// reports failure only through its result. Most callers go through PortMonitorState.
class XpmlClient {
public:
    struct Answer {
        XpmlResult Result = XpmlResult::NoAnswer;
        std::optional<HttpResponse> Response;
    };

    // Sends the message and discards the reply.
    static XpmlResult QueryStatus(const OString& printerName, std::string_view message);
    // Without an answer `reply` keeps what it held.
    static XpmlResult Query(const OString& printerName, std::string_view message, Bytes& reply);

    // Tries the network and then, for a printer of this computer, the mailbox.
    [[nodiscard]] static Answer Dispatch(const OString& printerName, std::string_view message);
    // Posts the message to the monitor's listener on the computer that hosts the printer.
    [[nodiscard]] static std::optional<HttpResponse> SendOverNetwork(const OString& printerName,
                                                                     std::string_view message);
    // Leaves the message in a registry value and has the monitor replace it by the reply.
    [[nodiscard]] static std::optional<HttpResponse> SendThroughMailbox(const OString& printerName,
                                                                        std::string_view message);
};
