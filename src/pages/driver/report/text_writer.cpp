// The report as plain text.
#include "pages/driver/report/report_writers.h"

#include "foundation/ascii.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr size_t kTitleRuleLength = 75;
constexpr size_t kValueColumn = 29;

std::wstring ToPlainText(const OString& line)
{
    std::wstring text;
    bool bold = false;
    for (const auto& [kind, source, position] : SplitPanelLine(line.WideView())) {
        using enum LinePiece::Kind;
        if (kind == BoldOn || kind == BoldOff)
            bold = kind == BoldOn;
        else if (kind == Tab)
            text.append(kValueColumn - std::min(position, kValueColumn), L' ');
        else if (kind == Text && bold)
            std::ranges::transform(source, std::back_inserter(text), FoldAsciiCase);
        else if (kind == Text)
            text += source;
    }
    return text;
}

}  // namespace

void WriteText(OCore::OStream& out, std::span<const TextPanel> panels, unsigned codePage)
{
    constexpr auto endLine = OCore::OStream::EndLine;
    out.SetCodePage(codePage);
    for (const TextPanel& panel : panels) {
        out << OString(panel.Title).MakeUpper() << endLine;
        out << std::string(kTitleRuleLength, '-') << endLine << endLine;
        for (const OString& line : panel.Lines)
            out << ToPlainText(line) << endLine;
        out << endLine;
    }
}
