// Asks about a Windows font without drawing: which glyphs it has, and in which character set it is installed.
#pragma once

#include "fonts/gdi/character_map.h"
#include "fonts/gdi/font_dc.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>

class FontQueryDC {
public:
    // One object serves one font: a second call changes nothing.
    void SelectFont(const LOGFONTW& font);

    // 0 when the selected font has no glyph for the code, or no usable character map.
    [[nodiscard]] uint16_t GetGlyphIndex(uint16_t code);

    // The first character set in which the face has that weight and slant, else DEFAULT_CHARSET. Needs no SelectFont.
    [[nodiscard]] uint8_t GetFaceCharSet(const LOGFONTW& font);
    // The character set of a face that is installed in only one, else DEFAULT_CHARSET. Needs no SelectFont.
    [[nodiscard]] uint8_t GetFaceOnlyCharSet(const LOGFONTW& font);

private:
    FontDC m_dc;
    std::optional<CharacterMap> m_characterMap;
};
