// Form encoding, and writing an HTTP request.
#include "comm/http/http_request.h"

#include "foundation/number_text.h"

#include <string_view>

namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
constexpr const char* kLineEnd = "\r\n";
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";

}  // namespace

std::string UrlEncode(const OString& text)
{
    const OString utf8 = StringToUtf8(text);
    std::string encoded;
    for (const char character : utf8.NarrowView()) {
        const auto byte = static_cast<uint8_t>(character);
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else if (character == ' ') {
            encoded += '+';
        } else {
            const auto [high, low] = ByteToHexPair(byte);
            encoded += {'%', high, low};
        }
    }
    return encoded;
}

std::string HttpRequest::GetFormText() const
{
    std::string text;
    for (const FormField& field : FormFields) {
        if (!text.empty())
            text += '&';
        text += UrlEncode(field.Name) + '=' + UrlEncode(field.Value);
    }
    return text;
}

void HttpRequest::PrepareFormBody()
{
    if (!IsPost())
        return;
    if (GetHeader(kContentType).IsEmpty())
        SetHeader(kContentType, kFormContentType);
    if (GetHeader(kContentType) == kFormContentType)
        Body = ToBytes(TextBytes(GetFormText()));
    if (!Body.empty())
        SetHeader(kContentLength, OString(Body.size()));
}

Bytes HttpRequest::Serialize()
{
    // The port monitor expects the whole path encoded, its slashes too, and needs no Host header.
    std::string target = UrlEncode(Path);
    if (!IsPost() && !FormFields.empty())
        target += '?' + GetFormText();
    PrepareFormBody();

    OString head = Method + " " + target + " " + Version + kLineEnd;
    for (const OString& line : HeaderLines)
        head += line + kLineEnd;
    head += kLineEnd;

    Bytes message = ToBytes(TextBytes(head.NarrowView()));
    if (IsPost())
        AppendBytes(message, Body);
    return message;
}
