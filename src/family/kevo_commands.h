// The KEVO commands that store and delete files on the printer. A location is a StorageLocation number.
#pragma once

#include "comm/printer_stream.h"
#include "foundation/string.h"

// The printer's name for every file of a drive.
constexpr const char* kAllPrinterFiles = "*";

// In place of a size, for a program: its text follows on the next line and ends with "EOP".
constexpr int kNoDownloadSize = -1;

// Whether the name can stand between a command's quotes as the name of one file. A double quote or a control character
// would end the command and have the printer run the rest, and "*" or "?" would name other files too. Check every name
// before a command is begun; the writers below refuse such a name all the same, and then write nothing.
[[nodiscard]] bool IsSafePrinterFileName(const OString& name);

// "F" or "E" when the stream's model takes downloads straight to that location; otherwise empty.
[[nodiscard]] OString GetDownloadDriveLetter(const prtstream& stream, int location);

// The file's bytes go between these two. A model that cannot download to the location gets the file into memory and
// is then told to move it. Without the header, write neither the bytes nor the trailer.
[[nodiscard]] bool WriteDownloadHeader(prtstream& stream, const OString& name, int location, int size);
void WriteDownloadTrailer(prtstream& stream, int location);

// Deletes the one file of that name.
bool WriteDeleteCommand(prtstream& stream, const OString& name, int location);
// Deletes every file of the location.
void WriteDeleteAllCommand(prtstream& stream, int location);
