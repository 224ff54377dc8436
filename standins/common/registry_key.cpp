#include "common/registry_key.h"

#include "common/text.h"

namespace {

constexpr wchar_t kDriverKey[] = L"SOFTWARE\\Corvane\\Drivers";
constexpr DWORD kLongestName = 16384;

// Collects the names that `next(index, buffer, &length)` gives until it fails.
template <typename Next>
std::vector<std::wstring> CollectNames(Next next)
{
    std::vector<std::wstring> names;
    std::wstring buffer(kLongestName, L'\0');
    for (DWORD length = kLongestName; next(static_cast<DWORD>(names.size()), buffer.data(), &length) == ERROR_SUCCESS;
         length = kLongestName)
        names.push_back(buffer.substr(0, length));
    return names;
}

}  // namespace

RegistryKey RegistryKey::Machine()
{
    return {HKEY_LOCAL_MACHINE, kDriverKey};
}

RegistryKey RegistryKey::User()
{
    return {HKEY_CURRENT_USER, kDriverKey};
}

RegistryKey RegistryKey::PrinterData(const std::wstring& printer)
{
    return RegistryKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers") / printer /
           L"PrinterDriverData";
}

RegistryKey RegistryKey::LocalNetwork()
{
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = std::size(computer);
    GetComputerNameW(computer, &size);
    return Machine() / L"Network" / (L"@" + std::wstring(computer));
}

RegistryKey RegistryKey::StandIns()
{
    return {HKEY_CURRENT_USER, L"SOFTWARE\\Corvane\\Stand-ins"};
}

UniqueRegKey RegistryKey::Open() const
{
    UniqueRegKey key;
    RegOpenKeyExW(m_root, m_path.c_str(), 0, KEY_READ, key.Put());
    return key;
}

std::vector<std::wstring> RegistryKey::Subkeys() const
{
    const UniqueRegKey key = Open();
    return CollectNames([&](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(key.Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::wstring> RegistryKey::ValueNames() const
{
    const UniqueRegKey key = Open();
    return CollectNames([&](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumValueW(key.Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::optional<RegistryKey::Value> RegistryKey::Get(const std::wstring& name) const
{
    const UniqueRegKey key = Open();
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string data(size, '\0');
    RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    return Value{type, data};
}

std::optional<std::wstring> RegistryKey::Text(const std::wstring& name) const
{
    const auto value = Get(name);
    if (!value || (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ))
        return std::nullopt;
    const std::wstring text(reinterpret_cast<const wchar_t*>(value->Data.data()), value->Data.size() / sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

std::optional<DWORD> RegistryKey::Number(const std::wstring& name) const
{
    const auto value = Get(name);
    return value && value->Type == REG_DWORD ? std::optional(RecordFrom<DWORD>(value->Data)) : std::nullopt;
}

std::optional<bool> RegistryKey::Flag(const std::wstring& name) const
{
    const auto bytes = Binary(name);
    return bytes && bytes->size() == 1 ? std::optional(bytes->front() != 0) : std::nullopt;
}

std::optional<std::string> RegistryKey::Binary(const std::wstring& name) const
{
    const auto value = Get(name);
    return value && value->Type == REG_BINARY ? std::optional(value->Data) : std::nullopt;
}

void RegistryKey::Set(const std::wstring& name, const Value& value) const
{
    Require(RegSetKeyValueW(m_root, m_path.c_str(), name.c_str(), value.Type, value.Data.data(),
                            static_cast<DWORD>(value.Data.size())) == ERROR_SUCCESS,
            "cannot write to the key " + ToUtf8(m_path));
}

void RegistryKey::SetText(const std::wstring& name, const std::wstring& text) const
{
    Set(name, {REG_SZ, {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)}});
}

void RegistryKey::SetNumber(const std::wstring& name, DWORD number) const
{
    Set(name, {REG_DWORD, BytesOf(number)});
}

void RegistryKey::SetFlag(const std::wstring& name, bool flag) const
{
    SetBinary(name, BytesOf(flag));
}

void RegistryKey::SetBinary(const std::wstring& name, std::string_view bytes) const
{
    Set(name, {REG_BINARY, std::string(bytes)});
}

void RegistryKey::DeleteValue(const std::wstring& name) const
{
    RegDeleteKeyValueW(m_root, m_path.c_str(), name.c_str());
}

void RegistryKey::Delete() const
{
    RegDeleteTreeW(m_root, m_path.c_str());
}
