// Streams, files and paths.
#include "services/file.h"

#include "common/text.h"
#include "foundation/string_array.h"
#include "services/paths.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct RecordingStream : OCore::OStream {
    explicit RecordingStream(unsigned capacity) : OStream(capacity) {}
    unsigned WriteRaw(const void*, unsigned size) override
    {
        Sizes.push_back(size);
        return Refuses ? 0 : size;
    }

    std::vector<unsigned> Sizes;
    bool Refuses = false;
};

TEST(Stream, WritesWholeBuffersAndTheRestOnFlush)
{
    RecordingStream buffered(1024);
    EXPECT_EQ(buffered.Write(Bytes(3000)), 3000u);
    EXPECT_EQ(buffered.Flush(), 952u);
    EXPECT_EQ(buffered.Sizes, (std::vector<unsigned>{1024, 1024, 952}));
    EXPECT_FALSE(buffered.HasFailed());

    RecordingStream unbuffered(0);
    unbuffered.Write(Bytes(3000));
    EXPECT_EQ(unbuffered.Sizes, std::vector<unsigned>{3000});
}

TEST(Stream, DropsWhatCouldNotBeWrittenAndRemembersIt)
{
    RecordingStream stream(4);
    stream.Refuses = true;
    EXPECT_EQ(stream.Write(Bytes(6)), 0u);
    stream.Refuses = false;
    EXPECT_EQ(stream.Flush(), 0u);
    EXPECT_TRUE(stream.HasFailed());
}

class File : public testing::Test {
protected:
    const std::filesystem::path location = ScratchFolder() / "file.txt";
    const OString path = location.wstring();
};

TEST_F(File, WritesTextInItsCodePage)
{
    {
        OFile file(path, OFile::kWrite | OFile::kCreate);
        file << L"\xE9" << -12 << static_cast<const char*>(nullptr) << OCore::OStream::EndLine;
        file.SetCodePage(kUtf8CodePage);
        file << L"\x20AC" << "\xE9";
    }
    EXPECT_EQ(ReadBytes(location), "\xE9-12\r\n\xE2\x82\xAC\xC3\xA9");
}

TEST_F(File, FlagsChooseCreationTruncationAndSharing)
{
    OFile missing(path, OFile::kWrite);
    EXPECT_FALSE(missing.IsOpen());
    missing << "lost";
    EXPECT_FALSE(missing.Close());
    EXPECT_FALSE(OFile::Exists(path));
    EXPECT_FALSE(OFile::Exists(ScratchFolder().wstring()));

    OFile(path, 0x1001) << "first text";
    OFile(path, 0x1001) << "second";
    OFile(path, 0x2001) << "+";
    EXPECT_EQ(ReadBytes(location), "second+");

    const OFile reader(path, OFile::kShareRead);
    EXPECT_EQ(reader.GetSize(), 7u);
    EXPECT_EQ(reader.GetName(), "file.txt");
    EXPECT_TRUE(OFile::Exists(path));
    EXPECT_FALSE(OFile(path, OFile::kWrite).IsOpen());
}

TEST_F(File, ReadsLinesOfAnyLengthAndEnding)
{
    const std::string longLine(1000, 'x');
    WriteBytes(location, "\xEF\xBB\xBF\xC3\xA9\r\n\r\na\0\rb\r\r\n"s + longLine + "\nlast");
    OFile file(path, OFile::kRead);
    file.SetCodePage(kUtf8CodePage);

    OStringArray lines;
    OString line;
    while (file.ReadLine(line))
        lines.Add(line);

    EXPECT_EQ(lines, (OStringArray{L"\xFEFF\xE9", "", "a\rb", longLine, "last"}));
    EXPECT_EQ(line, "last");
    EXPECT_EQ(line.GetCodePage(), kAnsiCodePage);
}

TEST_F(File, LeavesThePositionJustBehindALine)
{
    WriteBytes(location, "header\r\nbinary\nrest");
    OFile file(path, OFile::kRead);
    OString line;
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(AsText(file.ReadToEnd()), "binary\nrest");
    EXPECT_EQ(file.Seek(-4, FILE_END), 15u);
}

TEST(Paths, SplitAtTheLastBackslash)
{
    EXPECT_EQ(GetFolderPart("C:\\dir\\file.txt"), "C:\\dir");
    EXPECT_EQ(GetFileNamePart("C:\\dir\\file.txt"), "file.txt");
    EXPECT_EQ(GetFolderPart("file.txt"), "");
    EXPECT_EQ(GetFileNamePart("file.txt"), "file.txt");
}

TEST(Paths, ContractTheMostSpecificFolder)
{
    SetEnvironmentVariableW(L"USERPROFILE", L"C:\\Users\\kim");
    SetEnvironmentVariableW(L"ALLUSERSPROFILE", nullptr);
    SetEnvironmentVariableW(L"ProgramFiles", L"C:\\Program Files");
    SetEnvironmentVariableW(L"SystemDrive", L"C:");
    const std::pair<OString, const char*> cases[] = {
        {"c:\\users\\KIM\\x.txt", "%USERPROFILE%\\x.txt"},
        {"C:\\Program Files (x86)\\y", "%ProgramFiles% (x86)\\y"},
        {"C:\\a;c:\\b", "%SystemDrive%\\a;%SystemDrive%\\b"},
        {"D:\\x", "D:\\x"},
    };
    for (auto [path, expected] : cases) {
        ContractEnvironmentPaths(path);
        EXPECT_EQ(path, expected);
    }
}

TEST(Paths, ContractingEndsWhenTheValueIsPartOfTheName)
{
    SetEnvironmentVariableW(L"LABELS", L"label");
    OString path = "D:\\Label\\x";
    ContractEnvironmentVariable(path, "LABELS");
    EXPECT_EQ(path, "D:\\%LABELS%\\x");
}

}  // namespace
