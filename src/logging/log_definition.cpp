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

bool HoldsLog(const OStringArray& logNames, const OString& logName)
{
    return std::ranges::any_of(logNames, [&](const OString& listed) { return NameOneKey(listed, logName); });
}

// A name such as "[SERVER]" is escaped too, so that it is not taken for one of the store's placeholders.
OString SubkeyOf(const OString& keyPath, const OString& name)
{
    return ORegistry::PathBelow(keyPath, {name});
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
    const auto place = LogStore::Find(logs.Read(), {}, Name);
    if (!place)
        return;
    m_storedKey = place->Key;
    const OString key = LogStore::PathOf(place->Key);

    const PrinterRegistry store = OpenStoreAt(m_printerName, key);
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
    store.EnumKeys(SubkeyOf(key, kFieldsKey), fieldKeys);
    LoadFieldsFrom(key, fieldKeys);
}

void LogDefinition::LoadFields(const OStringArray& keys)
{
    RemoveAllFields();
    if (!CanNameLog(Name))
        return;
    if (const auto key = StoredPath())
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
    const auto logKey = CanNameLog(Name) ? StoredPath() : std::nullopt;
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

std::optional<OString> LogDefinition::StoredPath() const
{
    const LogStore store(m_printerName);
    const StoredLock lock(store, kLoggingKey);
    const auto place = LogStore::Find(store.Read(), m_storedKey, Name);
    return place ? std::optional(LogStore::PathOf(place->Key)) : std::nullopt;
}

bool LogDefinition::Save() const
{
    if (!CanNameLog(Name))
        return false;
    bool whole = true;
    const KeyImage image = LogImage(*this, whole);
    const LogStore::Stored stored = LogStore(m_printerName).Store(Name, {Name, m_storedKey}, image);
    m_storedKey = stored.Key;
    return stored.Saved && whole;
}

bool LogDefinition::Rename(const OString& newName)
{
    if (!CanNameLog(newName) || !CanNameLog(Name))
        return false;
    bool whole = true;
    const KeyImage image = LogImage(*this, whole);
    if (!whole)
        return false;
    const LogStore::Stored stored = LogStore(m_printerName).Store(newName, {Name, m_storedKey}, image);
    m_storedKey = stored.Key;
    if (stored.Saved)
        Name = newName;
    return stored.Saved;
}

bool LogDefinition::Delete()
{
    if (!CanNameLog(Name))
        return true;
    if (!LogStore(m_printerName).Remove({Name, m_storedKey}))
        return false;
    m_storedKey = {};
    return true;
}

bool LogDefinition::DeleteLog(const OString& printerName, const OString& logName)
{
    LogDefinition log(printerName);
    log.Name = logName;
    return log.Delete();
}

OStringArray LogDefinition::ListLogs(const OString& printerName)
{
    OStringArray names;
    for (const LogStore::Place& place : LogStore(printerName).Read())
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
