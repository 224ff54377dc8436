// Returning sections of a printer's settings to their defaults.
#include "comm/monitor_settings.h"
#include "core/prtui.h"
#include "core/settings_document.h"
#include "core/settings_sections.h"
#include "core/status_monitor.h"
#include "services/stored_lock.h"

namespace {

void DeleteKeyTree(const prtui& printer, const OString& key)
{
    printer.GetModel().GetPrinterRegistry().Delete(key, true);
}

void ResetStocks(prtui& printer)
{
    DeleteKeyTree(printer, "Stock:");
    printer.ReloadStocks();
}

void ResetPresets(prtui& printer)
{
    DeleteKeyTree(printer, "Presets:");
    printer.ReloadPresets();
    printer.AddBuiltInPresets();
}

void ResetDataFonts(prtui& printer)
{
    DeleteKeyTree(printer, "DATA:Data Fonts");
    printer.GetDataFontList().LoadFromRegistry(printer.GetModel());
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

void ResetAliasFonts(prtui& printer, AliasFontKind kind)
{
    DeleteKeyTree(printer, AliasFontList::GetRegistryPath(kind));
    printer.GetAliasFonts().LoadFromRegistry(printer.GetModel());
}

bool ResetNetwork(const prtui& printer)
{
    const PrinterRegistry store = UnmirroredStore(printer.GetPrinterName());
    const bool networkEmptied = EmptySection(store, NetworkSetting::kSection);
    return EmptySection(store, SecuritySetting::kSection) && networkEmptied;
}

// False when the registry refused to let go of some of the settings.
bool ClearSections(prtui& printer, uint32_t sections)
{
    bool cleared = true;
    if (sections & SettingsSection::kStocks)
        ResetStocks(printer);
    if (sections & SettingsSection::kPresets)
        ResetPresets(printer);
    if (sections & SettingsSection::kDataFonts)
        ResetDataFonts(printer);
    if (sections & SettingsSection::kOptions)
        cleared &= ResetOptions(printer);
    if (sections & SettingsSection::kDefaultPreset)
        DevModeBuffer(printer.GetDevMode()).SetDefaults(printer.GetModel());
    if (sections & SettingsSection::kAliasFonts)
        ResetAliasFonts(printer, AliasFontKind::Alias);
    if (sections & SettingsSection::kSubstitutions)
        ResetAliasFonts(printer, AliasFontKind::Substitution);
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
