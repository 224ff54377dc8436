// Operations on an open registry key.
#include "services/registry_key.h"

#include <algorithm>
#include <string>

namespace {

// Windows' limits, with the terminator.
constexpr DWORD kMaxKeyNameSize = 261;
constexpr DWORD kMaxValueNameSize = 16384;

// Most values fit, and are then read with one call.
constexpr DWORD kFirstReadSize = 256;

// An odd last byte is dropped.
std::wstring WideUnitsOf(ByteSpan bytes)
{
    std::wstring units(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy_n(bytes.begin(), units.size() * sizeof(wchar_t), reinterpret_cast<uint8_t*>(units.data()));
    return units;
}

template <typename ReadName>
OStringArray ListNames(DWORD maxNameSize, ReadName readName)
{
    OStringArray names;
    std::wstring buffer(maxNameSize, L'\0');
    for (DWORD index = 0; readName(index, buffer.data(), maxNameSize) == ERROR_SUCCESS; ++index)
        names.Add(buffer.c_str());
    names.Sort();
    return names;
}

}  // namespace

RegistryValue RegistryValue::FromText(const OString& text)
{
    RegistryValue value{REG_SZ, ToBytes(TextBytes(text.WideView()))};
    AppendRecord(value.Data, L'\0');
    return value;
}

RegistryValue RegistryValue::FromList(const OStringArray& list)
{
    const OBuffer<wchar_t> units = list.JoinToMultiString();
    return {REG_MULTI_SZ, ToBytes(AsBytes(std::span(units)))};
}

RegistryValue RegistryValue::FromDWord(DWORD number)
{
    return {REG_DWORD, ToBytes(AsBytes(number))};
}

OString RegistryValue::AsString() const
{
    return WideUnitsOf(Data);
}

OStringArray RegistryValue::AsList() const
{
    OStringArray list;
    list.AddMultiString(WideUnitsOf(Data));
    return list;
}

std::optional<RegistryValue> QueryRegistryValue(HKEY key, const OString& name, size_t maxSize)
{
    RegistryValue value;
    DWORD size = static_cast<DWORD>(std::min<size_t>(kFirstReadSize, maxSize));
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA && size <= maxSize) {
        value.Data.resize(size);
        status = RegQueryValueExW(key, name.WideStr(), nullptr, &value.Type, value.Data.data(), &size);
    }
    // Given no room at all, the call reports success with the size that the value needs.
    if (status != ERROR_SUCCESS || size > maxSize)
        return std::nullopt;
    value.Data.resize(size);
    return value;
}

bool SetRegistryValue(HKEY key, const OString& name, DWORD type, ByteSpan data)
{
    return RegSetValueExW(key, name.WideStr(), 0, type, data.data(), static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool SetRegistryValue(HKEY key, const OString& name, const RegistryValue& value)
{
    return SetRegistryValue(key, name, value.Type, value.Data);
}

OStringArray ListSubkeyNames(HKEY key)
{
    return ListNames(kMaxKeyNameSize,
                     [key](DWORD index, wchar_t* name, DWORD size) { return RegEnumKeyW(key, index, name, size); });
}

OStringArray ListValueNames(HKEY key)
{
    return ListNames(kMaxValueNameSize, [key](DWORD index, wchar_t* name, DWORD size) {
        return RegEnumValueW(key, index, name, &size, nullptr, nullptr, nullptr, nullptr);
    });
}
