// Sending an HTTP request and collecting its response.
#include "comm/http/http_exchange.h"

#include "foundation/byte_reader.h"

#include <array>

namespace {

constexpr size_t kPieceSize = 1024;

// The time-out never ends an exchange with a peer that keeps sending, so these do.
constexpr size_t kMaxHeadSize = 64 * 1024;
constexpr size_t kMaxResponseSize = 64 * 1024 * 1024;

// An incomplete response knows its length exactly when its head is in.
size_t SizeLimitOf(const HttpResponse& incomplete)
{
    return incomplete.GetHeader(HttpMessage::kContentLength).IsEmpty() ? kMaxHeadSize : kMaxResponseSize;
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
        std::optional<HttpResponse> response = ReceiveHttpResponse(socket);
        socket.Close();

        if (!response || !response->HasParsedStatusCode() || response->StatusCode != HttpResponse::kOk)
            return std::nullopt;
        return response;
    } catch (const SocketException&) {
        return std::nullopt;
    }
}

std::optional<HttpResponse> ReceiveHttpResponse(Socket& socket)
{
    Bytes received;
    std::array<uint8_t, kPieceSize> piece;
    while (const size_t count = socket.Receive(piece)) {
        AppendBytes(received, ByteSpan(piece).first(count));
        HttpResponse response;
        if (response.Parse(received))
            return response;
        if (received.size() > SizeLimitOf(response))
            break;
    }
    return std::nullopt;
}
