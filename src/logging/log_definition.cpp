// LogDefinition: the defaults of a new log, and the layout of the registry keys that the port monitor reads.
#include "logging/log_definition.h"

#include "services/key_names.h"
#include "services/list_save.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kLoggingKey[] = "DATA:Logging";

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

OString LogKey(const OString& logName)
{
    return SubkeyOf(kLoggingKey, logName);
}

OString FieldsKey(const OString& logName)
{
    return SubkeyOf(LogKey(logName), kFieldsKey);
}

// With all below it. True when it is gone.
bool DeleteKey(const ORegistry& store, const OString& keyPath)
{
    return store.Delete(keyPath, true) || !store.KeyExists(keyPath);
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

bool WriteNumber(const ORegistry& store, const char* valueName, auto number)
{
    return store.SetDWord(valueName, static_cast<uint32_t>(number));
}

bool WriteSettings(const ORegistry& store, const LogDefinition& log)
{
    bool written = store.SetBool(kEnabledValue, log.Enabled);
    written &= WriteNumber(store, kFormatValue, log.Format);
    written &= WriteNumber(store, kLogTypeValue, log.LogType);
    written &= store.SetString(kDocumentNameValue, log.DocumentName);
    written &= store.SetString(kDirectoryValue, log.LoggingDirectory);
    written &= WriteNumber(store, kOrganizationValue, log.LogOrganization);
    written &= WriteNumber(store, kDataOffsetValue, log.DataOffset);
    written &= WriteNumber(store, kEventsFilterValue, log.EventsFilter);
    written &= store.SetBool(kPadNameValue, log.PadName);
    written &= store.SetBool(kEmptyFieldsValue, log.DisplayEmptyFields);
    written &= store.SetBool(kHeaderRecordValue, log.IncludeHeaderRecord);
    return written;
}

bool WriteField(const ORegistry& store, const logField& field)
{
    bool written = WriteNumber(store, kFormatValue, field.Format);
    written &= WriteNumber(store, kOrderValue, field.Order);
    written &= store.SetString(kParametersValue, field.Parameters);
    written &= store.SetString(kCaptionValue, field.Name);
    return written;
}

// A field's key spelt otherwise than the field's takes its spelling, since keys name fields exactly. The field is
// written into its key first, which the registry opens by either spelling, so that it stays stored whatever is refused.
bool SaveFields(const PrinterRegistry& store, const LogDefinition& log)
{
    const std::vector<logField>& fields = log.GetFields();
    const OString fieldsKey = FieldsKey(log.Name);
    OStringArray storedKeys;
    store.EnumKeys(fieldsKey, storedKeys);
    std::vector<std::wstring> stored;
    std::map<std::wstring, OString> spellings;
    for (const OString& key : storedKeys) {
        stored.push_back(FoldKeyName(key));
        spellings.emplace(stored.back(), key);
    }

    // Without a key of its own a field would be written into "Fields" itself, where no load finds it.
    std::vector<PlacedRecord<std::wstring>> placed;
    for (const logField& field : fields) {
        const std::wstring place = FoldKeyName(field.Key);
        placed.push_back({FitsKeyName(field.Key) ? std::optional(place) : std::nullopt,
                          spellings.contains(place) ? std::optional(place) : std::nullopt});
    }
    const auto write = [&](int index, const std::wstring& place) {
        const logField& field = fields[index];
        const OString fieldKey = SubkeyOf(fieldsKey, field.Key);
        if (!WriteField(OpenStoreAt(log.GetPrinterName(), fieldKey), field))
            return false;
        const auto spelling = spellings.find(place);
        return spelling == spellings.end() || spelling->second == field.Key || store.RespellKey(fieldKey, field.Key);
    };
    const ListSaving<std::wstring> saving = SaveOverStored(std::move(placed), stored, TwinRule::KeepLast, {write, {}});

    bool saved = saving.AllWritten();
    for (const std::wstring& place : saving.Obsolete) {
        const auto spelling = spellings.find(place);
        saved &= DeleteKey(
            store, SubkeyOf(fieldsKey, spelling != spellings.end() ? spelling->second : OString(place.c_str())));
    }
    if (fields.empty())
        saved &= DeleteKey(store, fieldsKey);
    return saved;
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
    if (!FitsKeyName(Name))
        return;

    const PrinterRegistry store = OpenStoreAt(m_printerName, LogKey(Name));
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
    store.EnumKeys(FieldsKey(Name), fieldKeys);
    LoadFields(fieldKeys);
}

void LogDefinition::LoadFields(const OStringArray& keys)
{
    RemoveAllFields();
    if (!FitsKeyName(Name))
        return;

    PrinterRegistry store(m_printerName);
    for (const OString& key : keys) {
        store.SetBasePath(SubkeyOf(FieldsKey(Name), key));
        AddField(key, store.GetString(kCaptionValue), store.GetString(kParametersValue),
                 ReadNumber<LogFieldFormat>(store, kFormatValue), ReadNumber<uint32_t>(store, kOrderValue));
    }
}

OString LogDefinition::ReadFieldParameters(const OString& key, const OString& defaultParameters) const
{
    if (!FitsKeyName(Name))
        return defaultParameters;
    return OpenStoreAt(m_printerName, SubkeyOf(FieldsKey(Name), key)).GetString(kParametersValue, defaultParameters);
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

// The log's values and fields are written over the stored ones before any field is deleted, so that a save that fails
// leaves each field as it was or as it is now. A log whose key is spelt otherwise than its name is written into that
// key, which the registry opens by either spelling, and only then takes the spelling of its name, since the port
// monitor and the pages know a log by the name of its key.
bool LogDefinition::Save() const
{
    if (!FitsKeyName(Name))
        return false;

    const PrinterRegistry store = OpenStoreAt(m_printerName, LogKey(Name));
    bool written = WriteSettings(store, *this);
    written &= SaveFields(store, *this);
    return written && store.RespellKey(LogKey(Name), Name);
}

bool LogDefinition::Rename(const OString& newName)
{
    const OString formerName = std::exchange(Name, newName);
    if (!Save()) {
        // What was written would be a second log beside the former one, one that the port monitor writes as well.
        if (!IsSameLog(formerName, Name))
            DeleteLog(m_printerName, Name);
        Name = formerName;
        return false;
    }
    if (!IsSameLog(formerName, Name))
        DeleteLog(m_printerName, formerName);
    return true;
}

void LogDefinition::DeleteLog(const OString& printerName, const OString& logName)
{
    if (FitsKeyName(logName))
        PrinterRegistry(printerName).Delete(LogKey(logName), true);
}

OStringArray LogDefinition::ListLogs(const OString& printerName)
{
    OStringArray names;
    PrinterRegistry(printerName).EnumKeys(kLoggingKey, names);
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
    return FitsKeyName(logName);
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
