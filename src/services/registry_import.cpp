// ORegistry: applying registry text, whose format registry_export.cpp shows.
#include "services/registry.h"

#include "foundation/ascii.h"
#include "foundation/number_text.h"
#include "services/key_names.h"
#include "services/registry_key.h"

#include <algorithm>
#include <charconv>
#include <list>
#include <ranges>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kDWordPrefix = "dword:";
constexpr std::string_view kHexPrefix = "hex";

// Each of the two is removed only where it stands.
OString WithoutEnclosing(const OString& text, wchar_t opening, wchar_t closing)
{
    std::wstring_view inner = text.WideView();
    if (inner.starts_with(opening))
        inner.remove_prefix(1);
    if (inner.ends_with(closing))
        inner.remove_suffix(1);
    return inner;
}

OString Unquoted(const OString& quoted)
{
    OString text = WithoutEnclosing(quoted, L'"', L'"');
    text.Replace(L"\\\"", L"\"");
    text.Replace(L"\\\\", L"\\");
    return text;
}

// What stands between "hex" and the colon: "(N)" is type N, anything else REG_BINARY.
DWORD ParseType(std::string_view text)
{
    if (!text.starts_with('(') || !text.ends_with(')'))
        return REG_BINARY;
    const std::string_view digits = text.substr(1, text.size() - 2);
    DWORD type = REG_NONE;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), type);
    return error == std::errc() && end == digits.data() + digits.size() ? type : REG_BINARY;
}

// The text behind "hex".
std::optional<RegistryValue> ParseByteList(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;

    RegistryValue value{ParseType(text.substr(0, colon)), {}};
    for (const auto pair : std::views::split(text.substr(colon + 1), ','))
        value.Data.push_back(HexPairToByte({pair.begin(), pair.end()}));
    return value.Type == REG_MULTI_SZ ? RegistryValue::FromList(value.AsList()) : value;
}

std::optional<RegistryValue> ParseData(const OString& data)
{
    if (data.StartsWith("\""))
        return RegistryValue::FromText(Unquoted(data));
    if (StartsWithNoCase(data, kDWordPrefix))
        return RegistryValue::FromDWord(ParseHexDword(data.Mid(kDWordPrefix.size())));
    if (StartsWithNoCase(data, kHexPrefix))
        return ParseByteList(data.NarrowView().substr(kHexPrefix.size()));
    return std::nullopt;
}

// The registry compares the names of keys unit by unit, so the folded path begins with the folded ancestor exactly when
// the key is the ancestor or one of its subkeys.
bool IsAtOrBelow(const ORegistry::RootAndSubkey& key, const ORegistry::RootAndSubkey& ancestor)
{
    return key.Root == ancestor.Root &&
           FoldKeyName(key.Subkey + L'\\').starts_with(FoldKeyName(ancestor.Subkey + L'\\'));
}

bool IsSameKey(const ORegistry::RootAndSubkey& first, const ORegistry::RootAndSubkey& second)
{
    return IsAtOrBelow(first, second) && IsAtOrBelow(second, first);
}

}  // namespace

// The state of one import. Headers count only outside a section, which runs from a key header to an empty line.
//
// An import that replaces keys ends as if each header had emptied its key, but never empties one: it gathers the whole
// text first, writes the new values over the stored ones, and only then deletes what the new keys lack. A process that
// ends in the middle thus leaves each value as stored or as imported, and a value that only the stored keys hold is
// gone only once every imported value is in place.
class ORegistry::TextImporter {
public:
    TextImporter(const ORegistry& registry, unsigned flags, const std::vector<OString>& allowedKeys)
        : m_registry(registry), m_replacing(flags & kImportEmptyKeysFirst)
    {
        for (const OString& keyPath : allowedKeys) {
            const auto resolved = registry.ResolveKey(keyPath);
            if (const auto location = resolved ? SplitRootKey(*resolved) : std::nullopt)
                m_allowedKeys.push_back(*location);
        }
    }

    void ReadLine(OString line)
    {
        line.TrimLeft(L" \t").TrimRight(L" \t\r\n\\");
        if (!m_inSection) {
            if (line.StartsWith("["))
                ReadHeader(WithoutEnclosing(line, L'[', L']'));
        } else if (line.IsEmpty()) {
            EndSection();
        } else {
            ReadEntryLine(line);
        }
    }

