#include "fuzz/engine/registry_links.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "fuzz/engine/registry_watch.h"
#include "platform/handles.h"

#include <aclapi.h>
#include <sddl.h>

#include <cstdio>

namespace {

constexpr wchar_t kLinkValue[] = L"SymbolicLinkValue";
constexpr std::wstring_view kMachineRoot = L"HKLM\\";
constexpr wchar_t kMachineObject[] = L"\\REGISTRY\\MACHINE\\";
// Owned by the administrators, who and the system may change it; everyone else reads it. Not inherited.
constexpr wchar_t kProtectedAccess[] = L"O:BAG:SYD:P(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)(A;OICI;KR;;;WD)";
constexpr DWORD kDescribedSecurity = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
constexpr DWORD kProtectedSecurity = kDescribedSecurity | PROTECTED_DACL_SECURITY_INFORMATION;
constexpr DWORD kLongestName = 256;

std::wstring PathOf(const std::wstring& fullName)
{
    Require(fullName.starts_with(kMachineRoot), "registry links are made below HKLM only");
    return fullName.substr(kMachineRoot.size());
}

// The key itself, when it is a link, rather than what it leads to.
UniqueRegKey OpenNotFollowing(HKEY parent, const std::wstring& path, REGSAM access)
{
    UniqueRegKey key;
    if (RegOpenKeyExW(parent, path.c_str(), REG_OPTION_OPEN_LINK, access, key.Put()) != ERROR_SUCCESS)
        return {};
    return key;
}

bool IsLink(HKEY key)
{
    DWORD type = 0;
    return RegQueryValueExW(key, kLinkValue, nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS && type == REG_LINK;
}

// RegDeleteKeyW opens the key again, following the link, so the system's own call deletes it.
void DeleteOpenKey(HKEY key)
{
    static const auto deleteKey = FindExport<LONG WINAPI(HANDLE)>(GetModuleHandleW(L"ntdll"), "NtDeleteKey");
    Require(deleteKey(key) == 0, "cannot delete a registry link");
}

std::wstring DescribeSecurity(HKEY key)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(key, SE_REGISTRY_KEY, kDescribedSecurity, nullptr, nullptr, nullptr, nullptr, &descriptor) !=
        ERROR_SUCCESS)
        return L"(no access list)";
    wchar_t* text = nullptr;
    std::wstring described = L"(unreadable access list)";
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, kDescribedSecurity, &text,
                                                             nullptr)) {
        described = text;
        LocalFree(text);
    }
    LocalFree(descriptor);
    return described;
}

std::wstring DescribeValues(HKEY key)
{
    std::wstring described;
    wchar_t name[kLongestName];
    BYTE data[kLongestName];
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = kLongestName, size = sizeof data, type = 0;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
            return described;
        described += L" \"" + std::wstring(name, nameLength) + L"\"=" + std::to_wstring(type) + L":";
        for (const BYTE byte : std::span(data, size)) {
            wchar_t digits[3];
            std::swprintf(digits, std::size(digits), L"%02x", byte);
            described += digits;
        }
    }
}

void ReadTree(HKEY key, const std::wstring& name, std::map<std::wstring, std::wstring>& keys)
{
    keys[name] = DescribeSecurity(key) + DescribeValues(key);
    wchar_t subkey[kLongestName];
    for (DWORD index = 0; RegEnumKeyW(key, index, subkey, kLongestName) == ERROR_SUCCESS; ++index) {
        if (const UniqueRegKey child = OpenNotFollowing(key, subkey, KEY_READ))
            ReadTree(child.Get(), name + L'\\' + subkey, keys);
    }
}

UniqueRegKey CreateKey(const std::wstring& path, DWORD options, REGSAM access, SECURITY_ATTRIBUTES* security = nullptr)
{
    UniqueRegKey key;
    Require(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, options, access, security, key.Put(),
                            nullptr) == ERROR_SUCCESS,
            "cannot create a registry key");
    return key;
}

void DeleteTree(const std::wstring& fullName)
{
    DeleteRegistryLink(fullName);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, PathOf(fullName).c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, PathOf(fullName).c_str());
}

}  // namespace

void MakeRegistryLink(const std::wstring& fullName, const std::wstring& target)
{
    DeleteTree(fullName);
    const UniqueRegKey link =
        CreateKey(PathOf(fullName), REG_OPTION_CREATE_LINK | REG_OPTION_VOLATILE, KEY_ALL_ACCESS | KEY_CREATE_LINK);
    const std::wstring object = kMachineObject + PathOf(target);
    Require(RegSetValueExW(link.Get(), kLinkValue, 0, REG_LINK, reinterpret_cast<const BYTE*>(object.data()),
                           static_cast<DWORD>(object.size() * sizeof(wchar_t))) == ERROR_SUCCESS,
            "cannot point a registry link");
}

void DeleteRegistryLink(const std::wstring& fullName)
{
    if (const UniqueRegKey key = OpenNotFollowing(HKEY_LOCAL_MACHINE, PathOf(fullName), KEY_ALL_ACCESS);
        key && IsLink(key.Get()))
        DeleteOpenKey(key.Get());
}

void MakeProtectedTree(const std::wstring& fullName)
{
    DeleteTree(fullName);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    Require(
        ConvertStringSecurityDescriptorToSecurityDescriptorW(kProtectedAccess, SDDL_REVISION_1, &descriptor, nullptr),
        "cannot make an access list");
    SECURITY_ATTRIBUTES security{.nLength = sizeof security, .lpSecurityDescriptor = descriptor};
    PSID owner = nullptr;
    PACL list = nullptr;
    BOOL defaulted = FALSE, present = FALSE;
    GetSecurityDescriptorOwner(descriptor, &owner, &defaulted);
    GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
    const std::wstring path = PathOf(fullName);
    for (const std::wstring& key : {path, path + L"\\Inner", path + L"\\Inner\\Empty"}) {
        const UniqueRegKey created = CreateKey(key, 0, KEY_ALL_ACCESS, &security);
        // Wine gives a new key its default list, whatever it was asked for.
        Require(SetSecurityInfo(created.Get(), SE_REGISTRY_KEY, kProtectedSecurity, owner, nullptr, list, nullptr) ==
                    ERROR_SUCCESS,
                "cannot protect a registry key");
        if (!key.ends_with(L"Empty")) {
            const DWORD kept = 4;
            RegSetValueExW(created.Get(), L"Kept", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&kept), sizeof kept);
        }
    }
    LocalFree(descriptor);
}

KeyTreeSnapshot KeyTreeSnapshot::Read(const std::wstring& fullName)
{
    KeyTreeSnapshot snapshot;
    if (const UniqueRegKey root = OpenNotFollowing(HKEY_LOCAL_MACHINE, PathOf(fullName), KEY_READ))
        ReadTree(root.Get(), fullName, snapshot.Keys);
    return snapshot;
}

std::wstring KeyTreeSnapshot::FindDifference(const KeyTreeSnapshot& later) const
{
    for (const auto& [name, described] : Keys) {
        const auto found = later.Keys.find(name);
        if (found == later.Keys.end())
            return L"the key " + name + L" is gone";
        if (found->second != described)
            return L"the key " + name + L" holds " + found->second + L" in place of " + described;
    }
    for (const auto& [name, described] : later.Keys) {
        if (!Keys.contains(name))
            return L"the key " + name + L" is new";
    }
    return {};
}
