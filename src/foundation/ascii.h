// Character tests that know ASCII only, so that no locale of our host can change them.
#pragma once

#include "foundation/string.h"

// Both take a byte or a UTF-16 unit.
[[nodiscard]] constexpr bool IsAsciiDigit(int character)
{
    return character >= '0' && character <= '9';
}

// Takes a to z as A to Z.
[[nodiscard]] constexpr int FoldAsciiCase(int character)
{
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

[[nodiscard]] inline bool StartsWithNoCase(const OString& text, const OString& prefix)
{
    return text.Left(prefix.GetLength()).EqualsNoCase(prefix);
}
