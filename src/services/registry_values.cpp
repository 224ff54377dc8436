// ORegistry: reading and writing values.
#include "services/registry.h"

#include "services/registry_key.h"

#include <algorithm>
#include <utility>

std::optional<ORegistry::OpenValue> ORegistry::OpenValueKey(const OString& valuePath, bool create) const
{
    const auto path = ParsePath(m_basePath, valuePath);
    if (!path)
        return std::nullopt;
    UniqueRegKey key = OpenKey(path->Key, create);
    if (!key)
        return std::nullopt;
    return OpenValue{std::move(key), path->ValueName};
}

std::optional<Bytes> ORegistry::ReadValue(const OString& valuePath, size_t maxSize) const
{
    const auto open = OpenValueKey(valuePath, false);
    auto value = open ? QueryRegistryValue(open->Key.Get(), open->Name, maxSize) : std::nullopt;
    if (!value)
        return std::nullopt;
    return std::move(value->Data);
}

bool ORegistry::WriteValue(const OString& valuePath, ByteSpan data, DWORD type) const
{
    const auto open = OpenValueKey(valuePath, true);
    return open && SetRegistryValue(open->Key.Get(), open->Name, type, data);
}

bool ORegistry::QueryValueInfo(const OString& valuePath, DWORD* type, DWORD* size) const
{
    const auto open = OpenValueKey(valuePath, false);
    DWORD storedType = REG_NONE;
    DWORD storedSize = 0;
    if (!open || RegQueryValueExW(open->Key.Get(), open->Name.WideStr(), nullptr, &storedType, nullptr, &storedSize) !=
                     ERROR_SUCCESS)
        return false;
    if (type)
        *type = storedType;
    if (size)
        *size = storedSize;
    return true;
}

int ORegistry::GetValueType(const OString& valuePath) const
{
    DWORD type = REG_NONE;
    return QueryValueInfo(valuePath, &type) ? static_cast<int>(type) : kFailed;
}

OString ORegistry::GetString(const OString& valuePath, const OString& defaultText) const
{
    auto data = ReadValue(valuePath);
    return data && !data->empty() ? RegistryValue{REG_SZ, std::move(*data)}.AsString() : defaultText;
}

bool ORegistry::SetString(const OString& valuePath, const OString& text) const
{
    return WriteValue(valuePath, RegistryValue::FromText(text).Data, REG_SZ);
}

int ORegistry::GetDWord(const OString& valuePath, int defaultValue) const
{
    return GetRecord<int32_t>(valuePath).value_or(defaultValue);
}

bool ORegistry::SetDWord(const OString& valuePath, uint32_t value) const
{
    return SetRecord(valuePath, value, REG_DWORD);
}

int ORegistry::GetBinaryInt(const OString& valuePath, int defaultValue) const
{
    return GetRecord<int32_t>(valuePath).value_or(defaultValue);
}

bool ORegistry::SetBinaryInt(const OString& valuePath, int value) const
{
    return SetRecord<int32_t>(valuePath, value);
}

bool ORegistry::GetBool(const OString& valuePath, bool defaultValue) const
{
    return GetRecord<uint8_t>(valuePath).value_or(defaultValue) != 0;
}

bool ORegistry::SetBool(const OString& valuePath, bool value) const
{
    return SetRecord<uint8_t>(valuePath, value);
}

int ORegistry::GetBinary(const OString& valuePath, void* buffer, size_t size) const
{
    const auto data = ReadValue(valuePath);
    if (!data || (size > 0 && data->size() > size))
        return kFailed;
    if (size > 0)
        std::ranges::copy(*data, static_cast<uint8_t*>(buffer));
    return static_cast<int>(data->size());
}

bool ORegistry::SetBinary(const OString& valuePath, ByteSpan data) const
{
    return WriteValue(valuePath, data, REG_BINARY);
}

bool ORegistry::GetStringArray(const OString& valuePath, OStringArray& list) const
{
    auto data = ReadValue(valuePath);
    if (!data || data->empty())
        return false;
    list = RegistryValue{REG_MULTI_SZ, std::move(*data)}.AsList();
    return true;
}

bool ORegistry::SetStringArray(const OString& valuePath, const OStringArray& list) const
{
    return WriteValue(valuePath, RegistryValue::FromList(list).Data, REG_MULTI_SZ);
}
