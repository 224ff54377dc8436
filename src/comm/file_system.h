// A store of drives, directories and files: the computer's disks or a printer's memory.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

enum class FileResult : uint32_t {
    Success = 0,
    Failed = 1,
    NotSupported = 2,
    AccessDenied = 3,
    NotFound = 4,
    InvalidName = 5,
};

// Bits of DiskProperties::Flags and FileProperties::Flags.
namespace EntryFlag {
inline constexpr uint16_t kFile = 0x001;
inline constexpr uint16_t kDirectory = 0x002;
inline constexpr uint16_t kDrive = 0x004;
inline constexpr uint16_t kReadOnly = 0x100;
inline constexpr uint16_t kSystem = 0x200;
inline constexpr uint16_t kHidden = 0x400;
inline constexpr uint16_t kRemovable = 0x800;
}  // namespace EntryFlag

// What may be done in a listed directory.
namespace FolderCapability {
inline constexpr uint32_t kRead = 0x00001;  // retrieve files, open subfolders
inline constexpr uint32_t kWrite = 0x00002;
inline constexpr uint32_t kDelete = 0x00004;
inline constexpr uint32_t kDeleteAll = 0x00008;  // at once, through FileSystem::RemoveAllFiles
inline constexpr uint32_t kRename = 0x00080;
inline constexpr uint32_t kCut = 0x00100;
inline constexpr uint32_t kPasteMoved = 0x00200;
inline constexpr uint32_t kCopy = 0x00400;
inline constexpr uint32_t kPasteCopied = 0x00800;
inline constexpr uint32_t kMakeDirectory = 0x10000;
inline constexpr uint32_t kDeleteDirectory = 0x80000;
}  // namespace FolderCapability

enum class DriveType : uint16_t { Host = 500, PrinterMemory = 510, PrinterCard = 520 };

enum class FileType : uint16_t {
    Other = 0,
    Text = 10,  // printer programs too
    Graphics = 20,
    BarCode = 30,
    BitmapFont = 40,
    TrueTypeFont = 41,
    FontMetrics = 42,
    Library = 50,
};

// A size that is not reported or does not fit.
constexpr uint32_t kUnknownSize = 0xFFFFFFFF;

struct DiskProperties {
    OString Name;  // "C:"
    OString Description;
    uint16_t Flags = EntryFlag::kDrive;
    DriveType Type = DriveType::Host;
    uint32_t TotalSize = kUnknownSize;  // in units of 1024 bytes, as are the next two
    uint32_t FreeSize = kUnknownSize;
    uint32_t UsedSize = kUnknownSize;
};

using DiskInformation = std::vector<DiskProperties>;

struct FileProperties {
    OString Name;  // without its folder
    uint16_t Flags = EntryFlag::kFile;
    FileType Type = FileType::Other;
    uint32_t Size = kUnknownSize;  // bytes
};

struct FilePropertiesArray {
    uint32_t Capabilities = 0;  // FolderCapability bits
    std::vector<FileProperties> Entries;
};

// The text after the last dot, in upper case; empty for a name without a dot.
[[nodiscard]] OString GetUpperCaseExtension(const OString& fileName);

// Paths are full paths; that of a directory has no trailing backslash. Every failure is a result, and this class itself
// supports nothing.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Appends the drives.
    [[nodiscard]] virtual FileResult GetDrives(DiskInformation& drives);
    [[nodiscard]] virtual FileResult FormatDrive(const OString& drive);
    // Sets the capabilities and appends the entries.
    [[nodiscard]] virtual FileResult ListDirectory(const OString& path, FilePropertiesArray& listing);
    // A directory that already exists is a success.
    [[nodiscard]] virtual FileResult MakeDirectory(const OString& path);
    [[nodiscard]] virtual FileResult DeleteDirectory(const OString& path);
    [[nodiscard]] virtual FileResult ReadWholeFile(const OString& path, Bytes& data);
    [[nodiscard]] virtual FileResult WriteWholeFile(const OString& path, ByteSpan data);
    // Both replace an existing destination. Here they read and write, then remove, and stop at the first failure.
    [[nodiscard]] virtual FileResult CopyFileTo(const OString& source, const OString& destination);
    [[nodiscard]] virtual FileResult MoveFileTo(const OString& source, const OString& destination);
    // Removes the one file that the path names, and never others through a wildcard.
    [[nodiscard]] virtual FileResult RemoveFile(const OString& path);
    // Removes every file of the directory at once, where its listing has FolderCapability::kDeleteAll.
    [[nodiscard]] virtual FileResult RemoveAllFiles(const OString& directory);
};
