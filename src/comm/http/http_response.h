// An HTTP response, parsed from the bytes received so far or built in memory.
#pragma once

#include "comm/http/http_message.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>

class HttpResponse : public HttpMessage {
public:
    static constexpr uint32_t kOk = 200;

    // "200 OK", with binary content that is not to be cached.
    HttpResponse();

    // Whether the bytes hold a whole head and as much body as it announces. Meant for a fresh response: when more
    // bytes arrive, give all of them to a new one. A malformed status line leaves the defaults in place.
    [[nodiscard]] bool Parse(ByteSpan received);
    // Whether the status line itself carried a code, so that StatusCode is not merely the default.
    [[nodiscard]] bool HasParsedStatusCode() const { return m_hasParsedStatusCode; }

    // Replaces the header lines by the trimmed lines of the text.
    void SetHeaderText(const OString& text);
    // Sets the code, and the status text to the code and its reason phrase.
    void SetStatus(uint32_t code);
    void SetContentLength(int length);
    // Also declares the content as binary.
    void SetBody(ByteSpan bytes);

    OString StatusLine;  // as it arrived
    uint32_t StatusCode = kOk;
    OString StatusText;  // "404 Not Found"

private:
    void ParseStatusLine();
    void ParseStatusCode();

    bool m_hasParsedStatusCode = false;
};
