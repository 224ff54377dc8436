// Reads the subset of the ZIP format that the driver's archives use: every entry deflated and not empty; no archive
// comment, data descriptors, encryption or ZIP64.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ZipDirectoryEntry {
    OString Name;  // separators and case as stored
    uint32_t LocalHeaderOffset = 0;
};

struct ZipDirectory {
    std::vector<ZipDirectoryEntry> Entries;
    bool Failed = false;  // the file did not open, or a damaged record follows the entries
};

struct ZipContents {
    Bytes Data;
    FILETIME Time{};  // UTC
};

// A file that does not end in an end-of-directory record has no entries, which is no failure.
[[nodiscard]] ZipDirectory ReadZipDirectory(const OString& archivePath);

// Nothing unless the entry inflates to exactly the size that its header gives.
[[nodiscard]] std::optional<ZipContents> ReadZipEntry(const OString& archivePath, const ZipDirectoryEntry& entry);