    // Whether every write and deletion succeeded.
    [[nodiscard]] bool Finish()
    {
        if (m_replacing) {
            for (const PlannedKey& key : m_plannedKeys)
                WritePlannedKey(key);
            for (size_t index = 0; index < m_replacedKeys.size(); ++index) {
                if (!IsCoveredByAnother(index))
                    RemoveUnplanned(m_replacedKeys[index].Path);
            }
        }
        return m_succeeded;
    }

    // Plans the key as if a header had named it, and each value as if its section had given it: the values' paths are
    // taken below the key and may name its subkeys.
    [[nodiscard]] bool PlanWholeKey(const OString& keyPath,
                                    const std::vector<std::pair<OString, RegistryValue>>& values)
    {
        const auto resolved = m_registry.ResolveKey(keyPath);
        const auto location = resolved ? SplitRootKey(*resolved) : std::nullopt;
        if (!location)
            return false;
        m_replacedKeys.push_back({*resolved, *location});
        m_plannedKeys.push_back({{*resolved, *location}, {}});
        for (const auto& [valuePath, value] : values) {
            const auto path = m_registry.ParsePath(keyPath, valuePath);
            const auto valueLocation = path ? SplitRootKey(path->Key) : std::nullopt;
            if (!valueLocation || !IsAtOrBelow(*valueLocation, *location))
                return false;
            const auto planned = std::ranges::find_if(
                m_plannedKeys, [&](const PlannedKey& key) { return IsSameKey(key.Location, *valueLocation); });
            PlannedKey& key = planned != m_plannedKeys.end()
                                  ? *planned
                                  : m_plannedKeys.emplace_back(PlannedKey{{path->Key, *valueLocation}, {}});
            Plan(key, path->ValueName, value);
        }
        return true;
    }

private:
    struct NamedKey {
        OString Path;  // resolved
        RootAndSubkey Location;
    };

    struct PlannedKey : NamedKey {
        std::vector<std::pair<OString, RegistryValue>> Values;  // one entry per name, the last one read
    };

    // The check comes after resolving, so that it sees exactly the key that will be opened.
    [[nodiscard]] std::optional<NamedKey> ResolveAllowedKey(const OString& displayPath) const
    {
        const auto key = m_registry.ResolveKey(PathFromRegText(displayPath));
        const auto location = key ? SplitRootKey(*key) : std::nullopt;
        const auto contains = [&](const RootAndSubkey& allowed) { return IsAtOrBelow(*location, allowed); };
        if (!location || !std::ranges::any_of(m_allowedKeys, contains))
            return std::nullopt;
        return NamedKey{*key, *location};
    }

    void ReadHeader(OString header)
    {
        if (!header.StartsWith("-"))
            BeginSection(header);
        else if (const auto key = ResolveAllowedKey(header.TrimLeft('-')))
            DeleteNamedKey(*key);
    }

    void DeleteNamedKey(const NamedKey& key)
    {
        if (m_replacing) {
            ForgetPlansAtOrBelow(key.Location);
            m_replacedKeys.push_back(key);
        } else {
            m_succeeded &= m_registry.DeleteKey(key.Path, true) != Deletion::Failed;
        }
    }

    void BeginSection(const OString& displayPath)
    {
        m_inSection = true;
        const auto key = ResolveAllowedKey(displayPath);
        if (!key)
            return;
        if (m_replacing) {
            ForgetPlansAtOrBelow(key->Location);
            m_replacedKeys.push_back(*key);
            m_plannedKeys.push_back({*key, {}});
            m_sectionPlan = &m_plannedKeys.back();
            return;
        }
        m_sectionKey = m_registry.OpenKey(key->Path, true);
        m_succeeded &= static_cast<bool>(m_sectionKey);
    }

    void EndSection()
    {
        m_inSection = false;
        m_sectionKey.Reset();
        m_sectionPlan = nullptr;
        m_pendingEntry.clear();
    }

    void ReadEntryLine(const OString& line)
    {
        m_pendingEntry += line.WideView();
        if (m_pendingEntry.ends_with(L','))
            return;
        if (m_sectionKey || m_sectionPlan)
            ReadEntry(m_pendingEntry);
        m_pendingEntry.clear();
    }

    void ReadEntry(const OString& entry)
    {
        // The search starts behind the opening quote, since a name may begin with an equals sign.
        const int closingQuote = entry.Find("\"=", 1);
        if (closingQuote == kNotFound)
            return;
        const auto value = ParseData(entry.Mid(closingQuote + 2));
        if (!value)
            return;
        const OString name = Unquoted(entry.Left(closingQuote + 1));
        if (m_sectionPlan)
            Plan(*m_sectionPlan, name, *value);
        else
            m_succeeded &= SetRegistryValue(m_sectionKey.Get(), name, *value);
    }

