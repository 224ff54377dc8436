// LogDefinition: the ordered field list, and the fields that each kind of log starts with.
#include "logging/log_definition.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

using namespace LogFieldKey;

constexpr const char* kTimeKeys[] = {kStartTime, kEndTime, kSubmittedTime, kTime};
constexpr const char* kNumberKeys[] = {kSize, kEventId, kCategory, kPageIndex, kPageCount, kWarnings, kErrors};
constexpr char kDefaultTimeLayout[] = "%c";

struct DefaultField {
    const char* Key;
    const char* Caption = Key;
};

constexpr DefaultField kLegacyJobFields[] = {
    {kEndTime, "Time"}, {kPrinterName, "Printer"}, {kJobName, "Document"}, {kSize}, {kRecordFileName, "Output File"},
};
constexpr DefaultField kJobFields[] = {{kStartTime}, {kEndTime},    {kPrinterName},
                                       {kUserName},  {kClientName}, {kJobName}};
constexpr DefaultField kPageFields[] = {{kStartTime}, {kPrinterName}, {kUserName}, {kClientName}, {kJobName}};
constexpr DefaultField kEventFields[] = {
    {kType}, {kTime}, {kPrinterName}, {kUserName}, {kClientName}, {kEventId}, {kDescription},
};
constexpr DefaultField kEventFieldsWithoutFile[] = {
    {kType}, {kPrinterName}, {kUserName}, {kClientName}, {kEventId}, {kDescription},
};

using DefaultFields = std::span<const DefaultField>;

DefaultFields DefaultFieldsOf(LogKind type, LogFormat format)
{
    switch (type) {
    case LogKind::Jobs: return format == LogFormat::LegacyLinear ? DefaultFields(kLegacyJobFields) : kJobFields;
    case LogKind::Pages: return kPageFields;
    case LogKind::Events: return format == LogFormat::NoFile ? DefaultFields(kEventFieldsWithoutFile) : kEventFields;
    }
    return {};
}

bool IsAmongKeys(const OString& key, std::span<const char* const> keys)
{
    return std::ranges::any_of(keys, [&](const char* listed) { return key == listed; });
}

}  // namespace

const logField* LogDefinition::GetField(int index) const
{
    return index >= 0 && index < std::ssize(m_fields) ? &m_fields[index] : nullptr;
}

void LogDefinition::InsertField(logField field)
{
    const auto place = std::ranges::lower_bound(m_fields, field.Order, {}, &logField::Order);
    m_fields.insert(place, std::move(field));
}

void LogDefinition::AddField(const OString& key, const OString& name, const OString& parameters, LogFieldFormat format,
                             uint32_t order)
{
    InsertField({key, name, format, order, parameters});
}

void LogDefinition::AddDefaultField(const OString& key, const OString& name, uint32_t order)
{
    AddField(key, name, DefaultFieldParameters(key), DefaultFieldFormat(key), order);
}

void LogDefinition::SetDefaultFields()
{
    RemoveAllFields();
    uint32_t order = 0;
    for (const auto& [key, caption] : DefaultFieldsOf(LogType, Format))
        AddDefaultField(key, caption, ++order);
    EnsureCategoryField();
}

void LogDefinition::SetFields(const OStringArray& keys, const OStringArray& names)
{
    RemoveAllFields();
    for (int index = 0; index < keys.GetCount(); ++index) {
        const OString& key = keys[index];
        AddField(key, names[index], ReadFieldParameters(key, DefaultFieldParameters(key)), DefaultFieldFormat(key),
                 index + 1);
    }
    EnsureCategoryField();
}

// Events that go to no file always carry their category, whether or not the user asked for it.
void LogDefinition::EnsureCategoryField()
{
    const bool needed = LogType == LogKind::Events && Format == LogFormat::NoFile;
    if (needed && std::ranges::find(m_fields, OString(kCategory), &logField::Key) == m_fields.end())
        AddDefaultField(kCategory, kCategory, 0);
}

LogFieldFormat LogDefinition::DefaultFieldFormat(const OString& key)
{
    if (IsAmongKeys(key, kTimeKeys))
        return LogFieldFormat::Time;
    return IsAmongKeys(key, kNumberKeys) ? LogFieldFormat::Number : LogFieldFormat::Text;
}

OString LogDefinition::DefaultFieldParameters(const OString& key)
{
    return IsAmongKeys(key, kTimeKeys) ? kDefaultTimeLayout : "";
}
