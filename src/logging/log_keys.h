// The keys below "DATA:Logging", where each log has a key named after it, with its values and a "Fields" key: all that
// the port monitor reads. They are loaded and saved through the step that every list keeping a key per record shares
// (services/keyed_list.h), so that a save stopped or refused anywhere leaves each log whole, under one name.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "settings/printer_registry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

inline constexpr char kLoggingKey[] = "DATA:Logging";

// A key as it is stored, or is to be: its values by exact name, and its subkeys.
struct StoredValue {
    DWORD Type = REG_NONE;
    std::vector<uint8_t> Data;
    bool operator==(const StoredValue&) const = default;
};

struct KeyImage {
    std::map<OString, StoredValue> Values;
    std::map<OString, KeyImage> Subkeys;
    bool operator==(const KeyImage&) const = default;
};

class LogStore : public PrinterRegistry {
public:
    explicit LogStore(const OString& printerName) : PrinterRegistry(printerName) {}

    struct Place {
        OString Name;  // of the log
        OString Key;   // the raw name of the key below "DATA:Logging" that holds it now
    };
    // The logs that a load finds, sorted by name.
    [[nodiscard]] std::vector<Place> Read() const;
    // Of the logs read, the one that the key holds; failing that, the one of that name.
    [[nodiscard]] static std::optional<Place> Find(const std::vector<Place>& logs, const OString& storedKey,
                                                   const OString& name);

    // Whether a log can never have the name: keys whose names begin so were passed through by the saves of earlier
    // versions; a load skips them, but for a whole copy that stands for its log, and the next save removes them.
    [[nodiscard]] static bool IsPassingKeyName(const OString& keyName);

    // The path of a key below "DATA:Logging".
    [[nodiscard]] static OString PathOf(const OString& keyName);
    // The key, its fields and what lies below them, as stored.
    [[nodiscard]] KeyImage ReadKey(const OString& keyName) const;

    struct Stored {
        bool Saved = false;  // the log is in its key, and nothing that a save leaves is left
        OString Key;         // the key that holds the log now; empty when none does
    };
    // Stores the image as the log of that name, in place of the log that `former` finds (Find) and of any other log of
    // that name. The other logs stay as they are. A log whose key holds the image already is not written; one that
    // only changes its name is renamed.
    [[nodiscard]] Stored Store(const OString& name, const Place& former, const KeyImage& image) const;
    // Removes the log that `former` finds. True when no load finds a log of its name any more.
    [[nodiscard]] bool Remove(const Place& former) const;

private:
    [[nodiscard]] std::optional<Place> EarlierCopy(const OString& keyName, const OStringArray& keys,
                                                   const std::vector<Place>& logs) const;
};
