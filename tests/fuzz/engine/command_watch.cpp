// The printer's grammar here is the printer stand-in's: a status query, a download with its data, or a line that ends
// at CR, LF or nul.
#include "fuzz/engine/command_watch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kForbiddenInPrinterCommands{"\r\n\0\"*?", 6};
// The monitor's messages quote in both ways, and a line break or a wildcard ends nothing in them. The printer commands
// that they carry reach the printer, and are checked there.
constexpr std::string_view kForbiddenInMonitorMessages = "\"'";

constexpr std::string_view kStatusQuery = "\x1B!?";
constexpr std::string_view kDownload = "DOWNLOAD ";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kEndOfProgram = "\r\nEOP\r\n";
constexpr std::string_view kCommandEnds{"\r\n\0", 3};
constexpr size_t kShownAround = 24;

struct Range {
    size_t Start, Size;

    [[nodiscard]] bool Holds(size_t position) const { return position >= Start && position - Start < Size; }
};

// Where the data of the download at the start of `input` lies, and where the download ends; nothing when it is not
// complete. A program has no size and runs to its closing line; other files have ",size," before their bytes.
std::optional<std::pair<Range, size_t>> FindDownloadData(std::string_view input)
{
    const size_t open = input.find('"', kDownload.size());
    const size_t close = open == input.npos ? open : input.find('"', open + 1);
    if (close == input.npos)
        return std::nullopt;
    const size_t afterName = close + 1;
    const std::string_view rest = input.substr(afterName);
    const bool isProgram = !rest.starts_with(',');
    const size_t mark = isProgram ? rest.find(kEndOfProgram, kLineEnd.size()) : rest.find(',', 1);
    if (mark == rest.npos)
        return std::nullopt;
    const size_t start = isProgram ? kLineEnd.size() : mark + 1;
    const size_t size = isProgram ? mark - start : std::strtoul(rest.data() + 1, nullptr, 10);
    if (rest.size() < start + size)
        return std::nullopt;
    return std::pair(Range{afterName + start, size}, afterName + start + size);
}

std::vector<Range> FindDownloadedData(std::string_view sent)
{
    std::vector<Range> data;
    for (size_t at = 0; at < sent.size();) {
        const std::string_view rest = sent.substr(at);
        if (rest.starts_with(kStatusQuery)) {
            at += kStatusQuery.size();
        } else if (rest.starts_with(kDownload)) {
            const auto download = FindDownloadData(rest);
            if (!download)
                break;
            data.push_back({at + download->first.Start, download->first.Size});
            at += download->second;
        } else {
            const size_t end = rest.find_first_of(kCommandEnds);
            if (end == rest.npos)
                break;
            at += end + 1;
        }
    }
    return data;
}

bool IsMarkAt(std::string_view text, size_t position)
{
    return position + kInputMark.size() <= text.size() &&
           std::ranges::equal(text.substr(position, kInputMark.size()), kInputMark,
                              [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

std::string Shown(std::string_view text)
{
    std::string shown;
    for (const char character : text) {
        if (character == '\r' || character == '\n')
            shown += character == '\r' ? "\\r" : "\\n";
        else if (static_cast<unsigned char>(character) < ' ') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(character));
            shown += escaped;
        } else {
            shown += character;
        }
    }
    return shown;
}

}  // namespace

std::string FindInjectedCharacter(CommandChannel channel, std::string_view sent)
{
    const bool isPrinter = channel == CommandChannel::Printer;
    const std::string_view forbidden = isPrinter ? kForbiddenInPrinterCommands : kForbiddenInMonitorMessages;
    const std::vector<Range> data = isPrinter ? FindDownloadedData(sent) : std::vector<Range>();
    for (size_t mark = 0; mark + kInputMark.size() < sent.size(); ++mark) {
        const size_t character = mark + kInputMark.size();
        if (!IsMarkAt(sent, mark) || forbidden.find(sent[character]) == forbidden.npos ||
            !IsMarkAt(sent, character + 1) || std::ranges::any_of(data, [&](Range r) { return r.Holds(character); }))
            continue;
        const size_t start = mark - std::min(mark, kShownAround);
        return std::string(isPrinter ? "a command to the printer" : "a message to the monitor") + " holds \"" +
               Shown(sent.substr(character, 1)) + "\" from the input: " +
               Shown(sent.substr(start, character + 1 + kInputMark.size() + kShownAround - start));
    }
    return {};
}
