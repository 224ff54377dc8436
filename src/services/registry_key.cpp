// Operations on an open registry key.
#include "services/registry_key.h"

#include "platform/key_information.h"
#include "services/key_names.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// Where the system's own links may stand: the first two names below a root.
constexpr size_t kSystemLinkDepth = 2;

constexpr wchar_t kLinkValueName[] = L"SymbolicLinkValue";

using KeyNames = std::vector<std::wstring>;

// Empty names, as in "A\\B" or at the end, name no key of their own.
KeyNames NamesOf(const OString& subkey)
{
    KeyNames names;
    for (std::wstring_view rest = subkey.WideView(); !rest.empty();) {
        const size_t end = std::min(rest.find(L'\\'), rest.size());
        if (end > 0)
            names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return names;
}

std::wstring JoinNames(const KeyNames& names, size_t count)
{
    std::wstring joined;
    for (size_t index = 0; index < count; ++index)
        joined += (index ? L"\\" : L"") + names[index];
    return joined;
}

std::optional<std::wstring> FullNameOf(HKEY key)
{
    constexpr LONG kBufferOverflow = static_cast<LONG>(0x80000005);
    constexpr LONG kBufferTooSmall = static_cast<LONG>(0xC0000023);

    std::vector<uint8_t> buffer(sizeof(KeyNameInformation) + MAX_PATH * sizeof(WCHAR));
    for (;;) {
        ULONG needed = 0;
        const LONG status =
            NtQueryKey(key, kKeyNameInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == 0)
            break;
        if ((status != kBufferOverflow && status != kBufferTooSmall) || needed <= buffer.size())
            return std::nullopt;
        buffer.resize(needed);
    }
    const auto& information = *reinterpret_cast<const KeyNameInformation*>(buffer.data());
    const size_t length = std::min<size_t>(information.NameLength, buffer.size() - offsetof(KeyNameInformation, Name));
    return std::wstring(information.Name, length / sizeof(WCHAR));
}

bool NameTheSameKey(const std::wstring& first, const std::wstring& second)
{
    return FoldKeyName(first) == FoldKeyName(second);
}

// Whether the open key is the one that the names lead to from the root, with no link on the way below the system's.
bool IsInPlace(HKEY root, const KeyNames& names, HKEY key)
{
    if (root == HKEY_CLASSES_ROOT || names.size() <= kSystemLinkDepth)
        return true;
    HKEY top = nullptr;
    if (RegOpenKeyExW(root, JoinNames(names, kSystemLinkDepth).c_str(), 0, KEY_QUERY_VALUE, &top) != ERROR_SUCCESS)
        return false;
    const UniqueRegKey topKey(top);
    const std::optional<std::wstring> topName = FullNameOf(top);
    const std::optional<std::wstring> name = FullNameOf(key);
    if (!topName || !name)
        return false;
    std::wstring expected = *topName;
    for (size_t index = kSystemLinkDepth; index < names.size(); ++index)
        expected += L'\\' + names[index];
    return NameTheSameKey(expected, *name);
}

// A link opened as itself, with REG_OPTION_OPEN_LINK, holds the path of its target.
bool IsLink(HKEY key)
{
    DWORD type = REG_NONE;
    DWORD size = 0;
    const LSTATUS status = RegQueryValueExW(key, kLinkValueName, nullptr, &type, nullptr, &size);
    return (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) && type == REG_LINK;
}

KeyOpening FailureOf(LSTATUS status)
{
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND ? KeyOpening::Missing : KeyOpening::Refused;
}

OpenedKey OpenNamesInPlace(HKEY root, const KeyNames& names, REGSAM access)
{
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExW(root, JoinNames(names, names.size()).c_str(), 0, access, &key);
    if (status != ERROR_SUCCESS)
        return {{}, FailureOf(status)};
    UniqueRegKey opened(key);
    if (!IsInPlace(root, names, key))
        return {{}, KeyOpening::ThroughLink};
    return {std::move(opened), KeyOpening::Opened};
}

}  // namespace

OpenedKey OpenKeyInPlace(HKEY root, const OString& subkey, REGSAM access)
{
    return OpenNamesInPlace(root, NamesOf(subkey), access);
}

OpenedKey CreateKeyInPlace(HKEY root, const OString& subkey, REGSAM access, SECURITY_ATTRIBUTES* security)
{
    const KeyNames names = NamesOf(subkey);
    OpenedKey existing = OpenNamesInPlace(root, names, access);
    if (existing.Result != KeyOpening::Missing || names.empty())
        return existing;

    // The deepest key that is there. Creating needs no access to it: its own access list allows or refuses.
    size_t present = names.size() - 1;
    UniqueRegKey parent;
    for (; present > 0; --present) {
        OpenedKey found = OpenNamesInPlace(root, KeyNames(names.begin(), names.begin() + present), KEY_QUERY_VALUE);
        if (found.Result == KeyOpening::ThroughLink)
            return {{}, KeyOpening::ThroughLink};
        if (found.Result == KeyOpening::Opened) {
            parent = std::move(found.Key);
            break;
        }
    }

    for (size_t index = present; index < names.size(); ++index) {
        const bool last = index + 1 == names.size();
        // A link that someone has just put in place of a name opens as itself, so that its target is never made.
        const DWORD options = REG_OPTION_NON_VOLATILE | (index >= kSystemLinkDepth ? REG_OPTION_OPEN_LINK : 0);
        HKEY child = nullptr;
        const LSTATUS status =
            RegCreateKeyExW(parent ? parent.Get() : root, names[index].c_str(), 0, nullptr, options,
                            (last ? access : 0) | KEY_QUERY_VALUE, last ? security : nullptr, &child, nullptr);
        if (status != ERROR_SUCCESS)
            return {{}, FailureOf(status)};
        UniqueRegKey created(child);
        if (index >= kSystemLinkDepth && IsLink(child))
            return {{}, KeyOpening::ThroughLink};
        parent = std::move(created);
    }
    return {std::move(parent), KeyOpening::Opened};
}

bool DeleteLinkInPlace(HKEY root, const OString& subkey)
{
    const KeyNames names = NamesOf(subkey);
    if (names.size() <= kSystemLinkDepth || root == HKEY_CLASSES_ROOT)
        return false;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, JoinNames(names, names.size()).c_str(), REG_OPTION_OPEN_LINK, DELETE | KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return false;
    const UniqueRegKey link(key);
    // Opened as itself, a link is in place whenever no other link leads to it.
    return IsInPlace(root, names, key) && IsLink(key) && RegDeleteKeyW(key, L"") == ERROR_SUCCESS;
}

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
