// The computer's disks as a file system, and what the base class builds from a derived one's operations.
#include "comm/native_file_system.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "platform/handles.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using enum FileResult;

// Runs FileSystem_Native on real files in a scratch folder, and the moving of files that the
// FileSystem base class builds from other operations. Conditions that a real disk seldom offers,
// such as huge files, short transfers or a 5 TB drive, come from redirected Windows calls of this
// program. A redirection lasts as long as the object that holds it, so where it is declared
// decides which steps it affects. List turns a listing into a map by name, which makes the checks
// independent of the order of the entries.
class NativeFileSystemTest : public testing::Test {
protected:
    OString Path(const wchar_t* name) const { return (m_folder / name).wstring(); }

    std::map<OString, FileProperties> List()
    {
        FilePropertiesArray listing;
        EXPECT_EQ(m_disk.ListDirectory(m_folder.wstring(), listing), Success);
        std::map<OString, FileProperties> entries;
        for (const FileProperties& entry : listing.Entries)
            entries[entry.Name] = entry;
        return entries;
    }

    const HMODULE m_program = GetModuleHandleW(nullptr);
    const std::filesystem::path m_folder = ScratchFolder();
    FileSystem_Native m_disk;
};

TEST_F(NativeFileSystemTest, WritesCopiesMovesReadsAndRemovesFiles)
{
    ASSERT_EQ(m_disk.WriteWholeFile(Path(L"a"), TextBytes("first")), Success);
    // Longer than "first", so a copy that failed to cut the target off would leave "firstritten".
    // The move then has to replace c, which exists and is empty.
    ASSERT_EQ(m_disk.WriteWholeFile(Path(L"b"), TextBytes("overwritten")), Success);
    ASSERT_EQ(m_disk.WriteWholeFile(Path(L"c"), {}), Success);
    EXPECT_EQ(m_disk.CopyFileTo(Path(L"a"), Path(L"b")), Success);
    EXPECT_EQ(m_disk.MoveFileTo(Path(L"b"), Path(L"c")), Success);
    EXPECT_EQ(m_disk.RemoveFile(Path(L"a")), Success);

    Bytes data;
    EXPECT_EQ(m_disk.ReadWholeFile(Path(L"c"), data), Success);
    // Reads into the same buffer on purpose: the last check expects "first" there still, so a file
    // that is not found must leave the data alone.
    EXPECT_EQ(m_disk.ReadWholeFile(Path(L"a"), data), NotFound);
    EXPECT_EQ(m_disk.RemoveFile(Path(L"b")), NotFound);
    EXPECT_EQ(m_disk.WriteWholeFile(Path(L"a|b"), {}), InvalidName);
    EXPECT_EQ(AsText(data), "first");
}

TEST_F(NativeFileSystemTest, MakesADirectoryUnlessAFileHasItsName)
{
    EXPECT_EQ(m_disk.MakeDirectory(Path(L"dir")), Success);
    // Making a directory that exists counts as success. Below, a file of that name makes it fail,
    // and so does deleting a directory that still holds something.
    EXPECT_EQ(m_disk.MakeDirectory(Path(L"dir")), Success);
    WriteBytes(m_folder / "dir" / "file", "x");
    EXPECT_EQ(m_disk.MakeDirectory(Path(L"dir\\file")), Failed);
    EXPECT_EQ(m_disk.DeleteDirectory(Path(L"dir")), Failed);
    EXPECT_EQ(m_disk.RemoveFile(Path(L"dir\\file")), Success);
    EXPECT_EQ(m_disk.DeleteDirectory(Path(L"dir")), Success);
}

