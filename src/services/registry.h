// Access to the Windows registry by textual path.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/handles.h"
#include "platform/win32.h"
#include "services/registry_key.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A path is a root, a colon, then names separated by "/" or "\": "USER:Preferences/Last Path". The last name of a
// value path is the value's name (empty for the key's default value); a value path without a root of its own is taken
// below the base path. Inside a name, "%%", "//" and "::" stand for one such character and "%XX" for the character
// with that code.
//
// The roots are "0:" to "3:", their names "CLASSES_ROOT:", "CURRENT_USER:", "LOCAL_MACHINE:" and "USERS:", and the
// aliases "USER:", "LOCAL:", "GLOBAL:", "CONTROL:" and "PRINT:", in any letter case.
//
// The subkeys of one key as a caller knows them that listed them once and follows every change that it makes among
// them, so that RenameKey and RenamesInOneStep decide from it instead of listing them again: renaming each key of a
// list would otherwise list the list once for each of its keys. Those two keep it up to date. The caller tells it of
// every other subkey that it makes or deletes, and forgets it after such a change failed or when it cannot tell what
// the change did; the next rename then lists the subkeys afresh. It holds only while nothing else changes the key's
// subkeys, as when every writer of the key takes its lock.
class KnownSubkeys {
public:
    KnownSubkeys() = default;  // none known yet: the first rename lists them
    explicit KnownSubkeys(const OStringArray& names);

    [[nodiscard]] bool Known() const { return m_names.has_value(); }
    void Made(const OString& name);
    void Deleted(const OString& name);
    void Forget() { m_names.reset(); }

private:
    friend class ORegistry;
    using FoldedNames = std::map<std::wstring, OString>;  // the names as the registry lists them, by folded name

    std::optional<FoldedNames> m_names;
};

// Nothing throws and no key stays open between calls. Reading never creates a key; writing creates what is missing.
class ORegistry {
public:
    static constexpr int kFailed = -1;  // in place of a size, a type or a count

    // Flags of ExportText.
    static constexpr unsigned kExportDeletionHeader = 1;  // begin with a line that deletes the key
    static constexpr unsigned kExportChecksum = 2;        // store the text's CRC-32 in the key, as kChecksumValueName
    static constexpr const char* kChecksumValueName = "(CRC32)";

    // Flag of ImportText: each key that a header names ends with exactly the values and subkeys that the text gives it.
    // The key is never emptied on the way: the new values are written first, then what they lack is deleted.
    static constexpr unsigned kImportEmptyKeysFirst = 1;

    // Flags of SetKeySecurity: one access mode, plus options. Administrators and the system always get full access.
    static constexpr unsigned kAccessInherited = 0;
    static constexpr unsigned kAccessEveryoneRead = 1;
    static constexpr unsigned kAccessEveryoneFull = 2;
    static constexpr unsigned kAccessAdministratorsOnly = 3;
    static constexpr unsigned kSecurityCreateKey = 0x1000;
    static constexpr unsigned kSecurityResetSubkeys = 0x2000;

    ORegistry() = default;
    ORegistry(const ORegistry&) = default;
    ORegistry& operator=(const ORegistry&) = default;
    virtual ~ORegistry() = default;

    [[nodiscard]] const OString& GetBasePath() const { return m_basePath; }
    void SetBasePath(const OString& keyPath) { m_basePath = keyPath; }

    // ---- Raw values

    // The value's bytes, whatever its type; nothing when it is missing or holds more than maxSize bytes, which are then
    // not read.
    [[nodiscard]] std::optional<Bytes> ReadValue(const OString& valuePath, size_t maxSize = SIZE_MAX) const;
    // Stores the bytes with the given REG_ type.
    bool WriteValue(const OString& valuePath, ByteSpan data, DWORD type) const;
    // Whether the value exists; its type and size are stored where a pointer is given.
    bool QueryValueInfo(const OString& valuePath, DWORD* type = nullptr, DWORD* size = nullptr) const;
    // The stored REG_ type, or kFailed.
    [[nodiscard]] int GetValueType(const OString& valuePath) const;
    // Whether the whole path, its last name taken as a subkey, names a key: also one that cannot be opened, when its
    // parent lists it.
    [[nodiscard]] bool KeyExists(const OString& path) const;

