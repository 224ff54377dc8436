// Starts this test program again beside the running test, so that a test can see what two processes do at once. The
// second process runs one test, which learns from SecondProcessArgument() that it is the second process and what to do.
//
//     TEST(Imports, InTurnAsASecondProcess)
//     {
//         const std::optional<std::wstring> file = SecondProcessArgument();
//         if (!file)
//             GTEST_SKIP() << "only as a second process";
//         ...
//     }
//     ...
//     SecondProcess importer("Imports.InTurnAsASecondProcess", path.wstring());
//     while (importer.IsRunning()) ...
//     EXPECT_EQ(importer.Wait(), 0u);
//
// The second test must not use a fixture that installs or clears anything, nor the scratch folder, which the first
// process owns.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

inline constexpr wchar_t kSecondProcessOption[] = L" --second-process=";

// What the second process was started with: all that follows the option on its command line. Nothing in the first.
[[nodiscard]] inline std::optional<std::wstring> SecondProcessArgument()
{
    const std::wstring_view commandLine = GetCommandLineW();
    const size_t option = commandLine.find(kSecondProcessOption);
    if (option == std::wstring_view::npos)
        return std::nullopt;
    return std::wstring(commandLine.substr(option + std::char_traits<wchar_t>::length(kSecondProcessOption)));
}

class SecondProcess {
public:
    static constexpr DWORD kWaitMilliseconds = 120'000;

    // `test` is the full name of the test that it runs, "Suite.Name".
    SecondProcess(const std::string& test, const std::wstring& argument)
    {
        wchar_t program[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring commandLine = L"\"" + std::wstring(program) + L"\" --gtest_filter=" +
                                   std::wstring(test.begin(), test.end()) + kSecondProcessOption + argument;
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started)) {
            ADD_FAILURE() << "the second process did not start: error " << GetLastError();
            return;
        }
        m_process.Reset(started.hProcess);
        const UniqueHandle thread(started.hThread);
    }
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    // One that still runs when the test ends has failed it, and is ended.
    ~SecondProcess()
    {
        if (IsRunning()) {
            ADD_FAILURE() << "the second process did not end";
            TerminateProcess(m_process.Get(), EXIT_FAILURE);
        }
    }

    [[nodiscard]] bool IsRunning() const
    {
        return m_process && WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT;
    }

    // Its exit code, 0 when its test passed; nothing when it did not start or did not end within the bound.
    std::optional<DWORD> Wait(DWORD milliseconds = kWaitMilliseconds) const
    {
        DWORD code = 0;
        if (!m_process || WaitForSingleObject(m_process.Get(), milliseconds) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(m_process.Get(), &code))
            return std::nullopt;
        return code;
    }

private:
    UniqueHandle m_process;
};
