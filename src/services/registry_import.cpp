// ORegistry: applying registry text, whose format registry_export.cpp shows.
#include "services/registry.h"

#include "foundation/ascii.h"
#include "foundation/number_text.h"
#include "services/key_names.h"
#include "services/registry_key.h"

#include <algorithm>
#include <charconv>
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

}  // namespace

// The state of one import. Headers count only outside a section, which runs from a key header to an empty line.
class ORegistry::TextImporter {
public:
    TextImporter(const ORegistry& registry, unsigned flags, const std::vector<OString>& allowedKeys)
        : m_registry(registry), m_flags(flags)
    {
        for (const OString& keyPath : allowedKeys) {
            const auto resolved = registry.ResolveKey(keyPath);
            if (const auto location = resolved ? SplitRootKey(*resolved) : std::nullopt)
                m_allowedKeys.push_back(*location);
        }
    }

    [[nodiscard]] bool Succeeded() const { return m_succeeded; }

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

private:
    // The check comes after resolving, so that it sees exactly the key that will be opened.
    [[nodiscard]] std::optional<OString> ResolveAllowedKey(const OString& displayPath) const
    {
        const auto key = m_registry.ResolveKey(PathFromRegText(displayPath));
        const auto location = key ? SplitRootKey(*key) : std::nullopt;
        const auto contains = [&](const RootAndSubkey& allowed) { return IsAtOrBelow(*location, allowed); };
        return location && std::ranges::any_of(m_allowedKeys, contains) ? key : std::nullopt;
    }

    void ReadHeader(OString header)
    {
        if (!header.StartsWith("-"))
            BeginSection(header);
        else if (const auto key = ResolveAllowedKey(header.TrimLeft('-')))
            m_succeeded &= m_registry.DeleteKey(*key, true) != Deletion::Failed;
    }

    void BeginSection(const OString& displayPath)
    {
        m_inSection = true;
        const auto key = ResolveAllowedKey(displayPath);
        if (!key)
            return;
        m_sectionKey = m_registry.OpenKey(*key, true);
        if (!m_sectionKey)
            m_succeeded = false;
        else if (m_flags & kImportEmptyKeysFirst)
            m_succeeded &= m_registry.DeleteContents(*key, L"*");
    }

    void EndSection()
    {
        m_inSection = false;
        m_sectionKey.Reset();
        m_pendingEntry.clear();
    }

    void ReadEntryLine(const OString& line)
    {
        m_pendingEntry += line.WideView();
        if (m_pendingEntry.ends_with(L','))
            return;
        if (m_sectionKey)
            WriteEntry(m_pendingEntry);
        m_pendingEntry.clear();
    }

    void WriteEntry(const OString& entry)
    {
        // The search starts behind the opening quote, since a name may begin with an equals sign.
        const int closingQuote = entry.Find("\"=", 1);
        if (closingQuote == kNotFound)
            return;
        if (const auto value = ParseData(entry.Mid(closingQuote + 2)))
            m_succeeded &= SetRegistryValue(m_sectionKey.Get(), Unquoted(entry.Left(closingQuote + 1)), *value);
    }

    const ORegistry& m_registry;
    unsigned m_flags;
    std::vector<RootAndSubkey> m_allowedKeys;
    bool m_inSection = false;
    UniqueRegKey m_sectionKey;  // null in a section that is skipped
    std::wstring m_pendingEntry;
    bool m_succeeded = true;
};

bool ORegistry::ImportText(const OStringArray& lines, unsigned flags, const std::vector<OString>& allowedKeys) const
{
    TextImporter importer(*this, flags, allowedKeys);
    for (const OString& line : lines)
        importer.ReadLine(line);
    return importer.Succeeded();
}
