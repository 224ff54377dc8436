// Text in the fixed-size fields of stored and system records, where a full field has no terminator.
#pragma once

#include "foundation/string.h"

#include <cstddef>
#include <span>

constexpr size_t kTextRowSize = 256;
using TextRow = char[kTextRowSize];

// Fills a row with as much of the text as fits, then zeros. A null text or a row outside the table changes nothing.
void CopyTextRow(std::span<TextRow> table, const char* text, size_t row);

// Fills `count` units with as much of the source as fits, then zeros. Returns the target.
wchar_t* WideStringCopyPadded(wchar_t* target, const wchar_t* source, size_t count);

// The difference of the first units that differ among at most `count`; 0 when the texts agree.
[[nodiscard]] int WideStringCompareN(const wchar_t* a, const wchar_t* b, size_t count);

// Fills a field with as much of the text as fits before a nul, then zeros. Narrow text is in the string's code page.
void SetFieldText(std::span<wchar_t> field, const OString& text);
void SetFieldText(std::span<char> field, const OString& text);

// The text of a field, up to its first nul or its end.
[[nodiscard]] inline OString TextOfField(std::span<const wchar_t> field)
{
    return std::wstring_view(field.data(), field.size());
}

[[nodiscard]] inline OString TextOfField(std::span<const char> field)
{
    return std::string_view(field.data(), field.size());
}
