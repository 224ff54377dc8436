// The fonts of a printer or of the screen, enumerated once and filtered as a page asks.
#include "fonts/gdi/font_enumeration_cache.h"

#include "foundation/contains.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps the faces of a device that pass the filters, and fills in the fonts of a face when they
// are first asked for. The getters enumerate on demand through EnumerateFiltered, and NoteFace
// files the results in the map of faces. Because the map holds only what passed, each change of a
// filter clears it, and the device context with it. Questions about a face's character sets and
// HasFont go straight to GDI, past the filters.
struct ClassRequirement {
    uint32_t Filter;
    uint32_t Class;
};

// The bits of filters and classes differ: 0x02 asks for system fonts in a filter but marks a
// device font in a class. They must be translated, not compared directly.
constexpr ClassRequirement kClassRequirements[] = {
    {FontTypeFilter::kDevice, FontClass::kDevice},     {FontTypeFilter::kSystem, FontClass::kSystem},
    {FontTypeFilter::kScalable, FontClass::kScalable}, {FontTypeFilter::kRaster, FontClass::kRaster},
    {FontTypeFilter::kTrueType, FontClass::kTrueType},
};

constexpr uint8_t kForeignCharSets[] = {
    SHIFTJIS_CHARSET, HANGUL_CHARSET, JOHAB_CHARSET,   GB2312_CHARSET, CHINESEBIG5_CHARSET, GREEK_CHARSET,
    HEBREW_CHARSET,   ARABIC_CHARSET, RUSSIAN_CHARSET, THAI_CHARSET,   EASTEUROPE_CHARSET,
};

// Each once, in the order of the fonts.
std::vector<uint8_t> CharSetsOf(const std::vector<FontEnumeration>& fonts)
{
    std::vector<uint8_t> charSets;
    for (const FontEnumeration& font : fonts) {
        if (!Contains(charSets, font.LogFont.lfCharSet))
            charSets.push_back(font.LogFont.lfCharSet);
    }
    return charSets;
}

std::vector<uint8_t> CharSetsOfFace(HDC dc, const OString& face)
{
    return CharSetsOf(EnumerateFonts(dc, MakeLogFont(face, DEFAULT_CHARSET)));
}

}  // namespace

// With Greek excluded, a face with ANSI and Greek is foreign. One with ANSI alone is not, since
// nothing was removed, nor is one with ANSI, Greek and Russian, since Russian remains. The sets
// are taken by value because they are erased here.
bool IsForeignFace(std::vector<uint8_t> charSets, const std::vector<uint8_t>& excluded)
{
    const auto isExcludedScript = [&](uint8_t set) {
        return Contains(excluded, set) && Contains(kForeignCharSets, set);
    };
    return std::erase_if(charSets, isExcludedScript) > 0 && charSets == std::vector<uint8_t>{ANSI_CHARSET};
}

void FontEnumerationCache::SetDevice(const OString& name)
{
    // Setting the same name again keeps the context, and handles got from GetDC stay valid.
    if (name != m_deviceName)
        m_dc.Reset();
    m_deviceName = name;
}

HDC FontEnumerationCache::GetDC()
{
    // A context that could not be made is tried again on the next call.
    if (!m_dc) {
        m_dc.Reset(m_deviceName.IsEmpty() ? CreateCompatibleDC(nullptr)
                                          : CreateDCW(kSpoolerDeviceDriver, m_deviceName.WideStr(), nullptr, nullptr));
    }
    return m_dc.Get();
}

void FontEnumerationCache::SetTypeFilter(uint32_t filter)
{
    Clear();
    m_typeFilter = filter;
}

void FontEnumerationCache::SetOrientationFilter(uint32_t filter)
{
    Clear();
    m_orientationFilter = filter;
}

void FontEnumerationCache::SetCharSets(std::vector<uint8_t> charSets)
{
    Clear();
    m_charSets = std::move(charSets);
}

void FontEnumerationCache::ResetCharSets()
{
    SetCharSets({DEFAULT_CHARSET});
}

void FontEnumerationCache::SetExcludedCharSets(std::vector<uint8_t> charSets, bool dropForeignFaces)
{
    Clear();
    m_excludedCharSets = std::move(charSets);
    m_dropForeignFaces = dropForeignFaces;
}

void FontEnumerationCache::ClearExcludedCharSets()
{
    SetExcludedCharSets({}, false);
}

void FontEnumerationCache::Clear()
{
    m_dc.Reset();
    m_faces.Clear();
    // The map alone cannot tell whether the list is complete, because GetFonts may have put single
    // faces into it.
    m_facesEnumerated = false;
    m_foundCharSets.reset();
}

