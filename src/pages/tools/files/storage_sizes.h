// The sizes of files and drives: adding them up and writing them.
#pragma once

#include "comm/file_system.h"
#include "foundation/string.h"
#include "toolkit/locale.h"

#include <cstdint>

// kUnknownSize when either is, or the sum does not fit.
[[nodiscard]] uint32_t AddSizes(uint32_t a, uint32_t b);

// Works out the one of the three sizes that the drive does not report.
void DeriveMissingSize(DiskProperties& drive);

// Whole "KB", "MB" or "GB", with the locale's digit grouping.
[[nodiscard]] OString FormatStorageSize(ULocale& locale, uint32_t kilobytes);
// Whole "KB"; only an empty file has 0.
[[nodiscard]] OString FormatFileSize(ULocale& locale, uint32_t bytes);
