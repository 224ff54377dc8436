// The order of a settings document's sections, and the older binary files that an import accepts too.
#include "core/settings_document.h"

#include "core/imported_font_files.h"
#include "core/prtui.h"
#include "core/settings_sections.h"
#include "services/file.h"
#include "services/module.h"
#include "settings/driver_settings.h"

#include <array>
#include <string_view>

namespace {

constexpr char kRootLine[] = "<driver version='6.6'>";
constexpr std::string_view kPresetFileSignature = "DM";
constexpr std::string_view kStockFileSignature = "SFM1";

void WriteFonts(prtui& printer, OFile& file, uint32_t sections, SettingsDocumentCounts& counts)
{
    if (sections & SettingsSection::kDataFonts) {
        counts.DataFonts = printer.GetDataFontList().WriteBarCodeFonts(file);
        if (printer.GetModel().HasRfidSupport())
            counts.DataFonts += printer.GetDataFontList().WriteRfidFonts(file);
    }
    if (sections & SettingsSection::kAliasFonts)
        counts.AliasFonts = printer.GetAliasFonts().WriteAliasTextRecords(file);
    if (sections & SettingsSection::kSubstitutions)
        counts.Substitutions = printer.GetAliasFonts().WriteSubstitutionTextRecords(file);
    if (sections & SettingsSection::kDownloadedFonts)
        counts.DownloadedFonts = printer.GetDownloadedFontManager().WriteTextRecords(file);
    if (sections & SettingsSection::kOptionalFonts)
        counts.OptionalFonts = printer.GetOptionalFonts().WriteTextRecords(file);
}

SettingsDocumentCounts WriteDocument(prtui& printer, OFile& file, uint32_t sections)
{
    const PrinterModel& model = printer.GetModel();
    SettingsDocumentCounts counts;
    file.SetCodePage(kUtf8CodePage);
    file << kRootLine << OFile::EndLine << OFile::EndLine;

    if (sections & SettingsSection::kStocks)
        counts.Stocks = printer.GetStockList().WriteText(file);
    if (sections & SettingsSection::kDefaultPreset) {
        WriteDefaultPresetSection(printer, file);
        counts.DefaultPreset = true;
    }
    if (sections & SettingsSection::kPresets)
        counts.Presets = printer.GetPresetList().WriteText(file);
    WriteFonts(printer, file, sections, counts);
    if (sections & SettingsSection::kOptions)
        counts.Options = DriverSettings(model.GetPrinterRegistry()).WriteOptionsText(file, model.GetModelName());
    if (sections & SettingsSection::kNetwork) {
        counts.Network = WriteNetworkSection(printer, file);
        WriteSecuritySection(printer, file);
    }
    return counts;
}

void ReadFonts(prtui& printer, OFile& file, uint32_t sections, SettingsDocumentCounts& counts)
{
    const PrinterModel& model = printer.GetModel();
    if (sections & SettingsSection::kDataFonts) {
        counts.DataFonts = printer.GetDataFontList().ReadBarCodeFonts(file, model);
        counts.DataFonts += printer.GetDataFontList().ReadRfidFonts(file, model);
    }
    if (sections & SettingsSection::kAliasFonts)
        counts.AliasFonts = printer.GetAliasFonts().ReadAliasTextRecords(file, model);
    if (sections & SettingsSection::kSubstitutions)
        counts.Substitutions = printer.GetAliasFonts().ReadSubstitutionTextRecords(file, model);
    // Optional fonts first: a downloaded font may not take the file of one that the same document brings.
    if (sections & SettingsSection::kOptionalFonts)
        counts.OptionalFonts = printer.GetOptionalFonts().ReadTextRecords(
            file, model, [&](const OptionalFontInfo& font) { return MayKeepPrinterFile(printer, font); });
    if (sections & SettingsSection::kDownloadedFonts)
        counts.DownloadedFonts = printer.GetDownloadedFontManager().ReadTextRecords(
            file, model, [&](const DownloadedFont& font, const DownloadedFont* replaced) {
                return MayKeepPrinterFile(printer, font, replaced);
            });
}

// Whether the section counts as imported.
bool Tally(BlocksRead read, uint32_t section, SettingsDocumentCounts& counts)
{
    if (read == BlocksRead::NotStored)
        counts.NotStored |= section;
    return read == BlocksRead::Stored;
}

// A section that was stored in part has changed the settings all the same.
BlocksRead ReadOptions(PrinterModel& model, OFile& file)
{
    DriverSettings settings(model.GetPrinterRegistry());
    bool refused = false;
    if (!settings.ReadOptionsText(file, model.GetModelName(), model.GetModelCode(), &refused))
        return BlocksRead::None;
    model.ResetModelRegistry();
    return refused ? BlocksRead::NotStored : BlocksRead::Stored;
}

SettingsDocumentCounts ReadDocument(prtui& printer, OFile& file, uint32_t sections)
{
    PrinterModel& model = printer.GetModel();
    SettingsDocumentCounts counts;
    file.SetCodePage(kUtf8CodePage);

    if (sections & SettingsSection::kStocks) {
        const int stocks = printer.GetStockList().ReadText(file, model);
        // What was not stored stays in the list for the next save.
        if (stocks == 0 || printer.SaveStocks())
            counts.Stocks = stocks;
        else
            counts.NotStored |= SettingsSection::kStocks;
    }
    if (sections & SettingsSection::kPresets)
        counts.Presets = printer.GetPresetList().ReadText(file, model);
    ReadFonts(printer, file, sections, counts);
    if (sections & SettingsSection::kOptions)
        counts.Options = Tally(ReadOptions(model, file), SettingsSection::kOptions, counts);
    if (sections & SettingsSection::kDefaultPreset)
        counts.DefaultPreset = Tally(ReadDefaultPresetSections(printer, file), SettingsSection::kDefaultPreset, counts);
    if (sections & SettingsSection::kNetwork) {
        counts.Network = Tally(ReadNetworkSections(printer, file), SettingsSection::kNetwork, counts);
        Tally(ReadSecuritySections(printer, file), SettingsSection::kNetwork, counts);
    }
    return counts;
}

}  // namespace

