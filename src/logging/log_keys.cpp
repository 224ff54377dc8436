// LogStore: the logs' keys as the keyed lists' step loads and saves them, one log at a time.
#include "logging/log_keys.h"

#include "services/key_names.h"
#include "services/keyed_list.h"
#include "services/stored_lock.h"

#include <algorithm>
#include <functional>

namespace {

// Saves of earlier versions passed through keys of this beginning, which the pages refuse in a log's name.
constexpr char kPassingPrefix[] = "~:";
// Of those, the keys that a log left for its copy; they never hold a log.
constexpr char kEarlierFormerPrefix[] = "~:former ";
// REG_MULTI_SZ in an earlier version's whole copy of a log: the log's name, then the key that the copy replaces, if
// any. A save stopped after the log's key went aside leaves the log in that copy alone, where such printers keep it.
constexpr char kEarlierCopyMark[] = "(Copy Of)";
// A log's key, "Fields", a field's key, and anything found below one.
constexpr int kLogKeyDepth = 3;

// A name such as "[SERVER]" is escaped too, so that it is not taken for one of the store's placeholders.
OString EntryOf(const OString& keyPath, const OString& name)
{
    return ORegistry::PathBelow(keyPath, {name});
}

KeyImage ReadImage(const ORegistry& store, const OString& keyPath, int depth)
{
    KeyImage image;
    OStringArray names;
    store.EnumValues(keyPath, names);
    for (const OString& name : names) {
        const OString valuePath = EntryOf(keyPath, name);
        const auto data = store.ReadValue(valuePath);
        const int type = store.GetValueType(valuePath);
        image.Values[name] = {static_cast<DWORD>(type),
                              data ? std::vector<uint8_t>(data->begin(), data->end()) : std::vector<uint8_t>()};
    }
    if (depth > 0) {
        OStringArray subkeys;
        store.EnumKeys(keyPath, subkeys);
        for (const OString& name : subkeys)
            image.Subkeys[name] = ReadImage(store, EntryOf(keyPath, name), depth - 1);
    }
    return image;
}

bool WriteImage(const ORegistry& store, const OString& keyPath, const KeyImage& image)
{
    for (const auto& [name, value] : image.Values) {
        if (!store.WriteValue(EntryOf(keyPath, name), ByteSpan(value.Data), value.Type))
            return false;
    }
    for (const auto& [name, subkey] : image.Subkeys) {
        if (!WriteImage(store, EntryOf(keyPath, name), subkey))
            return false;
    }
    return true;
}

// The logs that a save leaves as they are: each is its stored key's, written again only where a stopped save left it
// outside its place, as a copy of what a load reads there.
std::vector<KeyedRecordSave> KeepLogs(const LogStore& store, const std::vector<LogStore::Place>& logs,
                                      const std::function<bool(const LogStore::Place&)>& leaves)
{
    std::vector<KeyedRecordSave> records;
    for (const LogStore::Place& log : logs) {
        if (leaves(log))
            continue;
        records.push_back({
            .KeyName = log.Name,
            .StoredKey = log.Key,
            .Write =
                [&store, from = LogStore::PathOf(log.Key)](const OString& path) {
                    KeyImage copy = ReadImage(store, from, kLogKeyDepth);
                    copy.Values.erase(kStagedValueName);
                    copy.Values.erase(kEarlierCopyMark);
                    return WriteImage(store, path, copy);
                },
            // An earlier version's copy is written anew, without its mark.
            .IsStoredAs = [earlier = LogStore::IsPassingKeyName(log.Key)](const OString&) { return !earlier; },
        });
    }
    return records;
}

}  // namespace

