// How stocks, presets and downloaded fonts are kept in a registry key: entries numbered from 1, whose values share a
// prefix such as "Form 07:: ", and one value with their count. Each `key` has that key as its base path.
#pragma once

#include "foundation/string.h"

#include <functional>

class ORegistry;

inline constexpr char kEntryTotalValue[] = "Total";

// The words, the number with at least two digits, and an escaped colon.
[[nodiscard]] OString MakeEntryPrefix(const char* words, int number);

// 0 when it is missing. A very large total is believed only as far as the key has values.
[[nodiscard]] int ReadEntryTotal(const ORegistry& key, const char* totalValue = kEntryTotalValue);

// How a list of entries is stored over the stored ones: entry i under the number i + 1.
struct NumberedEntries {
    int Count = 0;
    std::function<bool(int entry, int number)> Write;
    // The number that the entry was loaded from or last saved under, 0 for one that is not stored. It names the entry's
    // earlier version even after a rename, and the save sets it to where the entry is stored afterwards, whether or
    // not the save succeeded.
    std::function<int&(int entry)> StoredNumber;
    // Whether the entry stored under that number has the list entry's name, or what else identifies it. Of two entries
    // that claim one number, the one for which this holds takes it. An entry without a stored number takes a
    // stored entry of its name that no entry has as its own, as one taken in from a file takes the place of its
    // namesake.
    std::function<bool(int entry, int number)> IsStoredAt;
    // For each number past the new total that the save leaves over; nothing when the caller deletes them itself.
    void (*DeleteEntry)(const ORegistry& key, int number) = nullptr;
    const char* TotalValue = kEntryTotalValue;
};

// Writes each entry once the stored entry under its number, if the list still holds that one, has been written to its
// own number (services/list_save.h). An entry written past the stored total is counted by the total at once; the new
// total is stored, and the entries past it deleted, only when every entry was written. A save that fails half-way thus
// keeps every stored entry under a number that a load reads, and may leave a second copy of one there. Two entries
// that trade numbers are parted by a copy under a number past both totals. False when an entry or the total could not
// be written.
bool SaveNumberedEntries(const ORegistry& key, const NumberedEntries& entries);

// For a value that an entry lacks, and must not inherit from the entry that had its number before. True when the value
// is gone, whether or not it was there.
[[nodiscard]] bool ClearEntryValue(const ORegistry& key, const OString& valuePath);
