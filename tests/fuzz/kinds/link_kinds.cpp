// Registry links that any user may lay in the trees that the installation opens to every user: below "LOCAL:" and a
// printer's "DATA:", in place of their keys, and back up those trees. The driver walks the trees when it initialises a
// printer (and resets their access lists), upgrades it, resets its settings and imports a document that deletes keys;
// whatever a link leads to must stay as it was, and a link back up a tree must not make a walk go on without end.
#include "fuzz/kinds/kinds.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "core/automation.h"
#include "core/settings_document.h"
#include "fuzz/engine/companions.h"
#include "fuzz/engine/failure_watch.h"
#include "fuzz/engine/registry_links.h"
#include "fuzz/kinds/furnished_printers.h"
#include "platform/printer_driver.h"
#include "support/test_files.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <ranges>

namespace {

// Each a tree that only administrators and the system may change, far from the driver's keys.
constexpr const wchar_t* kTargets[] = {L"HKLM\\SOFTWARE\\Link Targets\\First", L"HKLM\\SOFTWARE\\Link Targets\\Second"};
constexpr wchar_t kLocalRoot[] = L"HKLM\\SOFTWARE\\Corvane\\Drivers";

// The other parts are named by where a link lies, "DATA:" or "LOCAL:" and a path below it, and hold where it leads:
// "target" and the number of one of kTargets, or "up" and how many keys up the tree from the link.
constexpr char kOperationPart[] = ".operation";
enum class Operation { Initialize, Upgrade, Reset, Import };
constexpr std::pair<std::string_view, Operation> kOperations[] = {
    {"initialize", Operation::Initialize},
    {"upgrade", Operation::Upgrade},
    {"reset", Operation::Reset},
    {"import", Operation::Import},
};

struct Place {
    std::wstring Root;  // in full
    std::wstring Path;  // below it
    size_t Depth;       // of names in Path
};

std::optional<Place> PlaceOf(const std::wstring& printer, const std::string& part)
{
    const size_t colon = part.find(':');
    if (colon == part.npos)
        return std::nullopt;
    const std::string root = part.substr(0, colon + 1);
    std::wstring path = FromUtf8(part.substr(colon + 1));
    if (path.empty() || path.starts_with(L'\\') || path.ends_with(L'\\') || path.find(L"\\\\") != path.npos)
        return std::nullopt;
    const size_t depth = 1 + std::ranges::count(path, L'\\');
    if (root == "DATA:")
        return Place{PrinterDataKeyName(printer), std::move(path), depth};
    if (root == "LOCAL:")
        return Place{kLocalRoot, std::move(path), depth};
    return std::nullopt;
}

// Damaged text still leads somewhere: to a target by default, and never above the tree's root.
std::wstring TargetOf(const Place& place, std::string_view leadsTo)
{
    const size_t digit = leadsTo.find_first_of("0123456789");
    const size_t number =
        digit == leadsTo.npos ? 0 : std::strtoul(std::string(leadsTo.substr(digit)).c_str(), nullptr, 10);
    if (!leadsTo.starts_with("up"))
        return kTargets[number % std::size(kTargets)];
    std::wstring ancestor = place.Root + L'\\' + place.Path;
    for (size_t step = 0; step < std::clamp<size_t>(number, 1, place.Depth); ++step)
        ancestor.resize(ancestor.rfind(L'\\'));
    return ancestor;
}

Operation OperationOf(const FuzzCase& fuzzCase)
{
    const auto part = fuzzCase.Parts.find(kOperationPart);
    const std::string named = part == fuzzCase.Parts.end() ? std::string() : part->second;
    for (const auto& [name, operation] : kOperations) {
        if (named == name)
            return operation;
    }
    return kOperations[std::accumulate(named.begin(), named.end(), size_t{0}) % std::size(kOperations)].second;
}

// The printer's own document, which first deletes each link below its settings key, as a document may.
std::filesystem::path DocumentDeleting(prtui& ui, const FuzzCase& fuzzCase)
{
    constexpr std::string_view kDataRoot = "DATA:";
    constexpr std::string_view kSettingsKey = "Settings";
    constexpr std::string_view kOptionsStart = "<options";
    std::string deletions;
    for (const auto& [part, leadsTo] : fuzzCase.Parts) {
        const std::string_view path = std::string_view(part).substr(std::min(part.size(), kDataRoot.size()));
        if (part.starts_with(kDataRoot) && path.starts_with(kSettingsKey))
            deletions += "[-" + std::string(kDataRoot) + "\\" + std::string(path) + "]\r\n\r\n";
    }
    std::string document = ExportedDocument(ui);
    if (const size_t options = document.find(kOptionsStart); options != document.npos)
        document.insert(document.find('\n', options) + 1, deletions);
    return ScratchFileWith(document);
}

void Operate(const FuzzCase& fuzzCase)
{
    std::wstring name = fuzzCase.Printer;
    switch (OperationOf(fuzzCase)) {
    case Operation::Initialize:
        DrvPrinterEvent(name.data(), PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_FLAG_NO_UI, 0);
        return;
    case Operation::Upgrade: {
        std::wstring folder = InstalledDriverFolder().wstring();
        DRIVER_UPGRADE_INFO_1 upgrade{.pPrinterName = name.data(), .pOldDriverDirectory = folder.data()};
        DrvUpgradePrinter(1, reinterpret_cast<BYTE*>(&upgrade));
        return;
    }
    case Operation::Reset: QAV_Settings_Reset(OpenPrinterUI(name).get(), SettingsSection::kAll); return;
    case Operation::Import: {
        const std::unique_ptr<prtui> ui = OpenPrinterUI(name);
        std::ignore = ImportDriverSettings(*ui, DocumentDeleting(*ui, fuzzCase).wstring(), SettingsSection::kAll);
        return;
    }
    }
}

bool RunLinks(const FuzzCase& fuzzCase)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    std::vector<KeyTreeSnapshot> targets;
    for (const wchar_t* target : kTargets) {
        MakeProtectedTree(target);
        targets.push_back(KeyTreeSnapshot::Read(target));
    }
    // A link left behind would lead the restoring walk astray.
    std::vector<std::wstring> links;
    const auto unlink = [&] {
        for (const std::wstring& link : links | std::views::reverse)
            DeleteRegistryLink(link);
        links.clear();
    };
    const ScopeExit unlinkOnFailure(unlink);
    for (const auto& [part, leadsTo] : fuzzCase.Parts) {
        if (const std::optional<Place> place = PlaceOf(fuzzCase.Printer, part)) {
            links.push_back(place->Root + L'\\' + place->Path);
            MakeRegistryLink(links.back(), TargetOf(*place, leadsTo));
        }
    }
    const bool laidLinks = !links.empty();
    {
        const Companions companions;
        // Settings that a link stands in place of are not stored, and the installation warns of it: as it should.
        const auto warnings = REDIRECT_IMPORT(GetModuleHandleW(nullptr), ReportEventW,
                                              [](auto original, HANDLE log, WORD type, auto... rest) -> BOOL {
                                                  return type == EVENTLOG_WARNING_TYPE || original(log, type, rest...);
                                              });
        Operate(fuzzCase);
    }
    unlink();
    for (size_t index = 0; index < std::size(kTargets); ++index) {
        if (const std::wstring change = targets[index].FindDifference(KeyTreeSnapshot::Read(kTargets[index]));
            !change.empty())
            FailCase("a registry link's target must stay as it was, but " + ToUtf8(change));
    }
    return laidLinks;
}

