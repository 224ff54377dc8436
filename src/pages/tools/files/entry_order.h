// The columns of the file manager's list, and the order in which each puts drives and files.
#pragma once

#include "comm/file_system.h"

#include <compare>
#include <cstdint>

// The user's settings store these numbers. A folder has the first two only.
enum class FileColumn { Name = 1, Size = 2, FreeSize = 3, UsedSize = 4 };

// The size that a column shows; kUnknownSize for a column that shows none.
[[nodiscard]] uint32_t GetColumnSize(const DiskProperties& drive, FileColumn column);
[[nodiscard]] uint32_t GetColumnSize(const FileProperties& entry, FileColumn column);

// Ascending: unknown sizes come first, equal ones go by name, and directories stand before files.
[[nodiscard]] std::weak_ordering CompareDrives(const DiskProperties& a, const DiskProperties& b, FileColumn column);
[[nodiscard]] std::weak_ordering CompareFiles(const FileProperties& a, const FileProperties& b, FileColumn column);
