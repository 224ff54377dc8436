// The Windows character map of a TrueType font. Numbers in a font file are big-endian.
#include "fonts/gdi/character_map.h"

#include <algorithm>

namespace {

// Finds the Windows subtable in the encoding records, reads its segments into word arrays and
// looks codes up in them. Parse confines its reader to the bytes of that one subtable, so the
// words behind the range offsets end where the subtable does. GetGlyphIndex relies on what Parse
// has checked: each array has at least one word for each segment.
constexpr uint16_t kWindowsPlatform = 3;
constexpr uint16_t kSymbolEncoding = 0;
constexpr uint16_t kUnicodeEncoding = 1;
constexpr uint16_t kSegmentFormat = 4;

constexpr size_t kWordSize = sizeof(uint16_t);
constexpr size_t kSubtableHeaderSize = 7 * kWordSize;

std::optional<uint32_t> FindWindowsSubtable(ByteSpan table)
{
    ByteReader reader(table);
    reader.Skip(kWordSize);  // version
    const auto recordCount = reader.ReadBigEndian<uint16_t>();

    std::optional<uint32_t> chosen;
    for (int record = 0; record < recordCount; ++record) {
        const auto platform = reader.ReadBigEndian<uint16_t>();
        const auto encoding = reader.ReadBigEndian<uint16_t>();
        const auto offset = reader.ReadBigEndian<uint32_t>();
        // A later match replaces an earlier one: when a Symbol record is followed by a Unicode
        // record, the Unicode subtable is taken.
        if (platform == kWindowsPlatform && (encoding == kUnicodeEncoding || encoding == kSymbolEncoding))
            chosen = offset;
    }
    return reader.Ok() ? chosen : std::nullopt;
}

// Empty when the subtable has another format or does not lie inside the table.
ByteSpan SegmentSubtableAt(ByteSpan table, uint32_t offset)
{
    ByteReader reader(table);
    reader.Seek(offset);
    const auto format = reader.ReadBigEndian<uint16_t>();
    const auto length = reader.ReadBigEndian<uint16_t>();
    // The length counts from the format word, so the reader goes back to it before it takes the
    // bytes.
    reader.Seek(offset);
    return format == kSegmentFormat ? reader.ReadBytes(length) : ByteSpan();
}

std::vector<uint16_t> ReadWords(ByteReader& reader, size_t count)
{
    std::vector<uint16_t> words(count);
    std::ranges::generate(words, [&reader] { return reader.ReadBigEndian<uint16_t>(); });
    return words;
}

}  // namespace

std::optional<CharacterMap> CharacterMap::Parse(ByteSpan table)
{
    const std::optional<uint32_t> offset = FindWindowsSubtable(table);
    if (!offset)
        return std::nullopt;

    ByteReader reader(SegmentSubtableAt(table, *offset));
    reader.Skip(3 * kWordSize);  // format, length, language
    // The field holds twice the number of segments: 8 stands for 4 segments.
    const size_t segmentCount = reader.ReadBigEndian<uint16_t>() / kWordSize;
    reader.Seek(kSubtableHeaderSize);

    CharacterMap map;
    map.m_endCodes = ReadWords(reader, segmentCount);
    reader.Skip(kWordSize);  // reserved
    map.m_startCodes = ReadWords(reader, segmentCount);
    map.m_deltas = ReadWords(reader, segmentCount);
    // Both kinds of words stay in one array because a range offset is a distance that leads from
    // its own place to a glyph.
    map.m_offsetsAndGlyphs = ReadWords(reader, reader.Remaining() / kWordSize);
    if (!reader.Ok() || map.m_offsetsAndGlyphs.size() < segmentCount)
        return std::nullopt;
    return map;
}

uint16_t CharacterMap::GetGlyphIndex(uint16_t code) const
{
    // The first segment that ends at or after the code is the only candidate, which relies on end
    // codes in ascending order. If it starts behind the code, the code lies in a gap.
    const auto endCode = std::ranges::find_if(m_endCodes, [code](uint16_t end) { return end >= code; });
    const size_t segment = endCode - m_endCodes.begin();
    if (endCode == m_endCodes.end() || m_startCodes[segment] > code)
        return 0;

    // With three segments, a range offset of 4 in segment 1 leads the segment's first code to
    // index 1 + 4 / 2 = 3, the first word behind the offsets.
    const uint16_t rangeOffset = m_offsetsAndGlyphs[segment];
    // The sum wraps at 16 bits, which is how a delta can lower a code: 65 + 65506 gives glyph 35.
    if (rangeOffset == 0)
        return static_cast<uint16_t>(code + m_deltas[segment]);

    // A range offset counts bytes from its own position.
    const size_t position = segment + rangeOffset / kWordSize + (code - m_startCodes[segment]);
    const uint16_t glyph = position < m_offsetsAndGlyphs.size() ? m_offsetsAndGlyphs[position] : 0;
    // Glyph 0 means a missing glyph and must stay 0, so the delta is not added to it.
    return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + m_deltas[segment]);
}
