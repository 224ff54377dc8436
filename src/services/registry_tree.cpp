// ORegistry: finding, listing and deleting keys and values.
#include "services/registry.h"

#include "services/key_names.h"
#include "services/registry_key.h"

#include <algorithm>
#include <map>
#include <string>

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

KnownSubkeys::KnownSubkeys(const OStringArray& names) : m_names(FoldedNames())
{
    for (const OString& name : names)
        Made(name);
}

void KnownSubkeys::Made(const OString& name)
{
    if (m_names)
        m_names->insert_or_assign(FoldKeyName(name), name);
}

void KnownSubkeys::Deleted(const OString& name)
{
    if (m_names)
        m_names->erase(FoldKeyName(name));
}

namespace {

using FoldedNames = std::map<std::wstring, OString>;

// The first sibling whose name sorts after `name`, leaving out `skipped`; null when there is none.
const std::wstring* NextSibling(const FoldedNames& siblings, const std::wstring& name, const std::wstring& skipped = {})
{
    auto next = siblings.upper_bound(name);
    if (next != siblings.end() && next->first == skipped)
        ++next;
    return next == siblings.end() ? nullptr : &next->first;
}

// A rename that loses no sibling: one downwards, one upwards past a sibling, and one from the last place. A name that
// a sibling has already is refused by the registry itself. All names are folded; `skipped` is a sibling that has
// gone.
bool RenamesSafely(const FoldedNames& siblings, const std::wstring& from, const std::wstring& to,
                   const std::wstring& skipped = {})
{
    const std::wstring* next = NextSibling(siblings, from, skipped);
    return to <= from || !next || *next <= to;
}

// How many spare names are tried: each sibling may have one, and of the rest a few sort where none fits.
int SpareNameTries(const FoldedNames& siblings)
{
    return 2 * (static_cast<int>(siblings.size()) + 2);
}

// A spare name for a rename in two steps, each of them safe, as is the step back from it should the second fail.
std::optional<OString> ChooseSpareName(const FoldedNames& siblings, const std::wstring& from, const std::wstring& to,
                                       const ORegistry::SpareName& spareName)
{
    if (!spareName)
        return std::nullopt;
    for (int n = 0, tries = SpareNameTries(siblings); n < tries; ++n) {
        const OString spare = spareName(n);
        if (!FitsKeyName(spare))
            continue;
        const std::wstring folded = FoldKeyName(spare);
        if (siblings.contains(folded) || folded == to || !RenamesSafely(siblings, from, folded))
            continue;
        // Seen from the spare name, where the key no longer has its own.
        if (RenamesSafely(siblings, folded, to, from) && RenamesSafely(siblings, folded, from, from))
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

std::optional<ORegistry::KeyToRename> ORegistry::OpenKeyToRename(const ResolvedPath& path, KnownSubkeys& siblings) const
{
    UniqueRegKey key = OpenKey(SubkeyPath(path.Key, path.ValueName), false);
    std::wstring folded = FoldKeyName(path.ValueName);
    const auto holdsKey = [&] { return key && siblings.Known() && siblings.m_names->contains(folded); };
    if (key && !holdsKey()) {
        const UniqueRegKey parent = OpenKey(path.Key, false);
        siblings = parent ? KnownSubkeys(ListSubkeyNames(parent.Get())) : KnownSubkeys();
    }
    // Names that leave out a key that is there are no list of its siblings.
    if (!holdsKey()) {
        siblings.Forget();
        return std::nullopt;
    }
    return KeyToRename{std::move(key), siblings.m_names->at(folded), std::move(folded)};
}

bool ORegistry::RenameKey(const OString& path, const OString& newName, const SpareName& spareName,
                          KnownSubkeys* siblings) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!FitsKeyName(newName) || !resolved)
        return false;
    if (RenamesDownwards(resolved->ValueName, newName) && !(siblings && siblings->Known())) {
        const UniqueRegKey key = OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false);
        return key && RenameOpenKey(key.Get(), newName);
    }
    KnownSubkeys listed;
    KnownSubkeys& known = siblings ? *siblings : listed;
    const auto renamed = OpenKeyToRename(*resolved, known);
    if (!renamed)
        return false;
    const std::wstring folded = FoldKeyName(newName);
    bool done = false;
    if (RenamesSafely(*known.m_names, renamed->FoldedName, folded)) {
        done = RenameOpenKey(renamed->Key.Get(), newName);
    } else if (const auto spare = ChooseSpareName(*known.m_names, renamed->FoldedName, folded, spareName)) {
        done = RenameThrough(renamed->Key.Get(), *spare, renamed->StoredName, newName);
    } else {
        return false;
    }
    // A refused rename may have left the key under either name.
    if (!done) {
        known.Forget();
        return false;
    }
    known.Deleted(renamed->StoredName);
    known.Made(newName);
    return true;
}

bool ORegistry::RenamesInOneStep(const OString& path, const OString& newName, KnownSubkeys* siblings) const
{
    const auto resolved = ParsePath(m_basePath, path);
    if (!resolved)
        return false;
    if (RenamesDownwards(resolved->ValueName, newName) && !(siblings && siblings->Known()))
        return static_cast<bool>(OpenKey(SubkeyPath(resolved->Key, resolved->ValueName), false));
    KnownSubkeys listed;
    KnownSubkeys& known = siblings ? *siblings : listed;
    const auto renamed = OpenKeyToRename(*resolved, known);
    return renamed && RenamesSafely(*known.m_names, renamed->FoldedName, FoldKeyName(newName));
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
