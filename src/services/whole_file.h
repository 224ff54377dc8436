// Files of this computer that are read or written in one piece.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <optional>

// Nothing when the file cannot be read in full.
[[nodiscard]] std::optional<Bytes> ReadHostFile(const OString& path);

// Creates or replaces the file. False unless every byte arrived.
[[nodiscard]] bool WriteHostFile(const OString& path, ByteSpan data);
