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

namespace {

// The sibling names of a key in the registry's order, and which renames among them are safe.
class SiblingOrder {
public:
    explicit SiblingOrder(const OStringArray& names)
    {
        for (const OString& name : names)
            m_folded.push_back(FoldKeyName(name));
        std::ranges::sort(m_folded);
    }

    [[nodiscard]] bool Has(const OString& name) const
    {
        return std::ranges::binary_search(m_folded, FoldKeyName(name));
    }

    [[nodiscard]] SiblingOrder Renamed(const OString& from, const OString& to) const
    {
        SiblingOrder renamed = *this;
        std::erase(renamed.m_folded, FoldKeyName(from));
        const std::wstring folded = FoldKeyName(to);
        renamed.m_folded.insert(std::ranges::upper_bound(renamed.m_folded, folded), folded);
        return renamed;
    }

    // A rename that loses no sibling: one downwards, one upwards past a sibling, and one from the last place. A name
    // that a sibling has already is refused by the registry itself.
    [[nodiscard]] bool RenamesSafely(const OString& from, const OString& to) const
    {
        const std::wstring folded = FoldKeyName(to);
        const auto next = std::ranges::upper_bound(m_folded, FoldKeyName(from));
        return folded <= FoldKeyName(from) || next == m_folded.end() || *next <= folded;
    }

private:
    std::vector<std::wstring> m_folded;
};

// How many spare names are tried: each sibling may have one, and of the rest a few sort where none fits.
int SpareNameTries(const OStringArray& siblings)
{
    return 2 * (siblings.GetCount() + 2);
}

// A spare name for a rename in two steps, each of them safe, as is the step back from it should the second fail.
std::optional<OString> ChooseSpareName(const SiblingOrder& order, const OString& from, const OString& to,
                                       const ORegistry::SpareName& spareName, int tries)
{
    if (!spareName)
        return std::nullopt;
    for (int n = 0; n < tries; ++n) {
        const OString spare = spareName(n);
        if (!FitsKeyName(spare) || order.Has(spare) || NameOneKey(spare, to) || !order.RenamesSafely(from, spare))
            continue;
        const SiblingOrder passing = order.Renamed(from, spare);
        if (passing.RenamesSafely(spare, to) && passing.RenamesSafely(spare, from))
            return spare;
    }
    return std::nullopt;
}

bool RenameOpenKey(HKEY key, const OString& newName)
{
    return RegRenameKey(key, nullptr, newName.WideStr()) == ERROR_SUCCESS;
}

// A rename downwards (or to another spelling of the same name) loses no sibling, whatever the siblings are, so they
// need not be listed: a list whose keys are renamed one by one would otherwise be listed once for each of its keys.
bool RenamesDownwards(const OString& from, const OString& to)
{
    return FoldKeyName(to) <= FoldKeyName(from);
}

bool RenameThrough(HKEY key, const OString& spare, const OString& storedName, const OString& newName)
{
    if (!RenameOpenKey(key, spare))
        return false;
    if (RenameOpenKey(key, newName))
        return true;
    RenameOpenKey(key, storedName);
    return false;
}

}  // namespace

std::optional<ORegistry::KeyToRename> ORegistry::OpenKeyToRename(const OString& path) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved)
        return std::nullopt;
    const UniqueRegKey parent = OpenKey(resolved->Key, false);
    UniqueRegKey key = OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false);
    if (!parent || !key)
        return std::nullopt;
    OStringArray siblings = ListSubkeyNames(parent.Get());
    const auto stored =
        std::ranges::find_if(siblings, [&](const OString& name) { return NameOneKey(name, resolved->ValueName); });
    if (stored == siblings.end())
        return std::nullopt;
    const OString storedName = *stored;
    return KeyToRename{std::move(key), storedName, std::move(siblings)};
}

bool ORegistry::RenameKey(const OString& path, const OString& newName, const SpareName& spareName) const
{
    if (!FitsKeyName(newName))
        return false;
    if (const auto resolved = ParsePath(m_basePath, path); resolved && RenamesDownwards(resolved->ValueName, newName)) {
        const UniqueRegKey key = OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false);
        return key && RenameOpenKey(key.Get(), newName);
    }
    const auto renamed = OpenKeyToRename(path);
    if (!renamed)
        return false;
    const SiblingOrder order(renamed->Siblings);
    if (order.RenamesSafely(renamed->StoredName, newName))
        return RenameOpenKey(renamed->Key.Get(), newName);
    const auto spare =
        ChooseSpareName(order, renamed->StoredName, newName, spareName, SpareNameTries(renamed->Siblings));
    return spare && RenameThrough(renamed->Key.Get(), *spare, renamed->StoredName, newName);
}

bool ORegistry::RenamesInOneStep(const OString& path, const OString& newName) const
{
    if (const auto resolved = ParsePath(m_basePath, path); resolved && RenamesDownwards(resolved->ValueName, newName))
        return static_cast<bool>(OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false));
    const auto renamed = OpenKeyToRename(path);
    return renamed && SiblingOrder(renamed->Siblings).RenamesSafely(renamed->StoredName, newName);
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
