// Perl-syntax patterns. They apply to the bytes of the narrow form; "." also matches a line break, and "^" and "$"
// match only at the ends of the text. A pattern that does not compile throws std::invalid_argument.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

constexpr unsigned kRegExpIgnoreCase = 1;
constexpr unsigned kRegExpGlobal = 2;     // replace every occurrence
constexpr unsigned kRegExpRightmost = 4;  // search from the right end

// Whether the pattern occurs anywhere in the text.
[[nodiscard]] bool RegExpMatch(const OString& text, const OString& pattern, unsigned flags = 0);
// The same for counted bytes, which may hold nuls.
[[nodiscard]] bool RegExpMatch(ByteSpan bytes, const OString& pattern, unsigned flags = 0);

// Returns the number of replacements. The replacement is taken literally.
int RegExpSubstitute(OString& text, const OString& pattern, const OString& replacement, unsigned flags = 0);
