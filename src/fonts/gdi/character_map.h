// The Windows character map of a TrueType font: format 4 of its "cmap" table.
#pragma once

#include "foundation/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CharacterMap {
public:
    // Takes the last Windows Unicode or Symbol subtable of a whole "cmap" table. Nothing when there is none, or it has
    // another format or is damaged.
    [[nodiscard]] static std::optional<CharacterMap> Parse(ByteSpan table);

    // 0 when the font has no glyph for the code.
    [[nodiscard]] uint16_t GetGlyphIndex(uint16_t code) const;

private:
    CharacterMap() = default;

    std::vector<uint16_t> m_endCodes, m_startCodes, m_deltas;  // one for each segment
    // One range offset for each segment, and behind them the glyphs to which they point.
    std::vector<uint16_t> m_offsetsAndGlyphs;
};
