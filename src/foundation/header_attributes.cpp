// Reads the attributes of record headers and decides which printers a record is for.
#include "foundation/header_attributes.h"

#include "foundation/string_array.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::wstring_view kBlanks = L" \t\r\n";
constexpr std::wstring_view kNameDelimiters = L" \t\r\n<>'\"";
constexpr wchar_t kQuote = L'\'';

// The name that ends the text before an "=".
std::wstring_view LastWord(std::wstring_view text)
{
    while (!text.empty() && kBlanks.find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    const size_t delimiter = text.find_last_of(kNameDelimiters);
    return delimiter == std::string_view::npos ? text : text.substr(delimiter + 1);
}

}  // namespace

// Only a quote behind an "=" opens a value, so an apostrophe in a user's name does not hide the attributes after it.
OString GetXmlAttribute(const OString& header, const OString& name)
{
    std::wstring_view rest = header.WideView();
    for (size_t equals = rest.find(L'='); equals != std::string_view::npos; equals = rest.find(L'=')) {
        const std::wstring_view attribute = LastWord(rest.substr(0, equals));
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks, equals + 1), rest.size()));
        if (!rest.starts_with(kQuote))
            continue;

        const size_t closingQuote = rest.find(kQuote, 1);
        if (closingQuote == std::string_view::npos)
            break;
        if (attribute == name.WideView()) {
            OString value = header;  // for the code page
            return value.Assign(rest.data() + 1, closingQuote - 1);
        }
        rest.remove_prefix(closingQuote + 1);
    }
    return {};
}

bool MatchModelList(const OString& list, OString name)
{
    name.MakeLower();
    return std::ranges::any_of(SplitString(list, ";"),
                               [&](OString pattern) { return name.MatchesWildcard(pattern.Trim().MakeLower()); });
}

bool IsHeaderForThisDriver(const OString& header, const OString& model, const OString& driver)
{
    if (const OString models = GetXmlAttribute(header, "model"); !models.IsEmpty())
        return MatchModelList(models, model);
    const OString drivers = GetXmlAttribute(header, "driver");
    return drivers.IsEmpty() || MatchModelList(drivers, driver);
}
