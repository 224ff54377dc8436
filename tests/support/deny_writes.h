// Makes a registry key refuse writes, to see how a save copes.
#pragma once

#include "common/import_redirection.h"
#include "platform/handles.h"

#include <gtest/gtest.h>
#include <memory>
#include <sddl.h>
#include <string>

// While the result lives, the key cannot be written to.
[[nodiscard]] inline auto DenyWrites(const std::wstring& keyPath, HKEY root = HKEY_LOCAL_MACHINE)
{
    UniqueRegKey key;
    RegCreateKeyExW(root, keyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Put(), nullptr);
    const auto setAccess = [](HKEY target, const wchar_t* text) {
        UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
        ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, descriptor.Put(), nullptr);
        EXPECT_EQ(RegSetKeySecurity(target, DACL_SECURITY_INFORMATION, descriptor.Get()), ERROR_SUCCESS);
    };
    setAccess(key.Get(), L"D:P(A;;KR;;;WD)");
    return ScopeExit([setAccess, key = std::move(key)] { setAccess(key.Get(), L"D:(A;;KA;;;WD)"); });
}

// While the result lives, the module stores `allowed` more registry values, and every later value is refused: a save
// that the registry turns down half-way.
[[nodiscard]] inline std::shared_ptr<void> RefuseWritesAfter(int allowed, HMODULE module = GetModuleHandleW(nullptr))
{
    return REDIRECT_IMPORT(module, RegSetValueExW, [allowed](auto original, auto... arguments) mutable -> LSTATUS {
        return allowed-- > 0 ? original(arguments...) : ERROR_ACCESS_DENIED;
    });
}

// While the result lives, the module renames `allowed` registry keys, refuses the next rename, and makes every later
// one: a save that meets a single refusal at that point.
[[nodiscard]] inline std::shared_ptr<void> RefuseRenameAfter(int allowed, HMODULE module = GetModuleHandleW(nullptr))
{
    return REDIRECT_IMPORT(module, RegRenameKey, [allowed](auto original, auto... arguments) mutable -> LSTATUS {
        return allowed-- == 0 ? ERROR_ACCESS_DENIED : original(arguments...);
    });
}
