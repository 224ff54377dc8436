// The XPML messages that carry printer queries to the port monitor. All are UTF-8.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <span>
#include <string>

// One command for the printer, waiting to be sent.
struct SendQueryRequest {
    OString Id;  // MakeQueryId(Name)
    OString Name;
    Bytes Payload;
    OString Parameters;
};

// The name with "_" for every blank.
[[nodiscard]] OString MakeQueryId(OString name);

// " name='value'", with & < > " ' in the value written as entities.
[[nodiscard]] std::string XpmlAttribute(const char* name, const OString& value);
// The text in UTF-8 as an element's content, with & < > " and nul written as entities.
[[nodiscard]] std::string XpmlText(const OString& text);
// The bytes, compressed and in base64, inside the "encode" element that says so.
[[nodiscard]] std::string XpmlPackedData(ByteSpan bytes);

// ---- For monitors from version 7.0.2 on

[[nodiscard]] std::string WriteXpmlRequest(const SendQueryRequest& request);
[[nodiscard]] std::string WriteXpmlDirectQuery(const OString& queryId, const OString& jobName,
                                               std::span<const SendQueryRequest> requests);
[[nodiscard]] std::string WriteXpmlResponseRequest(const OString& queryId, const OString& requestId);

// ---- For older monitors, which take the batch as a raw print job and know no parameters

[[nodiscard]] std::string WriteXpmlBatch(std::span<const SendQueryRequest> requests);
[[nodiscard]] std::string WriteXpmlBatchResponseRequest(const OString& requestId);
