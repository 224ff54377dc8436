// The dialog in which the user replaces one character of an encoding table, by typing it or its Unicode number.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kModifyCharacter = "ModifyCharacter";  // a uint16_t
}  // namespace ObjectName

// Changes kModifyCharacter on OK.
extern const PageEntry kModifyCharacterDialog;
