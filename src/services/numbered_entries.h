// How stocks, presets and downloaded fonts are kept in a registry key: entries numbered from 1, whose values share a
// prefix such as "Form 07:: ", and one value with their count. Each `key` has that key as its base path.
#pragma once

#include "foundation/string.h"

class ORegistry;

inline constexpr char kEntryTotalValue[] = "Total";

// The words, the number with at least two digits, and an escaped colon.
[[nodiscard]] OString MakeEntryPrefix(const char* words, int number);

// 0 when it is missing. A very large total is believed only as far as the key has values.
[[nodiscard]] int ReadEntryTotal(const ORegistry& key, const char* totalValue = kEntryTotalValue);

// Stores the new total, then calls `deleteEntry` for the number of each entry that it leaves over. False when the total
// could not be written; nothing is deleted then.
bool StoreEntryTotal(const ORegistry& key, int total, void (*deleteEntry)(const ORegistry& key, int number));

// For a value that an entry lacks, and must not inherit from the entry that had its number before. True when the value
// is gone, whether or not it was there.
[[nodiscard]] bool ClearEntryValue(const ORegistry& key, const OString& valuePath);
