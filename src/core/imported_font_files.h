// Which fonts that a settings document brings may keep the printer files that they name. A document is outside text:
// its file names reach the printer's commands when a font is downloaded or deleted.
#pragma once

#include "fonts/downloaded/downloaded_font.h"
#include "fonts/optional/optional_font.h"

class prtui;

// The family's file-name rule must take the name as it stands, in any letter case; a font without a file name names
// no file. A downloaded font's file ID and path must also be fit for a command (HasSafePrinterFileNames), and it may
// not take a file that another listed font, downloaded or optional, keeps in the same location: `replaced` is the
// listed font that the imported one would take the place of, or null.
[[nodiscard]] bool MayKeepPrinterFile(prtui& printer, const DownloadedFont& font, const DownloadedFont* replaced);
[[nodiscard]] bool MayKeepPrinterFile(prtui& printer, const OptionalFontInfo& font);
