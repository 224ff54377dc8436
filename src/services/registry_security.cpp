// ORegistry: the access lists of keys.
#include "services/registry.h"

#include "platform/security.h"
#include "services/key_names.h"
#include "services/registry_key.h"
#include "services/stored_lock.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using KeyLocation = ORegistry::RootAndSubkey;

constexpr unsigned kAccessModeMask = 0xFF;

OString DescriptorTextOf(unsigned mode)
{
    const OString administratorsAndSystem = "(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)";
    switch (mode) {
    case ORegistry::kAccessInherited: return "D:";
    case ORegistry::kAccessEveryoneRead: return "D:(A;OICI;KR;;;WD)" + administratorsAndSystem;
    case ORegistry::kAccessEveryoneFull: return "D:(A;OICI;KA;;;WD)" + administratorsAndSystem;
    default: return "D:" + administratorsAndSystem;
    }
}

// The security descriptor of an access mode, in the forms that Windows takes.
class OSecurityAttributes {
public:
    explicit OSecurityAttributes(unsigned mode)
    {
        ConvertStringSecurityDescriptorToSecurityDescriptorW(DescriptorTextOf(mode).WideStr(), SDDL_REVISION_1,
                                                             m_descriptor.Put(), nullptr);
    }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(m_descriptor); }
    [[nodiscard]] SECURITY_ATTRIBUTES Get() const { return {sizeof(SECURITY_ATTRIBUTES), m_descriptor.Get(), FALSE}; }

    // Null on failure.
    [[nodiscard]] ACL* GetAccessList() const
    {
        BOOL present = FALSE;
        BOOL defaulted = FALSE;
        ACL* list = nullptr;
        return IsValid() && GetSecurityDescriptorDacl(m_descriptor.Get(), &present, &list, &defaulted) ? list : nullptr;
    }

private:
    UniqueLocal<PSECURITY_DESCRIPTOR> m_descriptor;
};

UniqueRegKey OpenDirectly(const KeyLocation& location, REGSAM access)
{
    return OpenKeyInPlace(location.Root, location.Subkey, access).Key;
}

// The owner of a key may always change its list. A key that not everyone may change is therefore the administrators',
// whoever made it.
bool RestrictsChanges(unsigned mode)
{
    return mode != ORegistry::kAccessInherited && mode != ORegistry::kAccessEveryoneFull;
}

class AdministratorsSid {
public:
    AdministratorsSid()
    {
        DWORD size = sizeof m_sid;
        m_valid = CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, m_sid, &size);
    }
    [[nodiscard]] PSID Get() { return m_valid ? m_sid : nullptr; }

private:
    alignas(SID) BYTE m_sid[SECURITY_MAX_SID_SIZE] = {};
    bool m_valid = false;
};

bool WriteAccessList(HKEY key, unsigned mode, SECURITY_INFORMATION protection)
{
    const OSecurityAttributes security(mode);
    ACL* list = security.GetAccessList();
    AdministratorsSid administrators;
    PSID owner = RestrictsChanges(mode) ? administrators.Get() : nullptr;
    const SECURITY_INFORMATION parts =
        DACL_SECURITY_INFORMATION | protection | (RestrictsChanges(mode) ? OWNER_SECURITY_INFORMATION : 0);
    return list && (owner || !RestrictsChanges(mode)) &&
           SetSecurityInfo(key, SE_REGISTRY_KEY, parts, owner, nullptr, list, nullptr) == ERROR_SUCCESS;
}

bool HasEmptyAccessList(HKEY key)
{
    ACL* list = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    const DWORD status = GetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                                         nullptr, descriptor.Put());
    return status == ERROR_SUCCESS && list && list->AceCount == 0;
}

// The entries that a key gets as its own where it has nothing to inherit.
unsigned FallbackMode(unsigned treeMode)
{
    return treeMode == ORegistry::kAccessInherited ? ORegistry::kAccessEveryoneRead : treeMode;
}

bool SameEntries(const ACL& first, const ACL& second)
{
    if (first.AceCount != second.AceCount)
        return false;
    for (DWORD index = 0; index < first.AceCount; ++index) {
        void* firstEntry = nullptr;
        void* secondEntry = nullptr;
        if (!GetAce(const_cast<ACL*>(&first), index, &firstEntry) ||
            !GetAce(const_cast<ACL*>(&second), index, &secondEntry))
            return false;
        const WORD size = static_cast<const ACE_HEADER*>(firstEntry)->AceSize;
        if (size != static_cast<const ACE_HEADER*>(secondEntry)->AceSize || std::memcmp(firstEntry, secondEntry, size))
            return false;
    }
    return true;
}

