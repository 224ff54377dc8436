// LogDefinition: the defaults of a new log, and the layout of the registry keys that the port monitor reads.
#include "logging/log_definition.h"

#include "logging/log_keys.h"
#include "services/key_names.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The values of a log's key.
constexpr char kEnabledValue[] = "Enabled";
constexpr char kFormatValue[] = "Format";  // of a field's key too
constexpr char kLogTypeValue[] = "LogType";
constexpr char kDocumentNameValue[] = "DocumentName";
constexpr char kDirectoryValue[] = "LoggingDirectory";
constexpr char kOrganizationValue[] = "LogOrganization";
constexpr char kDataOffsetValue[] = "DataOffset";
constexpr char kEventsFilterValue[] = "EventsFilter";
constexpr char kPadNameValue[] = "PadName";
constexpr char kEmptyFieldsValue[] = "DisplayEmptyFields";
constexpr char kHeaderRecordValue[] = "IncludeHeaderRecord";

constexpr char kFieldsKey[] = "Fields";

// The values of a field's key.
constexpr char kOrderValue[] = "Order";
constexpr char kParametersValue[] = "Parameters";
constexpr char kCaptionValue[] = "Name";

constexpr uint32_t kDefaultDataOffset = 14;
constexpr int kHighestLogNumber = 9999;
// A log's key, "Fields", a field's key, and anything found below one.
constexpr int kLogKeyDepth = 3;

bool HoldsLog(const OStringArray& logNames, const OString& logName)
{
    return std::ranges::any_of(logNames, [&](const OString& listed) { return NameOneKey(listed, logName); });
}

// A name such as "[SERVER]" is escaped too, so that it is not taken for one of the store's placeholders.
OString SubkeyOf(const OString& keyPath, const OString& name)
{
    return ORegistry::PathBelow(keyPath, {name});
}

std::optional<LogStore::Place> FindLog(const LogStore::Keys& keys, const OString& logName)
{
    const auto place = std::ranges::find_if(
        keys.Logs, [&](const LogStore::Place& listed) { return NameOneKey(listed.Name, logName); });
    return place != keys.Logs.end() ? std::optional(*place) : std::nullopt;
}

// The path of the key that holds the log now; nothing when no log of that name is stored.
std::optional<OString> StoredLogKey(const OString& printerName, const OString& logName)
{
    const LogStore store(printerName);
    const StoredLock lock(store, kLoggingKey);
    const auto place = FindLog(store.Read(), logName);
    return place ? std::optional(LogStore::PathOf(place->Key)) : std::nullopt;
}

PrinterRegistry OpenStoreAt(const OString& printerName, const OString& keyPath)
{
    PrinterRegistry store(printerName);
    store.SetBasePath(keyPath);
    return store;
}

template <typename Number>
Number ReadNumber(const ORegistry& store, const char* valueName)
{
    return static_cast<Number>(store.GetDWord(valueName, 0));
}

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

StoredValue NumberValue(auto number)
{
    const auto value = static_cast<uint32_t>(number);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    return {REG_DWORD, {bytes, bytes + sizeof value}};
}

StoredValue FlagValue(bool flag)
{
    return {REG_BINARY, {static_cast<uint8_t>(flag)}};
}

// UTF-16 with its terminator.
StoredValue TextValue(const OString& text)
{
    const std::wstring_view units = text.WideView();
    const auto* bytes = reinterpret_cast<const uint8_t*>(units.data());
    std::vector<uint8_t> data(bytes, bytes + units.size() * sizeof(wchar_t));
    data.resize(data.size() + sizeof(wchar_t));
    return {REG_SZ, std::move(data)};
}

KeyImage FieldImage(const logField& field)
{
    KeyImage image;
    image.Values[kFormatValue] = NumberValue(field.Format);
    image.Values[kOrderValue] = NumberValue(field.Order);
    image.Values[kParametersValue] = TextValue(field.Parameters);
    image.Values[kCaptionValue] = TextValue(field.Name);
    return image;
}