    // ---- Typed values. A getter accepts a value by its size alone, whatever its type: stored settings rely on that.

    // REG_SZ. A stored empty text is returned as such; only a missing value, or one of no bytes, gives the default.
    [[nodiscard]] OString GetString(const OString& valuePath, const OString& defaultText = {}) const;
    bool SetString(const OString& valuePath, const OString& text) const;

    // REG_DWORD.
    [[nodiscard]] int GetDWord(const OString& valuePath, int defaultValue) const;
    bool SetDWord(const OString& valuePath, uint32_t value) const;

    // Four bytes of REG_BINARY.
    [[nodiscard]] int GetBinaryInt(const OString& valuePath, int defaultValue) const;
    bool SetBinaryInt(const OString& valuePath, int value) const;

    // One byte of REG_BINARY, 0 or 1. For other byte values use GetRecord and SetRecord with uint8_t.
    [[nodiscard]] bool GetBool(const OString& valuePath, bool defaultValue) const;
    bool SetBool(const OString& valuePath, bool value) const;

    // REG_BINARY. Returns the stored size, or kFailed (buffer untouched) when the value is missing or does not fit.
    // A size of 0 asks only for the stored size.
    int GetBinary(const OString& valuePath, void* buffer, size_t size) const;
    bool SetBinary(const OString& valuePath, ByteSpan data) const;

    // The value as a Record, when it has exactly that size.
    template <PlainRecord Record>
    [[nodiscard]] std::optional<Record> GetRecord(const OString& valuePath) const
    {
        Record record{};
        if (GetBinary(valuePath, &record, sizeof record) != static_cast<int>(sizeof record))
            return std::nullopt;
        return record;
    }

    // Stores the record's bytes, as REG_BINARY unless told otherwise.
    template <PlainRecord Record>
    bool SetRecord(const OString& valuePath, const Record& record, DWORD type = REG_BINARY) const
    {
        return WriteValue(valuePath, AsBytes(record), type);
    }

    // REG_MULTI_SZ, which cannot hold empty strings. A missing value gives false and leaves the list as it was.
    bool GetStringArray(const OString& valuePath, OStringArray& list) const;
    bool SetStringArray(const OString& valuePath, const OStringArray& list) const;

    // ---- Listing and deleting. Listed names are raw (see EscapeName) and sorted, case-sensitively.

    // The key path is taken whole, without the base path. Returns the count, or kFailed with the names untouched.
    int EnumKeys(const OString& keyPath, OStringArray& names) const;
    int EnumValues(const OString& keyPath, OStringArray& names) const;

    // The path's last name is a case-sensitive pattern of "*" and "?". Without one, as EnumKeys and EnumValues.
    int ListMatchingKeys(const OString& path, OStringArray& names) const;
    int ListMatchingValues(const OString& path, OStringArray& names) const;

    // Deletes the key that the path names ("MODEL:" and "LOCAL:Fonts/" name keys too), or else the value. A key with
    // subkeys goes only when recursive is set. False when nothing was deleted.
    bool Delete(const OString& path, bool recursive) const;
    // Deletes every subkey and value that matches the path's last name. False when one of them could not be deleted;
    // finding nothing to delete is a success.
    bool DeleteMatching(const OString& path) const;

