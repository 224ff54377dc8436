// HTTP messages as bytes, and their exchange over a socket.
#include "comm/http/http_exchange.h"
#include "common/import_redirection.h"
#include "monitor/http_listener.h"
#include "support/trickling_peer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks HTTP requests and responses first as bytes, then in exchanges with a listener on this
// computer. Exchange starts a listener that answers only if the form arrives intact, so a damaged
// request shows up as a failed exchange. Redirected socket calls cut transfers short, count bytes
// or move a manual clock, which lets time-outs be checked without waiting. The listener runs in
// the same program, so several of these redirections compare thread identifiers to leave its calls
// alone.
constexpr size_t kLongestBody = 16 * 1024 * 1024;

HttpRequest XpmlPost(const OString& text)
{
    HttpRequest request;
    request.Method = "POST";
    request.Path = "/xpml";
    request.FormFields = {{"xpml", text}};
    return request;
}

TEST(HttpRequest, PostsItsFieldsAsAFormTheSameWayEveryTime)
{
    HttpRequest request = XpmlPost("<a b='c'/>");
    request.FormFields.push_back({"printer", L"\u00E9&~"});
    // The length counts the encoded bytes: 23 for the first field, 1 for the ampersand and 18 for
    // the second make 42. The accented letter becomes two UTF-8 bytes, and the path is escaped
    // too, slash included.
    const std::string expected = "POST %2Fxpml HTTP/1.1\r\n"
                                 "Content-Type: application/x-www-form-urlencoded\r\n"
                                 "Content-Length: 42\r\n\r\n"
                                 "xpml=%3Ca+b%3D'c'%2F%3E&printer=%C3%A9%26~";
    EXPECT_EQ(AsText(request.Serialize()), expected);
    // Serializing must not change the request, for instance by adding headers a second time.
    EXPECT_EQ(AsText(request.Serialize()), expected);
}

TEST(HttpRequest, SendsNoBodyWithoutFieldsOrWithoutPost)
{
    HttpRequest request = XpmlPost("a b");
    request.Method = "GET";
    // With GET the fields move into the query. A POST without fields, below, keeps its content
    // type but announces no length.
    EXPECT_EQ(AsText(request.Serialize()), "GET %2Fxpml?xpml=a+b HTTP/1.1\r\n\r\n");

    request.Method = "POST";
    request.FormFields.clear();
    EXPECT_EQ(AsText(request.Serialize()),
              "POST %2Fxpml HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n");
}

