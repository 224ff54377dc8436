// A named set of printer-resident fonts, as the model data describes it.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"

#include <cstdint>

// The table of the model data that describes the printer's fonts.
constexpr char kFontTable[] = "Font";

struct FontGroupInfo {
    OStringArray Fonts;
    bool ScaleToResolution = false;  // bitmap fonts are scaled to the printer's resolution
    OString EncodingClass;           // empty if the group names none
    uint32_t RestrictedMethods = 0;  // printing methods that cannot use these fonts
};
