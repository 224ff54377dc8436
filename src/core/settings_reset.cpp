// Returning sections of a printer's settings to their defaults.
#include "comm/monitor_settings.h"
#include "core/prtui.h"
#include "core/settings_document.h"
#include "core/settings_sections.h"
#include "core/status_monitor.h"
#include "services/stored_lock.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The keys that a reset takes away, each with all below it. A key holds a whole list, and a deletion removes one key at
// a time, so the list's key is first taken out of every load's sight by a single rename, to the reset prefix and its
// own name, and only then deleted: a load, and a process that ends on the way, find the list as it was stored or gone.
// The name sorts before the list's own, so that the rename is one step (see ORegistry::RenameKey), and no load reads
// it; what a stopped reset left under it goes at the next reset or save of the printer's settings.
struct ListKey {
    const char* Parent;
    const char* Name;
    bool ListsBelow = false;  // whether each subkey holds a list of its own, with its own lock

    [[nodiscard]] OString Aside() const { return OString(PrinterRegistry::kResetListPrefix) + Name; }
};

// "Stock:" leads there; the stocks of each edition are in a subkey.
constexpr ListKey kStocksKey{"LOCAL:", "Paper Sizes", true};
constexpr ListKey kPresetsKey{"DATA:", "Presets"};
constexpr ListKey kDataFontsKey{"DATA:", "Data Fonts"};
constexpr ListKey kAliasFontsKey{"DATA:", "Alias Fonts"};
constexpr ListKey kSubstitutionsKey{"DATA:", "Font Substitutions"};
constexpr const ListKey* kListKeys[] = {&kStocksKey, &kPresetsKey, &kDataFontsKey, &kAliasFontsKey, &kSubstitutionsKey};

OString PathOf(const ListKey& list)
{
    return ORegistry::PathBelow(list.Parent, {list.Name});
}

OString AsidePathOf(const ListKey& list)
{
    return ORegistry::PathBelow(list.Parent, {list.Aside()});
}

// The locks of the list's key and of the lists below it.
class ListLocks {
public:
    ListLocks(const ORegistry& store, const ListKey& list)
    {
        const OString path = PathOf(list);
        m_locks.push_back(std::make_unique<StoredLock>(store, path));
        OStringArray subkeys;
        if (list.ListsBelow)
            store.EnumKeys(path, subkeys);
        for (const OString& name : subkeys)
            m_locks.push_back(std::make_unique<StoredLock>(store, ORegistry::PathBelow(path, {name})));
    }

    [[nodiscard]] bool Held() const
    {
        return std::ranges::all_of(m_locks, [](const auto& lock) { return lock->Held(); });
    }

private:
    std::vector<std::unique_ptr<StoredLock>> m_locks;
};

// Whether what an earlier reset left out of sight is gone.
bool RemoveSetAside(const ORegistry& store, const ListKey& list)
{
    const OString aside = AsidePathOf(list);
    return !store.KeyExists(aside) || store.Delete(aside, true);
}

// False, with the list as it was, when the lock was not free in time or the registry kept the key. A key that cannot
// be renamed may still go whole: a link standing in the list's place, or a key without subkeys.
bool DeleteList(const ORegistry& store, const ListKey& list)
{
    const OString path = PathOf(list);
    const ListLocks locks(store, list);
    if (!locks.Held() || !RemoveSetAside(store, list))
        return false;
    if (store.KeyExists(path) && !store.RenameKey(path, list.Aside()))
        store.Delete(path, false);
    RemoveSetAside(store, list);
    return !store.KeyExists(path);
}

const ORegistry& StoreOf(const prtui& printer)
{
    return printer.GetModel().GetPrinterRegistry();
}

bool ResetStocks(prtui& printer)
{
    const bool deleted = DeleteList(StoreOf(printer), kStocksKey);
    printer.ReloadStocks();
    return deleted;
}

bool ResetPresets(prtui& printer)
{
    const bool deleted = DeleteList(StoreOf(printer), kPresetsKey);
    printer.ReloadPresets();
    printer.AddBuiltInPresets();
    return deleted;
}

