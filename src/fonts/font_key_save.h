// How the lists that keep one subkey per font store themselves over what is stored, losing nothing that was stored
// when a write fails or a record is refused (services/list_save.h).
#pragma once

#include "fonts/font_keys.h"
#include "foundation/string.h"
#include "services/list_save.h"
#include "services/registry.h"

#include <functional>
#include <optional>
#include <vector>

class PrinterModel;

struct FontKeyRecord {
    OString Name;   // the name that gives the record its key, and by which a stored key is known as its own
    bool Storable;  // whether a key can hold it; one that cannot keeps what was stored for it
    std::function<bool(const ORegistry& key)> Write;
};

// What a load finds in a stored key: the name of its record, or nothing when it is no record.
using StoredFontName = std::function<std::optional<OString>(const FontKey& key)>;

// Writes each record into the key of its name, then deletes the subkeys of `listKey` that hold no record of the list.
// A stored key is its record's own when the load finds the same name in it, or else a name that shares its key. True
// when every record was written and every such subkey deleted.
[[nodiscard]] bool SaveInFontKeys(const PrinterModel& model, const OString& listKey,
                                  const std::vector<FontKeyRecord>& records, const StoredFontName& storedName,
                                  TwinRule twinRule);

// Deletes the subkey of `listKey` for a font of that name, with all below it. True when it is gone.
bool DeleteFontKey(const PrinterModel& model, const OString& listKey, const OString& name);
