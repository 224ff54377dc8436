// Sorting, set operations, splitting and the stored layouts of string arrays.
#include "foundation/string_array.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kNul("\0", 1);
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

// Takes the text before the next terminator off `rest`, and the terminator too; all of it when there is none.
template <typename Char>
std::basic_string_view<Char> TakeUntil(std::basic_string_view<Char>& rest, Char terminator)
{
    const auto piece = rest.substr(0, rest.find(terminator));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

// Each string and the terminator.
Bytes JoinTerminated(const OStringArray& strings, std::string_view terminator, unsigned codePage)
{
    Bytes bytes;
    for (OString text : strings) {
        if (codePage != kAnsiCodePage)
            text.SetCodePage(codePage);
        AppendText(bytes, text.NarrowView());
        AppendText(bytes, terminator);
    }
    return bytes;
}

Bytes WithHeader(size_t header, ByteSpan body)
{
    Bytes bytes;
    AppendRecord(bytes, static_cast<uint16_t>(header));
    AppendBytes(bytes, body);
    return bytes;
}

// What OString::Compare looks at in narrow form.
std::span<const char> NarrowFormWithNul(const OString& text)
{
    const std::string_view narrow = text.NarrowView();
    return {narrow.data(), narrow.size() + 1};
}

OStringArray WithoutEmptyStrings(OStringArray strings)
{
    strings.RemoveIf([](const OString& text) { return text.IsEmpty(); });
    return strings;
}

void AddUntilEmptyString(OStringArray& strings, std::string_view rest, unsigned codePage)
{
    while (!rest.empty() && rest.front() != '\0')
        strings.Add({TakeUntil(rest, '\0'), codePage});
}

void AddTerminated(OStringArray& strings, std::string_view rest, size_t limit, unsigned codePage)
{
    for (size_t added = 0; added < limit && !rest.empty(); ++added)
        strings.Add({TakeUntil(rest, '\0'), codePage});
}

void AddCompleteLines(OStringArray& strings, std::string_view rest, unsigned codePage)
{
    while (rest.find('\n') != std::string_view::npos) {
        std::string_view line = TakeUntil(rest, '\n');
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        strings.Add({line, codePage});
    }
}

}  // namespace

// Compare orders narrow and wide texts differently, and a sort needs one order: the form is chosen once for all.
void OStringArray::Sort()
{
    if (std::ranges::any_of(*this, [&](const OString& text) { return OString::NeedsWideForm(*begin(), text); }))
        std::ranges::sort(*this);
    else
        std::ranges::sort(*this, std::ranges::lexicographical_compare, NarrowFormWithNul);
}

int OStringArray::Find(const OString& text, bool caseSensitive) const
{
    if (text.IsEmpty())
        return kNotFound;
    const auto found = std::ranges::find_if(
        *this, [&](const OString& element) { return caseSensitive ? element == text : element.EqualsNoCase(text); });
    return found == end() ? kNotFound : static_cast<int>(found - begin());
}

void OStringArray::Intersect(const OStringArray& other, bool caseSensitive)
{
    if (&other != this)
        RemoveIf([&](const OString& text) { return !other.Holds(text, caseSensitive); });
}

void OStringArray::Union(const OStringArray& other, bool caseSensitive)
{
    for (const OString& text : other) {
        if (!Holds(text, caseSensitive))
            Add(text);
    }
}

bool OStringArray::Holds(const OString& text, bool caseSensitive) const
{
    return text.IsEmpty() ? std::ranges::any_of(*this, &OString::IsEmpty) : Contains(text, caseSensitive);
}

void OStringArray::Split(const OString& text, const char* separator)
{
    *this = SplitString(text, separator);
}

void OStringArray::SplitAny(const OString& text, std::string_view delimiters)
{
    RemoveAll();
    if (text.IsEmpty())
        return;

    std::string_view rest = text.NarrowView();
    for (size_t end; (end = rest.find_first_of(delimiters)) != std::string_view::npos; rest.remove_prefix(end + 1))
        Add(rest.substr(0, end));
    Add(rest);
}

OString OStringArray::Join(const OString& separator) const
{
    OString joined;
    for (int index = 0; index < GetCount(); ++index) {
        if (index > 0)
            joined += separator;
        joined += (*this)[index];
    }
    return joined;
}

Bytes OStringArray::JoinToBuffer(ListFormat format, unsigned codePage) const
{
    switch (format) {
    case ListFormat::NulSeparated: {
        Bytes bytes = JoinTerminated(WithoutEmptyStrings(*this), kNul, codePage);
        AppendText(bytes, kNul);
        return bytes;
    }
    case ListFormat::Counted: return WithHeader(GetCount(), JoinTerminated(*this, kNul, codePage));
    case ListFormat::Sized: {
        const Bytes body = JoinTerminated(*this, kNul, codePage);
        return WithHeader(body.size(), body);
    }
    case ListFormat::Lines: return JoinTerminated(*this, kLineBreak, codePage);
    }
    return JoinTerminated(*this, {}, codePage);
}

void OStringArray::AddLinesFromBuffer(ByteSpan buffer, ListFormat format, unsigned codePage)
{
    ByteReader reader(buffer);
    const bool hasHeader = format == ListFormat::Counted || format == ListFormat::Sized;
    const size_t header = hasHeader ? reader.Read<uint16_t>() : 0;
    const std::string_view body = AsText(reader.ReadRest());

    switch (format) {
    case ListFormat::NulSeparated: return AddUntilEmptyString(*this, body, codePage);
    case ListFormat::Counted: return AddTerminated(*this, body, header, codePage);
    case ListFormat::Sized: return AddTerminated(*this, body.substr(0, header), SIZE_MAX, codePage);
    case ListFormat::Lines: return AddCompleteLines(*this, body, codePage);
    }
}

OBuffer<wchar_t> OStringArray::JoinToMultiString() const
{
    std::wstring list;
    for (const OString& text : WithoutEmptyStrings(*this))
        list.append(text.WideView()).push_back(L'\0');
    list.push_back(L'\0');
    return {list.begin(), list.end()};
}

void OStringArray::AddMultiString(std::span<const wchar_t> list)
{
    std::wstring_view rest(list.data(), list.size());
    while (!rest.empty() && rest.front() != L'\0')
        Add(TakeUntil(rest, L'\0'));
}

OStringArray SplitString(const OString& text, const char* separator)
{
    if (text.IsEmpty())
        return {};
    const int separatorLength = OString(separator).GetLength();
    if (separatorLength == 0)
        return {text};

    OStringArray pieces;
    int start = 0;
    for (int end; (end = text.Find(separator, start)) != kNotFound; start = end + separatorLength)
        pieces.Add(text.Mid(start, end - start));
    pieces.Add(text.Mid(start));
    return pieces;
}

OStringArray SplitTextLines(ByteSpan file)
{
    std::string_view rest = AsText(file);
    rest = rest.substr(0, rest.find('\0'));
    const bool isUtf8 = rest.starts_with(kUtf8Signature);
    if (isUtf8)
        rest.remove_prefix(kUtf8Signature.size());

    OStringArray lines;
    while (!rest.empty()) {
        std::string line(TakeUntil(rest, '\n'));
        std::erase(line, '\r');
        lines.Add({line, isUtf8 ? kUtf8CodePage : kAnsiCodePage});
    }
    return lines;
}