OStringArray FontEnumerationCache::GetFontList()
{
    if (!m_facesEnumerated)
        EnumerateFaces();
    // Runs on each call, even for a finished list, because GetFonts may have brought a foreign
    // face back into the map.
    if (m_dropForeignFaces)
        DropForeignFaces();
    return m_faces.GetKeys();
}

FontEnumerations FontEnumerationCache::GetFonts(const OString& face)
{
    // An entry without fonts was only noted by EnumerateFaces, so its fonts are still to be
    // fetched. A face that yields nothing is enumerated again each time.
    if (const FontEnumerations* cached = m_faces.Lookup(face); !cached || cached->Fonts.empty())
        EnumerateFace(face);
    const FontEnumerations* fonts = m_faces.Lookup(face);
    return fonts ? *fonts : FontEnumerations();
}

std::vector<uint8_t> FontEnumerationCache::GetCharSets()
{
    // An optional tells an empty result from one not yet sought, so a device without matching
    // fonts is asked only once.
    if (!m_foundCharSets)
        EnumerateCharSets();
    return *m_foundCharSets;
}

uint8_t FontEnumerationCache::GetFaceCharSet(const OString& face) const
{
    // Being const, this cannot make a context. It uses the one at hand, and EnumerateFonts returns
    // nothing for a null one.
    const std::vector<uint8_t> charSets = CharSetsOfFace(m_dc.Get(), face);
    return charSets.empty() ? ANSI_CHARSET : charSets.front();
}

bool FontEnumerationCache::HasFont(const LOGFONTW& font)
{
    return std::ranges::any_of(EnumerateFonts(GetDC(), font),
                               [&font](const FontEnumeration& offered) { return offered.HasStyleOf(font); });
}

bool FontEnumerationCache::PassesFilters(const FontEnumeration& font) const
{
    // A filter bit that is not set asks for nothing. A filter of 0x12, system and TrueType, passes
    // class 0x19 but not 0x29. Device and system together pass no font, since ClassifyFont gives
    // exactly one of the two.
    const auto isMet = [&](const ClassRequirement& requirement) {
        return !(m_typeFilter & requirement.Filter) || (font.Class & requirement.Class);
    };
    const uint32_t orientation =
        font.FullName.StartsWith("@") ? FontOrientationFilter::kVertical : FontOrientationFilter::kHorizontal;
    return std::ranges::all_of(kClassRequirements, isMet) && (m_orientationFilter & orientation) &&
           !Contains(m_excludedCharSets, font.LogFont.lfCharSet);
}

std::vector<FontEnumeration> FontEnumerationCache::EnumerateFiltered(const OString& face, uint8_t charSet)
{
    std::vector<FontEnumeration> fonts = EnumerateFonts(GetDC(), MakeLogFont(face, charSet));
    std::erase_if(fonts, [this](const FontEnumeration& font) { return !PassesFilters(font); });
    return fonts;
}

FontEnumerations& FontEnumerationCache::NoteFace(const FontEnumeration& font)
{
    const OString name = font.GetFaceName();
    // Looked up first, since setting an entry anew would lose fonts already collected. The class
    // gathers bits, so noting a font twice changes nothing.
    FontEnumerations* known = m_faces.Lookup(name);
    FontEnumerations& face = known ? *known : m_faces.SetAt(name, {});
    face.Class |= font.Class;
    return face;
}

void FontEnumerationCache::EnumerateFaces()
{
    for (const uint8_t charSet : m_charSets) {
        // Without a face name GDI offers samples rather than the styles of a face. Only names and
        // classes are kept, and the empty font list tells GetFonts to enumerate the face.
        for (const FontEnumeration& font : EnumerateFiltered({}, charSet))
            NoteFace(font);
    }
    m_facesEnumerated = true;
}

void FontEnumerationCache::EnumerateFace(const OString& face)
{
    for (const uint8_t charSet : m_charSets) {
        for (const FontEnumeration& font : EnumerateFiltered(face, charSet)) {
            // The entry is filed under the name that GDI reports, which may differ from the one
            // asked for.
            FontEnumerations& entry = NoteFace(font);
            // GDI also answers to other spellings of a name, and each such query would add the face's fonts again.
            if (font.GetFaceName() == face)
                entry.Fonts.push_back(font);
        }
    }
}

void FontEnumerationCache::EnumerateCharSets()
{
    // Asks for the sets of the whole device and not only those in m_charSets; the other filters
    // still apply.
    m_foundCharSets = CharSetsOf(EnumerateFiltered({}, DEFAULT_CHARSET));
}

void FontEnumerationCache::DropForeignFaces()
{
    for (const OString& face : m_faces.GetKeys()) {
        // The character sets must come unfiltered: PassesFilters removes the excluded ones, and
        // without them no face would look foreign.
        if (IsForeignFace(CharSetsOfFace(GetDC(), face), m_excludedCharSets))
            m_faces.RemoveKey(face);
    }
}
