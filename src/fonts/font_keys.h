// Registry keys of the lists that store one subkey per font.
#pragma once

#include "foundation/string.h"
#include "settings/printer_registry.h"

#include <vector>

class PrinterModel;

struct FontKey {
    OString Name;  // as given to MakeFontKey
    PrinterRegistry Registry;
};

// Whether a font of that name can be stored: the name of a key holds at most 255 characters. The readers of
// documents refuse a font that does not fit, which would otherwise be lost at the next save.
[[nodiscard]] bool FitsInFontKey(const OString& name);

// The printer's store, pointed at the subkey of `listKey` for a font of any name.
[[nodiscard]] PrinterRegistry MakeFontKey(const PrinterModel& model, const OString& listKey, const OString& name);

// The subkeys of `listKey`, sorted by name; none when it is missing.
[[nodiscard]] std::vector<FontKey> ListFontKeys(const PrinterModel& model, const OString& listKey);

// Empties `listKey`. False when something could not be deleted.
[[nodiscard]] bool DeleteFontKeys(const PrinterModel& model, const OString& listKey);
