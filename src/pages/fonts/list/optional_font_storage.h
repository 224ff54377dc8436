// Lets the user say where, and under which names, the printer holds a predefined optional font.
#pragma once

#include "fonts/downloaded/font_download_host.h"
#include "fonts/optional/optional_font.h"

class prtpage;

// Runs the storage dialog. True after OK, which changes only the fields that the options use.
bool EditOptionalFontStorage(prtpage& page, const FontDownloadOptions& options, OptionalFontInfo& font);
