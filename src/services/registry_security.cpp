// ORegistry: the access lists of keys.
#include "services/registry.h"

#include "platform/security.h"
#include "services/registry_key.h"
#include "services/stored_lock.h"

#include <algorithm>
#include <string>
#include <string_view>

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
    HKEY key = nullptr;
    const bool opened = RegOpenKeyExW(location.Root, location.Subkey.WideStr(), 0, access, &key) == ERROR_SUCCESS;
    return UniqueRegKey(opened ? key : nullptr);
}

bool WriteAccessList(HKEY key, unsigned mode, SECURITY_INFORMATION protection)
{
    const OSecurityAttributes security(mode);
    ACL* list = security.GetAccessList();
    return list && SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION | protection, nullptr, nullptr, list,
                                   nullptr) == ERROR_SUCCESS;
}

bool HasEmptyAccessList(HKEY key)
{
    ACL* list = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    const DWORD status = GetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                                         nullptr, descriptor.Put());
    return status == ERROR_SUCCESS && list && list->AceCount == 0;
}

// Where there is nothing to inherit, the empty list would refuse even reading. The key then gets the entries of the
// tree's mode as its own, or at least stays readable.
bool InheritAccessList(HKEY key, unsigned treeMode)
{
    if (!WriteAccessList(key, ORegistry::kAccessInherited, UNPROTECTED_DACL_SECURITY_INFORMATION))
        return false;
    const unsigned fallback = treeMode == ORegistry::kAccessInherited ? ORegistry::kAccessEveryoneRead : treeMode;
    return !HasEmptyAccessList(key) || WriteAccessList(key, fallback, UNPROTECTED_DACL_SECURITY_INFORMATION);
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

// The deepest keys first.
bool ResetSubkeys(const KeyLocation& parent, unsigned treeMode)
{
    const UniqueRegKey parentKey = OpenDirectly(parent, KEY_READ);
    if (!parentKey)
        return true;

    bool resetAll = true;
    for (const OString& name : ListSubkeyNames(parentKey.Get())) {
        const KeyLocation subkey{parent.Root, parent.Subkey + L'\\' + name};
        resetAll &= ResetSubkeys(subkey, treeMode);
        const UniqueRegKey key = OpenDirectly(subkey, KEY_ALL_ACCESS);
        resetAll &= key && InheritAccessListUnderLock(subkey, key.Get(), treeMode);
    }
    return resetAll;
}

bool CreateKey(const KeyLocation& location, unsigned mode)
{
    const bool inherits = mode == ORegistry::kAccessInherited;
    const OSecurityAttributes security(mode);
    SECURITY_ATTRIBUTES attributes = security.Get();
    UniqueRegKey key;
    if (!security.IsValid() ||
        RegCreateKeyExW(location.Root, location.Subkey.WideStr(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        inherits ? nullptr : &attributes, key.Put(), nullptr) != ERROR_SUCCESS)
        return false;
    // The attributes are ignored when someone else has just created the key, and always by Wine.
    return inherits || WriteAccessList(key.Get(), mode, PROTECTED_DACL_SECURITY_INFORMATION);
}

bool SecureKey(const KeyLocation& location, unsigned mode, bool create)
{
    const UniqueRegKey key = OpenDirectly(location, KEY_ALL_ACCESS);
    if (!key)
        return create && CreateKey(location, mode);
    if (mode == ORegistry::kAccessInherited)
        return InheritAccessListUnderLock(location, key.Get(), mode);
    return WriteAccessList(key.Get(), mode, PROTECTED_DACL_SECURITY_INFORMATION);
}

// A missing key is made by the first write to it, which the nearest key above it allows or refuses.
bool MayCreateKey(const KeyLocation& location)
{
    for (OString path = location.Subkey;;) {
        HKEY key = nullptr;
        const LSTATUS status = RegOpenKeyExW(location.Root, path.WideStr(), 0, KEY_CREATE_SUB_KEY, &key);
        const UniqueRegKey opened(status == ERROR_SUCCESS ? key : nullptr);
        if (status != ERROR_FILE_NOT_FOUND)
            return status == ERROR_SUCCESS && path != location.Subkey;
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

bool ORegistry::SetKeySecurity(const OString& keyPath, unsigned flags) const
{
    // A key kept elsewhere is not this store's to open up: the machine's own key of that path may belong to another
    // printer, and the place where the store keeps it may be in the user's own hive.
    const auto resolved = ResolveWholeKey(keyPath);
    const auto location = resolved && StoredKeyPathOf(*resolved) == *resolved ? SplitRootKey(*resolved) : std::nullopt;
    if (!location)
        return false;
    const unsigned mode = flags & kAccessModeMask;
    const bool subkeysReset = !(flags & kSecurityResetSubkeys) || ResetSubkeys(*location, mode);
    return SecureKey(*location, mode, flags & kSecurityCreateKey) && subkeysReset;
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
