// The state behind a DriverSettings handle.
#pragma once

#include "foundation/lock.h"
#include "foundation/property_set.h"
#include "foundation/string_map.h"
#include "settings/printer_registry.h"

#include <map>
#include <optional>
#include <string>

struct DriverSettingsCore {
    static constexpr char kSettingsKey[] = "Settings:";

    enum class ValueType { Text, Integer, Flag };

    OCriticalSection Lock;          // held for the whole of every operation
    PrinterRegistry Store;          // based at kSettingsKey; has no printer until the handle is opened
    OPropertySet Values;            // every key that was read or set; flags as 1 or 0
    OStringMap<ValueType> Changes;  // the keys that Save writes

    // The named settings as stored when the handle first read one, all taken at one moment; nullopt for a missing
    // value. Filled once after each Open.
    std::map<std::wstring, std::optional<Bytes>> Stored;
    bool StoredTaken = false;
    bool WaitsForSaves = true;  // whether the first read takes the lock of the printer's settings
};
