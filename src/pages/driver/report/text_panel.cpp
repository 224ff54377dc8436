// Making a panel's lines and taking them apart again.
#include "pages/driver/report/text_panel.h"

namespace {

struct InlineTag {
    const char* Text;
    LinePiece::Kind Is;
};

constexpr InlineTag kInlineTags[] = {
    {"[b]", LinePiece::Kind::BoldOn},
    {"[/b]", LinePiece::Kind::BoldOff},
    {"[i]", LinePiece::Kind::ItalicOn},
    {"[/i]", LinePiece::Kind::ItalicOff},
};

std::optional<LinePiece> FindMarkupAt(std::wstring_view line, size_t position)
{
    if (line[position] == L'\t')
        return LinePiece{LinePiece::Kind::Tab, line.substr(position, 1), position};
    if (line[position] != L'[')
        return std::nullopt;
    for (const auto& [text, kind] : kInlineTags) {
        const std::wstring_view candidate = line.substr(position, std::string_view(text).size());
        if (OString(candidate).MakeLower() == text)
            return LinePiece{kind, candidate, position};
    }
    return std::nullopt;
}

LinePiece ReadTextAt(std::wstring_view line, size_t position)
{
    const size_t end = line.find_first_of(L"[\t", position + 1);
    return {LinePiece::Kind::Text, line.substr(0, end).substr(position), position};
}

}  // namespace

void TextPanel::AddHeading(const OString& text)
{
    if (!Lines.IsEmpty())
        Lines.Add({});
    Lines.Add("[b]" + text + "[/b]");
    Lines.Add({});
}

void TextPanel::AddLabelValue(const OString& label, const OString& value)
{
    Lines.Add(label + ":\t" + value);
}

std::vector<LinePiece> SplitPanelLine(std::wstring_view line)
{
    std::vector<LinePiece> pieces;
    for (size_t position = 0; position < line.size(); position += pieces.back().Source.size())
        pieces.push_back(FindMarkupAt(line, position).value_or(ReadTextAt(line, position)));
    return pieces;
}