// The log's key as a save stores it. A field whose key no key can hold is left out, and `whole` cleared. Of fields
// that share a key, the last is stored, under its own spelling.
KeyImage LogImage(const LogDefinition& log, bool& whole)
{
    KeyImage image;
    image.Values[kEnabledValue] = FlagValue(log.Enabled);
    image.Values[kFormatValue] = NumberValue(log.Format);
    image.Values[kLogTypeValue] = NumberValue(log.LogType);
    image.Values[kDocumentNameValue] = TextValue(log.DocumentName);
    image.Values[kDirectoryValue] = TextValue(log.LoggingDirectory);
    image.Values[kOrganizationValue] = NumberValue(log.LogOrganization);
    image.Values[kDataOffsetValue] = NumberValue(log.DataOffset);
    image.Values[kEventsFilterValue] = NumberValue(log.EventsFilter);
    image.Values[kPadNameValue] = FlagValue(log.PadName);
    image.Values[kEmptyFieldsValue] = FlagValue(log.DisplayEmptyFields);
    image.Values[kHeaderRecordValue] = FlagValue(log.IncludeHeaderRecord);

    // Without a key of its own a field would be written into "Fields" itself, where no load finds it.
    std::map<std::wstring, const logField*> lastOfKey;
    for (const logField& field : log.GetFields()) {
        if (FitsKeyName(field.Key))
            lastOfKey[FoldKeyName(field.Key)] = &field;
        else
            whole = false;
    }
    for (const auto& [folded, field] : lastOfKey)
        image.Subkeys[kFieldsKey].Subkeys[field->Key] = FieldImage(*field);
    return image;
}

KeyImage ReadImage(const ORegistry& store, const OString& keyPath, int depth)
{
    KeyImage image;
    OStringArray names;
    store.EnumValues(keyPath, names);
    for (const OString& name : names) {
        const OString valuePath = SubkeyOf(keyPath, name);
        const auto data = store.ReadValue(valuePath);
        const int type = store.GetValueType(valuePath);
        image.Values[name] = {static_cast<DWORD>(type),
                              data ? std::vector<uint8_t>(data->begin(), data->end()) : std::vector<uint8_t>()};
    }
    if (depth > 0) {
        OStringArray subkeys;
        store.EnumKeys(keyPath, subkeys);
        for (const OString& name : subkeys)
            image.Subkeys[name] = ReadImage(store, SubkeyOf(keyPath, name), depth - 1);
    }
    return image;
}

bool WriteImage(const ORegistry& store, const OString& keyPath, const KeyImage& image)
{
    for (const auto& [name, value] : image.Values) {
        if (!store.WriteValue(SubkeyOf(keyPath, name), ByteSpan(value.Data), value.Type))
            return false;
    }
    for (const auto& [name, subkey] : image.Subkeys) {
        if (!WriteImage(store, SubkeyOf(keyPath, name), subkey))
            return false;
    }
    return true;
}

// Puts the log in place of `own` (the key that holds it now, if any) and of `replaced` (another log that the new name
// is taken by): it is written whole into a copy, the keys that it replaces are renamed out of sight, and the copy is
// renamed in. Wherever this stops, a load finds the log as it was or as it is now, once.
bool StoreWhole(const LogStore& store, LogStore::Keys& keys, const KeyImage& image, const OString& logName,
                const std::optional<LogStore::Place>& own, const std::optional<LogStore::Place>& replaced)
{
    const OString copy = LogStore::FreeCopyName(keys);
    keys.All.Add(copy);
    const auto dropCopy = [&] {
        if (store.ClearCopyMark(copy))
            store.DeleteWhole(copy);
    };
    if (!WriteImage(store, LogStore::PathOf(copy), image) ||
        !store.FinishCopy(copy, logName, own ? own->Key : OString())) {
        dropCopy();
        return false;
    }

    std::vector<std::pair<OString, OString>> withdrawn;  // key, the name that it was given
    const auto putBack = [&] {
        for (const auto& [key, former] : withdrawn)
            store.RenameKey(former, key);
    };
    for (const auto& place : {replaced, own}) {
        if (!place)
            continue;
        const OString former = LogStore::FreeFormerName(keys);
        keys.All.Add(former);
        if (!store.RenameKey(place->Key, former)) {
            putBack();
            dropCopy();
            return false;
        }
        withdrawn.emplace_back(place->Key, former);
    }
    if (!store.RenameKey(copy, logName)) {
        putBack();
        dropCopy();
        return false;
    }
    // Should the mark stay, the next save of the log finds its key unlike a fresh one and writes it anew.
    store.ClearCopyMark(logName);
    for (const auto& [key, former] : withdrawn)
        store.DeleteWhole(former);
    return true;
}

