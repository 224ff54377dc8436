// Finds the printer font that best replaces a Windows font, and how far to stretch it.
#pragma once

#include "fonts/alias/alias_font.h"
#include "fonts/gdi/font_enumeration.h"
#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/string.h"

// The face with the lowest penalty, the first of equals; empty when the printer has no fonts.
[[nodiscard]] OString ChooseBestPrinterFont(const FontEnumerations& windowsFont, FontEnumerationCache& printerFonts);

// Sets ScaleX so that the printer font sets a text as wide as the replaced one does, or to 1 when either cannot be
// measured. ScaleY becomes 1.
void ComputeHorizontalRatio(const OString& printerName, AliasFont& substitution);
