// prtui: loading and saving the presets, the stocks and the font lists.
#include "core/prtui.h"

#include "comm/shared_settings.h"
#include "core/prtui_ids.h"
#include "core/settings_document.h"

namespace {

// Higher keys come first in the list; stored presets have 0.
constexpr int kCurrentSettingsOrder = 20;
constexpr int kModelDefaultsOrder = 10;

}  // namespace

PresetList& prtui::GetPresetList()
{
    if (!m_presetsLoaded)
        ReloadPresets();
    return m_presets;
}

StockList& prtui::GetStockList()
{
    if (!m_stocksLoaded)
        ReloadStocks();
    return m_stocks;
}

void prtui::SetPresetList(const PresetList& presets)
{
    if (&presets != &m_presets)
        m_presets.CopyPresetsFrom(presets);
    m_presetsLoaded = true;
}

void prtui::SetStockList(const StockList& stocks)
{
    m_stocks = stocks;
    m_stocksLoaded = true;
}

void prtui::ReloadPresets()
{
    m_presetsLoaded = true;
    m_presets.LoadFromRegistry(*m_model);
}

void prtui::ReloadStocks()
{
    m_stocksLoaded = true;
    m_stocks.SetPrinterModel(*m_model);
    m_stocks.Refresh();
}

bool prtui::SavePresets()
{
    return !m_presetsLoaded || m_presets.SaveToRegistry(*m_model);
}

// The stock list's own answer is false for a list that needs no save as well.
bool prtui::SaveStocks()
{
    return !m_stocksLoaded || !m_stocks.NeedsSave() || m_stocks.SaveToRegistry();
}

void prtui::AddBuiltInPresets()
{
    PresetList& presets = GetPresetList();

    Preset& current = *presets.Append(std::make_unique<Preset>());
    current.Flags = Preset::kCurrentSettings;
    current.CopyDevMode(GetDevMode());
    current.SetName(LoadString(IDS_PRESET_CURRENT));
    current.SetDescription(LoadString(IDS_PRESET_CURRENT_DESCRIPTION));
    current.SetOrder(kCurrentSettingsOrder);

    Preset& defaults = *presets.Append(std::make_unique<Preset>());
    defaults.Flags = Preset::kModelDefaults;
    defaults.SetDefaultDevMode(*m_model);
    defaults.SetName(LoadString(IDS_PRESET_DEFAULTS));
    defaults.SetDescription(LoadString(IDS_PRESET_DEFAULTS_DESCRIPTION));
    defaults.SetOrder(kModelDefaultsOrder);

    presets.Sort();
}

void prtui::LoadSettings()
{
    RequestSharedSettings(m_monitor);
    ReloadPresets();
    ReloadStocks();
    m_downloadedFonts.LoadFromRegistry(*m_model);
    m_dataFonts.LoadFromRegistry(*m_model);
    m_aliasFonts.LoadFromRegistry(*m_model);
}

bool prtui::SaveSettings()
{
    bool stored = RemoveResetLeftovers(*this);
    stored &= SavePresets();
    stored &= SaveStocks();
    stored &= m_downloadedFonts.SaveToRegistry(*m_model);
    stored &= m_dataFonts.SaveToRegistry(*m_model);
    stored &= m_aliasFonts.SaveToRegistry(*m_model);
    stored &= m_optionalFonts.SaveToRegistry(*m_model);
    stored &= StoreInitialDevMode();
    // Keys that did not reach the print server would be overwritten by the server's at the next load.
    if (!m_updatesBlocked)
        stored &= UpdateSharedSettings(m_monitor);
    return stored;
}
