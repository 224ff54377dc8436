// How stocks, presets and downloaded fonts are kept in a registry key: entries numbered from 1, whose values share a
// prefix such as "Form 07:: ", and one value with their count. Each `key` has that key as its base path.
//
// An entry loads only when its marker value (its name, or what else the list writes last) is there, so that an entry
// whose values are still being written never loads as a mix of two records. While a save moves a record, the new entry
// names the earlier one in a value "Replaces", with the sum of both entries' values, and a load that finds both whole,
// both still as the sum says, takes only the new one. Every save removes both values. A save and a load of one key each
// hold the key's StoredLock.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ORegistry;

inline constexpr char kEntryTotalValue[] = "Total";

// The words, the number with at least two digits, and an escaped colon.
[[nodiscard]] OString MakeEntryPrefix(const char* words, int number);

// Which entries a key holds, and how they are known.
struct NumberedForm {
    const char* Words;        // of the prefix: "Form" for "Form 07:: "
    const char* MarkerValue;  // the entry's value that its writer stores last
    const char* TotalValue = kEntryTotalValue;
};

// Where an entry of a list is stored: the number, and the sum of the entry's values there when it was loaded or saved.
// A list that another has been saved over since then may find another record under the number; it is known by the
// sum. Without a sum the number is believed.
struct StoredPlace {
    int Number = 0;  // 0 for an entry that is not stored
    std::optional<uint32_t> Sum;
};

struct NumberedLoad {
    NumberedForm Form;
    // Takes in the whole entry stored there; false when it is damaged, or a second copy of one taken in already.
    std::function<bool(const StoredPlace& place)> Load;
};

// Loads entries 1 to the total that have their marker. True when the key holds what a stopped save leaves (an entry
// without its marker, one that Load refused, values past the total), which the next save must clear away even when
// the list is unchanged.
[[nodiscard]] bool LoadNumberedEntries(const ORegistry& key, const NumberedLoad& load);

// What of an entry a writer stores: its values, its marker, or both, the marker last.
enum EntryParts : unsigned { kEntryValues = 1, kEntryMarker = 2, kWholeEntry = kEntryValues | kEntryMarker };

// What the stored entry under a number is to an entry of the list.
enum class StoredEntry {
    Other,     // another record
    Namesake,  // an earlier version of this one, or one known by the same name
    Same,      // this one, as it would be written
};

// How a list of entries is stored over the stored ones: entry i under the number i + 1.
struct NumberedEntries {
    NumberedForm Form;
    int Count = 0;
    // Writes the given parts of the entry under the number.
    std::function<bool(int entry, int number, EntryParts parts)> Write;
    // Where the entry was loaded from or last saved; its number names the entry's earlier version even after a rename,
    // as long as the entry there is as the sum says.
    std::function<StoredPlace(int entry)> Stored;
    // Reads the stored entry under the number, which has its marker.
    std::function<StoredEntry(int entry, int number)> Compare;
};

struct NumberedSaving {
    bool Saved = false;
    // For each entry, where its whole copy is after the save, whether or not it succeeded; number 0 for none.
    std::vector<StoredPlace> Stored;
};

// Writes each entry once the stored entry under its number, if the list still holds that one, is whole under another
// number too (services/list_save.h); an entry that is stored as it is saved is not written. Before an entry is written
// over a stored one, that one's marker is deleted; an entry rewritten under its own number is first copied, as it is
// stored, to a spare number past the others, counted by the total. So at every point of the save each entry that the
// list keeps has a whole copy that a load reads, old or new, and only one of them (see "Replaces" above); a second
// whole copy of a stored entry that no entry continues, as a failed save may leave, first loses its marker. Only when
// every entry was written are the new total stored and the values past it deleted. Fails, writing nothing, when the
// key's lock cannot be had.
[[nodiscard]] NumberedSaving SaveNumberedEntries(const ORegistry& key, const NumberedEntries& entries);

// For a value that an entry lacks, and must not inherit from the entry that had its number before. True when the value
// is gone, whether or not it was there.
[[nodiscard]] bool ClearEntryValue(const ORegistry& key, const OString& valuePath);
