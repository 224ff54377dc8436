/*
 * Reads and writes zip archives directly on zlib, in the narrow form that these two functions
 * need. Writing deflates each entry, gathers local headers with data in one string and central
 * headers in another, then joins both with the end record. Reading walks the local headers from
 * the front and never consults the central directory. Both directions use the same packed structs,
 * whose layout in memory is the layout in the file.
 */
#include "support/test_archive.h"

#include "common/text.h"

#include <cstdint>
#include <zlib.h>

namespace {

constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint16_t kFormatVersion = 20;
// Years since 1980 start at bit 9, the month at bit 5 and the day at bit 0: 46 << 9 | 1 << 5 | 1
// is 0x5C21.
constexpr uint16_t kNewYear2026 = (2026 - 1980) << 9 | 1 << 5 | 1;

#pragma pack(push, 1)
// What an entry's local and central headers have in common.
struct EntryHeader {
    uint16_t VersionNeeded = kFormatVersion, Flags = 0, Method = Z_DEFLATED, Time = 0, Date = kNewYear2026;
    // Lies at offset 10, after five 16-bit fields. Without the packing it would move to 12 and
    // shift everything behind it.
    uint32_t Crc, PackedSize, Size;
    uint16_t NameLength, ExtraLength = 0;
};

struct LocalHeader {
    uint32_t Signature = kLocalSignature;
    EntryHeader Entry;
};

struct CentralHeader {
    uint32_t Signature = kCentralSignature;
    uint16_t VersionMadeBy = kFormatVersion;
    EntryHeader Entry;
    uint16_t CommentLength = 0, Disk = 0, InternalAttributes = 0;
    uint32_t ExternalAttributes = 0, Offset;
};

struct EndRecord {
    uint32_t Signature = kEndSignature;
    uint16_t Disk = 0, DirectoryDisk = 0, EntriesOnDisk, Entries;
    uint32_t DirectorySize, DirectoryOffset;
    uint16_t CommentLength = 0;
};
#pragma pack(pop)

// The stream keeps pointers into both strings, so they must outlive it and not be resized. The
// members left out are null, which selects zlib's own allocator.
z_stream StreamOver(std::string& input, std::string& output)
{
    return {.next_in = reinterpret_cast<Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size()),
            .next_out = reinterpret_cast<Bytef*>(output.data()),
            .avail_out = static_cast<uInt>(output.size())};
}

std::string Deflate(std::string plain)
{
    constexpr int kMemoryLevel = 8;
    // Sized for the worst case, because a single call with Z_FINISH has to complete the stream.
    std::string packed(compressBound(plain.size()), '\0');
    z_stream stream = StreamOver(plain, packed);
    // Negative window bits make a raw deflate stream, without zlib's header and checksum, as zip
    // stores it. Inflate has to ask for the same.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
    deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    return packed.substr(0, stream.total_out);
}

// `size` is the unpacked size from the entry's header; the result has exactly that length.
std::string Inflate(std::string packed, size_t size)
{
    std::string plain(size, '\0');
    z_stream stream = StreamOver(packed, plain);
    inflateInit2(&stream, -MAX_WBITS);
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return plain;
}

}  // namespace

ArchiveEntries ReadTestArchive(const std::filesystem::path& file)
{
    ArchiveEntries entries;
    const std::string bytes = ReadBytes(file);
    // The central directory follows the last entry, and its different signature ends the loop.
    for (std::string_view rest = bytes; RecordFrom<uint32_t>(rest) == kLocalSignature;) {
        const EntryHeader entry = RecordFrom<LocalHeader>(rest).Entry;
        const std::string name(rest.substr(sizeof(LocalHeader), entry.NameLength));
        // For "Model.d" without an extra field this skips 30 + 7 + 0 bytes, up to the packed data.
        rest.remove_prefix(sizeof(LocalHeader) + entry.NameLength + entry.ExtraLength);
        entries[name] = Inflate(std::string(rest.substr(0, entry.PackedSize)), entry.Size);
        rest.remove_prefix(entry.PackedSize);
    }
    return entries;
}

void WriteTestArchive(const std::filesystem::path& file, const ArchiveEntries& entries)
{
    std::string body;
    std::string directory;
    for (const auto& [name, content] : entries) {
        const std::string packed = Deflate(content);
        const EntryHeader entry{.Crc = crc32(0, reinterpret_cast<const Bytef*>(content.data()), content.size()),
                                .PackedSize = static_cast<uint32_t>(packed.size()),
                                .Size = static_cast<uint32_t>(content.size()),
                                .NameLength = static_cast<uint16_t>(name.size())};
        // Must come before the entry joins `body`, whose size is at this point the offset of the
        // entry's local header: 0 for the first one.
        directory += BytesOf(CentralHeader{.Entry = entry, .Offset = static_cast<uint32_t>(body.size())}) + name;
        body += BytesOf(LocalHeader{.Entry = entry}) + name + packed;
    }
    const auto count = static_cast<uint16_t>(entries.size());
    const EndRecord end{.EntriesOnDisk = count,
                        .Entries = count,
                        .DirectorySize = static_cast<uint32_t>(directory.size()),
                        .DirectoryOffset = static_cast<uint32_t>(body.size())};
    WriteBytes(file, body + directory + BytesOf(end));
}
