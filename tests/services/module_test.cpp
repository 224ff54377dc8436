// Module paths, starting programs and version resources.
#include "services/module.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "platform/handles.h"
#include "services/command_line.h"
#include "services/exception.h"
#include "services/file_version_info.h"
#include "services/system_library.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <utility>
#include <vector>

namespace {

TEST(Module, CompanionsLieBesideTheRecordedModule)
{
    SetModuleInstance(GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EQ(GetDriverDirectory(), "C:\\windows\\system32");
    EXPECT_EQ(GetNetworkMonitorLibraryPath(), "C:\\windows\\system32\\cvnetmon.d64");
    EXPECT_EQ(GetDebugLibraryPath(), "C:\\windows\\system32\\cvdbghelp.d64");
    SetModuleInstance(nullptr);
}

TEST(CommandLine, StartsAProgramOfWindowsByItsFullPathAlone)
{
    const auto folder = ScratchFolder() / "made";
    const UniqueResource<HANDLE, FindCloseChangeNotification> change(
        FindFirstChangeNotificationW(ScratchFolder().c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME));
    std::vector<std::pair<std::wstring, std::wstring>> started;
    const auto watch = REDIRECT_IMPORT(GetModuleHandleW(nullptr), CreateProcessW,
                                       [&](auto original, LPCWSTR program, LPWSTR line, auto... rest) {
                                           started.emplace_back(program ? program : L"(searched)", line);
                                           return original(program, line, rest...);
                                       });

    EXPECT_FALSE(RunSystemProgram({SystemProgram::Folder::System, "no_such_program.exe"}, "", SW_HIDE));
    const SystemProgram shell{SystemProgram::Folder::System, "cmd.exe"};
    ASSERT_TRUE(RunSystemProgram(shell, "/c mkdir " + QuoteArgument(folder.wstring()), SW_HIDE));

    WaitForSingleObject(change.Get(), 60'000);
    EXPECT_TRUE(std::filesystem::exists(folder));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], std::pair(std::wstring(LR"(C:\windows\system32\no_such_program.exe)"),
                                    std::wstring(LR"("C:\windows\system32\no_such_program.exe")")));
    EXPECT_EQ(started[1].first, L"C:\\windows\\system32\\cmd.exe");
    EXPECT_EQ(started[1].second, LR"("C:\windows\system32\cmd.exe" /c mkdir "C:\scratch\made")");
    EXPECT_EQ(GetSystemProgramPath(SystemPrograms::kHtmlHelp), "C:\\windows\\hh.exe");
}

// On a terminal server each user may have a Windows folder of their own, which is no place to take programs from.
TEST(SystemPrograms, ComeFromTheSystemsOwnWindowsFolder)
{
    const auto ownFolder =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetWindowsDirectoryW, [](auto, wchar_t* buffer, UINT size) -> UINT {
            const std::wstring_view folder = L"C:\\users\\someone\\windows";
            if (size <= folder.size())
                return static_cast<UINT>(folder.size() + 1);
            folder.copy(buffer, folder.size());
            buffer[folder.size()] = L'\0';
            return static_cast<UINT>(folder.size());
        });
    EXPECT_EQ(GetSystemProgramPath(SystemPrograms::kHtmlHelp), "C:\\windows\\hh.exe");
}

// Windows looks for a bare name in the program's folder first, where anyone who may write there could put a library.
TEST(SystemLibrary, LoadsFromTheSystemFolderAlone)
{
    EXPECT_FALSE(LoadSystemLibrary(L"versioned.dll"));
    EXPECT_TRUE(UniqueModule(LoadLibraryW(L"versioned.dll"))) << "it lies beside the program";

    const UniqueModule theme = LoadSystemLibrary(L"uxtheme.dll");
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(theme.Get(), path.data(), MAX_PATH));
    EXPECT_TRUE(theme);
    EXPECT_EQ(path, L"C:\\windows\\system32\\uxtheme.dll");
}

// The system's own parser must give back each text whole.
TEST(CommandLine, QuotesAnArgumentSoThatItIsReadBackWhole)
{
    const wchar_t* texts[] = {
        L"",
        L"Label 1",
        LR"(C:\Program Files\Corvane\norcvenu.chm::/base/Test.html)",
        LR"(4" wide)",
        LR"(C:\folder\)",
        LR"(\\host\" x)",
        LR"(a\\"b""c)",
        L"tab\there",
    };
    for (const wchar_t* text : texts) {
        const OString line = "program.exe " + QuoteArgument(text) + " next";
        int count = 0;
        const UniqueLocal<wchar_t**> arguments(CommandLineToArgvW(line.WideStr(), &count));
        ASSERT_EQ(count, 3) << ToUtf8(line.WideView());
        EXPECT_EQ(std::wstring(arguments.Get()[1]), text) << ToUtf8(line.WideView());
        EXPECT_EQ(std::wstring(arguments.Get()[2]), L"next");
    }
    EXPECT_EQ(QuoteArgument(LR"(C:\my d\m.d64)"), LR"("C:\my d\m.d64")");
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
