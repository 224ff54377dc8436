// The fonts of a printer or of the screen, enumerated once and filtered as a page asks.
#pragma once

#include "fonts/gdi/font_enumeration.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "foundation/string_map.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>
#include <vector>

// A font must meet every bit that is set.
namespace FontTypeFilter {
constexpr uint32_t kAll = 0;
constexpr uint32_t kDevice = 0x01;
constexpr uint32_t kSystem = 0x02;
constexpr uint32_t kScalable = 0x04;
constexpr uint32_t kRaster = 0x08;
constexpr uint32_t kTrueType = 0x10;
}  // namespace FontTypeFilter

// Each bit that is set lets its fonts through.
namespace FontOrientationFilter {
constexpr uint32_t kHorizontal = 0x1;
constexpr uint32_t kVertical = 0x2;
constexpr uint32_t kAll = ~0u;
}  // namespace FontOrientationFilter

// Whether a face with these character sets exists for the sake of excluded scripts: beside ANSI it has those alone.
[[nodiscard]] bool IsForeignFace(std::vector<uint8_t> charSets, const std::vector<uint8_t>& excluded);

// Nothing fails: a device whose context cannot be made has no fonts.
class FontEnumerationCache {
public:
    // The printer whose fonts are wanted; empty, as at first, for the screen. What is cached stays until the next
    // Clear, so set a filter afterwards.
    void SetDevice(const OString& name);
    // Made on first use and valid until Clear or a change of device; null when it cannot be made.
    [[nodiscard]] HDC GetDC();

    // Each of these begins with Clear.
    void SetTypeFilter(uint32_t filter);
    void SetOrientationFilter(uint32_t filter);
    void SetCharSets(std::vector<uint8_t> charSets);
    void ResetCharSets();  // to all of them
    // With dropForeignFaces, GetFontList also leaves out the faces for which IsForeignFace holds.
    void SetExcludedCharSets(std::vector<uint8_t> charSets, bool dropForeignFaces);
    void ClearExcludedCharSets();

    // Forgets the fonts and the device context; the filters stay.
    void Clear();

    // The faces that pass the filters, in the order of an OStringMap.
    [[nodiscard]] OStringArray GetFontList();
    // The fonts of a face that pass the filters; none for an unknown face.
    [[nodiscard]] FontEnumerations GetFonts(const OString& face);
    // The character sets of the fonts that pass the filters, each once.
    [[nodiscard]] std::vector<uint8_t> GetCharSets();

    // The first character set of a face, unfiltered. ANSI_CHARSET when it has none or no context has been made yet.
    [[nodiscard]] uint8_t GetFaceCharSet(const OString& face) const;
    // Whether the device has that face in that character set, weight and slant, whatever the filters.
    [[nodiscard]] bool HasFont(const LOGFONTW& font);

private:
    [[nodiscard]] bool PassesFilters(const FontEnumeration& font) const;
    [[nodiscard]] std::vector<FontEnumeration> EnumerateFiltered(const OString& face, uint8_t charSet);
    FontEnumerations& NoteFace(const FontEnumeration& font);
    void EnumerateFaces();
    void EnumerateFace(const OString& face);
    void EnumerateCharSets();
    void DropForeignFaces();

    OString m_deviceName;
    UniqueDC m_dc;

    uint32_t m_typeFilter = FontTypeFilter::kAll;
    uint32_t m_orientationFilter = FontOrientationFilter::kAll;
    std::vector<uint8_t> m_charSets{DEFAULT_CHARSET};
    std::vector<uint8_t> m_excludedCharSets;
    bool m_dropForeignFaces = false;

    OStringMap<FontEnumerations> m_faces;  // a face's fonts are filled in when they are first asked for
    bool m_facesEnumerated = false;
    std::optional<std::vector<uint8_t>> m_foundCharSets;
};