TEST(HttpResponse, IsCompleteOnceItsHeadAndTheAnnouncedBodyAreIn)
{
    // A null body means that more bytes are needed. Lines may end with or without a carriage
    // return, and the first empty line ends the head, so in the seventh case the next line break
    // already belongs to the body. An announced length is a minimum: 3 with "abcde" still gives
    // all five bytes. A length that is not a number is ignored.
    const std::pair<std::string_view, const char*> cases[] = {
        {"", nullptr},
        {"HTTP/1.1 200 OK\r\n", nullptr},
        {"HTTP/1.1 200 OK\r\nA: b\r\n\r", nullptr},
        {"HTTP/1.1 200 OK\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\nA: b\n\nxy", "xy"},
        {"HTTP/1.1 200 OK\nA: b\n\r\nxy", "xy"},
        {"HTTP/1.1 200 OK\r\n\n\r\nxy", "\r\nxy"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", nullptr},
        {"HTTP/1.1 200 OK\r\ncontent-length:\t3 \r\n\r\nab", nullptr},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcde", "abcde"},
        {"HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\na", "a"},
    };
    for (const auto& [bytes, body] : cases) {
        HttpResponse response;
        EXPECT_EQ(response.Parse(TextBytes(bytes)), body != nullptr) << bytes;
        EXPECT_EQ(AsText(response.Body), body ? body : "") << bytes;
    }
}

TEST(HttpResponse, ReadsItsStatusLineOrKeepsTheDefaults)
{
    HttpResponse found;
    ASSERT_TRUE(found.Parse(TextBytes("HTTP/1.0\t404 Not Found \r\nServer: x\r\n\r\n")));
    EXPECT_EQ(found.Version, "HTTP/1.0");
    EXPECT_EQ(found.StatusCode, 404u);
    EXPECT_EQ(found.StatusText, "404 Not Found");
    // The default "no-cache" is gone once a proper head has been read, but stays after a malformed
    // one.
    EXPECT_EQ(found.GetHeader("Cache-Control"), "");

    HttpResponse malformed;
    // Parsing succeeds even without a usable status line and leaves the default of 200. A caller
    // therefore cannot take that status alone as proof of a good answer.
    ASSERT_TRUE(malformed.Parse(TextBytes("rubbish\r\n\r\n")));
    EXPECT_EQ(malformed.StatusText, "200 OK");
    EXPECT_EQ(malformed.GetHeader("Cache-Control"), "no-cache");

    malformed.SetStatus(408);
    EXPECT_EQ(malformed.StatusText, "408 Request Time-out");
}

std::optional<HttpResponse> Exchange(const std::string& answer, const OString& text = "hello", uint32_t timeout = 30000)
{
    HttpListener listener([&](const HttpListener::Form& form) {
        // Any other text gets a 400 with no body, which the exchange does not accept.
        return form.at("xpml") == text.NarrowView() ? answer : HttpListener::Response(400, "");
    });
    HttpRequest request = XpmlPost(text);
    return SendHttpRequest(request, "localhost", listener.Listen(0), timeout, kLongestBody);
}

TEST(HttpExchange, CarriesMessagesThatNeedManySendsAndReceives)
{
    const auto shortSends = REDIRECT_IMPORT(
        GetModuleHandleW(nullptr), send,
        [thread = GetCurrentThreadId()](auto original, SOCKET socket, const char* data, int size, int flags) {
            // Limits the sends of this thread to 700 bytes, so the 5000 bytes of text need at
            // least eight. The listener's own sends keep their size.
            return original(socket, data, GetCurrentThreadId() == thread ? std::min(size, 700) : size, flags);
        });
    const std::string body(100000, 'r');
    const auto response = Exchange(HttpListener::Response(200, body), std::string(5000, 'q'));
    ASSERT_TRUE(response);
    EXPECT_EQ(AsText(response->Body), body);
}

TEST(HttpExchange, TakesOnlyACompleteAnswerThatSays200)
{
    // 4294967496 is 2^32 + 200 and would pass for 200 if it wrapped around in 32 bits. The rubbish
    // must fail although parsing it alone leaves the default status of 200. The last answer ends
    // one byte short of its announced length.
    for (const char* answer : {"", "HTTP/1.1 500 Oops\r\n\r\nx", "HTTP/1.1 OK\r\n\r\nx", "rubbish\r\n\r\nx",
                               "HTTP/1.1 4294967496 OK\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nx"})
        EXPECT_FALSE(Exchange(answer)) << answer;
}

TEST(HttpExchange, GivesUpOnAHeadThatGoesOnAndOn)
{
    EXPECT_FALSE(Exchange("HTTP/1.1 200 OK\r\nPadding: " + std::string(100000, 'x') + "\r\n\r\n"));
}

TEST(HttpExchange, GivesUpOnAnAbsurdBodyAsSoonAsItIsAnnounced)
{
    size_t received = 0;
    const auto counting = REDIRECT_IMPORT(GetModuleHandleW(nullptr), recv,
                                          [&, thread = GetCurrentThreadId()](auto original, auto... arguments) {
                                              const int count = original(arguments...);
                                              // The listener receives through the same redirected
                                              // call on another thread, and its bytes must not
                                              // count.
                                              if (GetCurrentThreadId() == thread)
                                                  received += count;
                                              return count;
                                          });
    // The announced length is far above the 16 MB allowed. Although 5000 bytes are on their way,
    // at most one kilobyte may be taken before giving up.
    EXPECT_FALSE(Exchange("HTTP/1.1 200 OK\r\nContent-Length: 2000000000\r\n\r\n" + std::string(5000, 'x')));
    EXPECT_LE(received, 1024u);
}

// Each receive takes a kilobyte and just under a time-out, so no single wait ever runs out.
TEST(HttpExchange, EndsTwoTimeOutsAfterItBeganHoweverSteadilyThePeerSends)
{
    struct Case {
        size_t BodySize;
        uint32_t Timeout;
        bool IsAnswered;
        size_t MostReceived;
    };
    ManualClock clock;
    size_t received = 0;
    const auto slowly = TrickleReceives(clock, 29000, received);

    // With a time-out of 30 seconds the limit is 60. Receives end at 29, 58 and 87 seconds: a
    // short answer fits into two, while a long one is given up after the third, at 3072 bytes.
    // Without a time-out the whole body arrives, and 51000 leaves room for its head.
    for (const Case& next : {Case{1000, 30000, true, 2048}, Case{50000, 30000, false, 3072},
                             Case{50000, Deadline::kNoTimeout, true, 51000}}) {
        received = 0;
        const std::string answer = HttpListener::Response(200, std::string(next.BodySize, 'r'));
        EXPECT_EQ(Exchange(answer, "hello", next.Timeout).has_value(), next.IsAnswered)
            << next.BodySize << " within " << next.Timeout;
        EXPECT_LE(received, next.MostReceived) << next.BodySize << " within " << next.Timeout;
    }
}

// Connecting has no time-out of its own, so the exchange waits for it only as long as its deadline leaves.
TEST(HttpExchange, ConnectsWithinWhatIsLeftOfTheDeadline)
{
    struct Case {
        DWORD SpentBefore;  // between the start of the exchange and its socket
        int ConnectWait;    // milliseconds; -1 when there is no connection attempt
        bool IsAnswered;
    } current;
    ManualClock clock;
    int connectWait = -1;
    const auto thread = GetCurrentThreadId();
    // Moves the clock when the exchange creates its socket, as if the steps before had taken that
    // long.
    const auto opening = REDIRECT_IMPORT(GetModuleHandleW(nullptr), socket, [&](auto original, auto... arguments) {
        if (GetCurrentThreadId() == thread)
            clock.Now += current.SpentBefore;
        return original(arguments...);
    });
    const auto waiting =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), select,
                        [&](auto original, int count, fd_set* readable, fd_set* writable, fd_set* failed, auto limit) {
                            // Waiting for a connection means waiting until the socket is writable,
                            // so a wait with a writable set and a limit on this thread is the one
                            // to note.
                            if (GetCurrentThreadId() == thread && writable && limit)
                                connectWait = static_cast<int>(limit->tv_sec * 1000 + limit->tv_usec / 1000);
                            return original(count, readable, writable, failed, limit);
                        });

    // A time-out of 1000 gives a deadline of 2000. With nothing spent, one time-out caps the wait
    // at 1000; after 1500, the remaining 500 do; after 2000, no attempt is made and the -1 stays.
    for (const Case& next : {Case{0, 1000, true}, Case{1500, 500, true}, Case{2000, -1, false}}) {
        current = next;
        connectWait = -1;
        HttpListener listener([](const HttpListener::Form&) { return HttpListener::Response(200, "x"); });
        const uint16_t port = listener.Listen(0);
        HttpRequest request = XpmlPost("hello");
        EXPECT_EQ(SendHttpRequest(request, "localhost", port, 1000, kLongestBody).has_value(), next.IsAnswered)
            << next.SpentBefore;
        EXPECT_EQ(connectWait, next.ConnectWait) << next.SpentBefore;
    }
}

TEST(HttpExchange, LeavesWinsockAsItWasAfterAFailure)
{
    const auto refusal = REDIRECT_IMPORT(GetModuleHandleW(nullptr), connect, [](auto...) { return SOCKET_ERROR; });
    HttpRequest request = XpmlPost("hello");
    EXPECT_FALSE(SendHttpRequest(request, "localhost", 1, 1000, kLongestBody));
    // WSACleanup fails when no WSAStartup is left to match it. An exchange that returned early
    // without its own cleanup would make this call succeed.
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
}

}  // namespace
