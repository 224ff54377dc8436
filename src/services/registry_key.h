// Operations on an open registry key, and the layout of text and list values. For this folder's own use.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>

struct RegistryValue {
    DWORD Type = REG_NONE;
    Bytes Data;

    // REG_SZ with its terminator.
    [[nodiscard]] static RegistryValue FromText(const OString& text);
    [[nodiscard]] static RegistryValue FromList(const OStringArray& list);
    [[nodiscard]] static RegistryValue FromDWord(DWORD number);

    // Both take the data as UTF-16, whatever the type, and do not rely on a terminator.
    [[nodiscard]] OString AsString() const;
    [[nodiscard]] OStringArray AsList() const;
};

// Nothing when the value is missing, or when it holds more than maxSize bytes, for which nothing is then allocated.
[[nodiscard]] std::optional<RegistryValue> QueryRegistryValue(HKEY key, const OString& name, size_t maxSize = SIZE_MAX);
bool SetRegistryValue(HKEY key, const OString& name, DWORD type, ByteSpan data);
bool SetRegistryValue(HKEY key, const OString& name, const RegistryValue& value);

// Sorted, case-sensitively.
[[nodiscard]] OStringArray ListSubkeyNames(HKEY key);
[[nodiscard]] OStringArray ListValueNames(HKEY key);

// Every user may write below some of the machine's keys, and so may put a registry link there in place of a key, which
// would lead the driver's reads, writes, deletions and access lists into a key of the link's choosing. The system keeps
// its own links among the first two names of a path ("HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet"); below them, a
// key opens only when it is the key that its path names, so that a link there is a leaf with nothing below it. The keys
// of HKEY_CLASSES_ROOT, a view that merges two trees, are taken as they open.
enum class KeyOpening {
    Opened,
    Missing,
    Refused,      // by the key's access list, or for any other reason that the registry gives
    ThroughLink,  // the key, or one above it, is a link, which is not followed
};

struct OpenedKey {
    UniqueRegKey Key;  // set when Opened
    KeyOpening Result = KeyOpening::Missing;
};

[[nodiscard]] OpenedKey OpenKeyInPlace(HKEY root, const OString& subkey, REGSAM access);
// Opens the key or creates it, with the missing keys above it, one name after the other: a link met on the way is
// neither followed nor replaced. The security attributes, when given, are those of the last key.
[[nodiscard]] OpenedKey CreateKeyInPlace(HKEY root, const OString& subkey, REGSAM access,
                                         SECURITY_ATTRIBUTES* security = nullptr);
// Deletes the link that stands at the path, itself and never its target. False when there is no link there, or when
// the path reaches it through another one.
bool DeleteLinkInPlace(HKEY root, const OString& subkey);
