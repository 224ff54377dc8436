// Where a record's name becomes the name of a registry key. The registry takes names that differ only in letter case
// for one key, and a key's name holds at most 255 characters; every list that keeps a key per record compares and
// checks its names here, so that no record can be stored over another or into a key that cannot be made.
#pragma once

#include "foundation/string.h"

#include <string>

inline constexpr int kMaxKeyNameLength = 255;

// The form in which the registry compares key names: each UTF-16 unit in upper case by the system's own table.
[[nodiscard]] std::wstring FoldKeyName(const OString& keyName);

// Whether the registry takes the two names for one key.
[[nodiscard]] bool NameOneKey(const OString& first, const OString& second);

// Whether a key can have this name: not empty, no longer than a key's name may be, and without a backslash, which would
// make a path to a subkey of it.
[[nodiscard]] bool FitsKeyName(const OString& keyName);
