// Encoding tables: those of the code pages, and their stored form.
#include "fonts/charsets/encoding_table.h"

#include "platform/win32.h"
#include "services/numbered_entries.h"
#include "services/registry.h"

#include <algorithm>
#include <numeric>

namespace {

// Builds the table that maps codes to Unicode characters for a code page, and converts tables to
// and from the bytes kept in the registry. The lower half is filled alike for each code page; the
// upper half comes from a Unicode block, from the codes themselves or from Windows. Reading pads
// or cuts the bytes to a full table, so an empty table that was written comes back as 256 unmapped
// entries.
constexpr uint16_t kFirstPrintableCode = 32;
constexpr uint16_t kFirstUpperCode = 128;

constexpr UnicodeBlock kUnicodeBlocks[] = {
    {64001, 0x0530, 0x058F},  // Armenian
    {64003, 0x0700, 0x074F},  // Syriac
    {64006, 0x0780, 0x07BF},  // Thaana
    {57002, 0x0900, 0x097F},  // Devanagari
    {57003, 0x0980, 0x09FF},  // Bengali
    {57011, 0x0A00, 0x0A7F},  // Gurmukhi
    {57010, 0x0A80, 0x0AFF},  // Gujarati
    {57007, 0x0B00, 0x0B7F},  // Oriya
    {57004, 0x0B80, 0x0BFF},  // Tamil
    {57005, 0x0C00, 0x0C7F},  // Telugu
    {57008, 0x0C80, 0x0CFF},  // Kannada
    {57009, 0x0D00, 0x0D7F},  // Malayalam
    {64007, 0x0D80, 0x0DFF},  // Sinhala
    {64004, 0x0E80, 0x0EFF},  // Lao
    {64002, 0x10A0, 0x10FF},  // Georgian
    {64005, 0x1780, 0x17FF},  // Khmer
};
// A longer block would make FillEncodingTableForCodePage write past the end of the table. A block
// of 128 characters, such as 0x0900 to 0x097F, just fits: 127 < 128.
static_assert(std::ranges::all_of(kUnicodeBlocks, [](const UnicodeBlock& block) {
    return block.Last - block.First < kEncodingTableSize - kFirstUpperCode;
}));

// A byte that is no character by itself, such as the lead byte of a double-byte code page, makes
// the conversion fail and gives 0.
uint16_t CharacterOfCode(unsigned codePage, int code)
{
    const char byte = static_cast<char>(code);
    wchar_t character = 0;
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) == 1 ? character : 0;
}

}  // namespace

std::span<const UnicodeBlock> GetUnicodeBlocks()
{
    return kUnicodeBlocks;
}

void FillEncodingTableForCodePage(unsigned codePage, CharacterTable& table)
{
    table.RemoveAll();
    table.SetSize(kEncodingTableSize);
    const auto upperHalf = table.begin() + kFirstUpperCode;
    std::iota(table.begin() + kFirstPrintableCode, upperHalf, kFirstPrintableCode);

    const auto block = std::ranges::find(kUnicodeBlocks, codePage, &UnicodeBlock::CodePage);
    if (block != std::end(kUnicodeBlocks)) {
        // Last is inclusive, hence the + 1. Georgian has 96 characters, which fill codes 128 to
        // 223; 224 to 255 stay 0.
        std::iota(upperHalf, upperHalf + (block->Last - block->First + 1), block->First);
    } else if (codePage == kSymbolCodePage) {
        std::iota(upperHalf, table.end(), kFirstUpperCode);
    } else if (IsValidCodePage(codePage)) {
        for (int code = kFirstUpperCode; code < kEncodingTableSize; ++code)
            table[code] = CharacterOfCode(codePage, code);
    }
}

// A view of the table's own memory, valid only while the table lives and keeps its size.
ByteSpan EncodingTableBytes(const CharacterTable& table)
{
    return AsBytes(std::span(table.begin(), table.end()));
}

CharacterTable EncodingTableFromBytes(ByteSpan bytes)
{
    // Works on a copy brought to 512 bytes: an input of 100 bytes fills codes 0 to 49 and leaves
    // the rest 0.
    Bytes whole = ToBytes(bytes);
    whole.resize(kEncodingTableByteCount);

    CharacterTable table;
    for (ByteReader reader(whole); !reader.AtEnd();)
        table.Add(reader.Read<uint16_t>());
    return table;
}

CharacterTable ReadEncodingTable(const ORegistry& registry, const OString& valuePath)
{
    uint8_t bytes[kEncodingTableByteCount] = {};
    registry.GetBinary(valuePath, bytes, sizeof bytes);
    return EncodingTableFromBytes(bytes);
}

bool WriteEncodingTable(const ORegistry& registry, const OString& valuePath, const CharacterTable& table)
{
    if (table.IsEmpty())
        return ClearEntryValue(registry, valuePath);
    return registry.SetBinary(valuePath, EncodingTableBytes(table));
}
