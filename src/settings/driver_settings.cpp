// Reading, caching and saving driver settings by key.
#include "settings/driver_settings.h"

#include "services/stored_lock.h"
#include "settings/driver_settings_core.h"

#include <utility>
#include <vector>

using ValueType = DriverSettingsCore::ValueType;

DriverSettings::DriverSettings() : DriverSettings(PrinterRegistry()) {}

DriverSettings::DriverSettings(const PrinterRegistry& printer) : m_core(std::make_unique<DriverSettingsCore>())
{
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
        switch (type) {
        case ValueType::Text: written &= store.SetString(key, GetString(key, {})); break;
        case ValueType::Integer: written &= store.SetDWord(key, GetInt(key, 0)); break;
        case ValueType::Flag: written &= store.SetBool(key, GetBool(key, false)); break;
        }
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
    for (const auto& [key, type] : m_core->Changes) {
        switch (type) {
        case ValueType::Text: values.emplace_back(key, RegistryValue::FromText(GetString(key, {}))); break;
        case ValueType::Integer: values.emplace_back(key, RegistryValue::FromDWord(GetInt(key, 0))); break;
        case ValueType::Flag:
            values.emplace_back(key,
                                RegistryValue{REG_BINARY, ToBytes(AsBytes(static_cast<uint8_t>(GetBool(key, false))))});
            break;
        }
    }
    return store.ReplaceKeyValues(DriverSettingsCore::kSettingsKey, values);
}

OString DriverSettings::GetString(const OString& key, const OString& defaultValue) const
{
    const OScopedLock lock(m_core->Lock);
    if (!m_core->Values.Contains(key))
        m_core->Values.SetString(key, m_core->Store.GetString(key, defaultValue));
    return m_core->Values.GetString(key);
}

int DriverSettings::GetInt(const OString& key, int defaultValue) const
{
    const OScopedLock lock(m_core->Lock);
    if (!m_core->Values.Contains(key))
        m_core->Values.SetInt(key, m_core->Store.GetDWord(key, defaultValue));
    return m_core->Values.GetInt(key, defaultValue);
}

bool DriverSettings::GetBool(const OString& key, bool defaultValue) const
{
    const OScopedLock lock(m_core->Lock);
    if (!m_core->Values.Contains(key))
        m_core->Values.SetInt(key, m_core->Store.GetBool(key, defaultValue));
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
