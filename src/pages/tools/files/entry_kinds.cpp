// The icon and the type name of each type of file and drive.
#include "pages/tools/files/entry_kinds.h"

#include "core/shared_words_ids.h"
#include "pages/tools/files/entry_kinds_ids.h"

std::optional<EntryKind> FindEntryKind(const FileProperties& entry)
{
    if (IsPlainFolder(entry))
        return EntryKind{IDI_FOLDER, IDS_ENTRY_FOLDER};

    switch (entry.Type) {
    case FileType::Other: return EntryKind{IDI_OTHER_FILE, IDS_ENTRY_OTHER_FILE};
    case FileType::Text: return EntryKind{IDI_FORMAT_FILE, IDS_FORMAT};
    case FileType::Graphics: return EntryKind{IDI_GRAPHICS_FILE, IDS_ENTRY_GRAPHICS};
    case FileType::BarCode: return EntryKind{IDI_BAR_CODE_FILE, IDS_ENTRY_BAR_CODE};
    case FileType::BitmapFont: return EntryKind{IDI_BITMAP_FONT_FILE, IDS_ENTRY_BITMAP_FONT};
    case FileType::TrueTypeFont: return EntryKind{IDI_TRUETYPE_FONT_FILE, IDS_ENTRY_TRUETYPE_FONT};
    case FileType::FontMetrics: return EntryKind{IDI_FONT_METRICS_FILE, IDS_ENTRY_FONT_METRICS};
    case FileType::Library: return EntryKind{IDI_LIBRARY_FILE, IDS_ENTRY_LIBRARY};
    }
    return std::nullopt;
}

std::optional<EntryKind> FindEntryKind(const DiskProperties& drive)
{
    switch (drive.Type) {
    case DriveType::Host: return EntryKind{IDI_HOST_DRIVE, IDS_ENTRY_HOST_DRIVE};
    case DriveType::PrinterMemory: return EntryKind{IDI_PRINTER_MEMORY, IDS_ENTRY_PRINTER_MEMORY};
    case DriveType::PrinterCard: return EntryKind{IDI_PRINTER_CARD, IDS_ENTRY_PRINTER_CARD};
    }
    return std::nullopt;
}
