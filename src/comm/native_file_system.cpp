// The Windows file functions behind FileSystem_Native.
#include "comm/native_file_system.h"

#include "foundation/string_array.h"
#include "platform/handles.h"
#include "services/system_library.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace {

// Carries out drive, directory and whole-file operations through the Win32 API and reports each
// outcome as a FileResult. Failures pass from GetLastError through LastFailure and MapWin32Error,
// so the error must be read before another Windows call can replace it. Listings are built by
// DescribeDrive and DescribeEntry, which turn Windows' attributes and sizes into flags and 32-bit
// numbers. Files are read and written in one piece, and count as done only once their handle has
// closed without error.
constexpr uint32_t kCapabilities = FolderCapability::kRead | FolderCapability::kWrite | FolderCapability::kDelete |
                                   FolderCapability::kRename | FolderCapability::kCut | FolderCapability::kPasteMoved |
                                   FolderCapability::kCopy | FolderCapability::kPasteCopied |
                                   FolderCapability::kMakeDirectory | FolderCapability::kDeleteDirectory;

constexpr uint64_t kBytesPerKilobyte = 1024;
// Whole files travel on with 32-bit signed counts.
constexpr int64_t kMaxFileSize = std::numeric_limits<int32_t>::max();

// The extensions are in upper case and separated by semicolons, as FileTypeOf compares them. The
// first row that contains the extension decides.
struct TypeByExtension {
    FileType Type;
    const char* Extensions;
};

constexpr TypeByExtension kFileTypes[] = {
    {FileType::Library, "DLL;DRV"},
    {FileType::Graphics, "BMP;GIF;PNG;JPG;JPEG;PCX;GRF"},
    {FileType::BitmapFont, "FON;FNT;OTF;OTC"},
    {FileType::TrueTypeFont, "TTF;TTC"},
    {FileType::FontMetrics, "PFM;PFB;AFM"},
    {FileType::Text, "TXT;PRN;FMT;ZPL;LAY"},
    {FileType::BarCode, "BAR"},
};

struct FlagByAttribute {
    DWORD Attribute;
    uint16_t Flag;
};

constexpr FlagByAttribute kAttributeFlags[] = {
    {FILE_ATTRIBUTE_READONLY, EntryFlag::kReadOnly},
    {FILE_ATTRIBUTE_HIDDEN, EntryFlag::kHidden},
    {FILE_ATTRIBUTE_SYSTEM, EntryFlag::kSystem},
};

// The result of the Windows call that has just failed; never a success, whatever the last error says.
FileResult LastFailure()
{
    // MapWin32Error gives Success for ERROR_SUCCESS and ERROR_NO_MORE_FILES. After a failed call
    // that would hide the failure, so it becomes Failed.
    const FileResult result = MapWin32Error(GetLastError());
    return result == FileResult::Success ? FileResult::Failed : result;
}

FileResult ResultOf(BOOL succeeded)
{
    return succeeded ? FileResult::Success : LastFailure();
}

// Closing may be the first to tell that the bytes did not get through.
FileResult CloseChecked(UniqueHandle file)
{
    // Release gives up ownership before the handle is closed, so the wrapper's destructor does not
    // close it again.
    return ResultOf(CloseHandle(file.Release()));
}

uint32_t ListedSize(uint64_t size)
{
    // A size too large for the field is held at kUnknownSize instead of losing its high bits.
    return static_cast<uint32_t>(std::min<uint64_t>(size, kUnknownSize));
}

bool IsDirectory(const OString& path)
{
    // Without the backslash, "C:" would mean that drive's current directory.
    const DWORD attributes = GetFileAttributesW((path + "\\").WideStr());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it must be ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool HasMoveFileEx()
{
    constexpr DWORD kWindowsNt4 = 4;
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    // The platform is tested besides the version because Windows 95 and 98 also have major version
    // 4, but no working MoveFileEx.
    return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           version.dwMajorVersion >= kWindowsNt4;
}

FileType FileTypeOf(const OString& name)
{
    const OString extension = GetUpperCaseExtension(name);
    for (const auto& [type, extensions] : kFileTypes) {
        if (SplitString(extensions, ";").Contains(extension))
            return type;
    }
    return FileType::Other;
}

FileProperties DescribeEntry(const WIN32_FIND_DATAW& found)
{
    FileProperties entry{.Name = found.cFileName};
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        entry.Flags = EntryFlag::kDirectory;
    } else {
        entry.Type = FileTypeOf(entry.Name);
        // The low half alone would mislead: a file of 5 GiB has 1 in the high half and would be
        // listed as 1 GiB.
        entry.Size = found.nFileSizeHigh == 0 ? found.nFileSizeLow : kUnknownSize;
    }
    // Must follow the branch above, which assigns the directory flag and would wipe out flags
    // added earlier.
    for (const auto& [attribute, flag] : kAttributeFlags) {
        if (found.dwFileAttributes & attribute)
            entry.Flags |= flag;
    }
    return entry;
}

