// The printer prefixes and placeholders, and the mirror for printers that other machines own.
#include "settings/printer_registry.h"

#include "settings/printer_info.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct Rewrite {
    const char* From;
    const char* To;
};

// Applied in this order, each to the result of those before it.
constexpr Rewrite kPrefixes[] = {
    {"STOCK:", "LOCAL:Paper Sizes"},
    {"SETTINGS:", "DATA:Settings"},
    {"SECURITY:", "DATA:Security"},
    {"CACHE:", "DATA:Cache"},
    {"FONTS:", "DATA:Downloaded Fonts"},
    {"PRESETS:", "DATA:Presets"},
    {"DEBUG:", "DATA:Development"},
    {"USERSETTINGS:", "USER:Printers/[PRINTER]/Settings"},
    {"DATA:", "PRINT:Printers/[PRINTER]/PrinterDriverData"},
    {"MODEL:", "PRINT:Printers/[PRINTER]/PrinterDriverData/Model"},
    {"MONITOR:", "PRINT:Monitors/Corvane Network Monitor"},
    {"NETWORK:", "LOCAL:Network/@[SERVER]"},
};

constexpr wchar_t kPrinterPlaceholder[] = L"[PRINTER]";
// Not a root that ORegistry knows, so nothing below it can be opened or created.
constexpr char kNoPrinterRoot[] = "NO_PRINTER:";

// The mirror has one subkey for each of these keys, named like its alias ("%3A" is the colon).
constexpr char kMirrorBase[] = "1:SOFTWARE/Corvane/Drivers/";
constexpr Rewrite kMirroredKeys[] = {
    {"2:SYSTEM/CurrentControlSet/Control/Print", "PRINT%3A"},
    {"2:SOFTWARE/Corvane/Drivers", "LOCAL%3A"},
    {"1:SOFTWARE/Corvane/Drivers", "USER%3A"},
};

// Subkeys of "LOCAL:" that belong to one machine alone.
constexpr const char* kUnsharedKeys[] = {"X16", "XPML", "Network"};

bool HoldsAt(const OString& text, int position, const OString& part)
{
    return text.Mid(position, part.GetLength()).EqualsNoCase(part);
}

void RewriteHeaders(OStringArray& lines, const OString& from, const OString& to)
{
    constexpr int kAfterBracket = 1;       // "[key]"
    constexpr int kAfterDeletionMark = 2;  // "[-key]"

    if (from.IsEmpty())
        return;
    for (OString& line : lines) {
        if (line.GetAt(0) != '[')
            continue;
        for (const int start : {kAfterBracket, kAfterDeletionMark}) {
            if (HoldsAt(line, start, from))
                line = line.Left(start) + to + line.Mid(start + from.GetLength());
        }
    }
}

}  // namespace

PrinterRegistry::PrinterRegistry(const OString& printerName)
{
    Attach(printerName);
}

void PrinterRegistry::Attach(const OString& printerName)
{
    const PrinterInfo printer(printerName);
    m_printerName = printer.PrinterName;
    m_printerKeyName = printer.ShortName;
    m_modelName = printer.DriverName;
    m_portName = printer.PortName;
    m_serverName = printer.ServerName;
    m_editionCode = printer.EditionCode;
    HasServer = printer.HasServer;
    Redirected = printer.HasServer;
}

std::vector<PrinterRegistry::SharedKey> PrinterRegistry::ListSharedKeys() const
{
    OStringArray printerKeys;
    EnumKeys("DATA:", printerKeys);
    OStringArray machineKeys;
    EnumKeys("LOCAL:", machineKeys);

    std::vector<SharedKey> keys;
    const auto add = [&keys](const char* root, const OString& name) {
        keys.push_back({PathBelow(root, {name}), root + name});
    };
    const auto setAside = [](const OString& name) { return name.StartsWith(kResetListPrefix); };
    for (const OString& name : printerKeys) {
        if (!setAside(name))
            add("DATA:", name);
    }
    // Print servers expect the exclusions by exact case.
    for (const OString& name : machineKeys) {
        if (!setAside(name) &&
            std::ranges::none_of(kUnsharedKeys, [&name](const char* unshared) { return name == unshared; }))
            add("LOCAL:", name);
    }
    return keys;
}

bool PrinterRegistry::IsBidiEnabled() const
{
    return (GetDWord("PRINT:Printers/[PRINTER]/Attributes", 0) & PRINTER_ATTRIBUTE_ENABLE_BIDI) != 0;
}

void PrinterRegistry::HeadersToPrefix(const OString& prefix, OStringArray& lines) const
{
    RewriteHeaders(lines, GetDisplayPath(prefix), prefix);
}

void PrinterRegistry::HeadersFromPrefix(const OString& prefix, OStringArray& lines) const
{
    RewriteHeaders(lines, prefix, GetDisplayPath(prefix));
}

void PrinterRegistry::ExpandPathAliases(OString& path) const
{
    if (path.Find(':') == kNotFound)
        return;
    for (const Rewrite& prefix : kPrefixes)
        ExpandAlias(path, prefix.From, prefix.To);

    // A write with an empty name would leave a key among the spooler's printers, which it lists as a nameless printer.
    if (m_printerKeyName.IsEmpty() && path.Contains(kPrinterPlaceholder)) {
        path = kNoPrinterRoot + path.Mid(path.Find(':') + 1);
        return;
    }
    FillPlaceholders(path);
    ORegistry::ExpandPathAliases(path);
}

// In one pass over the path, so that a name put in is never searched: a printer named "Lab[PORT]x" keeps its own key.
void PrinterRegistry::FillPlaceholders(OString& path) const
{
    if (path.Find('[') == kNotFound)
        return;
    const std::pair<std::wstring_view, OString> placeholders[] = {
        {kPrinterPlaceholder, EscapeName(m_printerKeyName)},
        {L"[MODEL]", EscapeName(m_modelName)},
        {L"[PORT]", EscapeName(m_portName)},
        {L"[SERVER]", EscapeName(m_serverName)},
        {L"[OEM]", m_editionCode},
    };
    std::wstring filled;
    for (std::wstring_view rest = path.WideView(); !rest.empty();) {
        const auto placeholder =
            std::ranges::find_if(placeholders, [&](const auto& entry) { return rest.starts_with(entry.first); });
        if (placeholder == std::end(placeholders)) {
            filled += rest.front();
            rest.remove_prefix(1);
        } else {
            filled += placeholder->second.WideView();
            rest.remove_prefix(placeholder->first.size());
        }
    }
    path = filled;
}

UniqueRegKey PrinterRegistry::OpenKey(const OString& resolvedKeyPath, bool create) const
{
    return ORegistry::OpenKey(StoredKeyPathOf(resolvedKeyPath), create);
}

OString PrinterRegistry::StoredKeyPathOf(const OString& resolvedKeyPath) const
{
    return Redirected ? MirrorPathOf(resolvedKeyPath) : resolvedKeyPath;
}

OString PrinterRegistry::MirrorPathOf(const OString& resolvedKeyPath) const
{
    const OString mirror = kMirrorBase + (HasServer ? "@" + EscapeName(m_serverName) + "/" : OString());
    for (const Rewrite& key : kMirroredKeys) {
        const OString original = key.From;
        if (HoldsAt(resolvedKeyPath, 0, original))
            return mirror + key.To + resolvedKeyPath.Mid(original.GetLength());
    }
    return resolvedKeyPath;
}