TEST_F(NativeFileSystemTest, ListsEntriesWithTheTypeOfTheirWholeExtension)
{
    // The part after the last dot decides, in either case of letters: a.b.prn goes by "prn", and
    // font.TTF counts as a font. BMP has no dot and so no type, although its name equals a known
    // extension.
    const std::pair<const char*, int> types[] = {{"LOGO.bmp", 20}, {"font.TTF", 41}, {"a.b.prn", 10}, {"x.drv", 50},
                                                 {"f.otf", 40},    {"m.afm", 42},    {"b.bar", 30},   {"BMP", 0},
                                                 {"a.c", 0},       {"x.l", 0}};
    for (const auto& [name, type] : types)
        WriteBytes(m_folder / name, "123");
    std::filesystem::create_directory(m_folder / "dir.bmp");
    SetFileAttributesW(Path(L"BMP").WideStr(), FILE_ATTRIBUTE_READONLY);
    auto entries = List();
    // Set back right after the listing, as Windows refuses to delete a read-only file.
    SetFileAttributesW(Path(L"BMP").WideStr(), FILE_ATTRIBUTE_NORMAL);

    // Ten files and one directory make 11, which also shows that "." and ".." are left out.
    EXPECT_EQ(entries.size(), std::size(types) + 1);
    for (const auto& [name, type] : types)
        EXPECT_EQ(static_cast<int>(entries[name].Type), type) << name;
    EXPECT_EQ(entries["BMP"].Flags, 0x101);
    EXPECT_EQ(entries["BMP"].Size, 3u);
    EXPECT_EQ(entries["dir.bmp"].Flags, 0x2);
    // A directory has neither a type, whatever its name ends with, nor a size.
    EXPECT_EQ(entries["dir.bmp"].Type, FileType::Other);
    EXPECT_EQ(entries["dir.bmp"].Size, 0xFFFFFFFF);
}

TEST_F(NativeFileSystemTest, AnEmptyRootIsListedButAMissingDirectoryIsNot)
{
    // A root has no "." and "..", so an empty one makes the search itself fail with this error. In
    // other directories the search finds at least these two.
    const auto asForARoot = REDIRECT_IMPORT(m_program, FindFirstFileW, [](auto...) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    });
    EXPECT_TRUE(List().empty());
    FilePropertiesArray listing;
    // The redirection is still in force, so the search fails here with the same error as for the
    // empty root. The result has to rest on something other than that error. The capabilities are
    // filled in even so.
    EXPECT_EQ(m_disk.ListDirectory(Path(L"missing"), listing), NotFound);
    EXPECT_EQ(listing.Capabilities, 0x90F87u);
}

TEST_F(NativeFileSystemTest, AHugeFileHasNoSizeAndIsNotRead)
{
    WriteBytes(m_folder / "huge", "");
    // Sets the upper half of the size, which makes each entry found this way at least 4 GB. The
    // file is reached by this call because "." comes first in the search.
    const auto listed = REDIRECT_IMPORT(m_program, FindNextFileW, [](auto original, HANDLE search, auto* found) {
        const BOOL more = original(search, found);
        found->nFileSizeHigh = 1;
        return more;
    });
    const auto opened = REDIRECT_IMPORT(m_program, GetFileSizeEx, [](auto, HANDLE, LARGE_INTEGER* size) {
        // The lower 32 bits of this size are zero, so code that looked at them alone would take
        // the file for an empty one.
        size->QuadPart = 1ll << 32;
        return TRUE;
    });
    EXPECT_EQ(List().at("huge").Size, 0xFFFFFFFF);
    Bytes data;
    EXPECT_EQ(m_disk.ReadWholeFile(Path(L"huge"), data), Failed);
}