std::vector<FuzzCase> MakeLinkedTrees()
{
    std::vector<FuzzCase> samples;
    for (const auto& [operation, unused] : kOperations) {
        samples.push_back({kLabel1.Name,
                           {{kOperationPart, std::string(operation)},
                            {"DATA:Settings\\Linked", "target 0"},
                            {"DATA:Linked", "target 1"},
                            {"LOCAL:Linked", "target 0"},
                            {"DATA:Presets\\Up", "up 2"}}});
    }
    return samples;
}

// Each lay links where the driver wrote or deleted through them, or walked without end.
std::vector<FuzzCase> MakeLinksThatWereFollowed()
{
    const auto linked = [](std::string_view operation, std::map<std::string, std::string> links) {
        links[kOperationPart] = operation;
        return FuzzCase{kLabel1.Name, std::move(links)};
    };
    return {
        // The access-list reset gave everyone full access to both targets and their subkeys.
        linked("initialize", {{"LOCAL:Linked", "target 0"}, {"DATA:Linked", "target 1"}}),
        // The reset of every section deleted all three target trees.
        linked("reset", {{"DATA:Model", "target 0"}, {"DATA:Settings", "target 1"}, {"LOCAL:Paper Sizes", "target 0"}}),
        // The driver's settings went into the target.
        linked("initialize", {{"DATA:Settings", "target 0"}}),
        linked("upgrade", {{"DATA:Settings", "target 0"}}),
        // "[-key]" deleted the target.
        linked("import", {{"DATA:Settings\\Linked", "target 1"}}),
        // Links back up the trees: every walk must end.
        linked("initialize", {{"DATA:Settings\\Up", "up 2"}, {"LOCAL:Paper Sizes\\Up", "up 2"}}),
        linked("reset", {{"DATA:Settings\\Up", "up 1"}}),
    };
}

}  // namespace

const FuzzKind kLinkKind{.Name = "link",
                         .MakeSamples = MakeLinkedTrees,
                         .Run = RunLinks,
                         .ShortPassCases = 8,
                         .CasesForEachSlowOne = 0,
                         .Limits = {16 * kMegabyte, 32, 8'000, 20'000},
                         .MakeFoundCases = MakeLinksThatWereFollowed};
