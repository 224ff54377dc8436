// Reads ZIP archives. No size in a record is believed before it has been checked against the file.
#include "services/zip_archive.h"

#include "foundation/codecs.h"
#include "services/file.h"

#include <zlib.h>

#include <utility>

namespace {

#pragma pack(push, 1)
struct EndOfDirectory {
    static constexpr uint32_t kSignature = 0x06054B50;

    uint32_t Signature;
    uint16_t Disk, DirectoryDisk;
    uint16_t EntriesOnDisk, EntryCount;
    uint32_t DirectorySize, DirectoryOffset;
    uint16_t CommentLength;
};

// Followed by the name, the extra field and the comment.
struct DirectoryRecord {
    static constexpr uint32_t kSignature = 0x02014B50;

    uint32_t Signature;
    uint16_t VersionMadeBy, VersionNeeded, Flags, Method;
    uint16_t DosTime, DosDate;
    uint32_t Crc, CompressedSize, Size;
    uint16_t NameLength, ExtraLength, CommentLength;
    uint16_t Disk, InternalAttributes;
    uint32_t ExternalAttributes;
    uint32_t LocalHeaderOffset;
};

// Followed by the name, the extra field and the compressed data.
struct LocalHeader {
    static constexpr uint32_t kSignature = 0x04034B50;

    uint32_t Signature;
    uint16_t VersionNeeded, Flags, Method;
    uint16_t DosTime, DosDate;
    uint32_t Crc, CompressedSize, Size;
    uint16_t NameLength, ExtraLength;
};
#pragma pack(pop)

static_assert(sizeof(EndOfDirectory) == 22);
static_assert(sizeof(DirectoryRecord) == 46);
static_assert(sizeof(LocalHeader) == 30);

constexpr unsigned kOpenFlags = OFile::kRead | OFile::kShareRead;
constexpr int kRawDeflateWindowBits = -MAX_WBITS;

// An entry is a text, a picture or a companion library: none comes near this, and a larger claim is not allocated.
constexpr uint32_t kLongestEntry = 64 * 1024 * 1024;

// Empty when the range does not lie inside the file.
Bytes ReadRange(OFile& file, uint64_t offset, uint32_t size)
{
    if (offset + size > file.GetSize() || file.Seek(static_cast<long>(offset)) != offset)
        return {};
    Bytes bytes(size);
    if (file.Read(bytes.data(), size) != size)
        return {};
    return bytes;
}

template <typename Record>
std::optional<Record> ReadRecord(OFile& file, uint64_t offset)
{
    const auto record = ByteReader(ReadRange(file, offset, sizeof(Record))).TryRead<Record>();
    return record && record->Signature == Record::kSignature ? record : std::nullopt;
}

std::optional<EndOfDirectory> ReadEndOfDirectory(OFile& file)
{
    const unsigned size = file.GetSize();
    if (size < sizeof(EndOfDirectory))
        return std::nullopt;
    return ReadRecord<EndOfDirectory>(file, size - sizeof(EndOfDirectory));
}

std::optional<ZipDirectoryEntry> ReadDirectoryEntry(ByteReader& reader)
{
    const auto record = reader.Read<DirectoryRecord>();
    const ByteSpan name = reader.ReadBytes(record.NameLength);
    if (!reader.Ok() || record.Signature != DirectoryRecord::kSignature)
        return std::nullopt;
    reader.Skip(record.ExtraLength + record.CommentLength);
    return ZipDirectoryEntry{AsText(name), record.LocalHeaderOffset};
}

bool CanHoldEntry(const LocalHeader& header)
{
    return header.Size != 0 && header.Size <= kLongestEntry && header.Size <= header.CompressedSize * kMaxDeflateRatio;
}

// The output has room for exactly `size` bytes, so inflating stops there.
std::optional<Bytes> Inflate(Bytes compressed, uint32_t size)
{
    if (compressed.empty())
        return std::nullopt;

    Bytes data(size);
    z_stream stream{.next_in = compressed.data(),
                    .avail_in = static_cast<uInt>(compressed.size()),
                    .next_out = data.data(),
                    .avail_out = size};
    if (inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK)
        return std::nullopt;
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);

    // A stream that lacks only its end mark is accepted.
    const bool usedUp = status == Z_STREAM_END || (status == Z_BUF_ERROR && stream.avail_in == 0);
    if (!usedUp || stream.avail_out != 0)
        return std::nullopt;
    return data;
}

FILETIME UtcTimeOf(const LocalHeader& header)
{
    FILETIME local{};
    FILETIME utc{};
    if (DosDateTimeToFileTime(header.DosDate, header.DosTime, &local))
        LocalFileTimeToFileTime(&local, &utc);
    return utc;
}

}  // namespace

ZipDirectory ReadZipDirectory(const OString& archivePath)
{
    OFile file(archivePath, kOpenFlags);
    ZipDirectory directory{.Failed = !file.IsOpen()};
    const auto end = ReadEndOfDirectory(file);
    if (!end)
        return directory;

    const Bytes records = ReadRange(file, end->DirectoryOffset, file.GetSize() - end->DirectoryOffset);
    ByteReader reader(records);
    while (directory.Entries.size() < end->EntryCount && !directory.Failed) {
        if (const auto entry = ReadDirectoryEntry(reader))
            directory.Entries.push_back(*entry);
        else
            directory.Failed = true;
    }
    return directory;
}

std::optional<ZipContents> ReadZipEntry(const OString& archivePath, const ZipDirectoryEntry& entry)
{
    OFile file(archivePath, kOpenFlags);
    const auto header = ReadRecord<LocalHeader>(file, entry.LocalHeaderOffset);
    if (!header || !CanHoldEntry(*header))
        return std::nullopt;

    const uint64_t dataOffset =
        entry.LocalHeaderOffset + sizeof(LocalHeader) + header->NameLength + header->ExtraLength;
    auto data = Inflate(ReadRange(file, dataOffset, header->CompressedSize), header->Size);
    if (!data)
        return std::nullopt;
    return ZipContents{std::move(*data), UtcTimeOf(*header)};
}
