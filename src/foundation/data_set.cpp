// Parses sections of property texts and answers questions about their keys.
#include "foundation/data_set.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* kTextExtension = ".d";
constexpr const char* kDefaultHeader = "[.default]";
constexpr const char* kListSeparator = ",";
constexpr std::string_view kAppendOperator = "+=";

struct FlagWord {
    const char* Word;
    bool Value;
};

constexpr FlagWord kFlagWords[] = {{"true", true}, {"false", false}, {"yes", true}, {"no", false},
                                   {"on", true},   {"off", false},   {"1", true},   {"0", false}};

// A "+=" anywhere makes the line an append, even behind an "=": model data is written to that rule.
void StoreLine(OPropertySet& properties, const OString& line)
{
    if (const int append = line.Find(kAppendOperator.data()); append != kNotFound) {
        const OString key = line.Left(append).Trim();
        const OString added = line.Mid(append + static_cast<int>(kAppendOperator.size())).Trim();
        OString* held = properties.Lookup(key);
        if (held && !held->IsEmpty())
            *held += kListSeparator + added;
        else
            properties.SetString(key, added);
    } else if (const int equals = line.Find('='); equals != kNotFound) {
        properties.SetString(line.Left(equals).Trim(), line.Mid(equals + 1).Trim());
    }
}

}  // namespace

void ODataSet::SplitKey(const OString& selector)
{
    const int colon = selector.Find(':');
    if (colon == kNotFound) {
        m_section = selector;
        return;
    }
    m_file = selector.Left(colon);
    m_section = selector.Mid(colon + 1);
}

const OPropertySet& ODataSet::GetSection() const
{
    const OString key = m_file + ":" + m_section;
    if (const auto* parsed = m_sections.Lookup(key))
        return **parsed;
    return *m_sections.SetAt(key, std::make_unique<OPropertySet>(ParseSection()));
}

OPropertySet ODataSet::ParseSection() const
{
    OPropertySet properties;
    const OStringArray* lines = m_archive ? m_archive->FindLines(m_file + kTextExtension) : nullptr;
    if (!lines)
        return properties;

    const OString wantedHeader = "[" + m_section + "]";
    bool isWanted = false;
    for (const OString& line : *lines) {
        const char first = *line.NarrowStr();
        if (first == '[')
            isWanted = line == wantedHeader || line == kDefaultHeader;
        else if (isWanted && first != '!')
            StoreLine(properties, line);
    }
    return properties;
}

OString ODataSet::GetRawValue(const OString& key, const OString& defaultValue) const
{
    return GetSection().GetString(key, defaultValue);
}

bool ODataSet::HasValue(const OString& key) const
{
    return !GetRawValue(key).IsEmpty();
}

bool ODataSet::GetBool(const OString& key, bool defaultValue) const
{
    const OString text = GetRawValue(key);
    for (const auto [word, value] : kFlagWords) {
        if (text.EqualsNoCase(word))
            return value;
    }
    return defaultValue;
}

int ODataSet::GetInt(const OString& key, int defaultValue) const
{
    return GetSection().GetInt(key, defaultValue);
}

OStringArray ODataSet::GetList(const OString& key) const
{
    return SplitString(GetRawValue(key), kListSeparator);
}

bool ODataSet::ListContains(const OString& key, const OString& item) const
{
    return std::ranges::any_of(GetList(key), [&](const OString& piece) { return piece.EqualsNoCase(item); });
}
