// The characters that no printer file's name may hold in a command.
#include "comm/printer_file_names.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Besides the control characters, the quote that ends a name.
constexpr char kQuote = '"';
constexpr std::string_view kWildcards = "*?";

}  // namespace

bool IsSafePrinterFilePattern(const OString& pattern)
{
    // The narrow form is what is sent, and conversion may turn a look-alike into a real quote.
    return std::ranges::none_of(pattern.NarrowView(),
                                [](char byte) { return static_cast<uint8_t>(byte) < ' ' || byte == kQuote; });
}

bool IsSafePrinterFileName(const OString& name)
{
    return IsSafePrinterFilePattern(name) && name.NarrowView().find_first_of(kWildcards) == std::string_view::npos;
}
