// Finding and replacing the header lines of an HTTP message.
#include "comm/http/http_message.h"

#include <algorithm>

namespace {

auto FindHeaderLine(auto& lines, const OString& name)
{
    return std::ranges::find_if(lines, [&](const OString& line) {
        const int colon = line.Find(':');
        return colon != kNotFound && line.Left(colon).EqualsNoCase(name);
    });
}

}  // namespace

OString HttpMessage::GetHeader(const OString& name) const
{
    const auto line = FindHeaderLine(HeaderLines, name);
    return line == HeaderLines.end() ? OString() : line->Mid(line->Find(':') + 1).Trimmed();
}

void HttpMessage::SetHeader(const OString& name, const OString& value)
{
    const OString newLine = name + ": " + value;
    if (const auto line = FindHeaderLine(HeaderLines, name); line != HeaderLines.end())
        *line = newLine;
    else
        HeaderLines.push_back(newLine);
}
