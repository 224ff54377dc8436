#include "fuzz/kinds/furnished_printers.h"

#include "common/text.h"
#include "core/settings_document.h"
#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "logging/log_definition.h"
#include "model/model_data_storage.h"
#include "settings/driver_settings.h"
#include "settings/printer_info_cache.h"
#include "stock/spot_color_settings.h"
#include "support/test_files.h"

#include <stdexcept>

namespace {

constexpr unsigned kWesternCodePage = 1252;

// The driver completes these records, and writes the samples from what it has made of them.
constexpr char kFontRecords[] =
    "<font type='Alias'>\nAliasName=Größe\nPrinterFont=Font 3\n</font>\n"
    "<font type='Substitution'>\nFontName=Liberation Sans\nFullName=Liberation Sans\nPrinterFont=Font 0\n</font>\n"
    "<font type='Downloaded'>\nFontName=Liberation Serif\nFullName=Serif\nType=TrueType\nFileName=SERIF.TTF\n</font>\n"
    "<font type='Downloaded'>\nFontName=Liberation Mono\nFullName=Mono\nType=Bitmap\nFileName=MONO.VF1\n"
    "PointSize=12\nScaleFactor=80%\n</font>\n"
    "<font type='Optional'>\nFontName=Card\nProvider=Norvik\nCategory=Predefined\n</font>\n"
    "<font type='Optional'>\nFontName=Ticket\nCategory=Custom\nType=Bitmap\nFileName=TICKET.VF1\n</font>\n";

void AddPresetsAndStock(prtui& ui)
{
    for (const char* name : {"Fast", "Dark"}) {
        Preset& preset = *ui.GetPresetList().Append(std::make_unique<Preset>());
        preset.CopyDevMode(ui.GetDevMode());
        preset.GetDevMode().GetFamilyBlock()->SetText("SPEED 4\\0D", 0);
        preset.SetName(name);
        preset.SetDescription("For the night shift");
    }

    Stock stock = ui.GetStockList().MakeDefaultUserStock();
    stock.SetCustomSize(false);
    stock.SetName("Pallet");
    stock.PresetName = "Fast";
    ui.GetStockList().Add(stock);
}

void AddDataFonts(prtui& ui)
{
    const PrinterModel& model = ui.GetModel();
    for (const BarCodeSymbology symbology : DataFont_BarCode::GetSymbologyOrder()) {
        auto font = std::make_unique<DataFont_BarCode>();
        font->SetSymbology(symbology);
        font->SetNameQuoted("Bar code " + OString(static_cast<int>(symbology)));
        font->ApplyModel(model);
        if (font->IsSupportedByModel(model))
            ui.GetDataFontList().AddOrReplace(std::move(font));
    }
    if (model.HasRfidSupport()) {
        auto font = std::make_unique<DataFont_RFID>();
        font->SetNameQuoted("Pallet tag");
        font->FitToModel(model);
        ui.GetDataFontList().AddOrReplace(std::move(font));
    }
}

void AddCharacterTables(prtui& ui)
{
    CharacterTable table;
    FillEncodingTableForCodePage(kWesternCodePage, table);
    for (DownloadedFont& font : ui.GetDownloadedFontManager())
        font.SetEncodingTable(table);
    for (OptionalFontInfo& font : ui.GetOptionalFonts())
        font.EncodingTable = table;
    ui.GetCustomCharSets().Add(std::make_unique<CustomCharSetInfo>("Western", kWesternCodePage, table));
    ui.GetCustomCharSets().SaveToRegistry(ui.GetModel());
}

void StoreOptions(prtui& ui)
{
    const PrinterModel& model = ui.GetModel();
    model.ApplyDefaultDriverSettings();
    SpotColorSettings(model).Save(model);

    DriverSettings settings(model.GetPrinterRegistry());
    settings.SetFunctionCharacter('\\');
    settings.SetLoggingDirectory("C:\\Log Files");
    settings.SetSpecificationsOverride(true);
    settings.SetXResolution(model.GetResolutionX());
    settings.SetYResolution(model.GetResolutionY());
    settings.SetPrintableWidth(model.GetPrintableWidth().GetMicrometers());
    settings.SetTracking(static_cast<int>(model.GetStockTracking()));
    settings.SetMinimumPageWidth(model.GetMinimumStockWidth().GetMicrometers());
    settings.SetMaximumPageWidth(model.GetMaximumStockWidth().GetMicrometers());
    settings.SetMinimumPageLength(model.GetMinimumStockHeight().GetMicrometers());
    settings.SetMaximumPageLength(model.GetMaximumStockHeight().GetMicrometers());
    settings.Save();

    ui.GetPortMonitorState().SetShareSettingsBetweenUsers(true);
    ui.GetPortMonitorState().StoreSharedDevMode(DevModeBuffer(ui.GetDevMode()));

    LogDefinition log(ui.GetPrinterName());
    log.InitNew("Labels");
    log.Save();
}

std::map<std::wstring, StoredSettings>& KeptSettings()
{
    static std::map<std::wstring, StoredSettings> settings;
    return settings;
}

}  // namespace

void FurnishPrinter(const std::wstring& printer)
{
    const std::unique_ptr<prtui> ui = OpenPrinterUI(printer);
    ImportDefaultSettings(*ui, SettingsSection::kAll);
    ImportDriverSettings(*ui, ScratchFileWith(kFontRecords).wstring(), SettingsSection::kAll);
    AddPresetsAndStock(*ui);
    AddDataFonts(*ui);
    AddCharacterTables(*ui);
    StoreOptions(*ui);
    ui->SaveSettings();
    // An export stores the defaults of the network and security settings.
    std::ignore = ExportedDocument(*ui);
}

void KeepFurnishedSettings(const std::wstring& printer)
{
    KeptSettings()[printer] = StoredSettings::Read(printer);
}

const StoredSettings& FurnishedSettings(const std::wstring& printer)
{
    const auto kept = KeptSettings().find(printer);
    if (kept == KeptSettings().end())
        throw std::logic_error("the settings of " + ToUtf8(printer) + " were not kept before its cases");
    return kept->second;
}

void RestorePrinter(const std::wstring& printer)
{
    FurnishedSettings(printer).Restore();
    PrinterInfoCache::Instance().Expire(printer);
    PrinterModelDataStorage::Instance().Clear();
}

std::unique_ptr<prtui> OpenPrinterUI(const std::wstring& printer)
{
    std::unique_ptr<prtui> ui = CreateDriverUI();
    ui->SuppressDialogs();
    ui->OpenByName(printer, nullptr, 0);
    return ui;
}

std::filesystem::path ScratchFileWith(std::string_view bytes)
{
    const std::filesystem::path file = ScratchFolder() / "input";
    WriteBytes(file, bytes);
    return file;
}

std::string ExportedDocument(prtui& printer)
{
    const std::filesystem::path file = ScratchFolder() / "exported.sds";
    ExportDriverSettings(printer, file.wstring(), SettingsSection::kAll);
    return ReadBytes(file);
}