// Gives the log's key the new name, with what it holds. Where the registry refuses a rename that only changes letter
// case, the key passes through a copy's name, marked with the log's new name, so that a load finds it by either name.
bool MoveKey(const LogStore& store, LogStore::Keys& keys, const LogStore::Place& own, const OString& newName,
             const std::optional<LogStore::Place>& replaced)
{
    std::optional<OString> withdrawn;
    if (replaced) {
        withdrawn = LogStore::FreeFormerName(keys);
        keys.All.Add(*withdrawn);
        if (!store.RenameKey(replaced->Key, *withdrawn))
            return false;
    }
    bool moved = store.RenameKey(own.Key, newName);
    if (!moved && NameOneKey(own.Key, newName)) {
        const OString passing = LogStore::FreeCopyName(keys);
        keys.All.Add(passing);
        if (store.FinishCopy(own.Key, newName, own.Key) && store.RenameKey(own.Key, passing)) {
            moved = store.RenameKey(passing, newName);
            if (!moved)
                store.RenameKey(passing, own.Key);
        }
        if (!moved)
            store.ClearCopyMark(own.Key);
    }
    if (!moved) {
        if (withdrawn)
            store.RenameKey(*withdrawn, replaced->Key);
        return false;
    }
    store.ClearCopyMark(newName);
    if (withdrawn)
        store.DeleteWhole(*withdrawn);
    return true;
}

const char* BaseLogName(LogKind type)
{
    switch (type) {
    case LogKind::Jobs: return "Jobs";
    case LogKind::Pages: return "Pages";
    case LogKind::Events: return "Events";
    }
    return "";
}

}  // namespace

LogDefinition::LogDefinition(const OString& printerName, const OString& logName)
    : Name(logName), m_printerName(printerName)
{
    if (!CanNameLog(Name))
        return;
    const LogStore logs(m_printerName);
    const StoredLock lock(logs, kLoggingKey);
    const auto key = StoredLogKey(m_printerName, Name);
    if (!key)
        return;

    const PrinterRegistry store = OpenStoreAt(m_printerName, *key);
    Enabled = store.GetBool(kEnabledValue, false);
    Format = ReadNumber<LogFormat>(store, kFormatValue);
    LogType = ReadNumber<LogKind>(store, kLogTypeValue);
    DocumentName = store.GetString(kDocumentNameValue);
    LoggingDirectory = store.GetString(kDirectoryValue);
    LogOrganization = ReadNumber<LogFileNaming>(store, kOrganizationValue);
    PadName = store.GetBool(kPadNameValue, false);
    DataOffset = ReadNumber<uint32_t>(store, kDataOffsetValue);
    EventsFilter = ReadNumber<uint32_t>(store, kEventsFilterValue);
    DisplayEmptyFields = store.GetBool(kEmptyFieldsValue, false);
    IncludeHeaderRecord = store.GetBool(kHeaderRecordValue, false);

    OStringArray fieldKeys;
    store.EnumKeys(SubkeyOf(*key, kFieldsKey), fieldKeys);
    LoadFieldsFrom(*key, fieldKeys);
}

void LogDefinition::LoadFields(const OStringArray& keys)
{
    RemoveAllFields();
    if (!CanNameLog(Name))
        return;
    if (const auto key = StoredLogKey(m_printerName, Name))
        LoadFieldsFrom(*key, keys);
}

void LogDefinition::LoadFieldsFrom(const OString& logKey, const OStringArray& keys)
{
    RemoveAllFields();
    PrinterRegistry store(m_printerName);
    for (const OString& key : keys) {
        store.SetBasePath(SubkeyOf(SubkeyOf(logKey, kFieldsKey), key));
        AddField(key, store.GetString(kCaptionValue), store.GetString(kParametersValue),
                 ReadNumber<LogFieldFormat>(store, kFormatValue), ReadNumber<uint32_t>(store, kOrderValue));
    }
}

OString LogDefinition::ReadFieldParameters(const OString& key, const OString& defaultParameters) const
{
    const auto logKey = CanNameLog(Name) ? StoredLogKey(m_printerName, Name) : std::nullopt;
    if (!logKey)
        return defaultParameters;
    const OString fieldKey = SubkeyOf(SubkeyOf(*logKey, kFieldsKey), key);
    return OpenStoreAt(m_printerName, fieldKey).GetString(kParametersValue, defaultParameters);
}

