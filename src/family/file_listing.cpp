// The parsers of the printer's file listings.
#include "family/file_listing.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns the raw text of a printer's answer into file entries, each with a name and a type found
// from the extension. The list parser splits at line breaks, the report parser at braces and bars,
// and both share DescribeFile. Neither reports an error: they return the entries read so far.
constexpr std::string_view kLineBreaks = "\r\n\x1A";
constexpr std::string_view kEndOfReport = "{0|}";
constexpr size_t kNone = std::string_view::npos;

struct TypeByExtension {
    const char* Extension;
    FileType Type;
};

constexpr TypeByExtension kFileTypes[] = {
    {"BAS", FileType::Text},       {"BMP", FileType::Graphics},     {"PCX", FileType::Graphics},
    {"VF1", FileType::BitmapFont}, {"TTF", FileType::TrueTypeFont},
};

FileProperties DescribeFile(const OString& name)
{
    return {.Name = name, .Type = GetPrinterFileType(name)};
}

}  // namespace

// The table holds upper case only, so the extension is converted before the comparison. An
// extension that is not listed gives FileType::Other.
FileType GetPrinterFileType(const OString& name)
{
    const OString extension = GetUpperCaseExtension(name);
    const auto known = std::ranges::find_if(kFileTypes, [&](const auto& row) { return extension == row.Extension; });
    return known != std::end(kFileTypes) ? known->Type : FileType::Other;
}

std::vector<FileProperties> ParseFileList(std::string_view answer)
{
    // Without a zero byte, find gives npos and the whole answer is kept.
    answer = answer.substr(0, answer.find('\0'));

    std::vector<FileProperties> files;
    for (size_t start = 0; start < answer.size();) {
        const size_t end = std::min(answer.find_first_of(kLineBreaks, start), answer.size());
        // Runs of line breaks are skipped below, so this is true only for an answer that begins
        // with one.
        if (end == start)
            break;
        files.push_back(DescribeFile(answer.substr(start, end - start)));
        start = answer.find_first_not_of(kLineBreaks, end);
    }
    return files;
}

std::vector<FileProperties> ParseFileReport(std::string_view answer)
{
    // The ends of earlier answers may still be in front.
    while (answer.starts_with(kEndOfReport))
        answer.remove_prefix(kEndOfReport.size());

    std::vector<FileProperties> files;
    for (;;) {
        const size_t bar = answer.find('|', answer.find('{'));
        const size_t close = answer.find('}', bar);
        // An empty name is the end mark "{0|}". In "{1|A.BAS}{0|}" the bar is at 2 and the brace
        // at 8, which gives a name of 5 characters. A missing brace or bar makes close kNone, as a
        // search from npos finds nothing.
        if (close == kNone || close == bar + 1)
            return files;
        files.push_back(DescribeFile(answer.substr(bar + 1, close - bar - 1)));
        answer.remove_prefix(close + 1);
    }
}
