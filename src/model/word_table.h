// Tables that turn the words of model-data values into bits.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"

#include <cstdint>
#include <span>

struct WordBits {
    const char* Word;
    uint32_t Bits;
};

using WordTable = std::span<const WordBits>;

enum class WordMatch { Exact, IgnoreCase };

[[nodiscard]] bool WordsMatch(const OString& a, const OString& b, WordMatch match);

// The bits of the table's row for a word; 0 when it has none.
[[nodiscard]] uint32_t BitsOfWord(const OString& word, WordTable table, WordMatch match);

// The union of the bits of a list's words. Words that the table lacks add nothing.
[[nodiscard]] uint32_t BitsOfWords(const OStringArray& words, WordTable table, WordMatch match);

[[nodiscard]] constexpr uint32_t BitsIf(bool condition, uint32_t bits)
{
    return condition ? bits : 0;
}
