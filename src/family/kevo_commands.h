// The KEVO commands that store and delete files on the printer. A location is a StorageLocation number.
#pragma once

#include "comm/printer_file_names.h"
#include "comm/printer_stream.h"
#include "foundation/string.h"

// In place of a size, for a program: its text follows on the next line and ends with "EOP".
constexpr int kNoDownloadSize = -1;

// "F" or "E" when the stream's model takes downloads straight to that location; otherwise empty.
[[nodiscard]] OString GetDownloadDriveLetter(const prtstream& stream, int location);

// The writers of a named file refuse a name that IsSafePrinterFileName refuses, and then write nothing.

// The file's bytes go between these two. A model that cannot download to the location gets the file into memory and
// is then told to move it. Without the header, write neither the bytes nor the trailer.
[[nodiscard]] bool WriteDownloadHeader(prtstream& stream, const OString& name, int location, int size);
void WriteDownloadTrailer(prtstream& stream, int location);

// Deletes the one file of that name.
bool WriteDeleteCommand(prtstream& stream, const OString& name, int location);
// Deletes every file that the pattern matches, as the printer reads its wildcards; nothing is written for a pattern
// that IsSafePrinterFilePattern refuses.
bool WriteDeleteMatchingCommand(prtstream& stream, const OString& pattern, int location);
// Deletes every file of the location.
void WriteDeleteAllCommand(prtstream& stream, int location);
