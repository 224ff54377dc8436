// How stocks and presets are kept in a registry key: entries numbered from 1, whose values share a prefix such as
// "Form 07:: ", and their count in "Total".
#pragma once

#include "foundation/string.h"

class ORegistry;

// The word, the number with at least two digits, and an escaped colon.
[[nodiscard]] OString MakeEntryPrefix(const char* word, int number);

// 0 when it is missing.
[[nodiscard]] int ReadEntryTotal(const ORegistry& key);

// Stores the new total, then calls `deleteEntry` for the number of each entry that it leaves over. False when the total
// could not be written; nothing is deleted then.
bool StoreEntryTotal(const ORegistry& key, int total, void (*deleteEntry)(const ORegistry& key, int number));
