// Parsing and building an HTTP response.
#include "comm/http/http_response.h"

#include "foundation/number_text.h"
#include "foundation/string_array.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kBinaryContentType = "application/octet-stream";

struct Reason {
    uint32_t Code;
    const char* Phrase;
};

// RFC 2616, section 6.1.1.
constexpr Reason kReasons[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Time-out"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request-URI Too Large"},
    {415, "Unsupported Media Type"},
    {416, "Requested range not satisfiable"},
    {417, "Expectation Failed"},
    {500, "Internal Server Error"},
    {501, "Not "
          "Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Time-out"},
    {505, "HTTP Version not supported"},
};

const char* ReasonPhraseOf(uint32_t code)
{
    const auto reason = std::ranges::find(kReasons, code, &Reason::Code);
    return reason != std::end(kReasons) ? reason->Phrase : "OK";
}

struct MessageParts {
    std::string_view StatusLine;
    std::string_view HeaderText;
    std::string_view Body;
};

// Nothing until the empty line that ends the head has arrived. Lines may end in CR LF or in LF alone.
std::optional<MessageParts> SplitMessage(std::string_view message)
{
    constexpr std::string_view kHeadEnds[] = {"\r\n\r\n", "\n\r\n", "\r\n\n", "\n\n"};

    const size_t lineFeed = message.find('\n');
    if (lineFeed == std::string_view::npos)
        return std::nullopt;
    const size_t statusLength = lineFeed > 0 && message[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
    const size_t headersStart = lineFeed + 1;

    // The search begins inside the status line's end, since there may be no header lines at all.
    for (size_t position = statusLength; position < message.size(); ++position) {
        for (const std::string_view headEnd : kHeadEnds) {
            if (!message.substr(position).starts_with(headEnd))
                continue;
            const size_t headersLength = position > headersStart ? position - headersStart : 0;
            return MessageParts{message.substr(0, statusLength), message.substr(headersStart, headersLength),
                                message.substr(position + headEnd.size())};
        }
    }
    return std::nullopt;
}

}  // namespace

HttpResponse::HttpResponse()
{
    SetStatus(kOk);
    SetHeader(kContentType, kBinaryContentType);
    SetHeader("Cache-Control", "no-cache");
}

bool HttpResponse::Parse(ByteSpan received)
{
    const std::optional<MessageParts> parts = SplitMessage(AsText(received));
    if (!parts)
        return false;

    StatusLine = parts->StatusLine;
    if (!parts->HeaderText.empty())
        SetHeaderText(parts->HeaderText);
    if (std::ssize(parts->Body) < GetHeader(kContentLength).ToInt())
        return false;

    Body = ToBytes(TextBytes(parts->Body));
    ParseStatusLine();
    return true;
}

void HttpResponse::SetHeaderText(const OString& text)
{
    HeaderLines.clear();
    for (const OString& line : SplitString(text, "\n"))
        HeaderLines.push_back(line.Trimmed());
}

void HttpResponse::SetStatus(uint32_t code)
{
    StatusCode = code;
    StatusText = OString(code) + " " + ReasonPhraseOf(code);
}

void HttpResponse::SetContentLength(int length)
{
    SetHeader(kContentLength, OString(length));
}

void HttpResponse::SetBody(ByteSpan bytes)
{
    SetHeader(kContentType, kBinaryContentType);
    Body = ToBytes(bytes);
}

void HttpResponse::ParseStatusLine()
{
    const int gap = StatusLine.FindOneOf(" \t");
    if (gap == kNotFound)
        return;
    Version = StatusLine.Left(gap).Trimmed();
    StatusText = StatusLine.Mid(gap).Trimmed();
    ParseStatusCode();
}

void HttpResponse::ParseStatusCode()
{
    m_hasParsedStatusCode = IsDecimalDigits(StatusText.Left(1));
    if (m_hasParsedStatusCode)
        StatusCode = StatusText.ToInt();
}
