// Reading the two forms in which a Norvik printer lists its files.
#pragma once

#include "comm/file_system.h"
#include "foundation/string.h"

#include <string_view>
#include <vector>

// By the extension, in any letter case. A program is FileType::Text.
[[nodiscard]] FileType GetPrinterFileType(const OString& name);

// Both take any bytes, and stop where these make no more sense. The printer tells no sizes.

// The answer to "~!F": one name a line, then the byte 0x1A.
[[nodiscard]] std::vector<FileProperties> ParseFileList(std::string_view answer);
// A diagnostic report: "{n|NAME}" for each file, then "{0|}".
[[nodiscard]] std::vector<FileProperties> ParseFileReport(std::string_view answer);
