// Percent, hexadecimal and decimal texts.
#include "foundation/number_text.h"

#include "foundation/arithmetic.h"
#include "foundation/ascii.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr double kPercent = 100;
constexpr double kMinimumPercent = 2.5;
constexpr double kMaximumPercent = 4000;

constexpr size_t kDigitsPerByte = 2;
constexpr int kBitsPerHexDigit = 4;
constexpr uint8_t kLowDigitMask = 0x0F;
constexpr std::string_view kCapitalHexDigits = "0123456789ABCDEF";
constexpr std::string_view kSmallHexDigits = "0123456789abcdef";

// "A" and "a" both end in the four bits 0001.
int HexDigitValue(char digit)
{
    constexpr int kLowBits = 0x0F;
    constexpr int kLetterOffset = 9;
    return IsAsciiDigit(digit) ? digit - '0' : (digit & kLowBits) + kLetterOffset;
}

}  // namespace

double ReadLeadingNumber(OString text)
{
    std::string_view digits = text.Trim().NarrowView();
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double number = 0;
    const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec;
    if (error == std::errc::result_out_of_range)
        return std::atof(text.NarrowStr());
    return std::isfinite(number) ? number : 0;  // "inf" and "nan" are words like any other
}

OString FormatDecimal1(double value)
{
    constexpr int kDecimals = 1;
    int pointPosition = 0;
    int isNegative = 0;
    OString text = _fcvt(value, kDecimals, &pointPosition, &isNegative);
    text.Insert(pointPosition, ".");
    text.Replace(".0", "");
    return text;
}

OString FormatNumberText(float factor)
{
    return FormatDecimal1(factor * kPercent) + "%";
}

double ParsePercentage(OString text)
{
    return LimitPercentage(ReadLeadingNumber(text.TrimRight(" %").TrimLeft(" %")));
}

double LimitPercentage(double percent)
{
    return Clamp(percent, kMinimumPercent, kMaximumPercent);
}

float ParsePercentText(OString text)
{
    return static_cast<float>(ParsePercentage(std::move(text)) / kPercent);
}

uint8_t HexPairToByte(std::string_view text)
{
    if (text.size() < kDigitsPerByte)
        return 0;
    return static_cast<uint8_t>(HexDigitValue(text[0]) << kBitsPerHexDigit | HexDigitValue(text[1]));
}

std::array<char, 2> ByteToHexPair(uint8_t byte, HexLetters letters)
{
    const std::string_view digits = letters == HexLetters::Capital ? kCapitalHexDigits : kSmallHexDigits;
    return {digits[byte >> kBitsPerHexDigit], digits[byte & kLowDigitMask]};
}

uint32_t ParseHexDword(const OString& text)
{
    std::string_view rest = text.NarrowView();
    uint32_t value = 0;
    for (size_t byte = 0; byte < sizeof value; ++byte) {
        value = value << CHAR_BIT | HexPairToByte(rest);
        rest.remove_prefix(std::min(kDigitsPerByte, rest.size()));
    }
    return value;
}

bool IsDecimalDigits(const OString& text)
{
    return !text.IsEmpty() && std::ranges::all_of(text.NarrowView(), IsAsciiDigit);
}
