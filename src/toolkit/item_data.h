// Stores a typed value in the pointer-sized data word of a list item.
#pragma once

#include <cstdint>
#include <type_traits>

template <typename T>
concept ItemValue = std::is_integral_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;

template <ItemValue T>
[[nodiscard]] intptr_t ToItemData(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<intptr_t>(value);
    else
        return static_cast<intptr_t>(value);
}

template <ItemValue T>
[[nodiscard]] T FromItemData(intptr_t data)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(data);
    else
        return static_cast<T>(data);
}