// The log that an earlier version's copy holds: a whole copy stands for its log while the key that it replaces is gone
// and no other key holds a log of that name.
std::optional<LogStore::Place> LogStore::EarlierCopy(const OString& keyName, const OStringArray& keys,
                                                     const std::vector<Place>& logs) const
{
    OStringArray mark;
    if (keyName.StartsWith(kEarlierFormerPrefix) ||
        !GetStringArray(PathBelow(PathOf(keyName), {kEarlierCopyMark}), mark) || mark.IsEmpty() ||
        !FitsKeyName(mark[0]) || IsPassingKeyName(mark[0]))
        return std::nullopt;
    const auto replacedIsThere = [&](const OString& key) { return NameOneKey(key, mark[1]); };
    const auto namesLog = [&](const Place& log) { return NameOneKey(log.Name, mark[0]); };
    if ((mark.GetCount() > 1 && std::ranges::any_of(keys, replacedIsThere)) || std::ranges::any_of(logs, namesLog))
        return std::nullopt;
    return Place{mark[0], keyName};
}

std::vector<LogStore::Place> LogStore::Read() const
{
    const KeyedListLoad load = LoadKeyedList(*this, kLoggingKey);
    std::vector<Place> logs;
    for (const KeyedRecordKey& record : load.Records) {
        if (!IsPassingKeyName(record.KeyName))
            logs.push_back({record.KeyName, record.StoredKey});
    }
    OStringArray keys;
    EnumKeys(kLoggingKey, keys);
    for (const KeyedRecordKey& record : load.Records) {
        if (IsPassingKeyName(record.KeyName) && record.KeyName == record.StoredKey) {
            if (const std::optional<Place> copy = EarlierCopy(record.StoredKey, keys, logs))
                logs.push_back(*copy);
        }
    }
    std::ranges::stable_sort(logs, {}, &Place::Name);
    return logs;
}

std::optional<LogStore::Place> LogStore::Find(const std::vector<Place>& logs, const OString& storedKey,
                                              const OString& name)
{
    auto place = std::ranges::find_if(logs, [&](const Place& log) { return NameOneKey(log.Key, storedKey); });
    if (place == logs.end())
        place = std::ranges::find_if(logs, [&](const Place& log) { return NameOneKey(log.Name, name); });
    return place != logs.end() ? std::optional(*place) : std::nullopt;
}

bool LogStore::IsPassingKeyName(const OString& keyName)
{
    return keyName.StartsWith(kPassingPrefix);
}

OString LogStore::PathOf(const OString& keyName)
{
    return PathBelow(kLoggingKey, {keyName});
}

KeyImage LogStore::ReadKey(const OString& keyName) const
{
    return ReadImage(*this, PathOf(keyName), kLogKeyDepth);
}

LogStore::Stored LogStore::Store(const OString& name, const Place& former, const KeyImage& image) const
{
    const StoredLock lock(*this, kLoggingKey);
    if (!lock.Held())
        return {false, former.Key};
    const std::vector<Place> logs = Read();
    const std::optional<Place> own = Find(logs, former.Key, former.Name);
    std::vector<KeyedRecordSave> records = KeepLogs(
        *this, logs, [&](const Place& log) { return (own && log.Key == own->Key) || NameOneKey(log.Name, name); });
    records.push_back({
        .KeyName = name,
        .StoredKey = own ? own->Key : OString(),
        .Write = [&](const OString& path) { return WriteImage(*this, path, image); },
        .IsStoredAs = [&](const OString& path) { return ReadImage(*this, path, kLogKeyDepth) == image; },
    });
    const KeyedListSaving saving = SaveKeyedList(*this, kLoggingKey, records, KeyedTwinRule::KeepLast);
    return {saving.Saved, saving.StoredKeys.back()};
}

bool LogStore::Remove(const Place& former) const
{
    const StoredLock lock(*this, kLoggingKey);
    if (!lock.Held())
        return false;
    const std::vector<Place> logs = Read();
    const std::optional<Place> own = Find(logs, former.Key, former.Name);
    const OString name = own ? own->Name : former.Name;
    (void)SaveKeyedList(*this, kLoggingKey,
                        KeepLogs(*this, logs, [&](const Place& log) { return own && log.Key == own->Key; }),
                        KeyedTwinRule::KeepLast);
    return std::ranges::none_of(Read(), [&](const Place& log) { return NameOneKey(log.Name, name); });
}
