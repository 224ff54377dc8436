// A memory device context with a font of its own.
#include "fonts/gdi/font_dc.h"

HDC FontDC::GetDC()
{
    if (!m_dc) {
        m_dc.Reset(CreateCompatibleDC(nullptr));
        SetMapMode(m_dc.Get(), MM_TEXT);
    }
    return m_dc.Get();
}

void FontDC::SelectFont(const LOGFONTW& font)
{
    ReleaseFont();
    m_font.Reset(CreateFontIndirectW(&font));
    m_selection.emplace(GetDC(), m_font.Get());
}

void FontDC::ReleaseFont()
{
    m_selection.reset();
    m_font.Reset();
}
