// OString: appending, inserting, deleting, replacing, case mapping, trimming and substrings.
#include "foundation/string.h"

#include "foundation/string_body.h"
#include "foundation/string_forms.h"
#include "platform/win32.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr const char* kWhiteSpace = " \t\r\n";

bool IsAscii(char character)
{
    return static_cast<unsigned char>(character) <= SCHAR_MAX;
}

template <typename Char>
struct Replacement {
    std::basic_string<Char> Text;
    int Count = 0;
};

template <typename Char>
Replacement<Char> ReplaceAll(TextView<Char> text, TextView<Char> oldText, TextView<Char> newText)
{
    Replacement<Char> result;
    if (oldText.empty() || oldText == newText)
        return result;
    for (size_t found = text.find(oldText); found != std::string_view::npos; found = text.find(oldText)) {
        result.Text.append(text.substr(0, found)).append(newText);
        ++result.Count;
        text.remove_prefix(found + oldText.size());
    }
    if (result.Count > 0)
        result.Text.append(text);
    return result;
}

}  // namespace

OString& OString::operator+=(const OString& other)
{
    if (other.IsEmpty())
        return *this;
    if (IsEmpty())
        return *this = other;
    Insert(INT_MAX, other);
    return *this;
}

OString& OString::operator+=(char character)
{
    // Going through the narrow form would lose the characters that the code page lacks.
    if (IsHeldInWideForm() && IsAscii(character))
        return *this += static_cast<wchar_t>(character);
    if (character != '\0')
        MakeUnique().Edit<char>() += character;
    return *this;
}

OString& OString::operator+=(wchar_t character)
{
    if (character != L'\0')
        MakeUnique().Edit<wchar_t>() += character;
    return *this;
}

int OString::Insert(int index, const OString& text)
{
    if (text.IsEmpty())
        return GetLength();

    const OString source = text;  // NOLINT(performance-unnecessary-copy-initialization): keeps our own text in place
    const auto insert = [&]<typename Char>(TextView<Char> inserted) {
        std::basic_string<Char>& own = MakeUnique().Edit<Char>();
        return static_cast<int>(own.insert(ClampToSize(index, own.size()), inserted).size());
    };
    return InForm(NeedsWideForm(*this, source), insert, source);
}

int OString::Delete(int index, int count)
{
    const auto erase = [&]<typename Char>(TextView<Char> text) {
        const size_t start = ClampToSize(index, text.size());
        const size_t erased = ClampToSize(count, text.size() - start);
        if (erased > 0)
            MakeUnique().Edit<Char>().erase(start, erased);
        return static_cast<int>(text.size() - erased);
    };
    return InForm(WorksInWideForm(), erase, *this);
}

void OString::Truncate(int index)
{
    Delete(index, INT_MAX);
}

OString& OString::Empty()
{
    return *this = "";
}

int OString::Replace(const OString& oldText, const OString& newText)
{
    const auto replace = [this]<typename Char>(TextView<Char> text, TextView<Char> from, TextView<Char> to) {
        Replacement<Char> result = ReplaceAll(text, from, to);
        if (result.Count > 0)
            MakeUniqueForOverwrite().KeepOnly<Char>() = std::move(result.Text);
        return result.Count;
    };
    return InForm(NeedsWideForm(*this, oldText) || NeedsWideForm(*this, newText), replace, *this, oldText, newText);
}

OString& OString::MakeUpper()
{
    return MapCase(LCMAP_UPPERCASE);
}

OString& OString::MakeLower()
{
    return MapCase(LCMAP_LOWERCASE);
}

OString& OString::MapCase(unsigned long mapping)
{
    if (IsEmpty())
        return *this;

    const std::wstring_view text = WideView();
    const int length = static_cast<int>(text.size());
    std::wstring mapped(text.size(), L'\0');
    const int mappedLength = LCMapStringW(LOCALE_USER_DEFAULT, mapping, text.data(), length, mapped.data(), length);
    return mappedLength > 0 ? Assign(mapped.data(), mappedLength) : *this;
}

OString& OString::TrimLeft(const OString& set)
{
    const auto countLeading = [](auto text, auto trimmed) {
        return static_cast<int>(std::min(text.find_first_not_of(trimmed), text.size()));
    };
    Delete(0, InForm(WorksInWideForm(), countLeading, *this, set));
    return *this;
}

OString& OString::TrimRight(const OString& set)
{
    const auto countKept = [](auto text, auto trimmed) {
        const size_t last = text.find_last_not_of(trimmed);
        return last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
    };
    Truncate(InForm(WorksInWideForm(), countKept, *this, set));
    return *this;
}

OString& OString::Trim()
{
    const OString whiteSpace = kWhiteSpace;
    return TrimRight(whiteSpace).TrimLeft(whiteSpace);
}

OString OString::Mid(int start, int count) const
{
    const auto cut = [&](auto text) {
        const auto piece = text.substr(ClampToSize(start, text.size()), ClampToSize(count, text.size()));
        OString result = *this;  // for the code page
        if (piece.size() != text.size())
            result.Assign(piece.data(), piece.size());
        return result;
    };
    return InForm(WorksInWideForm(), cut, *this);
}

OString OString::Right(int count) const
{
    const int length = GetLength();
    return Mid(length - std::clamp(count, 0, length));
}