    // The n-th name, from 0, that a key may pass through on its way to another name. The caller gives them, as only
    // its own load knows what a key under such a name is; a name that a sibling has is skipped.
    using SpareName = std::function<OString(int n)>;
    // Gives the key that the path names, its last name taken as a subkey, the raw name `newName` in the same parent:
    // its values and subkeys go with it.
    //
    // A registry has been seen to lose the next sibling of a key renamed to a name that sorts after its own and before
    // that sibling's (in the registry's order, FoldKeyName), overwriting the sibling's entry in the parent's list. So a
    // rename upwards that passes no sibling, from a key that has a next sibling, goes in two renames through a spare
    // name: first above that next sibling and the new name, then down; or first below the previous sibling, then up
    // past it. Every other rename is a single one. A stop between the two leaves the key, whole, under the spare name:
    // the caller's load must take it there for what it was, which a marker value in the key can tell, and the next
    // save of the caller renames or deletes it.
    //
    // False when the registry refused, or when the rename needs a spare name and none of the first few fits; the key
    // then keeps its name, or, should the registry refuse to give it back, the spare name.
    //
    // Given the key's siblings as the caller knows them, decides from them rather than listing them, and updates them.
    bool RenameKey(const OString& path, const OString& newName, const SpareName& spareName = {},
                   KnownSubkeys* siblings = nullptr) const;
    // Whether RenameKey would rename the key in one step, so that its key never appears under a spare name.
    [[nodiscard]] bool RenamesInOneStep(const OString& path, const OString& newName,
                                        KnownSubkeys* siblings = nullptr) const;

    // ---- Registry text: the layout of the registry editor's files, one line per element

    // Appends the key (taken whole, without the base path) with its values and subkeys. A missing key gives its header
    // alone. False when the path cannot be resolved.
    bool ExportText(const OString& keyPath, OStringArray& lines, unsigned flags = 0) const;
    // Applies the lines. They come from files and peers, so a header that names neither one of allowedKeys (such as
    // "Settings:") nor a key below one is skipped with its values. False when a write or a deletion failed; the rest is
    // applied all the same.
    bool ImportText(const OStringArray& lines, unsigned flags, const std::vector<OString>& allowedKeys) const;
    // Makes the key hold exactly the given values (each a value path below the key, "Status/Show Icon") and no other
    // value or subkey, as an import with kImportEmptyKeysFirst of the same values would: the new values are written
    // first, then what they lack is deleted. The key itself stays, and with it its access list; a link in its place is
    // removed, never followed, and a key made there. False when the key
    // cannot be resolved, or when a write or a deletion failed; the rest is done all the same.
    bool ReplaceKeyValues(const OString& keyPath, const std::vector<std::pair<OString, RegistryValue>>& values) const;

    // ---- Key security. These two open keys themselves, in the place where this store keeps them.

    // Replaces the key's access list. False when that failed for the key or for one of its subkeys, and for a key that
    // the store keeps elsewhere (StoredKeyPathOf), whose access list is left as it is. A mode that keeps users from
    // changing the key makes the administrators its owner. The reset of the subkeys leaves registry links, and the
    // keptKeys with all below them, as they are.
    bool SetKeySecurity(const OString& keyPath, unsigned flags, const std::vector<OString>& keptKeys = {}) const;
    // Whether the key exists, where the store keeps it, and the current user may write to it. A key that the store
    // keeps elsewhere may also be missing, when the current user may create it there.
    [[nodiscard]] bool CanWriteKey(const OString& keyPath) const;

    // ---- Paths

    // Makes a raw name safe to append to a path: "a/b:c%[" becomes "a%2Fb%3Ac%25%5B". A backslash is left as it is.
    // The bracket is escaped so that a path that a derived class fills in, such as a printer's, takes no name for a
    // placeholder.
    [[nodiscard]] static OString EscapeName(const OString& name);
    [[nodiscard]] static OString UnescapeName(const OString& name);
    // The path of what the raw names, one below the other, name below keyPath. Each is one name of the path, whatever
    // it holds ("a/b", "50%41", "[PRINTER]", "a\b" as a value's name): every name that the registry lists, or that a
    // record, a setting or a peer gives, is put into a path by this. PathBelow("DATA:", {"a/b"}) is "DATA:a%2Fb".
    // The registry has no key whose name holds a backslash and takes one for a separator, so a name given for a key
    // must be free of it: listed names are, and a caller refuses or replaces one in any other.
    [[nodiscard]] static OString PathBelow(const OString& keyPath, std::initializer_list<OString> rawNames);

