// Listing, downloading and deleting the files of a Norvik printer.
#include "family/file_system_norvik.h"

#include "core/actions_ids.h"
#include "family/communication_interface_norvik.h"
#include "family/extui_ids.h"
#include "family/file_listing.h"
#include "family/file_system_ids.h"
#include "family/kevo_commands.h"
#include "family/model_features.h"
#include "family/storage_locations.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Offers the printer's storage as drives and carries out each file operation as one query job on
// the shared stream. A path is split into drive and name, the drive is looked up in a fixed table
// to get a storage location, and the KEVO command writers put the command into the stream.
// Listings are the only operations that read an answer, which goes to one of the two listing
// parsers depending on the model. For reports, the printer must first be told which interface to
// use, and that choice is remembered per port type.
struct Drive {
    const char* Name;
    unsigned DescriptionId;
    DriveType Type;
    int Location;
    char ReportLetter;
};

constexpr Drive kNorvikDrives[] = {
    {"R:", IDS_LOCATION_MEMORY, DriveType::PrinterMemory, StorageLocation::kMemory, 'D'},
    {"F:", IDS_LOCATION_FLASH, DriveType::PrinterMemory, StorageLocation::kFlash, 'F'},
    {"E:", IDS_LOCATION_CARD, DriveType::PrinterCard, StorageLocation::kCard, 'C'},
};

// An array's iterators are pointers, so a match can be returned directly; no match becomes null.
const Drive* FindDrive(auto matches)
{
    const auto drive = std::ranges::find_if(kNorvikDrives, matches);
    return drive != std::end(kNorvikDrives) ? drive : nullptr;
}

// Compares only the first character, so a full path such as "F:\A.BAS" matches too. The path must
// not be empty.
const Drive* FindDriveByLetter(const OString& path)
{
    return FindDrive([&](const Drive& drive) { return path.GetAt(0) == static_cast<wchar_t>(drive.Name[0]); });
}

const Drive* FindDriveByName(const OString& name)
{
    return FindDrive([&](const Drive& drive) { return name.EqualsNoCase(drive.Name); });
}

// A drive that is not in the table counts as memory.
int LocationOf(const Drive* drive)
{
    return drive ? drive->Location : StorageLocation::kMemory;
}

struct PrinterPath {
    OString Drive;
    OString Name;
};

// The printer keeps no folders, so all that follows the drive is the name, even where the printer's own listing put a
// backslash into it: cut there, the name would be that of another file.
PrinterPath SplitPath(const OString& path)
{
    // Only the first backslash separates: "F:\A\B.BAS" gives "F:" and "A\B.BAS". A path without
    // one is all drive, so RemoveAllFiles can take "F:" as well as "F:\".
    const int separator = path.Find(L'\\');
    return separator == kNotFound ? PrinterPath{path, {}} : PrinterPath{path.Left(separator), path.Mid(separator + 1)};
}

FileResult ResultOf(bool completed)
{
    return completed ? FileResult::Success : FileResult::Failed;
}

void WriteProgram(prtstream& stream, OString name, int location, ByteSpan text)
{
    // Only this spelling is changed: programs already on printers may be known by another.
    if (const OString lowerCase = ".bas"; name.EndsWith(lowerCase))
        name = name.Left(name.GetLength() - lowerCase.GetLength()) + ".BAS";

    if (!WriteDownloadHeader(stream, name, location, kNoDownloadSize))
        return;
    stream.Write(text);
    // Ends the line first, so that "EOP" stands on a line of its own even when the text has no
    // final line break. The trailer then ends the "EOP" line.
    stream.EndLine() << "EOP";
    WriteDownloadTrailer(stream, location);
}

// The header announces the exact number of bytes, and the data follows on the same line with
// nothing added in between.
void WriteDataFile(prtstream& stream, const OString& name, int location, ByteSpan data)
{
    if (!WriteDownloadHeader(stream, name, location, static_cast<int>(data.size())))
        return;
    stream.Write(data);
    WriteDownloadTrailer(stream, location);
}

}  // namespace

FileSystem_Norvik::FileSystem_Norvik(prtstream& stream, PortMonitorState& monitor, StringLoader loadString)
    : m_stream(stream), m_monitor(monitor), m_loadString(std::move(loadString)),
      m_hasCard(!GetDownloadDriveLetter(stream, StorageLocation::kCard).IsEmpty())
{}

// A stream without a model has none of the features, so callers need no null test of their own.
bool FileSystem_Norvik::ModelSays(bool (&feature)(const PrinterModel&)) const
{
    const PrinterModel* model = m_stream.GetPrinterModel();
    return model && feature(*model);
}

// The card is left out unless the model takes downloads straight to it, which the constructor
// finds out once.
FileResult FileSystem_Norvik::GetDrives(DiskInformation& drives)
{
    for (const Drive& drive : kNorvikDrives) {
        if (drive.Location != StorageLocation::kCard || m_hasCard)
            drives.push_back(
                {.Name = drive.Name, .Description = m_loadString(drive.DescriptionId), .Type = drive.Type});
    }
    return FileResult::Success;
}

