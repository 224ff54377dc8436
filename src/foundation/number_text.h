// Readers and writers of numbers in text, beyond those that OString has itself.
#pragma once

#include "foundation/string.h"

#include <array>
#include <cstdint>
#include <string_view>

// As atof, but with "." as the decimal point whatever locale our host has set.
[[nodiscard]] double ReadLeadingNumber(OString text);

// At most one decimal, after a ".", and no sign: 12.0 gives "12", 12.5 gives "12.5", 0.5 gives ".5".
[[nodiscard]] OString FormatDecimal1(double value);

// A scale factor as percent text with at most one decimal and no sign: 1.25 gives "125%", 0.005 gives ".5%".
[[nodiscard]] OString FormatNumberText(float factor);
// The percentage of a percent text, limited to 2.5 to 4000. Any text is accepted.
[[nodiscard]] double ParsePercentage(OString text);
// The nearest percentage within those limits.
[[nodiscard]] double LimitPercentage(double percent);
// The same as a scale factor.
[[nodiscard]] float ParsePercentText(OString text);

// The byte of the first two characters, which are not validated; 0 when there are fewer.
[[nodiscard]] uint8_t HexPairToByte(std::string_view text);
enum class HexLetters { Capital, Small };
// The opposite: the byte's two digits, the more significant first (0x4E gives "4E", or "4e" with small letters).
[[nodiscard]] std::array<char, 2> ByteToHexPair(uint8_t byte, HexLetters letters = HexLetters::Capital);
// Up to four such pairs, the first in the most significant byte: "1234" gives 0x12340000. Stored records rely on that.
[[nodiscard]] uint32_t ParseHexDword(const OString& text);

// True when the text is one or more decimal digits and nothing else.
[[nodiscard]] bool IsDecimalDigits(const OString& text);
