// Writes a model's default status settings into its printer's driver settings.
#include "model/printer_model.h"

#include "settings/driver_setting_keys.h"
#include "settings/driver_settings.h"

// Turns a model's defaults into driver settings, drawing on both the core block and the OEM data.
// SetDefaultDriverSettings only changes the object it is given; nothing is stored until the caller
// saves. The two methods after it do both steps on the printer's registry, and differ just in how
// they save.
void PrinterModel::SetDefaultDriverSettings(DriverSettings& settings) const
{
    using namespace DriverSettingKeys;

    const ModelCapabilities& model = Capabilities();
    ODataSet oemData;
    LoadOemData(oemData);

    settings.SetStatusMonitoringMode(model.DefaultMonitoring);
    // Job and page verification are separate bits of one value, so a model may default to either,
    // both or neither.
    settings.SetVerifyJobComplete(model.DefaultVerifyComplete & VerifyComplete::kJob);
    settings.SetVerifyPageComplete(model.DefaultVerifyComplete & VerifyComplete::kPage);
    settings.SetAdvancedStatusComment(oemData.GetBool("Status.Default.AdvancedStatusInComments", true));
    // Written only when the OEM data asks for it; otherwise the value already in the settings
    // stays as it was.
    if (oemData.GetBool("Fonts.Default.PrinterCommand", false))
        settings.SetBool(kUtilityPrinterCommands.Key, true);
    settings.SetBool(kShowOnError.Key, model.DefaultDisplayOptions & StatusDisplay::kShowWindowOnError);
    settings.SetBool(kShowIcon.Key, model.DefaultDisplayOptions & StatusDisplay::kShowIcon);
    settings.SetInt(kTcpDelayedClosePeriod.Key, model.DelayedClosePeriod);
}

bool PrinterModel::ApplyDefaultDriverSettings() const
{
    DriverSettings settings(GetPrinterRegistry());
    SetDefaultDriverSettings(settings);
    return settings.Save();
}

bool PrinterModel::ReplaceDriverSettingsWithDefaults() const
{
    DriverSettings settings(GetPrinterRegistry());
    SetDefaultDriverSettings(settings);
    return settings.SaveAsWholeKey();
}
