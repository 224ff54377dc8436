// The private escapes that carry a font to the rendering library, and the records that they send.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kFontDownloadEscape = 15011;  // a FontDownloadRecord
constexpr int kFontDataEscape = 15012;      // a 16-bit count and that many bytes of a TrueType file
constexpr int kGlyphEscape = 15013;         // a GlyphHeader and its bitmap

enum class FontDownloadCommand : uint16_t {
    None,  // in a record at rest
    BeginTrueType,
    BeginGlyphs,
    Delete,
    Finish,
    EndTrueType,
    EndGlyphs,
};

enum class GlyphOrientation : uint16_t { Upright, Rotated };  // a quarter turn clockwise

// Also stored as is in the registry. A stored text may fill its field and lack the nul.
struct FontDownloadRecord {
    FontDownloadCommand Command;
    GlyphOrientation Orientation;
    wchar_t FullName[64];
    uint16_t CellHeight;  // pixels, as are the other metrics
    uint16_t CharHeight;  // without the internal leading
    uint16_t AverageWidth, MaximumWidth;
    uint16_t Ascent, Descent, InternalLeading;
    uint16_t GlyphCount;
    uint32_t DataSize;  // bytes sent; after a status refresh, the size of the file on the printer
    char FileID[64];
    char FileName[64];
    char FilePath[64];
    uint32_t Location;  // one of the family's storage locations, or a character
};
static_assert(sizeof(FontDownloadRecord) == 348);
static_assert(offsetof(FontDownloadRecord, CellHeight) == 132);
static_assert(offsetof(FontDownloadRecord, FileID) == 152);

// The bitmap that follows has its rows padded to whole bytes, the most significant bit first and 1 for ink.
struct GlyphHeader {
    uint16_t Code;
    uint16_t Width;  // the advance, in pixels
    uint16_t CellHeight;
    uint16_t Ascent;
    GlyphOrientation Orientation;
    uint16_t ByteCount;
    uint16_t RowCount;
    uint16_t BytesPerRow;
};
static_assert(sizeof(GlyphHeader) == 16);
