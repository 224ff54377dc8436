// Finds the Windows font that stands in on the screen for a custom printer font.
#include "pages/fonts/charsets/screen_font.h"

#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/code_pages.h"
#include "pages/fonts/font_style.h"

#include <optional>
#include <utility>

namespace {

// Chooses an installed font by face, weight and slant through font caches that list horizontal
// fonts. Both pickers first try the default font, which is Arial in the wanted style or else a
// regular TrueType face for the system's code page. PickFor keeps that default only if it also
// covers the requested character set, and otherwise searches that set itself.
FontEnumerationCache MakeHorizontalFontCache(uint32_t typeFilter, uint8_t charSet)
{
    FontEnumerationCache cache;
    cache.SetTypeFilter(typeFilter);
    cache.SetOrientationFilter(FontOrientationFilter::kHorizontal);
    cache.SetCharSets({charSet});
    return cache;
}

ScreenFont ToScreenFont(const FontEnumeration& font)
{
    return {font.GetFaceName(), static_cast<uint32_t>(font.LogFont.lfWeight), font.LogFont.lfItalic != 0};
}

std::optional<FontEnumeration> FindStyle(const FontEnumerations& face, StyleKey style)
{
    for (const FontEnumeration& font : face.Fonts) {
        if (StyleKeyOf(font.LogFont) == style)
            return font;
    }
    return std::nullopt;
}

std::optional<FontEnumeration> FindDefaultScreenFont(const ScreenFont& present)
{
    FontEnumerationCache cache = MakeHorizontalFontCache(FontTypeFilter::kTrueType, CodePageToCharset(GetACP()));
    const OStringArray faces = cache.GetFontList();
    if (auto font = FindStyle(cache.GetFonts("Arial"), MakeStyleKey(present.Weight, present.Italic)))
        return font;
    // Only Arial is tried in the wanted style. If Arial has no bold italic, for example, the first
    // face with a regular upright font is taken, and the wish for bold italic is dropped.
    for (const OString& face : faces) {
        if (auto font = FindStyle(cache.GetFonts(face), MakeStyleKey(FW_NORMAL, false)))
            return font;
    }
    return std::nullopt;
}

}  // namespace

void ScreenFont::PickDefault()
{
    if (const auto font = FindDefaultScreenFont(*this))
        *this = ToScreenFont(*font);
}

void ScreenFont::PickFor(uint8_t charSet)
{
    const auto usual = FindDefaultScreenFont(*this);
    // The default was looked up under the system's character set, so a mismatch does not rule it
    // out. On a Western system Arial is found as ANSI, yet it is kept for RUSSIAN_CHARSET if it
    // exists there too.
    if (usual && (usual->LogFont.lfCharSet == charSet || ToScreenFont(*usual).ExistsIn(charSet))) {
        *this = ToScreenFont(*usual);
        return;
    }

    FontEnumerationCache cache = MakeHorizontalFontCache(FontTypeFilter::kScalable, charSet);
    const OStringArray faces = cache.GetFontList();
    if (faces.IsEmpty())
        return;
    // The face's first font is taken as it comes, so weight and slant may change along with the
    // name.
    if (const FontEnumerations face = cache.GetFonts(faces[0]); !face.Fonts.empty())
        *this = ToScreenFont(face.Fonts.front());
}

bool ScreenFont::ExistsIn(uint8_t charSet) const
{
    return FontEnumerationCache().HasFont(MakeLogFont(FaceName, charSet, Weight, Italic));
}

std::vector<uint8_t> GetScreenCharSets(std::vector<uint8_t> excluded)
{
    // DEFAULT_CHARSET makes GDI enumerate the fonts of every character set instead of a single
    // one.
    FontEnumerationCache cache = MakeHorizontalFontCache(FontTypeFilter::kScalable, DEFAULT_CHARSET);
    cache.SetExcludedCharSets(std::move(excluded), /*dropForeignFaces=*/false);
    return cache.GetCharSets();
}
