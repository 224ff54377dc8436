// How each kind of drive, folder and file is pictured and named.
#pragma once

#include "comm/file_system.h"

#include <optional>

// Numbers in the language library.
struct EntryKind {
    unsigned Icon;
    unsigned TypeName;
};

[[nodiscard]] inline bool IsFile(const FileProperties& entry)
{
    return entry.Flags & EntryFlag::kFile;
}

[[nodiscard]] inline bool IsDirectory(const FileProperties& entry)
{
    return entry.Flags & EntryFlag::kDirectory;
}

// A directory, or a container that is listed as a drive is.
[[nodiscard]] inline bool CanBeOpened(const FileProperties& entry)
{
    return entry.Flags & (EntryFlag::kDirectory | EntryFlag::kDrive);
}

// A directory that claims no type of file.
[[nodiscard]] inline bool IsPlainFolder(const FileProperties& entry)
{
    return IsDirectory(entry) && entry.Type == FileType::Other;
}

// Both give nothing for a type that this library does not know.
[[nodiscard]] std::optional<EntryKind> FindEntryKind(const FileProperties& entry);
[[nodiscard]] std::optional<EntryKind> FindEntryKind(const DiskProperties& drive);
