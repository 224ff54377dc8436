// Font names as keys of a map in which letter case does not count.
#pragma once

#include "foundation/string.h"

#include <string>

// Two names have the same key exactly when OString::EqualsNoCase holds for them.
[[nodiscard]] inline std::wstring CaselessKey(const OString& name)
{
    std::wstring key(name.WideView());
    for (wchar_t& character : key) {
        if (character >= L'a' && character <= L'z')
            character -= L'a' - L'A';
    }
    return key;
}
