// Packs a drawn glyph into the form that the rendering library takes.
#pragma once

#include "fonts/downloaded/font_download_record.h"
#include "foundation/byte_reader.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>

// Whether glyphs up to this size fit the header's 16-bit byte count in both orientations.
[[nodiscard]] bool GlyphFitsHeader(int width, int cellHeight);

[[nodiscard]] GlyphHeader MakeGlyphHeader(uint16_t code, uint16_t width, const FontDownloadRecord& font);

// The glyph at the top left of a monochrome bitmap, black on white. Nothing when the bitmap cannot be read or is
// smaller than the glyph.
[[nodiscard]] std::optional<Bytes> PackGlyphBitmap(const GlyphHeader& header, HBITMAP bitmap);
