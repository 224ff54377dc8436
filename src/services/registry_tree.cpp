// ORegistry: finding, listing and deleting keys and values.
#include "services/registry.h"

#include "services/key_names.h"
#include "services/registry_key.h"

#include <algorithm>

namespace {

bool HasWildcard(const OString& pattern)
{
    return pattern.FindOneOf(L"*?") != kNotFound;
}

OStringArray Matching(const OStringArray& names, const OString& pattern)
{
    OStringArray matches;
    for (const OString& name : names) {
        if (name.MatchesWildcard(pattern))
            matches.Add(name);
    }
    return matches;
}

}  // namespace

bool ORegistry::KeyExists(const OString& path) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved)
        return false;
    if (OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false))
        return true;
    // A key that refuses to be opened is there all the same: a deletion that it refused did not happen.
    const UniqueRegKey parent = OpenKey(resolved->Key, false);
    return parent && std::ranges::any_of(ListSubkeyNames(parent.Get()),
                                         [&](const OString& name) { return NameOneKey(name, resolved->ValueName); });
}

int ORegistry::EnumKeys(const OString& keyPath, OStringArray& names) const
{
    return ListNames(keyPath, ListSubkeyNames, names);
}

int ORegistry::EnumValues(const OString& keyPath, OStringArray& names) const
{
    return ListNames(keyPath, ListValueNames, names);
}

int ORegistry::ListMatchingKeys(const OString& path, OStringArray& names) const
{
    return ListMatchingNames(path, ListSubkeyNames, names);
}

int ORegistry::ListMatchingValues(const OString& path, OStringArray& names) const
{
    return ListMatchingNames(path, ListValueNames, names);
}

int ORegistry::ListNames(const OString& keyPath, NameLister lister, OStringArray& names) const
{
    const auto resolved = ResolveKey(keyPath);
    const UniqueRegKey key = resolved ? OpenKey(*resolved, false) : UniqueRegKey();
    if (!key)
        return kFailed;
    names = lister(key.Get());
    return names.GetCount();
}

int ORegistry::ListMatchingNames(const OString& path, NameLister lister, OStringArray& names) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved)
        return kFailed;
    const OString& pattern = resolved->ValueName;
    if (!HasWildcard(pattern))
        return ListNames(path, lister, names);

    const UniqueRegKey key = OpenKey(resolved->Key, false);
    names = key ? Matching(lister(key.Get()), pattern) : OStringArray();
    return names.GetCount();
}

bool ORegistry::Delete(const OString& path, bool recursive) const
{
    const auto resolved = ParsePath(m_basePath, path);
    return resolved && DeleteKeyOrValue(*resolved, recursive) == Deletion::Done;
}

bool ORegistry::DeleteMatching(const OString& path) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved)
        return false;
    if (HasWildcard(resolved->ValueName))
        return DeleteContents(resolved->Key, resolved->ValueName);
    return DeleteKeyOrValue(*resolved, true) != Deletion::Failed;
}

bool ORegistry::RespellKey(const OString& path, const OString& spelling) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved || !NameOneKey(resolved->ValueName, spelling))
        return false;
    const UniqueRegKey parent = OpenKey(resolved->Key, false);
    const UniqueRegKey key = OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false);
    if (!parent || !key)
        return false;
    const OStringArray siblings = ListSubkeyNames(parent.Get());
    const auto stored = std::ranges::find_if(siblings, [&](const OString& name) { return NameOneKey(name, spelling); });
    if (stored == siblings.end())
        return false;
    if (*stored == spelling)
        return true;

    // Digits and a tilde have no letter case, so a name that is not listed as it stands is free.
    OString freeName;
    for (int number = 1; freeName.IsEmpty() || siblings.Contains(freeName); ++number)
        freeName = "~" + OString(number);
    if (RegRenameKey(key.Get(), nullptr, freeName.WideStr()) != ERROR_SUCCESS)
        return false;
    if (RegRenameKey(key.Get(), nullptr, spelling.WideStr()) == ERROR_SUCCESS)
        return true;
    RegRenameKey(key.Get(), nullptr, stored->WideStr());
    return false;
}

bool ORegistry::RenameKey(const OString& path, const OString& newName) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved || !FitsKeyName(newName))
        return false;
    const UniqueRegKey key = OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false);
    return key && RegRenameKey(key.Get(), nullptr, newName.WideStr()) == ERROR_SUCCESS;
}

ORegistry::Deletion ORegistry::DeletionOf(LSTATUS status)
{
    switch (status) {
    case ERROR_SUCCESS: return Deletion::Done;
    case ERROR_FILE_NOT_FOUND: return Deletion::Absent;
    default: return Deletion::Failed;
    }
}

ORegistry::Deletion ORegistry::DeleteKeyOrValue(const ResolvedPath& path, bool recursive) const
{
    const Deletion keyDeletion = DeleteKey(SubkeyPath(path.Key, path.ValueName), recursive);
    if (keyDeletion != Deletion::Absent)
        return keyDeletion;
    const UniqueRegKey key = OpenKey(path.Key, false);
    return key ? DeletionOf(RegDeleteValueW(key.Get(), path.ValueName.WideStr())) : Deletion::Absent;
}

ORegistry::Deletion ORegistry::DeleteKey(const OString& resolvedKeyPath, bool recursive) const
{
    const UniqueRegKey key = OpenKey(resolvedKeyPath, false);
    if (!key)
        return DeleteLink(resolvedKeyPath) ? Deletion::Done : Deletion::Absent;
    if (recursive) {
        // A subkey that stays makes the deletion below fail.
        for (const OString& name : ListSubkeyNames(key.Get()))
            DeleteKey(SubkeyPath(resolvedKeyPath, name), true);
    }
    // Through the key's own handle, since OpenKey may redirect a key without redirecting its parent.
    return DeletionOf(RegDeleteKeyW(key.Get(), L""));
}

// A link is a leaf, which goes by itself.
bool ORegistry::DeleteLink(const OString& resolvedKeyPath) const
{
    const auto location = SplitRootKey(StoredKeyPathOf(resolvedKeyPath));
    return location && DeleteLinkInPlace(location->Root, location->Subkey);
}

bool ORegistry::DeleteContents(const OString& resolvedKeyPath, const OString& pattern) const
{
    const UniqueRegKey key = OpenKey(resolvedKeyPath, false);
    if (!key)
        return true;

    for (const OString& name : Matching(ListSubkeyNames(key.Get()), pattern))
        DeleteKey(SubkeyPath(resolvedKeyPath, name), true);
    bool deletedAll = Matching(ListSubkeyNames(key.Get()), pattern).IsEmpty();

    for (const OString& name : Matching(ListValueNames(key.Get()), pattern))
        deletedAll &= DeletionOf(RegDeleteValueW(key.Get(), name.WideStr())) != Deletion::Failed;
    return deletedAll;
}