std::optional<SettingsDocumentCounts> ExportDriverSettings(prtui& printer, const OString& path, uint32_t sections)
{
    OFile file(path, OFile::kWrite | OFile::kCreate);
    if (!file.IsOpen())
        return std::nullopt;
    const SettingsDocumentCounts counts = WriteDocument(printer, file, sections);
    return file.Close() ? std::optional(counts) : std::nullopt;
}

SettingsDocumentCounts ImportDriverSettings(prtui& printer, const OString& path, uint32_t sections)
{
    OFile file(path, OFile::kRead);
    std::array<char, kStockFileSignature.size()> firstBytes{};
    if (file.Read(firstBytes.data(), firstBytes.size()) != firstBytes.size())
        return {};
    file.Seek(0);

    const std::string_view signature(firstBytes.data(), firstBytes.size());
    SettingsDocumentCounts counts;
    if (signature.starts_with(kPresetFileSignature)) {
        if (sections & SettingsSection::kPresets)
            counts.Presets = printer.GetPresetList().ReadBinary(file, printer.GetModel());
    } else if (signature == kBarCodeFontFileSignature) {
        if (sections & SettingsSection::kDataFonts)
            counts.DataFonts = printer.GetDataFontList().ReadBarCodeFontFile(file, printer.GetModel());
    } else if (signature == kStockFileSignature) {
        if (sections & SettingsSection::kStocks)
            counts.Stocks = printer.GetStockList().ReadBinary(file);
    } else {
        counts = ReadDocument(printer, file, sections);
    }
    return counts;
}

SettingsDocumentCounts ImportDefaultSettings(prtui& printer, uint32_t sections)
{
    return ImportDriverSettings(printer, GetDriverDirectory() + "\\Defaults.sds", sections);
}
