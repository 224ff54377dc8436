// An HTTP request with form fields, and its bytes on the wire.
#pragma once

#include "comm/http/http_message.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <string>
#include <vector>

// The form encoding of the text's UTF-8 bytes: a blank becomes "+", an unsafe byte "%XX".
[[nodiscard]] std::string UrlEncode(const OString& text);

class HttpRequest : public HttpMessage {
public:
    static constexpr const char* kPost = "POST";

    struct FormField {
        OString Name;
        OString Value;
    };

    // "name=value&name=value", encoded.
    [[nodiscard]] std::string GetFormText() const;
    // For a POST, makes the form the body (unless another content type is set) and announces the body's length.
    void PrepareFormBody();
    // The whole message. Calling it again gives the same bytes.
    [[nodiscard]] Bytes Serialize();

    OString Method = "GET";
    OString Path = "/";
    std::vector<FormField> FormFields;

private:
    [[nodiscard]] bool IsPost() const { return Method == kPost; }
};
