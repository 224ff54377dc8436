// OString: decimal and hexadecimal text, numbered names and formatted text.
#include "foundation/string.h"

#include "foundation/ascii.h"
#include "foundation/number_text.h"
#include "foundation/string_body.h"
#include "platform/win32.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdlib>

namespace {

constexpr int kDecimalBase = 10;
constexpr size_t kFormatBufferSize = 4096;

// Counts digit by digit, since a name may end in a number of any length, such as an article number.
template <typename Char>
void IncrementDigits(std::basic_string<Char>& text, size_t firstDigit)
{
    const size_t firstSignificant = std::min(text.find_first_not_of('0', firstDigit), text.size());
    text.erase(firstDigit, firstSignificant - firstDigit);

    size_t position = text.size();
    while (position > firstDigit && text[position - 1] == '9')
        text[--position] = '0';
    if (position > firstDigit)
        ++text[position - 1];
    else
        text.insert(firstDigit, 1, '1');
}

template <typename Char>
void IncrementSuffix(std::basic_string<Char>& text, bool separateWithBlank)
{
    const size_t firstDigit = text.rend() - std::find_if_not(text.rbegin(), text.rend(), IsAsciiDigit);
    if (firstDigit < text.size()) {
        IncrementDigits(text, firstDigit);
        return;
    }
    if (separateWithBlank && !text.empty() && text.back() != ' ')
        text += ' ';
    text += '2';
}

}  // namespace

OString::OString(int number) : OString(std::to_string(number)) {}

int OString::ToInt() const
{
    return std::strtol(NarrowStr(), nullptr, kDecimalBase);
}

OString& OString::SetNumber(int value, int width)
{
    *this = OString(std::llabs(value));
    ZeroPadLeft(width);
    if (value < 0)
        Insert(0, "-");
    return *this;
}

OString& OString::ZeroPadLeft(int width)
{
    if (width > GetLength())
        Insert(0, std::string(width - GetLength(), '0'));
    return *this;
}

OString& OString::SetHex(ByteSpan bytes, ByteOrder order)
{
    std::string digits;
    digits.reserve(2 * bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t byte = bytes[order == ByteOrder::FirstToLast ? i : bytes.size() - 1 - i];
        const auto pair = ByteToHexPair(byte);
        digits.append(pair.begin(), pair.end());
    }
    return *this = digits.c_str();
}

OString OString::FromHex(ByteSpan bytes, ByteOrder order)
{
    return OString().SetHex(bytes, order);
}

OString& OString::IncrementNumberSuffix(bool separateWithBlank)
{
    if (IsHeldInWideForm())
        IncrementSuffix(MakeUnique().Edit<wchar_t>(), separateWithBlank);
    else
        IncrementSuffix(MakeUnique().Edit<char>(), separateWithBlank);
    return *this;
}

// Both print into a buffer of their own, because an argument may point into this very string.
int OString::PrintNarrow(const char* format, ...)
{
    std::array<char, kFormatBufferSize> buffer{};
    va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintfA(buffer.data(), format ? format : "", arguments);
    va_end(arguments);
    Assign(buffer.data(), buffer.size());
    return length;
}

int OString::PrintWide(const wchar_t* format, ...)
{
    std::array<wchar_t, kFormatBufferSize> buffer{};
    va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintfW(buffer.data(), format ? format : L"", arguments);
    va_end(arguments);
    Assign(buffer.data(), buffer.size());
    return length;
}