bool ResetDataFonts(prtui& printer)
{
    const bool deleted = DeleteList(StoreOf(printer), kDataFontsKey);
    printer.GetDataFontList().LoadFromRegistry(printer.GetModel());
    return deleted;
}

// The settings are replaced under their lock, and never emptied on the way: the defaults are written over the stored
// values before what they lack is deleted, so that a process that ends in the middle leaves the printer its former
// settings or the model's defaults, and the key keeps its access list. The model's derived data is reset only then,
// since it folds in the settings. The printer is told afterwards, since its answer may take long. False, with nothing
// changed, when the lock was not free in time, and when the defaults were not all stored.
bool ResetOptions(const prtui& printer)
{
    LaunchStatusMonitor(printer, StatusMonitorCommand::kCleanUp, false);
    bool defaultsStored = false;
    {
        const StoredLock lock(printer.GetModel().GetPrinterRegistry(), "Settings:");
        if (!lock.Held())
            return false;
        defaultsStored = printer.GetModel().ReplaceDriverSettingsWithDefaults();
        printer.GetModel().ResetModelRegistry();
    }
    printer.GetStream().Escape11020({ControlCommand::kSettingsReset, 0});
    return defaultsStored;
}

bool ResetAliasFonts(prtui& printer, const ListKey& list)
{
    const bool deleted = DeleteList(StoreOf(printer), list);
    printer.GetAliasFonts().LoadFromRegistry(printer.GetModel());
    return deleted;
}

bool ResetNetwork(const prtui& printer)
{
    const PrinterRegistry store = UnmirroredStore(printer.GetPrinterName());
    const bool networkEmptied = EmptySection(store, NetworkSetting::kSection);
    return EmptySection(store, SecuritySetting::kSection) && networkEmptied;
}

// False when the registry refused to let go of some of the settings, or another program held them too long.
bool ClearSections(prtui& printer, uint32_t sections)
{
    bool cleared = true;
    if (sections & SettingsSection::kStocks)
        cleared &= ResetStocks(printer);
    if (sections & SettingsSection::kPresets)
        cleared &= ResetPresets(printer);
    if (sections & SettingsSection::kDataFonts)
        cleared &= ResetDataFonts(printer);
    if (sections & SettingsSection::kOptions)
        cleared &= ResetOptions(printer);
    if (sections & SettingsSection::kDefaultPreset)
        DevModeBuffer(printer.GetDevMode()).SetDefaults(printer.GetModel());
    if (sections & SettingsSection::kAliasFonts)
        cleared &= ResetAliasFonts(printer, kAliasFontsKey);
    if (sections & SettingsSection::kSubstitutions)
        cleared &= ResetAliasFonts(printer, kSubstitutionsKey);
    // These two lists are emptied in memory only; the next save stores them.
    if (sections & SettingsSection::kDownloadedFonts)
        printer.GetDownloadedFontManager().Clear();
    if (sections & SettingsSection::kOptionalFonts)
        printer.GetOptionalFonts().Clear();
    return (!(sections & SettingsSection::kNetwork) || ResetNetwork(printer)) && cleared;
}

}  // namespace

bool ResetDriverSettings(prtui& printer, uint32_t sections)
{
    const int formerPort = printer.GetPortMonitorState().GetTcpPort();
    const bool cleared = ClearSections(printer, sections);

    // The import does the next two steps itself for the blocks that it finds.
    const SettingsDocumentCounts imported = ImportDefaultSettings(printer, sections);
    if (!imported.DefaultPreset)
        printer.StoreUserDevMode();
    if (!imported.Network)
        RestartNetworkIfPortChanged(printer, formerPort);

    if (sections & SettingsSection::kOptions)
        OpenDefaultStatusMonitor(printer);
    return cleared && !imported.NotStored;
}

bool RemoveResetLeftovers(const prtui& printer)
{
    bool removed = true;
    for (const ListKey* list : kListKeys) {
        const ORegistry& store = StoreOf(printer);
        if (!store.KeyExists(AsidePathOf(*list)))
            continue;
        const StoredLock lock(store, PathOf(*list));
        removed &= lock.Held() && RemoveSetAside(store, *list);
    }
    return removed;
}
