// Sending an HTTP request and collecting its response.
#include "comm/http/http_exchange.h"

#include "foundation/byte_reader.h"
#include "platform/win32.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kPieceSize = 1024;
constexpr size_t kMaxHeadSize = 64 * 1024;

}  // namespace

std::optional<HttpResponse> SendHttpRequest(HttpRequest& request, const OString& server, uint16_t port,
                                            uint32_t timeout, size_t longestBody)
{
    try {
        const Deadline deadline(timeout, kTimeoutsPerExchange * timeout);
        Socket socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        socket.Connect(socket.ResolveAddress(server, port), deadline);
        socket.Send(request.Serialize(), deadline);
        std::optional<HttpResponse> response = ReceiveHttpResponse(socket, deadline, longestBody);
        socket.Close();

        if (!response || !response->HasParsedStatusCode() || response->StatusCode != HttpResponse::kOk)
            return std::nullopt;
        return response;
    } catch (const SocketException&) {
        return std::nullopt;
    }
}

std::optional<HttpResponse> ReceiveHttpResponse(Socket& socket, const Deadline& deadline, size_t longestBody)
{
    Bytes received;
    size_t bodySize = 0;  // as announced; 0 until the head is in
    std::array<uint8_t, kPieceSize> piece;
    while (const size_t count = socket.Receive(piece, deadline)) {
        AppendBytes(received, ByteSpan(piece).first(count));
        if (received.size() >= bodySize) {
            HttpResponse response;
            if (response.Parse(received))
                return response;
            bodySize = std::max(response.GetHeader(HttpMessage::kContentLength).ToInt(), 0);
        }

        const bool isTooLarge = bodySize == 0 ? received.size() > kMaxHeadSize : bodySize > longestBody;
        if (isTooLarge)
            break;
    }
    return std::nullopt;
}
