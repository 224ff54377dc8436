// Asks about a Windows font without drawing.
#include "fonts/gdi/font_query_dc.h"

#include "fonts/gdi/font_enumeration.h"
#include "foundation/byte_reader.h"

namespace {

constexpr DWORD kCharacterMapTag = 'c' | 'm' << 8 | 'a' << 16 | 'p' << 24;

// Empty when the selected font has no such table.
Bytes ReadFontTable(HDC dc, DWORD tag)
{
    const DWORD size = GetFontData(dc, tag, 0, nullptr, 0);
    if (size == GDI_ERROR)
        return {};
    Bytes table(size);
    return GetFontData(dc, tag, 0, table.data(), size) == size ? table : Bytes();
}

}  // namespace

void FontQueryDC::SelectFont(const LOGFONTW& font)
{
    if (!m_dc.HasFont())
        m_dc.SelectFont(font);
}

uint16_t FontQueryDC::GetGlyphIndex(uint16_t code)
{
    if (!m_characterMap && m_dc.HasFont())
        m_characterMap = CharacterMap::Parse(ReadFontTable(m_dc.GetDC(), kCharacterMapTag));
    return m_characterMap ? m_characterMap->GetGlyphIndex(code) : 0;
}

uint8_t FontQueryDC::GetFaceCharSet(const LOGFONTW& font)
{
    LOGFONTW pattern = font;
    pattern.lfCharSet = DEFAULT_CHARSET;
    for (const FontEnumeration& offered : EnumerateFonts(m_dc.GetDC(), pattern)) {
        if (offered.HasStyleOf(font))
            return offered.LogFont.lfCharSet;
    }
    return DEFAULT_CHARSET;
}

uint8_t FontQueryDC::GetFaceOnlyCharSet(const LOGFONTW& font)
{
    LOGFONTW pattern = font;
    pattern.lfCharSet = DEFAULT_CHARSET;
    std::optional<uint8_t> only;
    for (const FontEnumeration& offered : EnumerateFonts(m_dc.GetDC(), pattern)) {
        if (only && *only != offered.LogFont.lfCharSet)
            return DEFAULT_CHARSET;
        only = offered.LogFont.lfCharSet;
    }
    return only.value_or(DEFAULT_CHARSET);
}