    // "HKEY_LOCAL_MACHINE\SOFTWARE\Corvane\Drivers" for "LOCAL:"; empty when the path cannot be resolved.
    [[nodiscard]] OString GetDisplayPath(const OString& keyPath) const;
    [[nodiscard]] static OString DisplayPathOf(const OString& resolvedKeyPath);
    // The reverse of DisplayPathOf.
    [[nodiscard]] static OString PathFromRegText(const OString& displayPath);

    struct RootAndSubkey {
        HKEY Root;
        OString Subkey;  // as Windows takes it; never empty
    };
    // Nothing for an unknown root or a root on its own.
    [[nodiscard]] static std::optional<RootAndSubkey> SplitRootKey(const OString& resolvedKeyPath);

protected:
    // Rewrites a leading alias of a key path, so that the path begins with a root number.
    virtual void ExpandPathAliases(OString& path) const;
    // Opens the key for writing or, failing that, for reading; null when it cannot be opened or created.
    [[nodiscard]] virtual UniqueRegKey OpenKey(const OString& resolvedKeyPath, bool create) const;
    // Where the store keeps the key of a resolved path: the path itself, unless a derived store puts it elsewhere.
    [[nodiscard]] virtual OString StoredKeyPathOf(const OString& resolvedKeyPath) const { return resolvedKeyPath; }

    // An alias that ends in a colon is replaced at the start of the path, in any letter case. One without a colon is a
    // placeholder, replaced wherever it stands.
    static void ExpandAlias(OString& path, const OString& alias, const OString& replacement);

    struct ResolvedPath {
        OString Key;        // numeric root, escaped names
        OString ValueName;  // raw
    };
    // Joins the two paths, splits off the value name and expands the aliases. Nothing for a path without a separator.
    [[nodiscard]] std::optional<ResolvedPath> ParsePath(OString keyPath, OString valuePath) const;

private:
    class TextImporter;
    using NameLister = OStringArray (*)(HKEY);

    struct OpenValue {
        UniqueRegKey Key;
        OString Name;
    };

    // A key about to be renamed: open, with its name as its parent lists it.
    struct KeyToRename {
        UniqueRegKey Key;
        OString StoredName;
        std::wstring FoldedName;
    };
    // Opens the key and makes its siblings, its own name included, known: listed, unless they are known already and
    // hold its name.
    [[nodiscard]] std::optional<KeyToRename> OpenKeyToRename(const ResolvedPath& path, KnownSubkeys& siblings) const;

    [[nodiscard]] static OString SubkeyPath(const OString& keyPath, const OString& rawName);
    [[nodiscard]] std::optional<OString> ResolveKey(const OString& keyPath) const;
    [[nodiscard]] std::optional<OString> ResolveWholeKey(const OString& keyPath) const;
    [[nodiscard]] std::optional<RootAndSubkey> LocationOfOwnKey(const OString& keyPath) const;
    [[nodiscard]] std::optional<OpenValue> OpenValueKey(const OString& valuePath, bool create) const;
    int ListNames(const OString& keyPath, NameLister lister, OStringArray& names) const;
    int ListMatchingNames(const OString& path, NameLister lister, OStringArray& names) const;

    enum class Deletion { Done, Absent, Failed };
    [[nodiscard]] static Deletion DeletionOf(LSTATUS status);
    [[nodiscard]] Deletion DeleteKeyOrValue(const ResolvedPath& path, bool recursive) const;
    Deletion DeleteKey(const OString& resolvedKeyPath, bool recursive) const;
    bool DeleteLink(const OString& resolvedKeyPath) const;
    [[nodiscard]] bool DeleteContents(const OString& resolvedKeyPath, const OString& pattern) const;

    void ExportKey(const OString& resolvedKeyPath, OStringArray& lines) const;

    OString m_basePath;
};
