// Reads and writes "PCP1" character-set files.
#include "pages/fonts/charsets/character_set_file.h"

#include "services/file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ranges>

namespace {

// Parse and Serialize walk the same three runs of codes in the same order, so an entry needs no
// index in the file: a run whose flag is set is computed, and one whose flag is clear takes 16
// bits for each code. In memory an unmapped code is 0; in a file it is 0xFFFD, except that a 0 for
// code 0 is written as it is. Load hands Parse a bounded read of the file, and Save writes what
// Serialize builds.
constexpr std::array<char, 4> kCharacterSetMagic{'P', 'C', 'P', '1'};

// The flags follow, when the size leaves room for them.
struct CharacterSetHeader {
    std::array<char, 4> Magic;
    uint16_t Size;  // the offset of the first entry
    uint16_t CodePage;
};
static_assert(sizeof(CharacterSetHeader) == 8);

// 10 bytes. A header that gives its size as 8 has no flags, so every entry then stands in the
// file.
constexpr uint16_t kHeaderSizeWithFlags = sizeof(CharacterSetHeader) + sizeof(uint16_t);
constexpr uint16_t kHasSelectionFlag = 0x1000;
constexpr uint16_t kStoredAsUnmapped = 0xFFFD;

// The most significant bit of a byte comes first.
using SelectionBitmap = std::array<uint8_t, kEncodingTableSize / CHAR_BIT>;
// Size can put the first entry at offset 65535 at most; a full table and a bitmap after it are the
// last bytes that Parse could need.
constexpr size_t kLargestUsefulSize = UINT16_MAX + kEncodingTableByteCount + sizeof(SelectionBitmap);

// Entries that are left out of a file which has their flag.
struct ImpliedRun {
    [[nodiscard]] auto Codes() const { return std::views::iota(First, End); }
    [[nodiscard]] uint16_t EntryOf(int code) const { return IsIdentity ? code : kStoredAsUnmapped; }

    uint16_t Flag;
    int First, End;
    bool IsIdentity;  // else unmapped
};

// The runs must ascend without gaps or overlaps, since Parse appends the entries to its table as
// they come. Flags of 0x0003 leave only the codes from 128 up in the file.
constexpr ImpliedRun kImpliedRuns[] = {
    {0x0001, 0, 32, true},
    {0x0002, 32, 128, true},
    {0x0004, 128, kEncodingTableSize, false},
};

uint8_t BitOfCode(int code)
{
    // Code 10 lies in byte 1, where 0x80 >> 2 gives 0x20.
    return 0x80 >> code % CHAR_BIT;
}

CodeSelection UnpackSelection(const SelectionBitmap& bitmap)
{
    CodeSelection selection;
    for (int code = 0; code < kEncodingTableSize; ++code)
        selection[code] = bitmap[code / CHAR_BIT] & BitOfCode(code);
    return selection;
}

SelectionBitmap PackSelection(const CodeSelection& selection)
{
    SelectionBitmap bitmap{};
    for (int code = 0; code < kEncodingTableSize; ++code) {
        if (selection[code])
            bitmap[code / CHAR_BIT] |= BitOfCode(code);
    }
    return bitmap;
}

}  // namespace

std::optional<CharacterSetFile> CharacterSetFile::Parse(ByteSpan bytes)
{
    ByteReader reader(bytes);
    const auto header = reader.Read<CharacterSetHeader>();
    if (header.Magic != kCharacterSetMagic)
        return std::nullopt;
    const uint16_t flags = header.Size >= kHeaderSizeWithFlags ? reader.Read<uint16_t>() : 0;
    // The header's own size locates the entries, so a longer header's further fields are skipped.
    reader.Seek(header.Size);

    CharacterSetFile file{.CodePage = header.CodePage};
    for (const ImpliedRun& run : kImpliedRuns) {
        for (const int code : run.Codes()) {
            const uint16_t entry = flags & run.Flag ? run.EntryOf(code) : reader.Read<uint16_t>();
            file.Table.Add(entry == kStoredAsUnmapped ? 0 : entry);
        }
    }
    if (flags & kHasSelectionFlag)
        file.Selection = UnpackSelection(reader.Read<SelectionBitmap>());
    // No read above is checked by itself; one past the end shows up here.
    return reader.Ok() ? std::optional(file) : std::nullopt;
}

std::optional<CharacterSetFile> CharacterSetFile::Load(const OString& path)
{
    Bytes bytes(kLargestUsefulSize);
    bytes.resize(OFile(path, OFile::kRead).Read(bytes.data(), bytes.size()));
    return Parse(bytes);
}

Bytes CharacterSetFile::Serialize() const
{
    CharacterTable table = Table;
    table.SetSize(kEncodingTableSize);

    // As in the files that users have: an upper half of zeros is stored in full, and so is entry 0 as it stands.
    uint16_t flags = Selection ? kHasSelectionFlag : 0;
    // Collected apart, because the flags precede the entries but are complete only after the last
    // run.
    Bytes entries;
    for (const ImpliedRun& run : kImpliedRuns) {
        if (std::ranges::all_of(run.Codes(), [&](int code) { return table[code] == run.EntryOf(code); })) {
            flags |= run.Flag;
            continue;
        }
        for (const int code : run.Codes())
            AppendRecord<uint16_t>(entries, table[code] == 0 && code != 0 ? kStoredAsUnmapped : table[code]);
    }

    Bytes bytes;
    AppendRecord(bytes, CharacterSetHeader{kCharacterSetMagic, kHeaderSizeWithFlags, CodePage});
    AppendRecord(bytes, flags);
    AppendBytes(bytes, entries);
    if (Selection)
        AppendRecord(bytes, PackSelection(*Selection));
    return bytes;
}

DWORD CharacterSetFile::Save(const OString& path) const
{
    OFile file;
    if (file.Open(path, OFile::kWrite | OFile::kCreate)) {
        // Clears any older code, so that an earlier failure is not reported as one of this write.
        SetLastError(ERROR_SUCCESS);
        file.Write(Serialize());
        if (file.Close())
            return ERROR_SUCCESS;
    }
    const DWORD error = GetLastError();
    // A failure without a code of its own must not reach the caller as success.
    return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
}
