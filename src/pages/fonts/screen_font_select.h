// What the screen-font chooser is asked for, and what it answers.
#pragma once

#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/string.h"
#include "pages/fonts/font_sample.h"
#include "platform/win32.h"

#include <cstdint>
#include <vector>

struct ScreenFontSelect {
    bool HideCancel = false;
    uint32_t TypeFilter = FontTypeFilter::kScalable;
    uint32_t OrientationFilter = FontOrientationFilter::kHorizontal;
    std::vector<uint8_t> CharSets;  // the faces offered have one of these
    std::vector<uint8_t> ExcludedCharSets;
    int SampleHeight = kSamplePointSize;  // tenths of a point

    // The choice: shown at first, and overwritten by OK.
    OString FaceName;
    uint32_t Weight = FW_NORMAL;
    bool Italic = false;
    double Zoom = 100;  // the width, in percent
};
