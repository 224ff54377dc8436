// How the lists that keep one subkey per font are loaded and saved, through the step that every keyed list shares
// (services/keyed_list.h): a save that is refused or stopped anywhere leaves a list that loads whole.
#pragma once

#include "foundation/string.h"
#include "services/keyed_list.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <functional>
#include <optional>
#include <vector>

class PrinterModel;

// A key that holds a record, as a load finds it.
struct StoredFontKey {
    OString Name;       // the name of a font that its key would hold, for a list that names a font after its key
    OString StoredKey;  // for the record to keep, as the key it was loaded from
    PrinterRegistry Registry;
};

struct StoredFontKeys {
    std::vector<StoredFontKey> Keys;  // sorted by name
    bool NeedsSave = false;           // a save was stopped: the next one writes even unchanged records
};

// The list's keys. A list holds ListLock while it reads them, so that no save moves them meanwhile.
[[nodiscard]] StoredFontKeys LoadFontKeys(const PrinterModel& model, const OString& listKey);

// The lock of the list's key, that every load and save of the list takes (services/stored_lock.h).
class ListLock {
public:
    ListLock(const PrinterModel& model, const OString& listKey);

private:
    StoredLock m_lock;
};

struct FontKeyRecord {
    OString Name;       // the name that gives the record its key
    bool Storable;      // whether a key can hold it; one that cannot keeps what was stored for it
    OString StoredKey;  // the key that it was loaded from or last saved under; empty for a new record
    std::function<bool(const ORegistry& key)> Write;  // of the whole record into an empty key
    // Whether the key holds the record as Write would store it; unset when that is never known.
    std::function<bool(const ORegistry& key)> IsStoredAs;
    std::optional<size_t> After;  // the record that must be in place first (services/keyed_list.h)
};

// Stores the records over the list's keys. `storedKeys` receives, for each record, the key that it is now to be known
// by. True when every record was stored and nothing else is left.
[[nodiscard]] bool SaveFontKeys(const PrinterModel& model, const OString& listKey,
                                const std::vector<FontKeyRecord>& records, KeyedTwinRule twinRule,
                                std::vector<OString>& storedKeys);
