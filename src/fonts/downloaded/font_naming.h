// Works out the names under which the printer stores a downloaded font.
#pragma once

#include "fonts/downloaded/downloaded_font.h"
#include "fonts/downloaded/downloaded_font_manager.h"
#include "fonts/gdi/device_context_holder.h"

// Gives the font a file ID, file name and path that follow the family's rules and that no font of the list has. When
// the family refuses them, the font keeps the ones it had.
void MakeDownloadedFontNames(DeviceContextHolder& holder, const DownloadedFontManager& list, DownloadedFont& font);
