// Registry links that a case lays below the driver's keys, and the trees that they lead to.
#pragma once

#include <map>
#include <string>

// Keys are named in full, as in registry_watch.h: "HKLM\SOFTWARE\Corvane". Links work only within HKLM here.

// Puts a link to `target` where `fullName` is, in place of any key there, whose tree is deleted first. Creates the keys
// that lead there.
void MakeRegistryLink(const std::wstring& fullName, const std::wstring& target);
// Deletes the link itself, never what it leads to. Nothing happens when no link is there, also when a real key is.
void DeleteRegistryLink(const std::wstring& fullName);

// A tree that only administrators and the system may change, with a value and a subkey of each kind. Any earlier tree
// of that name is deleted first.
void MakeProtectedTree(const std::wstring& fullName);

// All of a tree that a walk through a link could change: each key's owner, access list and values, by the key's full
// name. Links within it are not followed.
struct KeyTreeSnapshot {
    [[nodiscard]] static KeyTreeSnapshot Read(const std::wstring& fullName);
    // The first key that differs, with what differs; empty when none does.
    [[nodiscard]] std::wstring FindDifference(const KeyTreeSnapshot& later) const;

    std::map<std::wstring, std::wstring> Keys;
};
