// How the lists that keep one subkey per font store themselves over what is stored.
#include "fonts/font_key_save.h"

#include "settings/printer_registry.h"

#include <map>
#include <set>
#include <string>

namespace {

// Places are keys, compared as the registry compares their names.
using Place = std::wstring;

}  // namespace

bool DeleteFontKey(const PrinterModel& model, const OString& listKey, const OString& name)
{
    const PrinterRegistry key = MakeFontKey(model, listKey, name);
    return key.Delete(key.GetBasePath(), true) || !key.KeyExists(key.GetBasePath());
}

bool SaveInFontKeys(const PrinterModel& model, const OString& listKey, const std::vector<FontKeyRecord>& records,
                    const StoredFontName& storedName, TwinRule twinRule)
{
    const std::vector<FontKey> keys = ListFontKeys(model, listKey);
    std::vector<std::optional<OString>> storedNames;
    std::vector<Place> stored;
    std::map<Place, OString> spellings;  // the name of each key as it is stored
    for (const FontKey& key : keys) {
        storedNames.push_back(storedName(key));
        stored.push_back(FoldedFontKey(key.Name));
        spellings.emplace(stored.back(), key.Name);
    }

    const int count = static_cast<int>(records.size());
    const auto holds = [&](auto same) {
        return [&, same](int record, int key) {
            return storedNames[key] && same(records[record].Name, *storedNames[key]);
        };
    };
    const std::vector<std::optional<int>> sources =
        MatchStored(count, static_cast<int>(keys.size()), holds(std::equal_to<OString>()), holds(ShareFontKey));

    std::vector<PlacedRecord<Place>> placed(count);
    std::set<Place> taken(stored.begin(), stored.end());
    std::map<Place, OString> written;  // the name of a key that a record may make
    for (int record = 0; record < count; ++record) {
        if (records[record].Storable) {
            placed[record].Target = *taken.insert(FoldedFontKey(records[record].Name)).first;
            written.emplace(*placed[record].Target, records[record].Name);
        }
        if (sources[record])
            placed[record].Source = stored[*sources[record]];
    }

    int spareNumber = 0;
    const auto writeToSpare = [&](int record) -> std::optional<Place> {
        OString name;
        do
            name = "~" + OString(++spareNumber);
        while (taken.contains(FoldedFontKey(name)));
        const Place place = *taken.insert(FoldedFontKey(name)).first;
        spellings.emplace(place, name);
        return records[record].Write(MakeFontKey(model, listKey, name)) ? std::optional(place) : std::nullopt;
    };

    // A key spelt otherwise than the record's name takes its spelling, as the registry keeps the one that a key was
    // made with. The record is written into the key first, which the registry opens by either spelling: so the record
    // is stored as it is now, under one spelling or the other, whatever the registry refuses.
    const auto write = [&](int record, const Place& place) {
        const OString& name = records[record].Name;
        const PrinterRegistry key = MakeFontKey(model, listKey, name);
        if (!records[record].Write(key))
            return false;
        const auto spelling = spellings.find(place);
        if (spelling == spellings.end() || spelling->second == name)
            return true;
        if (!key.RespellKey(key.GetBasePath(), FontKeyName(name)))
            return false;
        spelling->second = name;
        return true;
    };

    const ListSaving<Place> saving = SaveOverStored(std::move(placed), stored, twinRule, {write, writeToSpare});
    bool saved = saving.AllWritten();
    for (const Place& place : saving.Obsolete) {
        const auto spelling = spellings.find(place);
        saved &= DeleteFontKey(model, listKey, spelling != spellings.end() ? spelling->second : written.at(place));
    }
    return saved;
}
