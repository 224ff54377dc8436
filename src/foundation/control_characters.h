// Control characters by name, and the notation in which users write them into printer commands.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <string_view>

// "NUL" to "US" for 0 to 31, "SP" for 32 and "DEL" for 127; empty for every other byte.
[[nodiscard]] OString ControlCharacterName(uint8_t code);

// The bytes that a command text stands for. With "^" as the function character:
//
//   ^^  one ^          ^#1B  that byte        ^<ESC>  that control character      ^M  caret notation      ^0  a nul
//   ^-  drops the line break at the end       ^&  drops the inner line breaks     ^"  ends all decoding of ^
//
// The second byte of a double-byte character of `charset` is never taken for an escape. Any text is accepted.
[[nodiscard]] Bytes DecodeFunctionCharacterText(char functionCharacter, std::string_view text, uint8_t charset);
