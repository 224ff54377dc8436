// Tables that turn the words of model-data values into bits.
#include "model/word_table.h"

bool WordsMatch(const OString& a, const OString& b, WordMatch match)
{
    return match == WordMatch::Exact ? a == b : a.EqualsNoCase(b);
}

uint32_t BitsOfWord(const OString& word, WordTable table, WordMatch match)
{
    for (const WordBits& row : table) {
        if (WordsMatch(word, row.Word, match))
            return row.Bits;
    }
    return 0;
}

uint32_t BitsOfWords(const OStringArray& words, WordTable table, WordMatch match)
{
    uint32_t bits = 0;
    for (const OString& word : words)
        bits |= BitsOfWord(word, table, match);
    return bits;
}
