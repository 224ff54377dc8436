// What the registry tests share: the driver's keys, absent before and after each test.
#pragma once

#include "common/import_redirection.h"
#include "common/registry_key.h"
#include "platform/handles.h"
#include "platform/security.h"
#include "services/registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

class RegistryFixture : public testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        user.Delete();
        machine.Delete();
    }

    // While it lives, a subkey of the per-user key can be read but not changed.
    class ReadOnlyKey {
    public:
        explicit ReadOnlyKey(const RegistryKey& key)
        {
            RegOpenKeyExW(HKEY_CURRENT_USER, key.Path().c_str(), 0, KEY_ALL_ACCESS, m_key.Put());
            SetAccessList(L"D:(A;;KR;;;WD)");
        }
        ~ReadOnlyKey() { SetAccessList(L"D:(A;;KA;;;WD)"); }

    private:
        void SetAccessList(const wchar_t* text)
        {
            UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
            ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, descriptor.Put(), nullptr);
            EXPECT_EQ(RegSetKeySecurity(m_key.Get(), DACL_SECURITY_INFORMATION, descriptor.Get()), ERROR_SUCCESS);
        }

        UniqueRegKey m_key;
    };

    // An access list cannot do this: Wine always lets the owner delete a key.
    static std::shared_ptr<void> RefuseFirstKeyDeletion()
    {
        const auto refuseOnce = [first = true](auto original, HKEY key, LPCWSTR subkey) mutable -> LSTATUS {
            return std::exchange(first, false) ? ERROR_ACCESS_DENIED : original(key, subkey);
        };
        return REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegDeleteKeyW, refuseOnce);
    }

    const RegistryKey user = RegistryKey::User();
    const RegistryKey machine = RegistryKey::Machine();
    ORegistry registry;
};
