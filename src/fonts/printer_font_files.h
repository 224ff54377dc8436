// Which listed font keeps a printer file. A download under a file's name replaces the file, and deleting a font later
// removes it, so two fonts that kept one file would each destroy the other's.
#pragma once

#include "fonts/downloaded/downloaded_font_manager.h"
#include "fonts/optional/optional_font_list.h"
#include "foundation/string.h"

#include <cstdint>

// At most one of the two is set.
struct PrinterFileHolder {
    const DownloadedFont* Downloaded = nullptr;
    const OptionalFontInfo* Optional = nullptr;

    explicit operator bool() const { return Downloaded || Optional; }
};

// The font of either list that keeps the file of that name in that location, downloaded fonts first. The printer
// ignores letter case in file names, and blanks around a name are no part of it; an empty name is no file. The font
// passed over is not looked at: its own file is its own, in any letters.
[[nodiscard]] PrinterFileHolder FindPrinterFileHolder(const DownloadedFontManager& downloaded,
                                                      const OptionalFontList& optional, uint32_t location,
                                                      const OString& fileName, const DownloadedFont* passedOver);
