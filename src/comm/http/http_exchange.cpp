// Sending an HTTP request and collecting its response.
#include "comm/http/http_exchange.h"

#include "foundation/byte_reader.h"
#include "platform/win32.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kPieceSize = 1024;

// The socket's time-out never ends an exchange with a peer that keeps sending, so these do.
constexpr size_t kMaxHeadSize = 64 * 1024;
constexpr size_t kMaxBodySize = 64 * 1024 * 1024;
constexpr uint64_t kSpareTimeouts = 8;

// Each whole piece earns the peer one more time-out, so that a long response can cross a slow link but a drip of single
// bytes cannot hold the caller.
bool IsTooSlow(size_t received, uint32_t elapsed, uint32_t timeout)
{
    return timeout != Socket::kNoTimeout && elapsed > timeout * (kSpareTimeouts + received / kPieceSize);
}

}  // namespace

std::optional<HttpResponse> SendHttpRequest(HttpRequest& request, const OString& server, uint16_t port,
                                            uint32_t timeout)
{
    try {
        Socket socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        socket.SetTimeout(timeout);
        socket.Connect(socket.ResolveAddress(server, port));
        socket.Send(request.Serialize());
        std::optional<HttpResponse> response = ReceiveHttpResponse(socket, timeout);
        socket.Close();

        if (!response || !response->HasParsedStatusCode() || response->StatusCode != HttpResponse::kOk)
            return std::nullopt;
        return response;
    } catch (const SocketException&) {
        return std::nullopt;
    }
}

std::optional<HttpResponse> ReceiveHttpResponse(Socket& socket, uint32_t timeout)
{
    const DWORD start = GetTickCount();
    Bytes received;
    size_t bodySize = 0;  // as announced; 0 until the head is in
    std::array<uint8_t, kPieceSize> piece;
    while (const size_t count = socket.Receive(piece)) {
        AppendBytes(received, ByteSpan(piece).first(count));
        if (received.size() >= bodySize) {
            HttpResponse response;
            if (response.Parse(received))
                return response;
            bodySize = std::max(response.GetHeader(HttpMessage::kContentLength).ToInt(), 0);
        }

        const bool isTooLarge = bodySize == 0 ? received.size() > kMaxHeadSize : bodySize > kMaxBodySize;
        if (isTooLarge || IsTooSlow(received.size(), GetTickCount() - start, timeout))
            break;
    }
    return std::nullopt;
}