    static void Plan(PlannedKey& key, const OString& name, const RegistryValue& value)
    {
        const auto named =
            std::ranges::find_if(key.Values, [&](const auto& each) { return NameOneKey(each.first, name); });
        if (named == key.Values.end())
            key.Values.emplace_back(name, value);
        else
            named->second = value;
    }

    // A later header of a key empties what earlier sections wrote into it or below it.
    void ForgetPlansAtOrBelow(const RootAndSubkey& location)
    {
        // The plans are kept in a list, so the section being read keeps its address.
        m_plannedKeys.remove_if([&](const PlannedKey& key) { return IsAtOrBelow(key.Location, location); });
    }

    // A value that already holds the new data is left alone.
    void WritePlannedKey(const PlannedKey& key)
    {
        const UniqueRegKey handle = m_registry.OpenKey(key.Path, true);
        if (!handle) {
            m_succeeded = false;
            return;
        }
        for (const auto& [name, value] : key.Values) {
            const auto stored = QueryRegistryValue(handle.Get(), name, value.Data.size());
            if (!stored || stored->Type != value.Type || stored->Data != value.Data)
                m_succeeded &= SetRegistryValue(handle.Get(), name, value);
        }
    }

    // Whether the removal below another named key reaches this key already: one above it, or an earlier one of the
    // same key.
    [[nodiscard]] bool IsCoveredByAnother(size_t index) const
    {
        const RootAndSubkey& location = m_replacedKeys[index].Location;
        for (size_t other = 0; other < m_replacedKeys.size(); ++other) {
            const RootAndSubkey& otherLocation = m_replacedKeys[other].Location;
            if (other != index && IsAtOrBelow(location, otherLocation) &&
                (other < index || !IsSameKey(location, otherLocation)))
                return true;
        }
        return false;
    }

    // Deletes, at and below a key that a header named, every key and value that the plans do not hold.
    void RemoveUnplanned(const OString& path)
    {
        const auto location = SplitRootKey(path);
        if (!location)
            return;
        const auto holds = [&](const PlannedKey& key) { return IsAtOrBelow(key.Location, *location); };
        const auto planned = std::ranges::find_if(
            m_plannedKeys, [&](const PlannedKey& key) { return IsSameKey(key.Location, *location); });
        if (planned == m_plannedKeys.end() && std::ranges::none_of(m_plannedKeys, holds)) {
            m_succeeded &= m_registry.DeleteKey(path, true) != Deletion::Failed;
            return;
        }

        const UniqueRegKey handle = m_registry.OpenKey(path, false);
        if (!handle)
            return;
        for (const OString& name : ListValueNames(handle.Get())) {
            const auto kept = [&](const auto& each) { return NameOneKey(each.first, name); };
            if (planned == m_plannedKeys.end() || std::ranges::none_of(planned->Values, kept))
                m_succeeded &= DeletionOf(RegDeleteValueW(handle.Get(), name.WideStr())) != Deletion::Failed;
        }
        for (const OString& name : ListSubkeyNames(handle.Get()))
            RemoveUnplanned(SubkeyPath(path, name));
    }

    const ORegistry& m_registry;
    bool m_replacing;
    std::vector<RootAndSubkey> m_allowedKeys;
    bool m_inSection = false;
    UniqueRegKey m_sectionKey;             // null in a section that is skipped or planned
    PlannedKey* m_sectionPlan = nullptr;   // the plan of the section being read, when replacing
    std::list<PlannedKey> m_plannedKeys;   // in the order of their sections
    std::vector<NamedKey> m_replacedKeys;  // every key that a header named, in text order
    std::wstring m_pendingEntry;
    bool m_succeeded = true;
};

bool ORegistry::ImportText(const OStringArray& lines, unsigned flags, const std::vector<OString>& allowedKeys) const
{
    TextImporter importer(*this, flags, allowedKeys);
    for (const OString& line : lines)
        importer.ReadLine(line);
    return importer.Finish();
}

bool ORegistry::ReplaceKeyValues(const OString& keyPath,
                                 const std::vector<std::pair<OString, RegistryValue>>& values) const
{
    // A link that a user put in the key's place goes first, as a deletion of the key would take it, so that the values
    // are written into a key of the store's own.
    if (const auto resolved = ResolveKey(keyPath))
        DeleteLink(*resolved);
    TextImporter importer(*this, kImportEmptyKeysFirst, {});
    return importer.PlanWholeKey(keyPath, values) && importer.Finish();
}
