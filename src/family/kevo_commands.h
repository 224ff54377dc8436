// The KEVO commands that store and delete files on the printer. A location is a StorageLocation number.
#pragma once

#include "comm/printer_stream.h"
#include "foundation/string.h"

// In place of a size, for a program: its text follows on the next line and ends with "EOP".
constexpr int kNoDownloadSize = -1;

// Whether the name can stand between a command's quotes. A double quote or a control character would end the command
// and have the printer run the rest, so check every name before it is given to the writers below.
[[nodiscard]] bool IsSafePrinterFileName(const OString& name);

// "F" or "E" when the stream's model takes downloads straight to that location; otherwise empty.
[[nodiscard]] OString GetDownloadDriveLetter(const prtstream& stream, int location);

// The file's bytes go between these two. A model that cannot download to the location gets the file into memory and
// is then told to move it.
void WriteDownloadHeader(prtstream& stream, const OString& name, int location, int size);
void WriteDownloadTrailer(prtstream& stream, int location);

// Deletes a file, or every file for the name "*".
void WriteDeleteCommand(prtstream& stream, const OString& name, int location);
