// The dialog that chooses which codes of a bitmap font are downloaded, and which character each one carries.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kDownloadedFontSubset = "DownloadedFont:Subset";  // a DownloadedFont
inline constexpr const char* kSelectedSubset = "SelectedSubset";               // a CodeSelection; optional
}  // namespace ObjectName

// The font's subset name and character set change at once, so hand over a copy. Its table and the selection change on
// OK.
extern const PageEntry kDownloadFontSubsetDialog;
