// One HTTP request and its response, over a connection of their own.
#pragma once

#include "comm/http/http_request.h"
#include "comm/http/http_response.h"
#include "comm/http/socket.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// An exchange may take this many time-outs in all: one for the monitor to answer, as each single wait may, and one
// more for its answer to arrive.
constexpr uint64_t kTimeoutsPerExchange = 2;

// The response when it is complete and says 200; nothing for every other outcome, also for a body that announces more
// than `longestBody` bytes, which is not read. Connecting, each send and each receive wait at most the time-out, in
// milliseconds, and the whole exchange ends kTimeoutsPerExchange of them after it began; Deadline::kNoTimeout sets no
// limit at all.
[[nodiscard]] std::optional<HttpResponse> SendHttpRequest(HttpRequest& request, const OString& server, uint16_t port,
                                                          uint32_t timeout, size_t longestBody);

// Nothing when the peer closes early, sends a head longer than any response has, or announces a body of more than
// `longestBody` bytes. Throws SocketException, also when the deadline passes.
[[nodiscard]] std::optional<HttpResponse> ReceiveHttpResponse(Socket& socket, const Deadline& deadline,
                                                              size_t longestBody);
