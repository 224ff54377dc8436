// Building a document's device mode without a sheet.
#include "core/document_dev_mode.h"

#include "comm/port_monitor_state.h"
#include "comm/shared_settings.h"
#include "core/dev_mode_conversion.h"
#include "model/printer_model.h"
#include "settings/printer_info.h"
#include "stock/preset_list.h"
#include "stock/stock_list.h"

namespace {

void ApplyLinkedPreset(DevModeBuffer& devMode, const PrinterModel& model)
{
    StockList stocks(model);
    stocks.Refresh();
    const Stock* stock = stocks.GetStockForDevMode(devMode.Get());
    if (!stock || !stock->HasPreset())
        return;

    PresetList presets;
    presets.LoadFromRegistry(model);
    const Preset* preset = presets.FindByName(stock->PresetName);
    if (!preset)
        return;

    const uint16_t copies = devMode.GetCopies();
    const Orientation orientation = devMode.GetOrientation();
    devMode.CopySettingsFrom(preset->GetDevMode());
    devMode.SetNameChecksum(stock->PresetName.WideView());
    devMode.SetStock(*stock);
    devMode.SetCopies(copies);
    devMode.SetOrientation(orientation);
}

}  // namespace

void MergeCallersDevMode(DevModeBuffer& devMode, const DEVMODEW* input, const PortMonitorState& monitor,
                         const PrinterModel& model)
{
    if (monitor.GetShareSettingsBetweenDocuments())
        devMode.MergeLayout(input, model);
    else
        devMode.Merge(input, model);
}

DevModeBuffer BuildDocumentDevMode(const PrinterInfo& printer, const DEVMODEW* input, DWORD mode)
{
    const std::unique_ptr<PrinterModel> model = PrinterModel::Create(printer);
    PortMonitorState monitor(printer.PrinterName);
    RequestSharedSettings(monitor);

    DevModeBuffer devMode;
    devMode.AllocateEmpty();
    GetDriverDefaultDevMode(printer.PrinterName, devMode.Get());
    devMode.Merge(printer.GetDevMode(), *model);
    monitor.LoadSharedDevMode(devMode, *model);

    if (mode & DM_IN_BUFFER) {
        MergeCallersDevMode(devMode, input, monitor, *model);
        if (devMode.Get()->dmFields & DM_FORMNAME)
            ApplyLinkedPreset(devMode, *model);
    }
    return devMode;
}
