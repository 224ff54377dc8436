// OString: comparing, searching and wildcard matching.
#include "foundation/string.h"

#include "foundation/ascii.h"
#include "foundation/string_forms.h"

#include <functional>

namespace {

int ToIndex(size_t position)
{
    return position == std::string_view::npos ? kNotFound : static_cast<int>(position);
}

// The terminating nul takes part, and a char is signed: bytes from 0x80 sort before the end of a text.
template <typename Char, typename Fold>
int CompareTerminated(const Char* a, const Char* b, Fold fold)
{
    for (;; ++a, ++b) {
        const int left = fold(*a);   // NOLINT(bugprone-signed-char-misuse)
        const int right = fold(*b);  // NOLINT(bugprone-signed-char-misuse)
        if (left != right)
            return left < right ? -1 : 1;
        if (left == 0)
            return 0;
    }
}

template <typename Char, typename Wanted>
int FindFrom(TextView<Char> text, Wanted wanted, int start)
{
    const size_t position = ClampToSize(start, text.size());
    return position == text.size() ? kNotFound : ToIndex(text.find(wanted, position));
}

wchar_t WidenAnsi(char character)
{
    return OString(character).GetAt(0);
}

}  // namespace

int OString::Compare(const OString& other) const
{
    return InCommonForm(*this, other,
                        [](auto a, auto b) { return CompareTerminated(a.data(), b.data(), std::identity()); });
}

int OString::CompareNoCase(const OString& other) const
{
    return InCommonForm(*this, other,
                        [](auto a, auto b) { return CompareTerminated(a.data(), b.data(), FoldAsciiCase); });
}

int OString::Find(char character, int start) const
{
    return WorksInWideForm() ? Find(WidenAnsi(character), start) : FindFrom(NarrowView(), character, start);
}

int OString::Find(wchar_t character, int start) const
{
    return FindFrom(WideView(), character, start);
}

int OString::Find(const char* text, int start) const
{
    return InForm(
        WorksInWideForm(), [start](auto own, auto wanted) { return FindFrom(own, wanted, start); }, *this,
        OString(text));
}

int OString::Find(const OString& text, int start) const
{
    return InCommonForm(*this, text, [start](auto own, auto wanted) { return FindFrom(own, wanted, start); });
}

int OString::ReverseFind(char character) const
{
    if (character == '\0')
        return GetLength();
    return ToIndex(WorksInWideForm() ? WideView().rfind(WidenAnsi(character)) : NarrowView().rfind(character));
}

int OString::FindOneOf(const OString& set) const
{
    return InCommonForm(*this, set, [](auto own, auto wanted) { return ToIndex(own.find_first_of(wanted)); });
}

int OString::ReverseFindOneOf(const OString& set) const
{
    return InCommonForm(*this, set, [](auto own, auto wanted) { return ToIndex(own.find_last_of(wanted)); });
}

bool OString::StartsWith(const OString& prefix) const
{
    return InCommonForm(*this, prefix, [](auto own, auto wanted) { return own.starts_with(wanted); });
}

bool OString::EndsWith(const OString& suffix) const
{
    return InCommonForm(*this, suffix, [](auto own, auto wanted) { return own.ends_with(wanted); });
}

// On a mismatch only the latest "*" takes one more unit. That finds every match, and no pattern can make it explode.
bool OString::MatchesWildcard(const OString& pattern) const
{
    const wchar_t* text = WideStr();
    const wchar_t* wanted = pattern.WideStr();
    const wchar_t* behindStar = nullptr;
    const wchar_t* endOfStarRun = nullptr;

    while (*text != 0) {
        if (*wanted == L'*') {
            behindStar = ++wanted;
            endOfStarRun = text;
        } else if (*wanted == L'?' || *wanted == *text) {
            ++wanted;
            ++text;
        } else if (behindStar) {
            wanted = behindStar;
            text = ++endOfStarRun;
        } else {
            return false;
        }
    }
    return std::wstring_view(wanted).find_first_not_of(L'*') == std::string_view::npos;
}
