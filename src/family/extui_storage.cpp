// extui: the printer's memories, and which of the downloaded fonts they hold.
#include "family/extui.h"

#include "family/extui_ids.h"
#include "family/file_system_norvik.h"
#include "family/model_features.h"
#include "family/storage_locations.h"

#include <memory>
#include <optional>

namespace {

constexpr int kCacheLimit = 8192;  // kilobytes
constexpr int kHighestCacheID = 999;

// Nothing when a listing failed. Without the diagnostic command, one listing covers all drives.
std::optional<FilePropertiesArray> ListAllFiles(FileSystem& printer, const PrinterModel& model)
{
    DiskInformation drives;
    if (printer.GetDrives(drives) != FileResult::Success || drives.empty())
        return std::nullopt;
    if (!HasDiagnosticCommand(model))
        drives.resize(1);

    FilePropertiesArray files;
    for (const DiskProperties& drive : drives) {
        if (printer.ListDirectory(drive.Name, files) != FileResult::Success)
            return std::nullopt;
    }
    return files;
}

// Every font stored under the file's name, so that none that shares it is taken for gone and kept from deletion.
void MarkPresent(DownloadedFontManager& fonts, const FileProperties& file)
{
    if (file.Type != FileType::BitmapFont && file.Type != FileType::TrueTypeFont)
        return;
    for (DownloadedFont& font : fonts) {
        if (font.GetFileName().EqualsNoCase(file.Name)) {
            font.Status = DownloadedFontStatus::Present;
            font.Info.DataSize = file.Size;
        }
    }
}

}  // namespace

void extui::ListLocations(OTypedArray<int>& ids, OStringArray& names)
{
    ids = {StorageLocation::kMemory, StorageLocation::kFlash};
    names = {LoadString(IDS_LOCATION_MEMORY), LoadString(IDS_LOCATION_FLASH)};
    if (IsKevo2(GetModel())) {
        ids.Add(StorageLocation::kCard);
        names.Add(LoadString(IDS_LOCATION_CARD));
    }
}

StorageLocationOptions extui::GetStorageLocationOptions()
{
    CacheStorage storage;
    storage.MaximumID = kHighestCacheID;
    ListLocations(storage.LocationIDs, storage.LocationNames);
    return {kCacheLimit, storage, storage};
}

void extui::GetFontDownloadOptions(FontDownloadOptions& options)
{
    options.MakeShortName = true;
    options.ShortNameLength = kLongestFileName;
    options.DefaultLocation = StorageLocation::kMemory;
    ListLocations(options.LocationIDs, options.LocationNames);
}

std::unique_ptr<FileSystem> extui::CreatePrinterFileSystem()
{
    return std::make_unique<FileSystem_Norvik>(m_commandStream, GetPortMonitorState(),
                                               [this](unsigned id) { return LoadString(id); });
}

bool extui::UpdateDownloadedFontStatus(const UWindow& page)
{
    if (!ConnectWithRetry(page))
        return false;
    const std::optional<FilePropertiesArray> files = ListAllFiles(*CreatePrinterFileSystem(), GetModel());
    if (!files)
        return false;

    DownloadedFontManager& fonts = GetDownloadedFontManager();
    fonts.LoadFromRegistry(GetModel());
    fonts.SetAllNotPresent();
    for (const FileProperties& file : files->Entries)
        MarkPresent(fonts, file);
    return true;
}
