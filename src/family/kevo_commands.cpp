// Writing the KEVO file commands.
#include "family/kevo_commands.h"

#include "family/model_features.h"
#include "family/storage_locations.h"

#include <algorithm>

namespace {

// Moves the files in memory to the flash drive.
constexpr const char* kMoveCommand = "MOVE";
// The printer's name for every file of a drive.
constexpr const char* kAllFiles = "*";

// Memory is the drive of a command that names none.
OString DriveLetterOf(int location)
{
    switch (location) {
    case StorageLocation::kFlash: return "F";
    case StorageLocation::kCard: return "E";
    default: return {};
    }
}

// Gives F,"A.BAS" with a drive letter and "A.BAS" without one. The name is written as it is, so
// callers check it first.
void WriteFileOperand(prtstream& stream, const OString& driveLetter, const OString& name)
{
    if (!driveLetter.IsEmpty())
        stream << driveLetter << ",";
    stream << "\"" << name << "\"";
}

// For A.BAS in flash, KEVO2 gets KILL F,"A.BAS", while KEVO1 gets KILL "A.BAS" and then the move.
// Without a model, no drive is named and no move follows.
void WriteKill(prtstream& stream, const OString& name, int location)
{
    const PrinterModel* model = stream.GetPrinterModel();
    stream << "KILL ";
    WriteFileOperand(stream, model && IsKevo2(*model) ? DriveLetterOf(location) : OString(), name);
    stream.EndLine();

    // KEVO1 names no drives, and a deletion reaches its flash only with the move.
    if (model && IsKevo1(*model) && location == StorageLocation::kFlash)
        (stream << kMoveCommand).EndLine();
}

}  // namespace

OString GetDownloadDriveLetter(const prtstream& stream, int location)
{
    const OString letter = DriveLetterOf(location);
    const PrinterModel* model = stream.GetPrinterModel();
    if (letter.IsEmpty() || !model)
        return {};
    // Compares only the beginning, so a drive listed as "F" or as "F:" matches the letter "F".
    const auto isThatDrive = [&](const OString& drive) { return drive.StartsWith(letter); };
    return std::ranges::any_of(GetDownloadDrives(*model), isThatDrive) ? letter : OString();
}

bool WriteDownloadHeader(prtstream& stream, const OString& name, int location, int size)
{
    if (!IsSafePrinterFileName(name))
        return false;
    stream << "DOWNLOAD ";
    WriteFileOperand(stream, GetDownloadDriveLetter(stream, location), name);
    // A size of 0 is still written, as ",0,". Only a negative one ends the line here, so that a
    // program's text starts on the next.
    if (size >= 0)
        stream << "," << size << ",";
    else
        stream.EndLine();
    return true;
}

void WriteDownloadTrailer(prtstream& stream, int location)
{
    stream.EndLine();
    // Repeats the header's drive lookup, so both must get the same location. Memory has to be
    // excluded by itself: its letter is empty too, and a file meant to stay there would be moved.
    if (location != StorageLocation::kMemory && GetDownloadDriveLetter(stream, location).IsEmpty())
        (stream << kMoveCommand).EndLine();
}

bool WriteDeleteCommand(prtstream& stream, const OString& name, int location)
{
    if (!IsSafePrinterFileName(name))
        return false;
    WriteKill(stream, name, location);
    return true;
}

bool WriteDeleteMatchingCommand(prtstream& stream, const OString& pattern, int location)
{
    // Patterns have a check of their own, separate from the one for names.
    if (!IsSafePrinterFilePattern(pattern))
        return false;
    WriteKill(stream, pattern, location);
    return true;
}

void WriteDeleteAllCommand(prtstream& stream, int location)
{
    // The name is a constant, so there is nothing to check or refuse. On KEVO1 the move still
    // follows for flash.
    WriteKill(stream, kAllFiles, location);
}
