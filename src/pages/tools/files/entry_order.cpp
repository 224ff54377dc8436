// Comparing drives and files by a column.
#include "pages/tools/files/entry_order.h"

#include "pages/tools/files/entry_kinds.h"

namespace {

// The flags that say what an entry is, as opposed to its attributes.
constexpr uint16_t kEntryClassFlags = 0x000F;

template <typename Record>
std::weak_ordering CompareBySizeAndName(const Record& a, const Record& b, FileColumn column)
{
    const auto rank = [=](const Record& record) {
        const uint32_t size = GetColumnSize(record, column);
        return size == kUnknownSize ? int64_t{-1} : int64_t{size};
    };
    return rank(a) != rank(b) ? rank(a) <=> rank(b) : a.Name.CompareNoCase(b.Name) <=> 0;
}

}  // namespace

uint32_t GetColumnSize(const DiskProperties& drive, FileColumn column)
{
    switch (column) {
    case FileColumn::Size: return drive.TotalSize;
    case FileColumn::FreeSize: return drive.FreeSize;
    case FileColumn::UsedSize: return drive.UsedSize;
    default: return kUnknownSize;
    }
}

uint32_t GetColumnSize(const FileProperties& entry, FileColumn column)
{
    return column == FileColumn::Size ? entry.Size : kUnknownSize;
}

std::weak_ordering CompareDrives(const DiskProperties& a, const DiskProperties& b, FileColumn column)
{
    return CompareBySizeAndName(a, b, column);
}

std::weak_ordering CompareFiles(const FileProperties& a, const FileProperties& b, FileColumn column)
{
    if (IsDirectory(a) != IsDirectory(b))
        return IsDirectory(b) <=> IsDirectory(a);
    const bool sameClass = !((a.Flags ^ b.Flags) & kEntryClassFlags);
    return CompareBySizeAndName(a, b, sameClass ? column : FileColumn::Name);
}
