/*
 * Accepts loopback connections, reads one form post from each and sends back what the handler
 * decides. Listen starts an acceptor thread, which gives every connection to Serve on a task of
 * its own, so the handler may run on several threads at once. Stop ends the accepting but not the
 * connections already taken; the destructor waits for those.
 */
#include "monitor/http_listener.h"

#include "common/text.h"
#include "platform/handles.h"

namespace {

constexpr std::string_view kRequestLine = "POST %2Fxpml HTTP/1.1\r\n";
constexpr std::string_view kLengthHeader = "Content-Length: ";
constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr int kBadRequest = 400;
// A caller may refuse a long answer and go; Wine leaves a send to a caller that is gone waiting for good.
constexpr size_t kLongestSend = 64 * 1024;
constexpr DWORD kLongestSendWait = 5'000;  // milliseconds

bool ReceiveMore(SOCKET connection, std::string& received)
{
    char piece[16384];
    const int count = recv(connection, piece, sizeof piece, 0);
    // The count is 0 once the caller has closed and negative after an error; both append nothing
    // and end the reading.
    received.append(piece, std::max(count, 0));
    return count > 0;
}

// The body of a well-formed post.
std::optional<std::string> ReceivePost(SOCKET connection)
{
    std::string received;
    while (received.find(kEndOfHead) == received.npos) {
        if (!ReceiveMore(connection, received))
            return std::nullopt;
    }
    const size_t bodyStart = received.find(kEndOfHead) + kEndOfHead.size();
    const size_t header = received.find(kLengthHeader);
    // A missing header gives npos, which is larger than any position, so one comparison refuses it
    // along with a header found only in the body.
    if (!received.starts_with(kRequestLine) || header > bodyStart)
        return std::nullopt;
    const size_t length = std::strtoul(received.c_str() + header + kLengthHeader.size(), nullptr, 10);
    // The reads for the head may have brought part of the body along, so the total counts: a head
    // of 120 bytes and a length of 50 need 170.
    while (received.size() < bodyStart + length) {
        if (!ReceiveMore(connection, received))
            return std::nullopt;
    }
    return received.substr(bodyStart);
}

std::string DecodeFormText(const std::string& text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            plain += static_cast<char>(std::strtoul(text.substr(at + 1, 2).c_str(), nullptr, 16));
            // Together with the loop's own step this passes all three characters of an escape:
            // "a%2Fb+c" becomes "a/b c".
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

HttpListener::Form ParseForm(const std::string& body)
{
    HttpListener::Form form;
    // Splitting comes before decoding, so an escaped "&" or "=" stays part of its text.
    for (const std::string& field : SplitAt(body, "&")) {
        const std::vector<std::string> pair = SplitAt(field, "=");
        form[DecodeFormText(pair.front())] = DecodeFormText(pair.back());
    }
    return form;
}

}  // namespace

HttpListener::HttpListener(Handler handler) : m_handler(std::move(handler))
{
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
}

HttpListener::~HttpListener()
{
    // The acceptor changes m_connections without a lock, so it must be gone before the list is
    // cleared. Clearing then blocks until each task is done, because a future from std::async
    // waits when destroyed, and only after that may Winsock go.
    Stop();
    m_connections.clear();
    WSACleanup();
}

uint16_t HttpListener::Listen(uint16_t port)
{
    const std::scoped_lock lock(m_mutex);
    // Locks the same mutex again, which is why it is recursive.
    Stop();
    m_socket =
        WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, SOMAXCONN) != 0)
        return 0;
    // For port 0 the system has picked one at the bind, and this reads it back. After a failure
    // above, the socket stays in m_socket for the next Stop to close.
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_acceptor = std::thread(&HttpListener::Accept, this, m_socket);
    return ntohs(address.sin_port);
}

void HttpListener::Stop()
{
    const std::scoped_lock lock(m_mutex);
    // Closing the socket makes the waiting accept fail, which ends the acceptor's loop; the join
    // below would otherwise never return.
    if (m_socket != INVALID_SOCKET)
        closesocket(std::exchange(m_socket, INVALID_SOCKET));
    if (m_acceptor.joinable())
        m_acceptor.join();
}

void HttpListener::Accept(SOCKET listener)
{
    for (SOCKET connection; (connection = accept(listener, nullptr, nullptr)) != INVALID_SOCKET;) {
        // Drops the tasks that have finished, so that the list does not grow with every
        // connection.
        m_connections.remove_if(
            [](auto& served) { return served.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        m_connections.push_back(std::async(std::launch::async, &HttpListener::Serve, this, connection));
    }
}

void HttpListener::Serve(SOCKET connection) const
{
    const ScopeExit close([&] { closesocket(connection); });
    const std::optional<std::string> body = ReceivePost(connection);
    const std::optional<std::string> answer = body ? m_handler(ParseForm(*body)) : Response(kBadRequest, "");
    if (answer) {
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&kLongestSendWait),
                   sizeof kLongestSendWait);
        // A send may take only part: 150000 bytes need at least three, of 65536, 65536 and 18928.
        // One that fails or times out gives up the rest.
        for (std::string_view rest = *answer; !rest.empty();) {
            const int sent = send(connection, rest.data(), static_cast<int>(std::min(rest.size(), kLongestSend)), 0);
            if (sent <= 0)
                return;
            rest.remove_prefix(sent);
        }
        return;
    }
    // Without an answer the connection stays open and whatever arrives is dropped, until the
    // caller closes it.
    for (std::string ignored; ReceiveMore(connection, ignored);) {
    }
}

std::string HttpListener::Response(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}
