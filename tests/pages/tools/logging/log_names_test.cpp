// The rules for the folder names, directories and log names that the logging pages take from users.
#include "common/text.h"
#include "logging/log_definition.h"
#include "pages/tools/logging/log_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(LogNames, APrinterNameBecomesAFolderName)
{
    EXPECT_EQ(MakeFileSafeName(L"\\\\srv\\Label<1>:A").WideView(), L"--srv-Label(1)-A");
    EXPECT_EQ(MakeFileSafeName(L"a/b*c?d\"e|f").WideView(), L"a-b-c-d-e-f");
    // The logs of a shared printer keep a dash for each leading backslash.
    EXPECT_EQ(LogDefinition::DefaultDirectory(MakeFileSafeName(L"\\\\srv\\Label 1")).WideView(),
              L"C:\\Log Files\\--srv-Label 1");
}

TEST(LogNames, ATypedDirectoryKeepsOnlyTheColonOfItsDrive)
{
    const struct {
        const wchar_t* Typed;
        std::wstring_view Cleaned;
    } cases[] = {
        {L"C:\\Log:s\\a:b", L"C:\\Logs\\ab"},
        {L"D:\\Logs:\\x", L"D:\\Logs\\x"},
        {L"C:", L"C:"},
        {L"::::", L":::"},
        {L"", L""},
    };
    for (const auto& [typed, cleaned] : cases)
        EXPECT_EQ(CleanDirectoryPath(typed).WideView(), cleaned) << ToUtf8(typed);
}

TEST(LogNames, ALogNameHoldsNoSeparatorOfRegistryOrFilePaths)
{
    for (const wchar_t* name : {L"Jobs", L"Daily 100%", L"[SERVER]", L"\u00C4rger"})
        EXPECT_TRUE(HasOnlyLogNameCharacters(name)) << ToUtf8(name);
    for (const wchar_t* name : {L"Jobs/Fields", L"Jobs\\Fields", L"C:Jobs"})
        EXPECT_FALSE(HasOnlyLogNameCharacters(name)) << ToUtf8(name);
}

}  // namespace
