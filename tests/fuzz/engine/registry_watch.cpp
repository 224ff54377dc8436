/*
 * Copies registry trees into maps of values by full key name, compares and restores them, and
 * checks which keys the program changes. StoredSettings reads through ReadTree, which calls itself
 * for each subkey; FindDifference and Restore then work on two such maps. RegistryFence puts
 * handlers in front of the program's registry calls; they turn a key handle into a full name with
 * FullNameOf, and Check compares that with the fence's own keys. All of it rests on one spelling
 * of names, with HKLM or HKCU as the first step.
 */
#include "fuzz/engine/registry_watch.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "fuzz/engine/failure_watch.h"

#include <algorithm>

namespace {

// Both roots must stay equally long: KeyNamed cuts the length of this one, five characters, from
// names under either root.
constexpr std::wstring_view kMachineRoot = L"HKLM\\";
constexpr std::wstring_view kUserRoot = L"HKCU\\";
constexpr DWORD kLongestKeyPath = 32768;

HKEY RootOf(const std::wstring& fullName)
{
    return fullName.starts_with(kMachineRoot) ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

std::wstring PrinterKeyName(const std::wstring& printer)
{
    return L"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" + printer;
}

// RegistryKey would open the key again for each value, which is too slow to do after every case.
void ReadTree(const std::wstring& fullName, std::map<std::wstring, StoredSettings::Values>& keys)
{
    UniqueRegKey key;
    // A key that cannot be opened adds no entry, so to the callers it looks like one that does not
    // exist.
    if (RegOpenKeyExW(RootOf(fullName), KeyNamed(fullName).Path().c_str(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS)
        return;
    DWORD subkeyCount = 0, longestSubkey = 0, valueCount = 0, longestName = 0, longestData = 0;
    RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, &subkeyCount, &longestSubkey, nullptr, &valueCount,
                     &longestName, &longestData, nullptr, nullptr);

    // Shared by value names and subkey names, so it fits the longer kind. The lengths come without
    // the ending null, hence one more.
    std::wstring name(std::max(longestSubkey, longestName) + 1, L'\0');
    std::string data(longestData + 1, '\0');
    // Made before the values are read, so that a key without values has an entry too; otherwise
    // Restore would take it for a new key and delete it.
    StoredSettings::Values& values = keys[fullName];
    for (DWORD index = 0; index < valueCount; ++index) {
        DWORD length = name.size(), size = data.size(), type = 0;
        RegEnumValueW(key.Get(), index, name.data(), &length, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                      &size);
        values[name.substr(0, length)] = {type, data.substr(0, size)};
    }
    for (DWORD index = 0; index < subkeyCount; ++index) {
        RegEnumKeyW(key.Get(), index, name.data(), name.size());
        ReadTree(fullName + L'\\' + name.c_str(), keys);
    }
}

// The system calls it "\REGISTRY\MACHINE\..." or "\REGISTRY\USER\SID\...".
std::wstring FullNameOf(HKEY key)
{
    constexpr int kKeyNameInformation = 3;
    static const auto queryKey =
        FindExport<LONG WINAPI(HKEY, int, void*, ULONG, ULONG*)>(GetModuleHandleW(L"ntdll"), "NtQueryKey");
    static struct {
        ULONG Size;
        wchar_t Name[kLongestKeyPath];
    } answer;

    ULONG needed = 0;
    Require(queryKey(key, kKeyNameInformation, &answer, sizeof answer, &needed) == 0, "cannot name a registry key");
    std::wstring_view name(answer.Name, answer.Size / sizeof(wchar_t));
    const auto takeStep = [&] {
        const std::wstring_view step = name.substr(0, name.find(L'\\'));
        name.remove_prefix(std::min(step.size() + 1, name.size()));
        return step;
    };
    // "\REGISTRY\MACHINE\SOFTWARE\Corvane" starts with a backslash, so the first step is empty and
    // the second is "REGISTRY". "MACHINE" comes third and leaves "SOFTWARE\Corvane"; after "USER"
    // the SID has to go as well.
    takeStep();
    takeStep();
    const bool isMachine = takeStep().starts_with(L'M');
    if (!isMachine)
        takeStep();
    return std::wstring(isMachine ? kMachineRoot : kUserRoot).append(name);
}

bool IsAtOrBelow(const std::wstring& key, const std::wstring& ancestor)
{
    // The added backslashes keep siblings apart: "HKLM\SOFTWARE\Corvane2" is not below
    // "HKLM\SOFTWARE\Corvane", while the key itself still matches. Case does not count, as in the
    // registry.
    return _wcsnicmp((key + L'\\').c_str(), (ancestor + L'\\').c_str(), ancestor.size() + 1) == 0;
}

std::wstring FindMissingValue(const StoredSettings& from, const StoredSettings& in)
{
    for (const auto& [keyName, values] : from.Keys) {
        const auto key = in.Keys.find(keyName);
        for (const auto& [name, value] : values) {
            if (key == in.Keys.end() || !key->second.contains(name) || key->second.at(name) != value)
                return keyName + L'\\' + name;
        }
    }
    return {};
}

}  // namespace

RegistryKey KeyNamed(const std::wstring& fullName)
{
    return {RootOf(fullName), fullName.substr(kMachineRoot.size())};
}

std::wstring PrinterDataKeyName(const std::wstring& printer)
{
    return PrinterKeyName(printer) + L"\\PrinterDriverData";
}

StoredSettings StoredSettings::Read(const std::wstring& printer)
{
    StoredSettings stored{printer};
    for (const wchar_t* tree : {L"HKLM\\SOFTWARE\\Corvane", L"HKCU\\SOFTWARE\\Corvane"})
        ReadTree(tree, stored.Keys);
    ReadTree(PrinterKeyName(printer), stored.Keys);
    return stored;
}

void StoredSettings::Restore() const
{
    StoredSettings present = Read(Printer);
    for (const auto& [keyName, values] : present.Keys) {
        const auto wanted = Keys.find(keyName);
        if (wanted == Keys.end()) {
            KeyNamed(keyName).Delete();
            continue;
        }
        for (const auto& [name, value] : values) {
            if (!wanted->second.contains(name))
                KeyNamed(keyName).DeleteValue(name);
        }
    }
    for (const auto& [keyName, values] : Keys) {
        Values& presentValues = present.Keys[keyName];
        for (const auto& [name, value] : values) {
            if (!presentValues.contains(name) || presentValues[name] != value)
                KeyNamed(keyName).Set(name, value);
        }
    }
}

std::wstring StoredSettings::FindDifference(const StoredSettings& other) const
{
    // Asked both ways, since FindMissingValue sees only what its first argument holds: first what
    // `other` lacks or holds differently, then what only `other` has.
    const std::wstring lost = FindMissingValue(*this, other);
    return lost.empty() ? FindMissingValue(other, *this) : lost;
}

// The stand-ins write through other functions, and so pass the fence.
RegistryFence::RegistryFence(std::vector<std::wstring> ownKeys) : m_ownKeys(std::move(ownKeys))
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const auto checkKey = [this](auto original, HKEY key, auto... rest) {
        Check(FullNameOf(key), Change::Other);
        return original(key, rest...);
    };
    m_redirections = {
        REDIRECT_IMPORT(program, RegSetValueExW, checkKey),
        REDIRECT_IMPORT(program, RegDeleteValueW, checkKey),
        REDIRECT_IMPORT(program, RegDeleteKeyW, [=](auto... arguments) { return checkKey(arguments...); }),
        REDIRECT_IMPORT(program, RegCreateKeyExW,
                        [this](auto original, HKEY root, LPCWSTR path, DWORD reserved, LPWSTR keyClass, DWORD options,
                               REGSAM access, auto security, HKEY* key, DWORD* disposition) {
                            // Checked after the call, since only the opened key tells its full
                            // name. The call opens existing keys too, so those are checked in the
                            // same way.
                            const LSTATUS status =
                                original(root, path, reserved, keyClass, options, access, security, key, disposition);
                            if (status == ERROR_SUCCESS)
                                Check(FullNameOf(*key), Change::CreatesKey);
                            return status;
                        }),
    };
}

void RegistryFence::Check(const std::wstring& key, Change change) const
{
    const auto allows = [&](const std::wstring& own) {
        // With "HKLM\SOFTWARE\Corvane\Drivers" as an own key, "HKLM\SOFTWARE\Corvane" may be
        // created, because the own key lies below it, but no value may be set there. Without own
        // keys every change fails.
        return IsAtOrBelow(key, own) || (change == Change::CreatesKey && IsAtOrBelow(own, key));
    };
    if (std::ranges::none_of(m_ownKeys, allows))
        FailCase("a foreign key was changed: " + ToUtf8(key));
}
