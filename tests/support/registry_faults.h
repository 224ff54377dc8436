// Cuts a module's registry changes off at one point, or refuses those of one key: what a save leaves when its process
// ends before a write, or when the registry turns one key down. One fault at a time: faults do not nest.
#pragma once

#include "common/import_redirection.h"
#include "platform/key_information.h"
#include "platform/win32.h"

#include <aclapi.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The registry changes that a module makes.
enum RegistryChangeKind : unsigned {
    kSetValue = 1,
    kDeleteValue = 2,
    kCreateKey = 4,
    kDeleteKey = 8,
    kRenameKey = 16,
    kSetSecurity = 32,
    kAnyChange = 63,
};

struct RegistryChange {
    RegistryChangeKind Kind;
    std::wstring Key;     // the full name of the key changed, made or deleted, or of a value's key
    std::wstring NewKey;  // a renamed key's new full name
};

namespace registry_faults {

extern "C" __declspec(dllimport) LONG NTAPI
    NtQueryKey(HANDLE key, int infoClass, void* info, ULONG size, ULONG* resultSize);
constexpr int kKeyNameInformation = 3;

inline std::wstring Upper(std::wstring text)
{
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

inline std::wstring NativeName(HKEY key)
{
    alignas(KeyNameInformation) BYTE buffer[8192];
    ULONG size = 0;
    if (NtQueryKey(key, kKeyNameInformation, buffer, sizeof buffer, &size) < 0)
        return {};
    const auto& information = *reinterpret_cast<const KeyNameInformation*>(buffer);
    return std::wstring(information.Name, information.NameLength / sizeof(wchar_t));
}

// "\REGISTRY\USER\S-1-5-…" for the current user's key.
inline const std::wstring& NativeNameOfCurrentUser()
{
    static const std::wstring name = [] {
        HKEY key = nullptr;
        if (RegOpenCurrentUser(KEY_READ, &key) != ERROR_SUCCESS)
            return std::wstring();
        std::wstring native = NativeName(key);
        RegCloseKey(key);
        return native;
    }();
    return name;
}

// The key's full name as the registry editor shows it.
inline std::wstring NameOfKey(HKEY key)
{
    static const struct {
        HKEY Key;
        const wchar_t* Name;
    } roots[] = {{HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE"},
                 {HKEY_CURRENT_USER, L"HKEY_CURRENT_USER"},
                 {HKEY_USERS, L"HKEY_USERS"},
                 {HKEY_CLASSES_ROOT, L"HKEY_CLASSES_ROOT"}};
    for (const auto& root : roots) {
        if (key == root.Key)
            return root.Name;
    }
    const std::wstring native = NativeName(key);
    const auto below = [&native](const std::wstring& prefix) {
        const std::wstring upper = Upper(native.substr(0, prefix.size()));
        return !prefix.empty() && upper == Upper(prefix) &&
               (native.size() == prefix.size() || native[prefix.size()] == L'\\');
    };
    if (below(NativeNameOfCurrentUser()))
        return L"HKEY_CURRENT_USER" + native.substr(NativeNameOfCurrentUser().size());
    if (below(L"\\REGISTRY\\MACHINE"))
        return L"HKEY_LOCAL_MACHINE" + native.substr(17);
    if (below(L"\\REGISTRY\\USER"))
        return L"HKEY_USERS" + native.substr(14);
    return native;
}

inline std::wstring Below(std::wstring key, const wchar_t* subkey)
{
    if (subkey && *subkey)
        key += L'\\' + std::wstring(subkey);
    while (!key.empty() && key.back() == L'\\')
        key.pop_back();
    return key;
}

inline bool SameKey(const std::wstring& a, const std::wstring& b)
{
    return Upper(a) == Upper(b);
}

}  // namespace registry_faults

class RegistryFault {
public:
    using Rule = std::function<bool(const RegistryChange& change, int number)>;

    // `refuses` is asked of each change, with its number from 0.
    RegistryFault(HMODULE module, Rule refuses) : m_refuses(std::move(refuses)) { Watch(module); }
    RegistryFault(const RegistryFault&) = delete;
    RegistryFault& operator=(const RegistryFault&) = delete;

    // The changes that the module tried while the fault lived, refused ones included.
    [[nodiscard]] int Changes() const { return m_changes; }
    // Whether the fault refused a change.
    [[nodiscard]] bool Met() const { return m_met; }

private:
    bool Allows(const RegistryChange& change)
    {
        const bool refused = m_refuses(change, m_changes++);
        m_met |= refused;
        return !refused;
    }

    void Watch(HMODULE module)
    {
        using namespace registry_faults;
        m_redirections.push_back(REDIRECT_IMPORT(
            module, RegSetValueExW,
            [this](auto original, HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
                return Allows({kSetValue, NameOfKey(key), {}}) ? original(key, name, reserved, type, data, size)
                                                               : LSTATUS(ERROR_ACCESS_DENIED);
            }));
        m_redirections.push_back(
            REDIRECT_IMPORT(module, RegDeleteValueW, [this](auto original, HKEY key, LPCWSTR name) {
                return Allows({kDeleteValue, NameOfKey(key), {}}) ? original(key, name) : LSTATUS(ERROR_ACCESS_DENIED);
            }));
        m_redirections.push_back(
            REDIRECT_IMPORT(module, RegDeleteKeyW, [this](auto original, HKEY key, LPCWSTR subkey) {
                return Allows({kDeleteKey, Below(NameOfKey(key), subkey), {}}) ? original(key, subkey)
                                                                               : LSTATUS(ERROR_ACCESS_DENIED);
            }));
        m_redirections.push_back(
            REDIRECT_IMPORT(module, RegRenameKey, [this](auto original, HKEY key, LPCWSTR subkey, LPCWSTR newName) {
                const std::wstring old = Below(NameOfKey(key), subkey);
                const std::wstring renamed = Below(old.substr(0, old.rfind(L'\\')), newName);
                return Allows({kRenameKey, old, renamed}) ? original(key, subkey, newName)
                                                          : LSTATUS(ERROR_ACCESS_DENIED);
            }));
        m_redirections.push_back(REDIRECT_IMPORT(
            module, RegCreateKeyExW,
            [this](auto original, HKEY parent, LPCWSTR subkey, DWORD reserved, LPWSTR keyClass, DWORD options,
                   REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition) {
                HKEY existing = nullptr;
                const LSTATUS opened = RegOpenKeyExW(parent, subkey, 0, KEY_QUERY_VALUE, &existing);
                if (opened == ERROR_SUCCESS)
                    RegCloseKey(existing);
                const bool exists = opened == ERROR_SUCCESS || opened == ERROR_ACCESS_DENIED;
                if (!exists && !Allows({kCreateKey, Below(NameOfKey(parent), subkey), {}}))
                    return LSTATUS(ERROR_ACCESS_DENIED);
                return original(parent, subkey, reserved, keyClass, options, access, security, result, disposition);
            }));
        m_redirections.push_back(REDIRECT_IMPORT(
            module, SetSecurityInfo,
            [this](auto original, HANDLE handle, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID owner, PSID group,
                   PACL access, PACL audit) {
                if (type == SE_REGISTRY_KEY && !Allows({kSetSecurity, NameOfKey(static_cast<HKEY>(handle)), {}}))
                    return DWORD(ERROR_ACCESS_DENIED);
                return original(handle, type, what, owner, group, access, audit);
            }));
    }

    Rule m_refuses;
    int m_changes = 0;
    bool m_met = false;
    std::vector<std::shared_ptr<void>> m_redirections;
};

// From the change numbered `change` on (counted from 0) nothing reaches the registry: every change is refused, as if
// the process had ended just before it. Opening a key that exists is no change.
[[nodiscard]] inline std::shared_ptr<RegistryFault> StopChangesAt(int change,
                                                                  HMODULE module = GetModuleHandleW(nullptr))
{
    return std::make_shared<RegistryFault>(module,
                                           [change](const RegistryChange&, int number) { return number >= change; });
}

// Every change of the given kinds to that one key is refused: values set or deleted in it, its making, its deletion,
// its renaming from or to that name. `keyPath` is the key's full name, "HKEY_LOCAL_MACHINE\System\…", in any letter
// case; it may name a key that does not exist yet.
[[nodiscard]] inline std::shared_ptr<RegistryFault>
RefuseChangesOfKey(const std::wstring& keyPath, unsigned kinds = kAnyChange, HMODULE module = GetModuleHandleW(nullptr))
{
    return std::make_shared<RegistryFault>(module, [keyPath, kinds](const RegistryChange& change, int) {
        using registry_faults::SameKey;
        return (change.Kind & kinds) != 0 &&
               (SameKey(change.Key, keyPath) || (change.Kind == kRenameKey && SameKey(change.NewKey, keyPath)));
    });
}

// The full names of the keys that `run` changes, in the order of their first change: a value's key, a key made,
// deleted or renamed, and a renamed key's new name.
[[nodiscard]] inline std::vector<std::wstring> KeysChangedBy(const std::function<void()>& run,
                                                             HMODULE module = GetModuleHandleW(nullptr))
{
    std::vector<std::wstring> keys;
    const auto note = [&keys](const std::wstring& key) {
        for (const std::wstring& known : keys) {
            if (registry_faults::SameKey(known, key))
                return;
        }
        keys.push_back(key);
    };
    {
        const RegistryFault watch(module, [&note](const RegistryChange& change, int) {
            note(change.Key);
            if (change.Kind == kRenameKey)
                note(change.NewKey);
            return false;
        });
        run();
    }
    return keys;
}

// Calls attempt(0), attempt(1), … until an attempt returns false, meaning that its fault was never met and the save
// ran whole; at most `bound` attempts, and reaching the bound fails the test. An attempt sets up its fault, runs the
// save, drops the fault and checks what a fresh load finds.
inline void ForEachChangePoint(int bound, const std::function<bool(int change)>& attempt)
{
    for (int change = 0; change < bound; ++change) {
        if (!attempt(change))
            return;
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ADD_FAILURE() << "the save still met its fault after " << bound << " changes";
}