TEST_F(NativeFileSystemTest, ShortTransfersAndUnlistedErrorsAreFailures)
{
    WriteBytes(m_folder / "file", "12345");
    Bytes data;
    {
        // A share mode of 0 keeps others from opening the file. The block closes the handle again,
        // or the transfers below would fail for this reason and not for their length.
        const UniqueHandle inUse(
            CreateFileW(Path(L"file").WideStr(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(m_disk.ReadWholeFile(Path(L"file"), data), Failed);
    }
    // The call succeeds but moves 4 of the 5 bytes, so the failure can be noticed only by
    // comparing counts. The data must then be empty, not cut short.
    const auto oneByteLess = [](auto original, HANDLE file, auto buffer, DWORD size, auto... rest) {
        return original(file, buffer, size - 1, rest...);
    };
    const auto shortRead = REDIRECT_IMPORT(m_program, ReadFile, oneByteLess);
    const auto shortWrite = REDIRECT_IMPORT(m_program, WriteFile, oneByteLess);
    EXPECT_EQ(m_disk.ReadWholeFile(Path(L"file"), data), Failed);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(m_disk.WriteWholeFile(Path(L"file"), TextBytes("12345")), Failed);
}

TEST_F(NativeFileSystemTest, DescribesDrivesInKilobytes)
{
    const auto space = REDIRECT_IMPORT(m_program, GetDiskFreeSpaceExW,
                                       [](auto, LPCWSTR, auto, ULARGE_INTEGER* total, ULARGE_INTEGER* free) {
                                           // 5 TB are 5,368,709,120 KB, more than 32 bits hold, so
                                           // the total is reported as 0xFFFFFFFF. The 3000 free
                                           // bytes are rounded down to 2 KB.
                                           total->QuadPart = 5ull << 40;
                                           free->QuadPart = 3000;
                                           return TRUE;
                                       });
    const auto disc = REDIRECT_IMPORT(m_program, GetDriveTypeW, [](auto...) -> UINT { return DRIVE_CDROM; });
    DiskInformation drives;
    ASSERT_EQ(m_disk.GetDrives(drives), Success);
    const auto drive = std::ranges::find(drives, OString("C:"), &DiskProperties::Name);
    ASSERT_NE(drive, drives.end());
    EXPECT_EQ(drive->Flags, 0x104);
    EXPECT_EQ(drive->TotalSize, 0xFFFFFFFF);
    EXPECT_EQ(drive->FreeSize, 2u);
}

TEST_F(NativeFileSystemTest, FormatsOnlyWhatIsNamedLikeADrive)
{
    // Static because the function below is passed as a plain pointer and so cannot capture a local
    // variable.
    static std::vector<UINT> formatted;
    const auto dialog = REDIRECT_IMPORT(m_program, GetProcAddress, [](auto...) {
        return reinterpret_cast<FARPROC>(
            reinterpret_cast<void*>(+[](HWND, UINT drive, UINT, UINT) { formatted.push_back(drive); }));
    });
    // Only a letter with a colon is a drive here; even a trailing backslash is refused.
    for (const char* name : {"", "B", "BB", "B:\\"})
        EXPECT_EQ(m_disk.FormatDrive(name), NotSupported) << name;
    EXPECT_EQ(m_disk.FormatDrive("b:"), Success);
    // Drives count from A as 0, so "b:" is 1. A single entry also proves that none of the refused
    // names got as far as the dialog.
    EXPECT_EQ(formatted, std::vector<UINT>{1});
}

TEST(FileSystem, MovesByReadingWritingAndRemovingUntilAStepFails)
{
    // Notes each operation and refuses a path that ends with "locked". The move to such a path
    // stops at the write, so "remove a" is missing the second time and the source survives.
    struct Recorder : FileSystem {
        FileResult ReadWholeFile(const OString& path, Bytes&) override { return Note("read " + path); }
        FileResult WriteWholeFile(const OString& path, ByteSpan) override { return Note("write " + path); }
        FileResult RemoveFile(const OString& path) override { return Note("remove " + path); }
        FileResult Note(const OString& step)
        {
            Steps += step + ";";
            return step.EndsWith("locked") ? AccessDenied : Success;
        }
        OString Steps;
    } store;
    EXPECT_EQ(store.MoveFileTo("a", "b"), Success);
    EXPECT_EQ(store.MoveFileTo("a", "locked"), AccessDenied);
    EXPECT_EQ(store.Steps, "read a;write b;remove a;read a;write locked;");
    // The plain base class supports none of the steps, and the move passes that result on.
    EXPECT_EQ(FileSystem().MoveFileTo("a", "b"), NotSupported);
}

}  // namespace
