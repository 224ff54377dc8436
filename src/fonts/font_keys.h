// Registry keys of the lists that store one subkey per font.
#pragma once

#include "foundation/string.h"
#include "settings/printer_registry.h"

#include <string>
#include <vector>

class PrinterModel;

struct FontKey {
    OString Name;  // as given to MakeFontKey, unless ComesBackFromFontKey says otherwise
    PrinterRegistry Registry;
};

// The name of the key that holds the font of that name: a backslash is stored as "%5C". Names stored today keep their
// keys, so this form never changes.
[[nodiscard]] OString FontKeyName(const OString& name);

// The name of the font that a key of that name holds, for the lists that name a font after its key.
[[nodiscard]] OString FontNameOfKey(const OString& keyName);

// Whether a font of that name can be stored: not empty, and its key's name no longer than a key's name may be. Dialogs
// and the readers of documents refuse a font that does not fit, which would otherwise be lost at the next save.
[[nodiscard]] bool FitsInFontKey(const OString& name);

// Whether a list that names a font after its key would get this name back: it fits in a key, and the key's name reads
// back as the same name. "a%5Cb" fits, but would come back as "a\b".
[[nodiscard]] bool ComesBackFromFontKey(const OString& name);

// Whether two fonts of one list would be stored in one key: their names differ only in letter case or escapes. Such
// names are one name to every dialog and import.
[[nodiscard]] bool ShareFontKey(const OString& first, const OString& second);

// The form in which the registry compares the key of a font of that name: two fonts share a key exactly when these are
// equal. For the maps of merges, in place of ShareFontKey.
[[nodiscard]] std::wstring FoldedFontKey(const OString& name);

// The printer's store, pointed at the subkey of `listKey` for a font of any name.
[[nodiscard]] PrinterRegistry MakeFontKey(const PrinterModel& model, const OString& listKey, const OString& name);

// The subkeys of `listKey`, sorted by name; none when it is missing.
[[nodiscard]] std::vector<FontKey> ListFontKeys(const PrinterModel& model, const OString& listKey);
