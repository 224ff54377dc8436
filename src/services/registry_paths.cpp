// ORegistry: the path grammar, from a path as written to an open key.
#include "services/registry.h"

#include "foundation/number_text.h"
#include "services/registry_key.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

struct Root {
    const wchar_t* Number;
    const wchar_t* DisplayName;
    HKEY Key;
};

const Root kRoots[] = {
    {L"0:", L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {L"1:", L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {L"2:", L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {L"3:", L"HKEY_USERS", HKEY_USERS},
};

struct Alias {
    const wchar_t* Name;
    const wchar_t* Replacement;
};

constexpr Alias kAliases[] = {
    {L"CLASSES_ROOT:", L"0:"},
    {L"CURRENT_USER:", L"1:"},
    {L"LOCAL_MACHINE:", L"2:"},
    {L"USERS:", L"3:"},
    {L"USER:", L"1:SOFTWARE/Corvane/Drivers"},
    {L"LOCAL:", L"2:SOFTWARE/Corvane/Drivers"},
    {L"GLOBAL:", L"2:SOFTWARE/Corvane/Drivers/Global Settings"},
    {L"CONTROL:", L"2:SYSTEM/CurrentControlSet/Control"},
    {L"PRINT:", L"2:SYSTEM/CurrentControlSet/Control/Print"},
};

// Leaves "/" and ":" as the only separators. "%" goes first, so that the escapes made here stay as they are.
void NormalizeSeparators(OString& path)
{
    path.Replace(L"%%", L"%25");
    path.Replace(L"//", L"%2F");
    path.Replace(L"::", L"%3A");
    path.Replace(L"\\", L"/");
}

// Only the first name of a path is a root: a key further down may well be called "HKEY_USERS".
OString WithRootReplaced(const OString& path, const OString& root, const OString& replacement)
{
    return path.StartsWith(root) ? replacement + path.Mid(root.GetLength()) : path;
}

// From "/" and escapes to the registry's "\\" and names. Each name is decoded on its own, as a value's name is: an
// escape never reaches across a separator into the next name.
OString DecodeNames(const OString& path)
{
    std::wstring decoded;
    for (std::wstring_view rest = path.WideView();;) {
        const size_t end = rest.find(L'/');
        decoded += ORegistry::UnescapeName(OString(rest.substr(0, end))).WideView();
        if (end == std::wstring_view::npos)
            return decoded;
        decoded += L'\\';
        rest.remove_prefix(end + 1);
    }
}

OString AppendToPath(const OString& keyPath, const OString& rest)
{
    const bool needsSeparator = !keyPath.IsEmpty() && !rest.IsEmpty() && !keyPath.EndsWith(L":");
    return needsSeparator ? keyPath + L'/' + rest : keyPath + rest;
}

}  // namespace

OString ORegistry::EscapeName(const OString& name)
{
    OString escaped = name;
    escaped.Replace(L"%", L"%25");
    escaped.Replace(L"/", L"%2F");
    escaped.Replace(L":", L"%3A");
    escaped.Replace(L"[", L"%5B");
    return escaped;
}

OString ORegistry::UnescapeName(const OString& name)
{
    constexpr size_t kEscapeLength = 3;

    std::wstring decoded;
    for (std::wstring_view rest = name.WideView(); !rest.empty();) {
        if (rest.front() == L'%' && rest.size() >= kEscapeLength) {
            const char digits[] = {static_cast<char>(rest[1]), static_cast<char>(rest[2])};
            const uint8_t code = HexPairToByte({digits, sizeof digits});
            // A nul would cut the name short, and the path would then name another key.
            decoded += code ? std::wstring(1, code) : std::wstring(rest.substr(0, kEscapeLength));
            rest.remove_prefix(kEscapeLength);
        } else {
            decoded += rest.front();
            rest.remove_prefix(1);
        }
    }
    return decoded;
}

OString ORegistry::PathBelow(const OString& keyPath, std::initializer_list<OString> rawNames)
{
    OString path = keyPath;
    for (const OString& name : rawNames) {
        if (!path.IsEmpty() && !path.EndsWith(L":") && !path.EndsWith(L"/"))
            path += L'/';
        // A path takes a backslash for "/", but the name of a value may hold one.
        OString escaped = EscapeName(name);
        escaped.Replace(L"\\", L"%5C");
        path += escaped;
    }
    return path;
}

OString ORegistry::SubkeyPath(const OString& keyPath, const OString& rawName)
{
    return rawName.IsEmpty() ? keyPath : PathBelow(keyPath, {rawName});
}

std::optional<ORegistry::ResolvedPath> ORegistry::ParsePath(OString keyPath, OString valuePath) const
{
    NormalizeSeparators(keyPath);
    NormalizeSeparators(valuePath);

    const bool hasOwnRoot = valuePath.Find(L':', 1) != kNotFound;
    const OString joined = hasOwnRoot ? valuePath : AppendToPath(keyPath.TrimRight('/'), valuePath);
    const int separator = joined.ReverseFindOneOf(L":/");
    if (separator == kNotFound)
        return std::nullopt;

    ResolvedPath resolved{joined, {}};
    if (!valuePath.IsEmpty()) {
        resolved.Key = joined.Left(joined.GetAt(separator) == L':' ? separator + 1 : separator);
        resolved.ValueName = UnescapeName(joined.Mid(separator + 1));
    }
    ExpandPathAliases(resolved.Key);
    return resolved;
}

std::optional<OString> ORegistry::ResolveKey(const OString& keyPath) const
{
    const auto resolved = ParsePath(keyPath, {});
    return resolved ? std::optional(resolved->Key) : std::nullopt;
}

void ORegistry::ExpandPathAliases(OString& path) const
{
    if (path.Find(L':') == kNotFound)
        return;
    for (const Alias& alias : kAliases)
        ExpandAlias(path, alias.Name, alias.Replacement);
}

void ORegistry::ExpandAlias(OString& path, const OString& alias, const OString& replacement)
{
    const int colon = alias.Find(L':');
    if (path.EqualsNoCase(alias)) {
        path = replacement;
    } else if (colon == kNotFound) {
        path.Replace(alias, replacement);
    } else if (path.Left(colon + 1).EqualsNoCase(alias)) {
        const bool endsInSeparator = replacement.EndsWith(L"/") || replacement.EndsWith(L":");
        path = replacement + (endsInSeparator ? L"" : L"/") + path.Mid(colon + 1);
    }
}

std::optional<ORegistry::RootAndSubkey> ORegistry::SplitRootKey(const OString& resolvedKeyPath)
{
    for (const Root& root : kRoots) {
        const std::wstring_view number = root.Number;
        if (!resolvedKeyPath.WideView().starts_with(number))
            continue;
        const OString subkey = DecodeNames(resolvedKeyPath.WideView().substr(number.size())).TrimRight('\\');
        if (!subkey.IsEmpty())
            return RootAndSubkey{root.Key, subkey};
    }
    return std::nullopt;
}

UniqueRegKey ORegistry::OpenKey(const OString& resolvedKeyPath, bool create) const
{
    const auto location = SplitRootKey(resolvedKeyPath);
    if (!location)
        return {};

    constexpr REGSAM kReadAndWrite = KEY_READ | KEY_WRITE;
    OpenedKey key = OpenKeyInPlace(location->Root, location->Subkey, kReadAndWrite);
    if (key.Result == KeyOpening::Refused)
        key = OpenKeyInPlace(location->Root, location->Subkey, KEY_READ);
    if (key.Result == KeyOpening::Missing && create)
        key = CreateKeyInPlace(location->Root, location->Subkey, kReadAndWrite);
    return std::move(key.Key);
}

OString ORegistry::GetDisplayPath(const OString& keyPath) const
{
    const auto key = ResolveKey(keyPath);
    return key ? DisplayPathOf(*key) : OString();
}

OString ORegistry::DisplayPathOf(const OString& resolvedKeyPath)
{
    OString path = resolvedKeyPath;
    for (const Root& root : kRoots)
        path = WithRootReplaced(path, root.Number, OString(root.DisplayName) + L'/');
    return DecodeNames(path);
}

OString ORegistry::PathFromRegText(const OString& displayPath)
{
    OString path = EscapeName(displayPath);
    for (const Root& root : kRoots)
        path = WithRootReplaced(path, OString(root.DisplayName) + L'\\', root.Number);
    path.Replace(L"\\", L"/");
    return path;
}
