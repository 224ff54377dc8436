// Converts text between a code page and UTF-16.
#pragma once

#include <string>
#include <string_view>

// kUtf8CodePage is converted here, every other code page by the system; one that the system refuses gives an empty
// text.
[[nodiscard]] std::wstring NarrowToWide(std::string_view text, unsigned codePage);
[[nodiscard]] std::string WideToNarrow(std::wstring_view text, unsigned codePage);
