// How the lists that keep one subkey per font are loaded and saved.
#include "fonts/font_key_save.h"

#include "fonts/font_keys.h"
#include "model/printer_key.h"
#include "model/printer_model.h"

// Connects the font lists to the keyed-list load and save that other lists share. Loading turns
// each stored key into a font name with an opened registry; saving describes each font by its key
// name, its previous key and callbacks that open a path only when they are called. ListLock ties a
// lock to the same registry and list key.
ListLock::ListLock(const PrinterModel& model, const OString& listKey) : m_lock(model.GetPrinterRegistry(), listKey) {}

StoredFontKeys LoadFontKeys(const PrinterModel& model, const OString& listKey)
{
    const KeyedListLoad load = LoadKeyedList(model.GetPrinterRegistry(), listKey);
    StoredFontKeys keys{{}, load.NeedsSave};
    for (const KeyedRecordKey& record : load.Records)
        keys.Keys.push_back({FontNameOfKey(record.KeyName), record.StoredKey, OpenPrinterKey(model, record.Path)});
    return keys;
}

bool SaveFontKeys(const PrinterModel& model, const OString& listKey, const std::vector<FontKeyRecord>& records,
                  KeyedTwinRule twinRule, std::vector<OString>& storedKeys)
{
    std::vector<KeyedRecordSave> saves;
    for (const FontKeyRecord& record : records) {
        KeyedRecordSave save;
        if (record.Storable)
            save.KeyName = FontKeyName(record.Name);
        save.StoredKey = record.StoredKey;
        save.After = record.After;
        // Captures by reference, which holds only because SaveKeyedList runs while `records` and
        // `model` are still alive; the callbacks must not be kept beyond this call.
        save.Write = [&model, &record](const OString& path) { return record.Write(OpenPrinterKey(model, path)); };
        // Wrapped only when set: a lambda around an empty function would count as set and throw
        // when called.
        if (record.IsStoredAs) {
            save.IsStoredAs = [&model, &record](const OString& path) {
                return record.IsStoredAs(OpenPrinterKey(model, path));
            };
        }
        saves.push_back(std::move(save));
    }
    KeyedListSaving saving = SaveKeyedList(model.GetPrinterRegistry(), listKey, saves, twinRule);
    // Handed over even when the save did not succeed, so the caller must take these keys in either
    // case.
    storedKeys = std::move(saving.StoredKeys);
    return saving.Saved;
}
