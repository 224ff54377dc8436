// Whether a range holds a value, as std::ranges::contains will say once the compiler has it.
#pragma once

#include <algorithm>
#include <ranges>

template <std::ranges::input_range Range, typename Value>
[[nodiscard]] constexpr bool Contains(const Range& range, const Value& value)
{
    return std::ranges::find(range, value) != std::ranges::end(range);
}