FileResult FileSystem_Norvik::ListDirectory(const OString& path, FilePropertiesArray& listing)
{
    if (path.IsEmpty())
        return FileResult::Failed;
    // Set before the printer is asked, so the capabilities are filled in even when the listing
    // then fails.
    listing.Capabilities = FolderCapability::kWrite | FolderCapability::kDelete;
    if (ModelSays(IsKevo2))
        listing.Capabilities |= FolderCapability::kDeleteAll;

    const bool usesReport = ModelSays(HasDiagnosticCommand);
    const Drive* drive = FindDriveByLetter(path);
    // Past this test a report always has a drive, which the command below relies on. The plain
    // listing does not need one.
    if (usesReport && !(drive && SelectDiagnosticInterface()))
        return FileResult::Failed;

    // The report letter differs from the drive letter for two drives: "R:" asks for "DFILELIST",
    // "F:" for "FFILELIST" and "E:" for "CFILELIST".
    const OString command = usesReport ? OString("DIAGNOSTIC REPORT ") + drive->ReportLetter + "FILELIST" : "~!F";
    const std::optional<Bytes> answer = FetchAnswer(m_loadString(IDS_LIST_PRINTER_FILES) + " " + path, command);
    if (!answer)
        return FileResult::Failed;

    const auto parse = usesReport ? ParseFileReport : ParseFileList;
    // Appends, so entries already in the listing stay. An empty answer is a success without new
    // entries.
    std::ranges::copy(parse(AsText(*answer)), std::back_inserter(listing.Entries));
    return FileResult::Success;
}

// The printer sends reports only through the interface that it was last told to use.
bool FileSystem_Norvik::SelectDiagnosticInterface()
{
    const OString port = m_monitor.GetPortType();
    if (m_diagnosticPort == port)
        return true;

    // Forgets the old port before trying the new one. If the query fails or the port cannot carry
    // reports, the next call tries again instead of relying on an outdated choice.
    m_diagnosticPort.reset();
    const bool canReport = port == PortType::kSerial || port == PortType::kUsb;
    if (canReport && RunQuery(m_loadString(IDS_SELECT_DIAGNOSTIC_INTERFACE), "DIAGNOSTIC INTERFACE " + port))
        m_diagnosticPort = port;
    return m_diagnosticPort.has_value();
}

FileResult FileSystem_Norvik::WriteWholeFile(const OString& path, ByteSpan data)
{
    const PrinterPath target = SplitPath(path);
    // Checked here because the writers below run inside the query, where the header's refusal
    // would not reach the caller as InvalidName.
    if (!IsSafePrinterFileName(target.Name))
        return FileResult::InvalidName;

    const int location = LocationOf(FindDriveByLetter(target.Drive));
    return ResultOf(RunWithoutAnswer(m_loadString(IDS_ACTION_SEND_FILE), {}, [&] {
        if (GetPrinterFileType(target.Name) == FileType::Text)
            WriteProgram(m_stream, target.Name, location, data);
        else
            WriteDataFile(m_stream, target.Name, location, data);
    }));
}

FileResult FileSystem_Norvik::RemoveFile(const OString& path)
{
    const PrinterPath target = SplitPath(path);
    if (!IsSafePrinterFileName(target.Name))
        return FileResult::InvalidName;

    const int location = LocationOf(FindDriveByName(target.Drive));
    // The writer's own name check cannot fail here, as the same check has just passed, so its
    // result is not used.
    return RunDeletion([&] { WriteDeleteCommand(m_stream, target.Name, location); });
}

FileResult FileSystem_Norvik::RemoveAllFiles(const OString& directory)
{
    const int location = LocationOf(FindDriveByName(SplitPath(directory).Drive));
    return RunDeletion([&] { WriteDeleteAllCommand(m_stream, location); });
}

// KEVO1 models get an extra query parameter. Success means that the query job completed.
FileResult FileSystem_Norvik::RunDeletion(const std::function<void()>& writeCommand)
{
    const OString parameters = ModelSays(IsKevo1) ? kRemoveFileParameter : "";
    return ResultOf(RunWithoutAnswer(m_loadString(IDS_DELETE_PRINTER_FILE), parameters, writeCommand));
}

std::optional<Bytes> FileSystem_Norvik::FetchAnswer(const OString& title, const OString& command)
{
    Bytes answer;
    // The response is fetched only after the job has completed, and under the title that its query
    // was added with.
    if (!RunQuery(title, command) || !m_stream.GetResponse(title, answer))
        return std::nullopt;
    return answer;
}

// The order is fixed: the command is written after its query has been added and before the queries
// are sent. The job number from BeginQueries is what QueryJob waits for.
bool FileSystem_Norvik::RunQuery(const OString& title, const OString& command)
{
    const int jobId = m_stream.BeginQueries(title);
    m_stream.AddQuery(title);
    (m_stream << command).EndLine();
    m_stream.SendQueries();
    return m_stream.QueryJob(title, jobId);
}

bool FileSystem_Norvik::RunWithoutAnswer(const OString& title, const OString& parameters,
                                         const std::function<void()>& writeCommand)
{
    const int jobId = m_stream.BeginQueries(title);
    m_stream.AddQueryNoRead(title, parameters);
    // Called once and before this method returns, so the callers' lambdas may capture their locals
    // by reference.
    writeCommand();
    m_stream.SendQueries();
    return m_stream.QueryJob(title, jobId);
}
