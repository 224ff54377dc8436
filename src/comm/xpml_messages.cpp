// Writing the XPML query messages.
#include "comm/xpml_messages.h"

#include "foundation/codecs.h"

namespace {

// Appends a byte of an element's content.
void AppendEscaped(std::string& message, char character)
{
    switch (character) {
    case '\0': message += "&#0;"; break;
    case '"': message += "&quot;"; break;
    case '&': message += "&amp;"; break;
    case '<': message += "&lt;"; break;
    case '>': message += "&gt;"; break;
    default: message += character;
    }
}

}  // namespace

OString MakeQueryId(OString name)
{
    name.Replace(" ", "_");
    return name;
}

std::string XpmlAttribute(const char* name, const OString& value)
{
    const OString utf8 = StringToUtf8(value);
    std::string attribute = std::string(" ") + name + "='";
    for (const char character : utf8.NarrowView()) {
        if (character == '\'')
            attribute += "&#39;";
        else
            AppendEscaped(attribute, character);
    }
    return attribute + '\'';
}

std::string XpmlText(const OString& text)
{
    const OString utf8 = StringToUtf8(text);
    std::string content;
    for (const char character : utf8.NarrowView())
        AppendEscaped(content, character);
    return content;
}

std::string XpmlPackedData(ByteSpan bytes)
{
    return "<encode in='base64;lz77'>" + std::string(EncodePackedText(bytes).NarrowView()) + "</encode>";
}

std::string WriteXpmlRequest(const SendQueryRequest& request)
{
    std::string element = "<request" + XpmlAttribute("id", request.Id) + XpmlAttribute("name", request.Name);
    if (!request.Parameters.IsEmpty())
        element += XpmlAttribute("parameters", request.Parameters);
    return element + ">" + XpmlPackedData(request.Payload) + "</request>";
}

std::string WriteXpmlDirectQuery(const OString& queryId, const OString& jobName,
                                 std::span<const SendQueryRequest> requests)
{
    std::string message = "<query" + XpmlAttribute("id", queryId) + XpmlAttribute("name", jobName) + ">";
    for (const SendQueryRequest& request : requests)
        message += WriteXpmlRequest(request);
    return message + "</query>";
}

std::string WriteXpmlResponseRequest(const OString& queryId, const OString& requestId)
{
    return "<request" + XpmlAttribute("query", queryId) + XpmlAttribute("id", requestId) + " get='response' />";
}

std::string WriteXpmlBatch(std::span<const SendQueryRequest> requests)
{
    std::string message = "<xpml>";
    for (const SendQueryRequest& request : requests) {
        message += "<query action='execute'" + XpmlAttribute("name", request.Id) + ">";
        for (const char character : AsText(request.Payload))
            AppendEscaped(message, character);
        message += "</query>";
    }
    return message + "<end/></xpml>";
}

std::string WriteXpmlBatchResponseRequest(const OString& requestId)
{
    return "<query action='get' value='response'" + XpmlAttribute("name", requestId) + " />";
}
