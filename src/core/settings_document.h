// Moves a printer's settings into and out of a settings document (".sds"), and resets them.
//
// The document is UTF-8 with CR LF line ends: the line <driver version='6.6'>, which is never closed, then one block
// for each record, each followed by an empty line.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <optional>

class prtui;

// The bits that choose what takes part. Automation callers and stored filters rely on the values.
namespace SettingsSection {
inline constexpr uint32_t kStocks = 0x001;
inline constexpr uint32_t kPresets = 0x002;
inline constexpr uint32_t kDataFonts = 0x004;  // bar-code and RFID fonts
inline constexpr uint32_t kAliasFonts = 0x010;
inline constexpr uint32_t kSubstitutions = 0x020;
inline constexpr uint32_t kDownloadedFonts = 0x040;
inline constexpr uint32_t kOptionalFonts = 0x080;
inline constexpr uint32_t kOptions = 0x100;        // the driver settings
inline constexpr uint32_t kDefaultPreset = 0x200;  // the current device mode
inline constexpr uint32_t kNetwork = 0x400;        // network and security settings
inline constexpr uint32_t kAll = 0xFFFFFFFF;
}  // namespace SettingsSection

// What was written or read. An import counts only what it stored, or left in the printer's lists for the save.
struct SettingsDocumentCounts {
    uint16_t Stocks = 0;
    uint16_t Presets = 0;
    uint16_t DataFonts = 0;
    uint16_t AliasFonts = 0;
    uint16_t Substitutions = 0;
    uint16_t DownloadedFonts = 0;
    uint16_t OptionalFonts = 0;
    bool Options = false;
    bool DefaultPreset = false;
    bool Network = false;    // the security block does not count
    uint32_t NotStored = 0;  // the SettingsSection bits of what an import read but the registry refused
};

// Replaces the file. Nothing when it could not be opened or not be written in full.
std::optional<SettingsDocumentCounts> ExportDriverSettings(prtui& printer, const OString& path, uint32_t sections);

// Reads a settings document, or a binary file of presets, bar-code fonts or stocks; an unreadable file changes nothing.
// A document's stocks, options, default preset and network settings are stored at once, and those that could not be
// stored are left out of the counts. Everything else waits in the printer's lists for prtui::SaveSettings.
SettingsDocumentCounts ImportDriverSettings(prtui& printer, const OString& path, uint32_t sections);

// Imports the document "Defaults.sds" that lies beside the driver.
SettingsDocumentCounts ImportDefaultSettings(prtui& printer, uint32_t sections);

// Deletes the sections' stored keys, reloads them and imports their defaults. The caller saves. Each list is deleted
// under its lock and goes whole: a load beside it, and a process that ends on the way, find it as stored or as reset.
// False when the registry refused to reset some of a section or to store a default, or when another program held one
// of the lists or the settings for too long.
bool ResetDriverSettings(prtui& printer, uint32_t sections);

// Deletes what a reset that was stopped on the way left of the lists, out of every load's sight. False when some of it
// stays.
bool RemoveResetLeftovers(const prtui& printer);
