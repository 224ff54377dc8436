// An array of strings, with the list formats of settings messages, registry values and model data.
#pragma once

#include "foundation/array.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <span>
#include <string_view>

// How strings are laid out in a byte buffer. Numbers are little-endian.
enum class ListFormat {
    NulSeparated = 0,  // each non-empty string and a nul, then one more nul
    Counted = 1,       // a 16-bit count, then each string and a nul
    Sized = 2,         // the 16-bit size of what follows, then each string and a nul
    Lines = 3,         // each string and CR LF; a reader ignores what follows the last LF
};

class OStringArray : public OTypedArray<OString> {
public:
    using OTypedArray::OTypedArray;

    // Ascending by OString::Compare.
    void Sort();

    // The first equal string, or kNotFound; an empty text is never found. Only ASCII letters count as having a case.
    [[nodiscard]] int Find(const OString& text, bool caseSensitive = true) const;
    [[nodiscard]] bool Contains(const OString& text, bool caseSensitive = true) const
    {
        return Find(text, caseSensitive) != kNotFound;
    }
    // Keeps only the strings that `other` holds too.
    void Intersect(const OStringArray& other, bool caseSensitive);
    // Appends the strings of `other` that are not yet held.
    void Union(const OStringArray& other, bool caseSensitive);

    // Replaces the contents by the pieces between the separators, untrimmed, empty ones included. An empty text has no
    // pieces. See also SplitString.
    void Split(const OString& text, const char* separator);
    // The same, with each of the delimiter characters ending a piece. The pieces are ANSI text.
    void SplitAny(const OString& text, std::string_view delimiters);
    [[nodiscard]] OString Join(const OString& separator) const;

    // With kAnsiCodePage each string's narrow form is taken as it is.
    [[nodiscard]] Bytes JoinToBuffer(ListFormat format, unsigned codePage = kAnsiCodePage) const;
    // Appends the strings of a buffer, as far as the buffer holds them.
    void AddLinesFromBuffer(ByteSpan buffer, ListFormat format, unsigned codePage = kAnsiCodePage);

    // The layout of REG_MULTI_SZ: each non-empty string and a nul, then one more nul.
    [[nodiscard]] OBuffer<wchar_t> JoinToMultiString() const;
    // Appends the strings up to the first empty one or the end of the buffer.
    void AddMultiString(std::span<const wchar_t> list);

private:
    // As Contains, but an empty text counts like any other.
    [[nodiscard]] bool Holds(const OString& text, bool caseSensitive) const;
};

// The result of OStringArray::Split as a value: `for (const OString& piece : SplitString(text, ","))`.
[[nodiscard]] OStringArray SplitString(const OString& text, const char* separator);

// The lines of a text file: UTF-8 when it starts with that signature, else ANSI. LF ends a line, CR is dropped, a nul
// ends the text, and any bytes after the last LF make one more line.
[[nodiscard]] OStringArray SplitTextLines(ByteSpan file);
