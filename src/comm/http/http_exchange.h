// One HTTP request and its response, over a connection of their own.
#pragma once

#include "comm/http/http_request.h"
#include "comm/http/http_response.h"
#include "comm/http/socket.h"
#include "foundation/string.h"

#include <cstdint>
#include <optional>

// The response when it is complete and says 200; nothing for every other outcome. The time-out, in milliseconds,
// applies to each send and each receive.
[[nodiscard]] std::optional<HttpResponse> SendHttpRequest(HttpRequest& request, const OString& server, uint16_t port,
                                                          uint32_t timeout);

// Nothing when the peer closes early, sends far more than any response holds, or keeps sending less than a kilobyte for
// each time-out. Throws SocketException.
[[nodiscard]] std::optional<HttpResponse> ReceiveHttpResponse(Socket& socket, uint32_t timeout);
