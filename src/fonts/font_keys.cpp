// Registry keys of the lists that store one subkey per font.
#include "fonts/font_keys.h"

#include "foundation/string_array.h"
#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/key_names.h"

namespace {

// The name of a key cannot hold a backslash, so this text is stored in its place.
constexpr const char* kBackslash = "\\";
constexpr const char* kStoredBackslash = "%5C";

OString Replaced(OString text, const char* oldText, const char* newText)
{
    text.Replace(oldText, newText);
    return text;
}

// The name of a font that a key of this name holds.
OString NameOfFontKey(const OString& storedName)
{
    return Replaced(storedName, kStoredBackslash, kBackslash);
}

PrinterRegistry AtSubkey(const PrinterModel& model, const OString& listKey, const OString& storedName)
{
    return OpenPrinterKey(model, ORegistry::PathBelow(listKey, {storedName}));
}

}  // namespace

OString FontKeyName(const OString& name)
{
    return Replaced(name, kBackslash, kStoredBackslash);
}

OString FontNameOfKey(const OString& keyName)
{
    return NameOfFontKey(keyName);
}

bool FitsInFontKey(const OString& name)
{
    return FitsKeyName(FontKeyName(name));
}

bool ComesBackFromFontKey(const OString& name)
{
    return FitsInFontKey(name) && NameOfFontKey(FontKeyName(name)) == name;
}

bool ShareFontKey(const OString& first, const OString& second)
{
    return NameOneKey(FontKeyName(first), FontKeyName(second));
}

std::wstring FoldedFontKey(const OString& name)
{
    return FoldKeyName(FontKeyName(name));
}

PrinterRegistry MakeFontKey(const PrinterModel& model, const OString& listKey, const OString& name)
{
    return AtSubkey(model, listKey, FontKeyName(name));
}

std::vector<FontKey> ListFontKeys(const PrinterModel& model, const OString& listKey)
{
    OStringArray storedNames;
    model.GetPrinterRegistry().EnumKeys(listKey, storedNames);

    std::vector<FontKey> keys;
    for (const OString& storedName : storedNames)
        keys.push_back({NameOfFontKey(storedName), AtSubkey(model, listKey, storedName)});
    return keys;
}
