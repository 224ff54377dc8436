// The technologies of the fonts that a printer stores, and the unit of their sizes.
#pragma once

#include <cstdint>

// Stored by number. The driver itself makes only TrueType and Bitmap fonts.
enum class DownloadedFontType : uint16_t { None, TrueType, Bitmap, PostScript, Intellifont, Speedo };

constexpr int kTenthsPerPoint = 10;
constexpr uint16_t kDefaultPointSize = 12 * kTenthsPerPoint;
