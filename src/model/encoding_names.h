// The names that model data gives to text encodings ("1252", "UTF-8", "ISO-8859-2", "JIS"): their display order and
// their GDI character sets.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"

#include <cstdint>
#include <optional>

struct SystemCodePages {
    unsigned Ansi;
    unsigned Oem;
};

// The candidates that are Windows ANSI code pages, the given one first.
[[nodiscard]] OStringArray SelectAnsiEncodings(const OStringArray& candidates, unsigned ansiCodePage);

// The preferred names, candidates or not, and then the other candidates: UTF-8, the system's ANSI and OEM code pages,
// single-byte ANSI code pages, UTF-16, double-byte ANSI code pages, other code pages, named encodings.
[[nodiscard]] OStringArray OrderEncodings(const OStringArray& candidates, const OStringArray& preferred,
                                          SystemCodePages system);

[[nodiscard]] bool IsUnicodeEncoding(const OString& name);

// Nothing for an encoding that no character set covers.
[[nodiscard]] std::optional<uint8_t> CharacterSetOfEncoding(const OString& name);