DiskProperties DescribeDrive(const OString& root)
{
    // The root "c:\" is listed as "C:", the form that FormatDrive accepts.
    DiskProperties drive{.Name = OString(root).MakeUpper().TrimRight('\\')};

    wchar_t label[MAX_PATH] = {};
    DWORD volumeFlags = 0;
    // This call and the next fail for a drive without a disk. The drive is listed all the same,
    // with its description and sizes left at their defaults.
    if (GetVolumeInformationW(root.WideStr(), label, MAX_PATH, nullptr, nullptr, &volumeFlags, nullptr, 0)) {
        drive.Description = label;
        if (volumeFlags & FILE_READ_ONLY_VOLUME)
            drive.Flags |= EntryFlag::kReadOnly;
    }

    ULARGE_INTEGER totalBytes;
    ULARGE_INTEGER freeBytes;
    // Counting in kilobytes lets 32 bits reach about 4 TiB: 500 GiB is given as 524288000. The
    // free size is that of the whole volume, not the part a quota leaves to this user.
    if (GetDiskFreeSpaceExW(root.WideStr(), nullptr, &totalBytes, &freeBytes)) {
        drive.TotalSize = ListedSize(totalBytes.QuadPart / kBytesPerKilobyte);
        drive.FreeSize = ListedSize(freeBytes.QuadPart / kBytesPerKilobyte);
    }

    // The drive type is known even without a disk, so an empty CD drive is still marked read-only.
    const UINT type = GetDriveTypeW(root.WideStr());
    if (type == DRIVE_REMOVABLE)
        drive.Flags |= EntryFlag::kRemovable;
    else if (type == DRIVE_CDROM)
        drive.Flags |= EntryFlag::kReadOnly;
    return drive;
}

}  // namespace

FileResult MapWin32Error(DWORD error)
{
    // ERROR_NO_MORE_FILES is how a search ends normally, and ListDirectory counts on its being a
    // success. Callers that know a call has failed go through LastFailure instead.
    switch (error) {
    case ERROR_SUCCESS:
    case ERROR_NO_MORE_FILES: return FileResult::Success;
    case ERROR_ACCESS_DENIED:
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_WRITE_PROTECT: return FileResult::AccessDenied;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileResult::NotFound;
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME: return FileResult::InvalidName;
    default: return FileResult::Failed;
    }
}

FileResult FileSystem_Native::GetDrives(DiskInformation& drives)
{
    // Asked with no buffer, Windows gives the length needed, including the final null: 9
    // characters for "A:\" and "C:\", each with its own null. The extra element keeps the vector
    // non-empty when the call fails and gives 0.
    const DWORD length = GetLogicalDriveStringsW(0, nullptr);
    std::vector<wchar_t> list(length + 1);
    if (length == 0 || GetLogicalDriveStringsW(length, list.data()) == 0)
        return LastFailure();

    OStringArray roots;
    roots.AddMultiString(list);
    // The drives are appended; whatever the caller's list already holds stays in it.
    for (const OString& root : roots)
        drives.push_back(DescribeDrive(root));
    return FileResult::Success;
}

FileResult FileSystem_Native::FormatDrive(const OString& drive)
{
    using FormatFunction = DWORD WINAPI(HWND owner, UINT driveNumber, UINT formatId, UINT options);
    constexpr UINT kDefaultFormat = 0xFFFF;  // SHFMT_ID_DEFAULT

    // A letter and a colon, without a backslash; a network path has no drive number to pass on.
    if (!drive.MatchesWildcard("?:"))
        return FileResult::NotSupported;
    // Keeps the library loaded until the function returns, and so for as long as the dialog runs.
    const UniqueModule shell(LoadSystemLibrary(L"shell32.dll"));
    const auto format = shell ? FindExport<FormatFunction>(shell.Get(), "SHFormatDrive") : nullptr;
    if (!format)
        return FileResult::NotSupported;

    // The dialog relies on the system's own prompt for a missing disk.
    const UINT errorMode = SetErrorMode(GetErrorMode() & ~SEM_FAILCRITICALERRORS);
    const ScopeExit restoreErrorMode([&] { SetErrorMode(errorMode); });
    // The shell counts drives from 0 for A, so "c:" becomes 2; without the upper case the
    // subtraction would give 34. The dialog's own answer is not evaluated: Success means that it
    // was shown, even if the user cancelled it.
    format(nullptr, OString(drive).MakeUpper().GetAt(0) - L'A', kDefaultFormat, 0);
    return FileResult::Success;
}

