// The dialogs that describe a font to download, and the names under which they find their records.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kDownloadedFont = "DownloadedFont";                 // a DownloadedFont
inline constexpr const char* kDownloadedFontStorage = "DownloadedFont:Storage";  // a DownloadedFont
}  // namespace ObjectName

// Edits kDownloadedFont in place, also when it is then cancelled. It sends nothing.
extern const PageEntry kDownloadFontDialog;
// Sets the location and the file names of kDownloadedFontStorage, on OK only.
extern const PageEntry kDownloadFontStorageDialog;
