// Reads and sets the access lists of registry keys, which Wine keeps as Windows does.
#pragma once

#include "common/registry_key.h"
#include "platform/handles.h"
#include "platform/security.h"

#include <gtest/gtest.h>
#include <string>

// Each entry of a machine key's list, its own or inherited, as "who=rights", where rights are full, read or other.
[[nodiscard]] inline std::string AccessListOf(const RegistryKey& machineKey)
{
    UniqueRegKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, machineKey.Path().c_str(), 0, READ_CONTROL, key.Put()) != ERROR_SUCCESS)
        return "missing";
    ACL* list = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    GetSecurityInfo(key.Get(), SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list, nullptr,
                    descriptor.Put());
    std::string text;
    void* entry = nullptr;
    for (DWORD index = 0; list && GetAce(list, index, &entry); ++index) {
        auto& allowed = *static_cast<ACCESS_ALLOWED_ACE*>(entry);
        UniqueLocal<char*> who;
        ConvertSidToStringSidA(&allowed.SidStart, who.Put());
        text += who.Get();
        text += allowed.Mask == KEY_ALL_ACCESS ? "=full " : allowed.Mask == KEY_READ ? "=read " : "=other ";
    }
    return text;
}

// Replaces a machine key's list with the one that a descriptor text gives, such as "D:P(A;OICI;KA;;;BA)".
inline void SetAccessList(const RegistryKey& machineKey, const wchar_t* descriptorText)
{
    UniqueRegKey key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, machineKey.Path().c_str(), 0, WRITE_DAC, key.Put()), ERROR_SUCCESS);
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptorText, SDDL_REVISION_1, descriptor.Put(), nullptr);
    ASSERT_EQ(RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor.Get()), ERROR_SUCCESS);
}

// The owner of a machine key, such as "S-1-5-32-544" for the administrators, who may always change its list.
[[nodiscard]] inline std::string OwnerOf(const RegistryKey& machineKey)
{
    UniqueRegKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, machineKey.Path().c_str(), 0, READ_CONTROL, key.Put()) != ERROR_SUCCESS)
        return "missing";
    PSID owner = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    GetSecurityInfo(key.Get(), SE_REGISTRY_KEY, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                    descriptor.Put());
    UniqueLocal<char*> text;
    return owner && ConvertSidToStringSidA(owner, text.Put()) ? text.Get() : "none";
}

// Makes the current user the owner of a machine key, as when the user's own process made it.
inline void GiveToCurrentUser(const RegistryKey& machineKey)
{
    UniqueHandle token;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()));
    alignas(TOKEN_USER) BYTE record[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE] = {};
    DWORD size = 0;
    ASSERT_TRUE(GetTokenInformation(token.Get(), TokenUser, record, sizeof record, &size));
    UniqueRegKey key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, machineKey.Path().c_str(), 0, WRITE_OWNER, key.Put()), ERROR_SUCCESS);
    ASSERT_EQ(SetSecurityInfo(key.Get(), SE_REGISTRY_KEY, OWNER_SECURITY_INFORMATION,
                              reinterpret_cast<TOKEN_USER*>(record)->User.Sid, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    ASSERT_NE(OwnerOf(machineKey), "S-1-5-32-544");
}