FileResult FileSystem_Native::ListDirectory(const OString& path, FilePropertiesArray& listing)
{
    // Set before the search, so that an empty directory, or one that cannot be read, still tells
    // what the file system can do.
    listing.Capabilities = kCapabilities;

    WIN32_FIND_DATAW found;
    const OString pattern = path + "\\*.*";
    const UniqueFindHandle search(FindFirstFileW(pattern.WideStr(), &found));
    if (!search) {
        // A drive's root has no "." entry, so in an empty one nothing is found.
        const bool nothingFound = GetLastError() == ERROR_FILE_NOT_FOUND;
        // Saved before IsDirectory runs, because its Windows call may replace the last error.
        const FileResult failure = LastFailure();
        // An empty drive root is a success with no entries, while a path that is not a directory
        // keeps the original failure.
        return nothingFound && IsDirectory(path) ? FileResult::Success : failure;
    }

    do {
        const OString name = found.cFileName;
        if (name != "." && name != "..")
            listing.Entries.push_back(DescribeEntry(found));
    } while (FindNextFileW(search.Get(), &found));
    // The loop ends when FindNextFileW fails, and the reason decides: the normal end gives
    // Success, and another error gives a failure with the entries found so far left in the
    // listing.
    return MapWin32Error(GetLastError());
}

FileResult FileSystem_Native::MakeDirectory(const OString& path)
{
    if (CreateDirectoryW(path.WideStr(), nullptr))
        return FileResult::Success;
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return LastFailure();
    // Windows reports the same error when a file has that name, so an existing path counts as
    // success only if it is a directory.
    return IsDirectory(path) ? FileResult::Success : FileResult::Failed;
}

FileResult FileSystem_Native::DeleteDirectory(const OString& path)
{
    // Windows removes only an empty directory; its contents must be deleted first.
    return ResultOf(RemoveDirectoryW(path.WideStr()));
}

FileResult FileSystem_Native::ReadWholeFile(const OString& path, Bytes& data)
{
    // A share mode of 0 keeps others from opening the file meanwhile, so its size cannot change
    // between the query and the read. It also makes the opening fail while another program holds
    // the file open.
    UniqueHandle file(
        CreateFileW(path.WideStr(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size))
        return LastFailure();
    // Past this check the high half of the size is 0, so LowPart is the whole size: 2147483647
    // bytes still pass, one more fails.
    if (size.QuadPart > kMaxFileSize)
        return FileResult::Failed;

    // Read into a buffer of its own, so the caller's data stays as it was if anything fails.
    Bytes contents;
    try {
        contents.resize(size.LowPart);
    } catch (const std::bad_alloc&) {
        return FileResult::Failed;
    }

    DWORD read = 0;
    if (!ReadFile(file.Get(), contents.data(), size.LowPart, &read, nullptr))
        return LastFailure();
    // ReadFile can succeed with fewer bytes than asked for; a partial file is not handed on.
    if (read != size.LowPart)
        return FileResult::Failed;

    const FileResult result = CloseChecked(std::move(file));
    if (result == FileResult::Success)
        data = std::move(contents);
    return result;
}

FileResult FileSystem_Native::WriteWholeFile(const OString& path, ByteSpan data)
{
    // CREATE_ALWAYS empties an existing file on opening, so its old contents are gone even if the
    // writing then fails.
    UniqueHandle file(
        CreateFileW(path.WideStr(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr))
        return LastFailure();
    // Compared with the full size rather than the 32-bit count, so data too long for a DWORD is
    // reported as Failed. On that path the wrapper closes the file.
    return written == data.size() ? CloseChecked(std::move(file)) : FileResult::Failed;
}

FileResult FileSystem_Native::CopyFileTo(const OString& source, const OString& destination)
{
    // FALSE lets the copy replace an existing destination.
    return ResultOf(CopyFileW(source.WideStr(), destination.WideStr(), FALSE));
}

FileResult FileSystem_Native::MoveFileTo(const OString& source, const OString& destination)
{
    // Plain MoveFileW does not replace an existing destination; on these systems such a move
    // fails.
    if (!HasMoveFileEx())
        return ResultOf(MoveFileW(source.WideStr(), destination.WideStr()));
    // Moving a file to another volume is a copy followed by a deletion, which Windows does only
    // when the copy flag permits it.
    return ResultOf(
        MoveFileExW(source.WideStr(), destination.WideStr(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED));
}

FileResult FileSystem_Native::RemoveFile(const OString& path)
{
    // A file marked read-only is refused with ERROR_ACCESS_DENIED, and so gives AccessDenied.
    return ResultOf(DeleteFileW(path.WideStr()));
}
