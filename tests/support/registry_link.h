// Registry links below the machine's keys, which every user may make wherever they may create a key, and what a tree
// of the machine's keys holds, to see that nothing changed it.
#pragma once

#include "common/registry_key.h"
#include "common/text.h"
#include "platform/handles.h"
#include "support/access_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Removes the link itself. Deleting the tree around a link would follow it.
inline void RemoveMachineLink(const RegistryKey& at)
{
    UniqueRegKey link;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, at.Path().c_str(), REG_OPTION_OPEN_LINK, DELETE, link.Put()) == ERROR_SUCCESS)
        RegDeleteKeyW(link.Get(), L"");
}

// Makes the machine's key `at`, which must not exist, a link to `target`.
inline void MakeMachineLink(const RegistryKey& at, const RegistryKey& target)
{
    UniqueRegKey link;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, at.Path().c_str(), 0, nullptr, REG_OPTION_CREATE_LINK,
                              KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr, link.Put(), nullptr),
              ERROR_SUCCESS);
    const std::wstring targetName = L"\\REGISTRY\\MACHINE\\" + target.Path();
    EXPECT_EQ(RegSetValueExW(link.Get(), L"SymbolicLinkValue", 0, REG_LINK,
                             reinterpret_cast<const BYTE*>(targetName.data()),
                             static_cast<DWORD>(targetName.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

// While the result lives, the machine's key `at` is a link to `target`.
[[nodiscard]] inline auto LinkMachineKey(const RegistryKey& at, const RegistryKey& target)
{
    MakeMachineLink(at, target);
    return ScopeExit([at] { RemoveMachineLink(at); });
}

// Links that go when the object does, the last made first.
class MachineLinks {
public:
    MachineLinks() = default;
    MachineLinks(const MachineLinks&) = delete;
    MachineLinks& operator=(const MachineLinks&) = delete;
    ~MachineLinks()
    {
        for (auto link = m_links.rbegin(); link != m_links.rend(); ++link)
            RemoveMachineLink(*link);
    }

    void Add(const RegistryKey& at, const RegistryKey& target)
    {
        MakeMachineLink(at, target);
        m_links.push_back(at);
    }

private:
    std::vector<RegistryKey> m_links;
};

// Whether the machine's key `at` is a link, rather than a key or nothing.
[[nodiscard]] inline bool IsMachineLink(const RegistryKey& at)
{
    UniqueRegKey key;
    DWORD type = REG_NONE;
    return RegOpenKeyExW(HKEY_LOCAL_MACHINE, at.Path().c_str(), REG_OPTION_OPEN_LINK, KEY_QUERY_VALUE, key.Put()) ==
               ERROR_SUCCESS &&
           RegQueryValueExW(key.Get(), L"SymbolicLinkValue", nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS &&
           type == REG_LINK;
}

// Every key of the tree with its access list and values, one line each, the subkeys in the registry's order.
[[nodiscard]] inline std::string MachineTreeText(const RegistryKey& top)
{
    std::string text = ToUtf8(top.Path()) + ": " + AccessListOf(top) + "\n";
    for (const std::wstring& name : top.ValueNames()) {
        const auto value = top.Get(name);
        text += "  " + ToUtf8(name) + "=" + std::to_string(value ? value->Type : REG_NONE) + ":" +
                (value ? value->Data : "") + "\n";
    }
    for (const std::wstring& name : top.Subkeys())
        text += MachineTreeText(top / name);
    return text;
}

// A tree outside the driver's keys that only administrators and the system may change: where a link may lead.
class ProtectedScratchTree {
public:
    explicit ProtectedScratchTree(const std::wstring& name) : Top(HKEY_LOCAL_MACHINE, L"SOFTWARE\\" + name)
    {
        Top.Delete();
        Top.SetNumber(L"Kept", 7);
        (Top / L"Sub").SetText(L"Name", L"kept");
        SetAccessList(Top, L"D:P(A;OICI;KR;;;WD)(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");
        Before = MachineTreeText(Top);
    }
    ~ProtectedScratchTree() { Top.Delete(); }
    ProtectedScratchTree(const ProtectedScratchTree&) = delete;
    ProtectedScratchTree& operator=(const ProtectedScratchTree&) = delete;

    const RegistryKey Top;
    std::string Before;
};
