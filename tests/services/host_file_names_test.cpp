// The names that this computer's files may have, and the names that Windows takes for one file.
#include "services/host_file_names.h"

#include "common/text.h"
#include "platform/handles.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The expected values follow the rules that Windows documents for naming files.
TEST(HostFileNames, RefuseDevicesAndWhatWindowsForbids)
{
    const struct {
        const wchar_t* Name;
        bool Allowed;
    } cases[] = {
        {L"LOGO.PCX", true},
        {L"\u00C4rger 100% [x].txt", true},
        {L"b.", true},  // stored as "b"
        {L"c ", true},
        {L" con", true},
        {L"CONSOLE", true},
        {L"NULL.txt", true},
        {L"COM0", true},
        {L"LPT0.txt", true},
        {L"COM10", true},
        {L"COM", true},
        {L"a\x7F", true},
        {L"", false},
        {L".", false},
        {L"..", false},
        {L". .", false},
        {L"  ", false},
        {L"NUL", false},
        {L"nul.txt", false},
        {L"COM1", false},
        {L"aux.dat", false},
        {L"LPT9.x.y", false},
        {L"con .", false},
        {L"Prn  .log", false},
        {L"com\u00B9", false},
        {L"LPT\u00B3.txt", false},
        {L"a<b", false},
        {L"a>b", false},
        {L"a:b", false},
        {L"a\"b", false},
        {L"a/b", false},
        {L"..\\up", false},
        {L"a|b", false},
        {L"a?b", false},
        {L"*", false},
        {L"tab\tname", false},
        {L"line\rbreak", false},
    };
    for (const auto& [name, allowed] : cases)
        EXPECT_EQ(IsHostFileName(name), allowed) << ToUtf8(name);
}

// Whether a file made under the first name is found again under the second.
bool FileSystemOpensOneFile(const std::filesystem::path& folder, const std::wstring& first, const std::wstring& second)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const UniqueHandle made(CreateFileW((folder / first).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    EXPECT_TRUE(made);
    return GetFileAttributesW((folder / second).c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(HostFileNames, AreOneFileExactlyWhenTheFileSystemOpensOneForBoth)
{
    const struct {
        const wchar_t *First, *Second;
    } cases[] = {
        {L"A.TXT", L"a.txt"},
        {L"\u00C4.TXT", L"\u00E4.txt"},
        {L"\u0394elta", L"\u03B4ELTA"},
        {L"b", L"b."},
        {L"c", L"c "},
        {L"d", L"d . .."},
        {L"e.txt", L"e txt"},
        {L"f", L"f0"},
        {L".g", L"g"},
    };
    const std::filesystem::path folder = ScratchFolder() / "twins";
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(ToUtf8(first) + " and " + ToUtf8(second));
        EXPECT_EQ(NameOneHostFile(first, second), FileSystemOpensOneFile(folder, first, second));
        EXPECT_EQ(NameOneHostFile(second, first), NameOneHostFile(first, second));
    }
}

}  // namespace
