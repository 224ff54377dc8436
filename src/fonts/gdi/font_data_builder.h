// Turns a Windows font into data for the printer, and sends it in a print document of its own.
#pragma once

#include "fonts/downloaded/downloaded_font.h"
#include "fonts/gdi/device_context_holder.h"

// Sends a TrueType or a Bitmap font and notes its full name, metrics and size in the record. False for any other type
// and when the download failed; a document that was opened is closed either way.
[[nodiscard]] bool BuildDownloadedFontData(DeviceContextHolder& holder, DownloadedFont& font);

// Sends the font's file. False when GDI has none for it.
[[nodiscard]] bool ExtractTrueTypeFontData(DeviceContextHolder& holder, DownloadedFont& font);

// Draws the characters of the encoding table at the printer's resolution and sends them in each orientation that the
// printer takes. On success the table keeps only the characters sent; otherwise it stays as it was. False when there
// is nothing to send or the glyphs are too large for their 16-bit sizes.
[[nodiscard]] bool RenderBitmapFontGlyphs(DeviceContextHolder& holder, DownloadedFont& font);

// Notes the metrics of the font that is selected in the holder, and its full name if GDI offers that very style.
void FillFontMetrics(DeviceContextHolder& holder, DownloadedFont& font);
