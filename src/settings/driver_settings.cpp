// Reading, caching and saving driver settings by key.
#include "settings/driver_settings.h"

#include "services/stored_lock.h"
#include "settings/driver_setting_keys.h"
#include "settings/driver_settings_core.h"

#include <cstring>
#include <utility>
#include <vector>

using ValueType = DriverSettingsCore::ValueType;

namespace {

using namespace DriverSettingKeys;

// The settings that pages, reports and the model read together, taken at once so that a handle never holds some from
// before a save, a reset or an import and some from after it.
constexpr const char* kNamedKeys[] = {
    kFunctionCharacter.Key,
    kDisableCopiesLimit.Key,
    kDisableUserDefinedPaperSize.Key,
    kDataFontsOfficeCompatibility.Key,
    kUtilityPrinterCommands.Key,
    kTcpDelayedClosePeriod.Key,
    kSpecificationsOverride.Key,
    kXResolution.Key,
    kYResolution.Key,
    kPrintableWidth.Key,
    kTracking.Key,
    kMinimumPageWidth.Key,
    kMaximumPageWidth.Key,
    kMinimumPageLength.Key,
    kMaximumPageLength.Key,
    kLogging.Key,
    kLoggingOverwriteFiles.Key,
    kPrintCodeRecording.Key,
    kLoggingDirectory.Key,
    kStatusMonitoringMode.Key,
    kVerifyJobComplete.Key,
    kVerifyPageComplete.Key,
    kAdvancedStatusComment.Key,
    kShowOnError.Key,
    kShowIcon.Key,
    kSendTimeout.Key,
    kResponseTimeout.Key,
    kActivePollingInterval.Key,
    kIdlePollingInterval.Key,
};

// The typed reads of ORegistry, on bytes already read.
OString TextOf(const std::optional<Bytes>& stored, const OString& defaultValue)
{
    return stored && !stored->empty() ? RegistryValue{REG_SZ, *stored}.AsString() : defaultValue;
}

int IntegerOf(const std::optional<Bytes>& stored, int defaultValue)
{
    int32_t value = defaultValue;
    if (stored && stored->size() == sizeof value)
        std::memcpy(&value, stored->data(), sizeof value);
    return value;
}

bool FlagOf(const std::optional<Bytes>& stored, bool defaultValue)
{
    return stored && stored->size() == 1 ? (*stored)[0] != 0 : defaultValue;
}

// How a value set through a handle is stored: a text as REG_SZ, an integer as REG_DWORD, a flag as one byte, 1 or 0, of
// REG_BINARY. The reads above take each form back.
RegistryValue StoredForm(const DriverSettings& settings, const OString& key, ValueType type)
{
    switch (type) {
    case ValueType::Text: return RegistryValue::FromText(settings.GetString(key, {}));
    case ValueType::Integer: return RegistryValue::FromDWord(static_cast<DWORD>(settings.GetInt(key, 0)));
    case ValueType::Flag:
        return RegistryValue{REG_BINARY, ToBytes(AsBytes(static_cast<uint8_t>(settings.GetBool(key, false))))};
    }
    return {};
}

}  // namespace

DriverSettings::DriverSettings() : DriverSettings(PrinterRegistry()) {}

DriverSettings::DriverSettings(const PrinterRegistry& printer, Reading reading)
    : m_core(std::make_unique<DriverSettingsCore>())
{
    m_core->WaitsForSaves = reading == Reading::WholeSaves;
    Open(printer);
}

DriverSettings::~DriverSettings() = default;

void DriverSettings::Open(const PrinterRegistry& printer)
{
    const OScopedLock lock(m_core->Lock);
    m_core->Store = printer;
    m_core->Store.SetBasePath(DriverSettingsCore::kSettingsKey);
    m_core->Values.Clear();
    m_core->Changes.Clear();
    m_core->Stored.clear();
    m_core->StoredTaken = false;
}

// Under the lock of the printer's settings, so that a save, a reset or an import is seen whole or not at all. Should
// another program hold the lock too long, the values are taken as they are. A handle that does not wait for saves
// could not see one whole anyway, and reads each value only when it is first asked for.
std::optional<Bytes> DriverSettings::ReadStored(const OString& key) const
{
    const PrinterRegistry& store = m_core->Store;
    if (!m_core->StoredTaken && m_core->WaitsForSaves) {
        const StoredLock stored(store, DriverSettingsCore::kSettingsKey);
        for (const char* named : kNamedKeys)
            m_core->Stored[OString(named).WideStr()] = store.ReadValue(named);
        m_core->StoredTaken = true;
    }
    if (const auto found = m_core->Stored.find(key.WideStr()); found != m_core->Stored.end())
        return found->second;
    return store.ReadValue(key);
}

bool DriverSettings::Save()
{
    const OScopedLock lock(m_core->Lock);
    const PrinterRegistry& store = m_core->Store;
    const StoredLock stored(store, DriverSettingsCore::kSettingsKey);
    if (!stored.Held())
        return false;
    bool written = true;
    for (const auto& [key, type] : m_core->Changes) {
        const RegistryValue value = StoredForm(*this, key, type);
        written &= store.WriteValue(key, value.Data, value.Type);
    }
    return written;
}

bool DriverSettings::SaveAsWholeKey()
{
    const OScopedLock lock(m_core->Lock);
    const PrinterRegistry& store = m_core->Store;
    const StoredLock stored(store, DriverSettingsCore::kSettingsKey);
    if (!stored.Held())
        return false;
    std::vector<std::pair<OString, RegistryValue>> values;
    for (const auto& [key, type] : m_core->Changes)
        values.emplace_back(key, StoredForm(*this, key, type));
    return store.ReplaceKeyValues(DriverSettingsCore::kSettingsKey, values);
}

OString DriverSettings::GetString(const OString& key, const OString& defaultValue) const
{
    const OScopedLock lock(m_core->Lock);
    if (!m_core->Values.Contains(key))
        m_core->Values.SetString(key, TextOf(ReadStored(key), defaultValue));
    return m_core->Values.GetString(key);
}

int DriverSettings::GetInt(const OString& key, int defaultValue) const
{
    const OScopedLock lock(m_core->Lock);
    if (!m_core->Values.Contains(key))
        m_core->Values.SetInt(key, IntegerOf(ReadStored(key), defaultValue));
    return m_core->Values.GetInt(key, defaultValue);
}

bool DriverSettings::GetBool(const OString& key, bool defaultValue) const
{
    const OScopedLock lock(m_core->Lock);
    if (!m_core->Values.Contains(key))
        m_core->Values.SetInt(key, FlagOf(ReadStored(key), defaultValue));
    return m_core->Values.GetInt(key, defaultValue) != 0;
}

void DriverSettings::SetString(const OString& key, const OString& value)
{
    const OScopedLock lock(m_core->Lock);
    m_core->Values.SetString(key, value);
    m_core->Changes.SetAt(key, ValueType::Text);
}

void DriverSettings::SetInt(const OString& key, int value)
{
    const OScopedLock lock(m_core->Lock);
    m_core->Values.SetInt(key, value);
    m_core->Changes.SetAt(key, ValueType::Integer);
}

void DriverSettings::SetBool(const OString& key, bool value)
{
    const OScopedLock lock(m_core->Lock);
    m_core->Values.SetInt(key, value);
    m_core->Changes.SetAt(key, ValueType::Flag);
}