// Whether the key's access list is already what InheritAccessList would leave: inherited entries only, or, where
// nothing is inherited, the fallback's entries, and not protected in either case.
bool InheritsAlready(HKEY key, unsigned treeMode)
{
    ACL* list = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (GetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list, nullptr,
                        descriptor.Put()) != ERROR_SUCCESS ||
        !list || list->AceCount == 0 || !GetSecurityDescriptorControl(descriptor.Get(), &control, &revision) ||
        (control & SE_DACL_PROTECTED))
        return false;
    bool allInherited = true;
    for (DWORD index = 0; index < list->AceCount; ++index) {
        void* entry = nullptr;
        allInherited &=
            GetAce(list, index, &entry) && (static_cast<const ACE_HEADER*>(entry)->AceFlags & INHERITED_ACE);
    }
    const OSecurityAttributes fallback(FallbackMode(treeMode));
    return allInherited || (fallback.GetAccessList() && SameEntries(*fallback.GetAccessList(), *list));
}

// Where there is nothing to inherit, the empty list would refuse even reading. The key then gets the entries of the
// tree's mode as its own, or at least stays readable. A key that inherits already is left alone: on the way through
// the empty list it would refuse, for that moment, every other thread and process that reads it.
bool InheritAccessList(HKEY key, unsigned treeMode)
{
    if (InheritsAlready(key, treeMode))
        return true;
    if (!WriteAccessList(key, ORegistry::kAccessInherited, UNPROTECTED_DACL_SECURITY_INFORMATION))
        return false;
    return !HasEmptyAccessList(key) ||
           WriteAccessList(key, FallbackMode(treeMode), UNPROTECTED_DACL_SECURITY_INFORMATION);
}

bool IsAmong(const KeyLocation& location, const std::vector<KeyLocation>& keys)
{
    return std::ranges::any_of(keys, [&](const KeyLocation& key) {
        return key.Root == location.Root && NameOneKey(key.Subkey, location.Subkey);
    });
}

// The key's path in the store's syntax, for its StoredLock.
OString StorePathOf(const KeyLocation& location)
{
    const struct {
        HKEY Root;
        const char* Name;
    } roots[] = {{HKEY_CLASSES_ROOT, "CLASSES_ROOT:"},
                 {HKEY_CURRENT_USER, "CURRENT_USER:"},
                 {HKEY_LOCAL_MACHINE, "LOCAL_MACHINE:"},
                 {HKEY_USERS, "USERS:"}};
    OString path;
    for (const auto& root : roots) {
        if (root.Root == location.Root)
            path = root.Name;
    }
    if (path.IsEmpty())
        return {};
    std::wstring_view names = location.Subkey.WideView();
    while (!names.empty()) {
        const size_t separator = std::min(names.find(L'\\'), names.size());
        if (separator > 0)
            path = ORegistry::PathBelow(path, {OString(std::wstring(names.substr(0, separator)).c_str())});
        names.remove_prefix(std::min(separator + 1, names.size()));
    }
    return path;
}

// On the way to an inherited list a key may have an empty one, which refuses even reading. A list stored in the key is
// loaded under the key's lock, so no load finds the list gone meanwhile.
bool InheritAccessListUnderLock(const KeyLocation& location, HKEY key, unsigned treeMode)
{
    const StoredLock lock(ORegistry(), StorePathOf(location));
    return InheritAccessList(key, treeMode);
}

// The deepest keys first. A link is a leaf, and what it leads to is not the tree's; a kept key keeps its list, and so
// does all below it.
bool ResetSubkeys(const KeyLocation& parent, unsigned treeMode, const std::vector<KeyLocation>& keptKeys)
{
    const UniqueRegKey parentKey = OpenDirectly(parent, KEY_READ);
    if (!parentKey)
        return true;

    bool resetAll = true;
    for (const OString& name : ListSubkeyNames(parentKey.Get())) {
        const KeyLocation subkey{parent.Root, parent.Subkey + L'\\' + name};
        if (IsAmong(subkey, keptKeys))
            continue;
        const OpenedKey key = OpenKeyInPlace(subkey.Root, subkey.Subkey, KEY_ALL_ACCESS);
        if (key.Result == KeyOpening::ThroughLink)
            continue;
        resetAll &= ResetSubkeys(subkey, treeMode, keptKeys);
        resetAll &= key.Key && InheritAccessListUnderLock(subkey, key.Key.Get(), treeMode);
    }
    return resetAll;
}

