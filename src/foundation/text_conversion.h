// Converts text between a code page and UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// kUtf8CodePage is converted here, every other code page by the system; one that the system refuses gives an empty
// text.
[[nodiscard]] std::wstring NarrowToWide(std::string_view text, unsigned codePage);
[[nodiscard]] std::string WideToNarrow(std::wstring_view text, unsigned codePage);

// One character of our UTF-8: any lead byte with the trail bytes (80 to BF) that its form asks for, overlong forms and
// surrogates included, since stored texts hold them.
struct Utf8Sequence {
    char32_t Character;
    size_t Length;  // in bytes, at least 1
    // False for a byte that begins no whole sequence: a trail byte, F8 to FF, or a lead byte without all its trail
    // bytes. Such a byte is a sequence of its own, so that the bytes after it read as they would on their own.
    bool IsValid;
};

// The sequence at the start of the bytes, which must not be empty.
[[nodiscard]] Utf8Sequence ReadUtf8Sequence(std::string_view bytes);
