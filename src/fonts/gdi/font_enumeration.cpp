// The fonts that a device context offers.
#include "fonts/gdi/font_enumeration.h"

#include "foundation/fixed_text.h"

#include <cstring>
#include <exception>

namespace {

// Lists a device context's fonts by letting GDI call back for each one and copying its records
// into a vector. EnumerateFonts passes a collector on its stack through GDI to CollectFont, which
// adds a description or keeps the exception that stopped it. Once GDI has returned, EnumerateFonts
// throws that exception again or hands over the fonts.
struct Collector {
    std::vector<FontEnumeration> Fonts;
    std::exception_ptr Failure;
};

FontEnumeration Describe(const ENUMLOGFONTEXW& names, const NEWTEXTMETRICW& metrics, DWORD fontType)
{
    FontEnumeration font;
    font.Class = ClassifyFont(fontType, metrics.ntmFlags);
    font.LogFont = names.elfLogFont;
    font.FullName = TextOfField(names.elfFullName);
    font.Style = TextOfField(names.elfStyle);
    // TEXTMETRICW forms the leading part of NEWTEXTMETRICW, so the shorter copy fills the same
    // fields.
    std::memcpy(&font.Metrics, &metrics, fontType & DEVICE_FONTTYPE ? sizeof(TEXTMETRICW) : sizeof metrics);
    return font;
}

// GDI hands over the extended records. No exception may pass through it.
int CALLBACK CollectFont(const LOGFONTW* names, const TEXTMETRICW* metrics, DWORD fontType, LPARAM context)
{
    auto& collector = *reinterpret_cast<Collector*>(context);
    try {
        collector.Fonts.push_back(Describe(*reinterpret_cast<const ENUMLOGFONTEXW*>(names),
                                           *reinterpret_cast<const NEWTEXTMETRICW*>(metrics), fontType));
        return TRUE;
    } catch (...) {
        collector.Failure = std::current_exception();
        // Returning FALSE ends the enumeration, so no later call overwrites the failure.
        return FALSE;
    }
}

}  // namespace

OString FontEnumeration::GetFaceName() const
{
    return TextOfField(LogFont.lfFaceName);
}

bool FontEnumeration::HasStyleOf(const LOGFONTW& other) const
{
    // The weights must be equal, so 600 does not match 700. The italic field is a byte in which
    // any nonzero value means yes, so only its truth is compared.
    return LogFont.lfWeight == other.lfWeight && (LogFont.lfItalic != 0) == (other.lfItalic != 0);
}

LOGFONTW MakeLogFont(const OString& face, uint8_t charSet, int weight, bool italic)
{
    LOGFONTW font{};
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfCharSet = charSet;
    SetFieldText(font.lfFaceName, face);
    return font;
}

// A TrueType font without flags gets 0x08 + 0x10 + 0x01 = 0x19. A device font with the Type 1 flag
// gets 0x08 + 0x20 + 0x01 = 0x29 and so counts as a system font.
uint32_t ClassifyFont(DWORD fontType, DWORD metricFlags)
{
    uint32_t fontClass = fontType & RASTER_FONTTYPE ? FontClass::kRaster : FontClass::kScalable;
    if (fontType & TRUETYPE_FONTTYPE)
        fontClass |= FontClass::kTrueType;
    if (metricFlags & NTM_TYPE1)
        fontClass |= FontClass::kType1;
    if (metricFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE))
        fontClass |= FontClass::kOpenType;

    // GDI reports installed PostScript fonts as device fonts.
    const bool isDevice = (fontType & DEVICE_FONTTYPE) && !(fontClass & (FontClass::kType1 | FontClass::kOpenType));
    return fontClass | (isDevice ? FontClass::kDevice : FontClass::kSystem);
}

std::vector<FontEnumeration> EnumerateFonts(HDC dc, const LOGFONTW& pattern)
{
    if (!dc)
        return {};

    Collector collector;
    // GDI takes a pointer to a writable record, hence the copy.
    LOGFONTW writablePattern = pattern;
    // GDI goes by the face name and character set and ignores weight and slant. Callers to whom
    // these matter compare them with HasStyleOf.
    EnumFontFamiliesExW(dc, &writablePattern, CollectFont, reinterpret_cast<LPARAM>(&collector), 0);
    if (collector.Failure)
        std::rethrow_exception(collector.Failure);
    return std::move(collector.Fonts);
}