bool CreateKey(const KeyLocation& location, unsigned mode)
{
    const bool inherits = mode == ORegistry::kAccessInherited;
    const OSecurityAttributes security(mode);
    SECURITY_ATTRIBUTES attributes = security.Get();
    if (!security.IsValid())
        return false;
    const OpenedKey key =
        CreateKeyInPlace(location.Root, location.Subkey, KEY_ALL_ACCESS, inherits ? nullptr : &attributes);
    if (!key.Key)
        return false;
    // The attributes are ignored when someone else has just created the key, and always by Wine.
    return inherits || WriteAccessList(key.Key.Get(), mode, PROTECTED_DACL_SECURITY_INFORMATION);
}

// Where anyone may make a key, anyone may put a link in place of a key that is still to be made, or of one above it.
// Such a link leads nowhere, so the key to be made takes its place.
void RemoveLinksOnTheWay(const KeyLocation& location)
{
    for (int separator = location.Subkey.Find(L'\\'); separator != kNotFound;
         separator = location.Subkey.Find(L'\\', separator + 1))
        DeleteLinkInPlace(location.Root, location.Subkey.Left(separator));
    DeleteLinkInPlace(location.Root, location.Subkey);
}

bool SecureKey(const KeyLocation& location, unsigned mode, bool create)
{
    const UniqueRegKey key = OpenDirectly(location, KEY_ALL_ACCESS);
    if (!key && create)
        RemoveLinksOnTheWay(location);
    if (!key)
        return create && CreateKey(location, mode);
    if (mode == ORegistry::kAccessInherited)
        return InheritAccessListUnderLock(location, key.Get(), mode);
    return WriteAccessList(key.Get(), mode, PROTECTED_DACL_SECURITY_INFORMATION);
}

// A missing key is made by the first write to it, which the nearest key above it allows or refuses, and a link on the
// way refuses.
bool MayCreateKey(const KeyLocation& location)
{
    for (OString path = location.Subkey;;) {
        const OpenedKey key = OpenKeyInPlace(location.Root, path, KEY_CREATE_SUB_KEY);
        if (key.Result != KeyOpening::Missing)
            return key.Result == KeyOpening::Opened && path != location.Subkey;
        if (path.IsEmpty())
            return false;
        const int separator = path.ReverseFind('\\');
        path = separator > 0 ? path.Left(separator) : OString();
    }
}

}  // namespace

std::optional<OString> ORegistry::ResolveWholeKey(const OString& keyPath) const
{
    const auto resolved = ParsePath(m_basePath, keyPath + "/*");
    return resolved ? std::optional(resolved->Key) : std::nullopt;
}

std::optional<ORegistry::RootAndSubkey> ORegistry::LocationOfOwnKey(const OString& keyPath) const
{
    // A key kept elsewhere is not this store's to open up: the machine's own key of that path may belong to another
    // printer, and the place where the store keeps it may be in the user's own hive.
    const auto resolved = ResolveWholeKey(keyPath);
    return resolved && StoredKeyPathOf(*resolved) == *resolved ? SplitRootKey(*resolved) : std::nullopt;
}

bool ORegistry::SetKeySecurity(const OString& keyPath, unsigned flags, const std::vector<OString>& keptKeys) const
{
    const auto location = LocationOfOwnKey(keyPath);
    if (!location)
        return false;
    std::vector<KeyLocation> kept;
    for (const OString& keptKey : keptKeys) {
        if (auto keptLocation = LocationOfOwnKey(keptKey))
            kept.push_back(std::move(*keptLocation));
    }

    const unsigned mode = flags & kAccessModeMask;
    const bool create = flags & kSecurityCreateKey;
    const bool resetSubkeys = flags & kSecurityResetSubkeys;
    // A list that keeps users from changing the tree comes first, so that no subkey inherits the former one meanwhile.
    if (RestrictsChanges(mode)) {
        const bool secured = SecureKey(*location, mode, create);
        return (!resetSubkeys || ResetSubkeys(*location, mode, kept)) && secured;
    }
    const bool subkeysReset = !resetSubkeys || ResetSubkeys(*location, mode, kept);
    return SecureKey(*location, mode, create) && subkeysReset;
}

bool ORegistry::CanWriteKey(const OString& keyPath) const
{
    const auto resolved = ResolveWholeKey(keyPath);
    if (!resolved)
        return false;
    // Where the store keeps a key elsewhere, such as in the user's mirror of a print server's settings, a key that it
    // has not needed yet is no restriction: it is made by the first write.
    const OString stored = StoredKeyPathOf(*resolved);
    const auto location = SplitRootKey(stored);
    return location && (OpenDirectly(*location, KEY_WRITE) || (stored != *resolved && MayCreateKey(*location)));
}
