// The keys below "DATA:Logging", where each log has a key named after it: all that the port monitor reads.
//
// No save writes into a log's key. It writes the whole log into a copy, a key whose name no log can have, and then
// renames the copy into place; a deletion first renames the key out of the list's sight. The last value that a copy
// receives names the log and the key that the copy replaces: a copy without it is unfinished. A finished copy stands
// for its log while neither the log's key nor the key that it replaces is there, which is what a save stopped between
// its renames leaves. Every other key of that form is a leftover: no load sees it, and the next save removes it.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "settings/printer_registry.h"

#include <optional>
#include <vector>

inline constexpr char kLoggingKey[] = "DATA:Logging";

class LogStore : public PrinterRegistry {
public:
    explicit LogStore(const OString& printerName) : PrinterRegistry(printerName) {}

    struct Place {
        OString Name;  // of the log
        OString Key;   // the name of the key below "DATA:Logging" that holds it
    };
    struct Keys {
        std::vector<Place> Logs;  // sorted by name
        OStringArray Leftovers;   // copies and former keys that no log needs
        OStringArray All;         // every key's name
    };
    [[nodiscard]] Keys Read() const;

    // Whether a log can never have the name: that of a copy, a former key, or a key of that form.
    [[nodiscard]] static bool IsPassingKeyName(const OString& keyName);

    // The path of a key below "DATA:Logging".
    [[nodiscard]] static OString PathOf(const OString& keyName);

    // Names that no key has yet.
    [[nodiscard]] static OString FreeCopyName(const Keys& keys);
    [[nodiscard]] static OString FreeFormerName(const Keys& keys);

    // Makes the copy finished: it now stands for the log when neither the log's key nor `replacedKey` is there.
    bool FinishCopy(const OString& copyKey, const OString& logName, const OString& replacedKey) const;
    // Removes the mark from a copy that has been renamed into place.
    bool ClearCopyMark(const OString& keyName) const;

    // One rename of the key, or two where the registry would lose a sibling (ORegistry::RenameKey), the key then
    // passing through a copy's name; false when it is refused or the new name is taken.
    bool RenameKey(const OString& keyName, const OString& newName) const;
    // Deletes the key with everything below it. True when it is gone.
    bool DeleteWhole(const OString& keyName) const;
    // Takes the key out of the list's sight with one rename, then deletes it. True when no load finds it.
    bool Withdraw(const OString& keyName, Keys& keys) const;
    // Deletes every leftover; one that stays is left for the next save. False when a leftover copy kept its mark, so
    // that it would stand for its log once that log's key is gone.
    [[nodiscard]] bool RemoveLeftovers(const Keys& keys) const;
};
