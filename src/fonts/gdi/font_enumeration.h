// The fonts that a device context offers.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>
#include <vector>

// Bits of a font's class word.
namespace FontClass {
constexpr uint32_t kSystem = 0x01;  // not a device font; Type 1 and OpenType fonts never are
constexpr uint32_t kDevice = 0x02;
constexpr uint32_t kRaster = 0x04;
constexpr uint32_t kScalable = 0x08;
constexpr uint32_t kTrueType = 0x10;
constexpr uint32_t kType1 = 0x20;
constexpr uint32_t kOpenType = 0x40;
}  // namespace FontClass

// One style of a face in one character set.
struct FontEnumeration {
    [[nodiscard]] OString GetFaceName() const;
    // Whether the font has the weight of the other, and is italic exactly when that is.
    [[nodiscard]] bool HasStyleOf(const LOGFONTW& other) const;

    uint32_t Class = 0;  // FontClass bits
    LOGFONTW LogFont{};
    OString FullName;  // begins with "@" for the vertical form of a face
    OString Style;
    NEWTEXTMETRICW Metrics{};  // for a device font, zero beyond the part that TEXTMETRICW has
};

// The fonts of one face.
struct FontEnumerations {
    std::vector<FontEnumeration> Fonts;
    uint32_t Class = 0;  // the class bits of all of them
};

// A description with every other field zero. The face name is cut to what the record holds.
[[nodiscard]] LOGFONTW MakeLogFont(const OString& face, uint8_t charSet, int weight = FW_DONTCARE, bool italic = false);

// The class word for the font type and the ntmFlags that an enumeration reports.
[[nodiscard]] uint32_t ClassifyFont(DWORD fontType, DWORD metricFlags);

// The fonts of the pattern's face and character set, in GDI's order: one for each face when it names none, and every
// character set for DEFAULT_CHARSET. None for a null context.
[[nodiscard]] std::vector<FontEnumeration> EnumerateFonts(HDC dc, const LOGFONTW& pattern);
