// Lets an OString operation be written once for both forms. Only the implementation of OString includes this file.
#pragma once

#include "foundation/string.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

template <typename Char>
using TextView = std::basic_string_view<Char>;

// Calls the operation with the wide form of each text, or with the narrow form of each.
template <typename Operation, typename... Texts>
auto InForm(bool wide, Operation operation, const Texts&... texts)
{
    return wide ? operation(texts.WideView()...) : operation(texts.NarrowView()...);
}

// Calls the operation with two texts in the form that can hold both.
template <typename Operation>
auto InCommonForm(const OString& a, const OString& b, Operation operation)
{
    return InForm(OString::NeedsWideForm(a, b), operation, a, b);
}

// An index or count limited to the range from 0 to `size`.
inline size_t ClampToSize(int value, size_t size)
{
    return std::min(static_cast<size_t>(std::max(value, 0)), size);
}