void LogDefinition::InitNew(const OString& folderName)
{
    LogType = LogKind::Jobs;
    Name = MakeUniqueLogName();
    Enabled = true;
    LogOrganization = LogFileNaming::ByLogName;
    Format = LogFormat::Csv;
    DocumentName = "Format1";
    LoggingDirectory = DefaultDirectory(folderName);
    IncludeHeaderRecord = true;
    DisplayEmptyFields = false;
    PadName = false;
    DataOffset = kDefaultDataOffset;
    EventsFilter = LogEvent::kWarnings | LogEvent::kErrors | LogEvent::kJobStarted | LogEvent::kJobEnded;
    SetDefaultFields();
}

OString LogDefinition::DefaultDirectory(OString folderName)
{
    return OString("C:\\Log Files\\") + folderName.TrimLeft('\\');
}

// A log whose stored key already holds what a save would store is not written again.
bool LogDefinition::Save() const
{
    if (!CanNameLog(Name))
        return false;
    const LogStore store(m_printerName);
    const StoredLock lock(store, kLoggingKey);
    if (!lock.Held())
        return false;

    LogStore::Keys keys = store.Read();
    bool whole = true;
    const KeyImage image = LogImage(*this, whole);
    const std::optional<LogStore::Place> own = FindLog(keys, Name);
    const bool stored = own && own->Key == Name && ReadImage(store, LogStore::PathOf(own->Key), kLogKeyDepth) == image;
    const bool saved = stored || StoreWhole(store, keys, image, Name, own, std::nullopt);
    (void)store.RemoveLeftovers(keys);
    return saved && whole;
}

bool LogDefinition::Rename(const OString& newName)
{
    if (!CanNameLog(newName) || !CanNameLog(Name))
        return false;
    const LogStore store(m_printerName);
    const StoredLock lock(store, kLoggingKey);
    if (!lock.Held())
        return false;

    bool whole = true;
    const KeyImage image = LogImage(*this, whole);
    LogStore::Keys keys = store.Read();
    // A copy that kept its mark would stand for the former log once its key is renamed.
    if (!whole || !store.RemoveLeftovers(keys))
        return false;
    const std::optional<LogStore::Place> own = FindLog(keys, Name);
    const std::optional<LogStore::Place> replaced = IsSameLog(Name, newName) ? std::nullopt : FindLog(keys, newName);
    const bool unchanged = own && ReadImage(store, LogStore::PathOf(own->Key), kLogKeyDepth) == image;
    const bool inPlace = own && own->Key == newName;
    const bool renamed = unchanged && inPlace ? true
                         : unchanged          ? MoveKey(store, keys, *own, newName, replaced)
                                              : StoreWhole(store, keys, image, newName, own, replaced);
    if (renamed)
        Name = newName;
    return renamed;
}

bool LogDefinition::DeleteLog(const OString& printerName, const OString& logName)
{
    if (!CanNameLog(logName))
        return true;
    const LogStore store(printerName);
    const StoredLock lock(store, kLoggingKey);
    if (!lock.Held())
        return false;

    LogStore::Keys keys = store.Read();
    if (!store.RemoveLeftovers(keys))
        return false;
    const std::optional<LogStore::Place> place = FindLog(keys, logName);
    return !place || store.Withdraw(place->Key, keys);
}

OStringArray LogDefinition::ListLogs(const OString& printerName)
{
    const LogStore store(printerName);
    const StoredLock lock(store, kLoggingKey);
    OStringArray names;
    for (const LogStore::Place& place : store.Read().Logs)
        names.Add(place.Name);
    return names;
}

bool LogDefinition::LogExists(const OString& logName) const
{
    return HoldsLog(ListLogs(m_printerName), logName);
}

bool LogDefinition::IsSameLog(const OString& logName, const OString& otherName)
{
    return NameOneKey(logName, otherName);
}

bool LogDefinition::CanNameLog(const OString& logName)
{
    return FitsKeyName(logName) && !LogStore::IsPassingKeyName(logName);
}

OString LogDefinition::MakeUniqueLogName() const
{
    const OStringArray taken = ListLogs(m_printerName);
    const OString base = BaseLogName(LogType);
    OString name = base;
    for (int number = 1; number <= kHighestLogNumber && HoldsLog(taken, name); ++number)
        name = base + OString(number);
    return name;
}
