// How a list that keeps each record in a subkey of its own is loaded and saved, so that a save that is refused or
// stopped at any registry change leaves a list that loads whole and saves again.
//
// A save never writes into a key that a load takes as a record. It writes each changed record whole into a staging key,
// "~" and a number, that holds the marker value kStagedValueName from its first change on; the marker takes the
// record's key name only once the record is whole. A key in place that must be replaced first goes aside, by one
// rename, to a name that the marker already gives; then one rename puts the staged record in place, and should neither
// that nor the rename back succeed, a key set aside that no record holds names its place in a marker of its own, so
// that it loads there as before. Where a single rename could lose a sibling (ORegistry::RenameKey), a staging key
// passes through a spare name, where a load knows it by its marker, and a key set aside is given another name that one
// rename reaches, which the marker gives first. Once every record is in place, the keys set aside and those that no
// record holds any more are deleted, and then the markers. A record stored as it would be written, under another name
// or spelling, is moved by renaming its key, which names its new place in its marker first where that takes more than
// one rename. A record's key may hold subkeys: a key with subkeys is marked as no record before it is deleted, since it
// goes one key at a time.
//
// A load reads what such a save leaves at any point: the keys in place, a staged record that stands for one whose own
// key no longer holds it, and nothing of a half-written staging key, a key set aside or a key that a marked record
// replaced. It says when it saw any of these, so that the next save writes and clears them.
#pragma once

#include "foundation/string.h"
#include "services/registry.h"

#include <functional>
#include <optional>
#include <vector>

// The value of a staging key that tells it from a record: empty while the record is written, then the name of the key
// that it goes to, and after each a "\", the names of the key set aside for it and of the key that it replaces (either
// may be empty) and the number of the save. A backslash is the one character that no key's name holds. The value stays
// in a key only when a save failed.
inline constexpr const char* kStagedValueName = "(Staged)";

// One record of a list, as a load finds it.
struct KeyedRecordKey {
    OString KeyName;  // the raw name of the key that the record stands in: that of its place, also for a staged record
    OString Path;     // the registry path of the key that holds it now, for the list to read
    OString StoredKey;  // the raw name of the key that holds it now; the record keeps it as the key it was loaded from
};

struct KeyedListLoad {
    std::vector<KeyedRecordKey> Records;  // in the order of the keys' names
    bool NeedsSave = false;               // a save was stopped: the next save writes even an unchanged list
};

// The keys below `listKey` that hold records, for the list to read; a key in which the list finds no record is deleted
// by the next save. Takes the list's lock when it can.
[[nodiscard]] KeyedListLoad LoadKeyedList(const ORegistry& registry, const OString& listKey);

// Of records that belong in one key, the one stored there already is saved; failing that, the first or the last.
enum class KeyedTwinRule { KeepFirst, KeepLast };

struct KeyedRecordSave {
    // The raw name of the key that the record belongs in; nothing when no key can hold it. Names that the registry
    // takes for one key belong in one key.
    std::optional<OString> KeyName;
    // The raw name of the key that it was loaded from or last saved under; empty for a record that was never stored.
    OString StoredKey;
    // Writes the whole record below the registry path of an empty key. False when a write was refused.
    std::function<bool(const OString& path)> Write;
    // Whether the key at that path holds the record exactly as it would be written; unset when that is never known.
    std::function<bool(const OString& path)> IsStoredAs;
    // The record that must be in place first: the record then keeps its stored key when that one could not go in
    // place. For lists that know their records by a name stored inside them, so that no load finds it twice.
    std::optional<size_t> After;
};

struct KeyedListSaving {
    bool Saved = false;  // every record is stored in its key, and nothing else is left below the list's key
    // For each record, the raw name of the key that now holds it, as it must be given at the next save; empty for one
    // that was not stored and was never stored.
    std::vector<OString> StoredKeys;
};

// Replaces the stored records by these, in their keys. Whatever change the registry refuses, or wherever the save
// stops, every record stored before loads back, with its stored content or its saved content, under its former or its
// new name, and nothing else loads: a record that cannot be written, or whose key cannot be freed, keeps the key that
// it was stored in, and a key stays where a record that was to replace it could not go. A record whose key already
// holds it, spelt as its name is, is not written. Fails, writing nothing, when the list's lock cannot be taken. A list
// that saves one record among the stored ones gives the others with their stored keys and IsStoredAs true.
[[nodiscard]] KeyedListSaving SaveKeyedList(const ORegistry& registry, const OString& listKey,
                                            const std::vector<KeyedRecordSave>& records, KeyedTwinRule twinRule);
