// The characters that no printer file's name may hold in a command.
#include "comm/printer_file_names.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Besides the control characters: the quote that ends a name, and the wildcards.
constexpr std::string_view kRefusedInFileNames = "\"*?";

}  // namespace

bool IsSafePrinterFileName(const OString& name)
{
    // The narrow form is what is sent, and conversion may turn a look-alike into a real quote.
    return std::ranges::none_of(name.NarrowView(), [](char byte) {
        return static_cast<uint8_t>(byte) < ' ' || kRefusedInFileNames.find(byte) != std::string_view::npos;
    });
}
