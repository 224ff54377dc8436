/*
 * Takes the project and package folders from environment variables, and the program folder from
 * the path of the running program. Scratch space is one fixed folder, which is emptied whenever a
 * different test asks for it.
 */
#include "support/test_files.h"

#include "common/text.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path FromEnvironment(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    Require(value, "start the tests with ./test");
    return value;
}

}  // namespace

fs::path ProjectFolder()
{
    return FromEnvironment(L"PROJECT_DIR");
}

fs::path PackageFolder()
{
    return FromEnvironment(L"DRIVER_PACKAGE");
}

fs::path ProgramFolder()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, std::size(program));
    return fs::path(program).parent_path();
}

fs::path ScratchFolder()
{
    // Remembers which test asked last, so further calls in that test keep the files it has
    // written.
    static const testing::TestInfo* owner = nullptr;
    const fs::path folder = L"C:\\scratch";
    const testing::TestInfo* current = testing::UnitTest::GetInstance()->current_test_info();
    if (std::exchange(owner, current) != current) {
        EmptyFolder(folder);
    }
    return folder;
}

void EmptyFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Clears the read-only attribute, which would keep the file from being removed.
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.is_directory())
            EmptyFolder(entry);
        // With an error code, remove reports a failure here instead of throwing, and the loop goes
        // on.
        std::error_code inUse;
        fs::remove(entry, inUse);
    }
}

void SaveScreenshot(const Picture& picture, const std::string& name)
{
    SavePng(picture, ProjectFolder() / "build" / "screenshots" / (name + ".png"));
}

void SaveScreenshot(HWND window, const std::string& name)
{
    SaveScreenshot(CaptureWindow(window), name);
}
