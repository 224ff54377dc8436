// The dialog in which the user names a new custom character set.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kCustomCharSetName = "CustomCharSetName";  // an OString
}  // namespace ObjectName

// Fills kCustomCharSetName on OK, once the user has agreed to replace a set of that name in kCustomCharSets.
extern const PageEntry kCreateCharacterSetDialog;
