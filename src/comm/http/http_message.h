// What HTTP requests and responses have in common: header lines and a body.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <vector>

class HttpMessage {
public:
    static constexpr const char* kContentType = "Content-Type";
    static constexpr const char* kContentLength = "Content-Length";

    // The trimmed value of the first header of that name (ASCII case ignored); empty when there is none.
    [[nodiscard]] OString GetHeader(const OString& name) const;
    // Replaces the first header of that name, or appends one.
    void SetHeader(const OString& name, const OString& value);

    OString Version = "HTTP/1.1";
    std::vector<OString> HeaderLines;  // "Name: value", without line ends
    Bytes Body;
};
