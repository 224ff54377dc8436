// Module paths, starting programs and version resources.
#include "services/module.h"

#include "platform/handles.h"
#include "services/command_line.h"
#include "services/exception.h"
#include "services/file_version_info.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

TEST(Module, CompanionsLieBesideTheRecordedModule)
{
    SetModuleInstance(GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EQ(GetDriverDirectory(), "C:\\windows\\system32");
    EXPECT_EQ(GetNetworkMonitorLibraryPath(), "C:\\windows\\system32\\cvnetmon.d64");
    EXPECT_EQ(GetDebugLibraryPath(), "C:\\windows\\system32\\cvdbghelp.d64");
    SetModuleInstance(nullptr);
}

TEST(CommandLine, StartsAProgramThatExists)
{
    const auto folder = ScratchFolder() / "made";
    const UniqueResource<HANDLE, FindCloseChangeNotification> change(
        FindFirstChangeNotificationW(ScratchFolder().c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME));

    EXPECT_FALSE(RunCommandLine("no_such_program.exe", SW_HIDE));
    ASSERT_TRUE(RunCommandLine(L"cmd.exe /c mkdir \"" + folder.wstring() + L"\"", SW_HIDE));

    WaitForSingleObject(change.Get(), 60'000);
    EXPECT_TRUE(std::filesystem::exists(folder));
}

TEST(FileVersionInfo, PrefersTheNeutralTranslation)
{
    const FileVersionInfo version((ProgramFolder() / "versioned.dll").wstring());
    EXPECT_EQ(version.GetStringValue("ProductVersion"), "Neutral");
    EXPECT_EQ(version.GetStringValue("Product Tag"), "Only in English");
    EXPECT_EQ(version.GetStringValue("Platform"), "");
    ASSERT_TRUE(version.GetFixedFileInfo());
    EXPECT_EQ(version.GetFixedFileInfo()->dwProductVersionMS, 0x00050006u);
}

TEST(FileVersionInfo, AMissingFileThrowsALocatedExceptionEvenWithoutAFrame)
{
    try {
        const FileVersionInfo version("C:\\missing.dll");
        FAIL() << "nothing was thrown";
    } catch (const OException& exception) {
        EXPECT_EQ(exception.GetCode(), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(exception.GetFunction(), "FileVersionInfo::_GetFileVersionInfo");
        EXPECT_EQ(exception.GetFile(), ".\\FileVersionInfo");
        EXPECT_GT(exception.GetLine(), 0);
    }
}

}  // namespace
