// Starts this test program again beside the running test, so that a test can see what two processes do at once. The
// second process runs one body of its own, which only that process registers as a test:
//
//     SECOND_PROCESS_BODY(Imports, InTurnAsASecondProcess)
//     {
//         ... argument is what the first process gave
//     }
//     ...
//     SecondProcess importer("Imports.InTurnAsASecondProcess", path.wstring());
//     while (importer.IsRunning()) ...
//     EXPECT_EQ(importer.Wait(), 0u);
//
// The body must not use a fixture that installs or clears anything, nor the scratch folder, which the first process
// owns.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <map>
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

using SecondProcessBody = void (*)(const std::wstring& argument);

// The bodies by their test's full name, "Suite.Name".
[[nodiscard]] inline std::map<std::string, SecondProcessBody>& SecondProcessBodies()
{
    static std::map<std::string, SecondProcessBody> bodies;
    return bodies;
}

struct SecondProcessBodyRegistration {
    SecondProcessBodyRegistration(const char* test, SecondProcessBody body) { SecondProcessBodies()[test] = body; }
};

#define SECOND_PROCESS_BODY(suite, name)                                                                        \
    void suite##_##name##_Body([[maybe_unused]] const std::wstring& argument);                                  \
    const SecondProcessBodyRegistration suite##_##name##_Registration(#suite "." #name, suite##_##name##_Body); \
    void suite##_##name##_Body([[maybe_unused]] const std::wstring& argument)

// In a second process, registers the one body that it was started for as a test, before the tests run; in the first
// process, nothing.
inline void RegisterSecondProcessTest()
{
    const std::optional<std::wstring> argument = SecondProcessArgument();
    const std::string test = GTEST_FLAG_GET(filter);
    const auto body = SecondProcessBodies().find(test);
    if (!argument || body == SecondProcessBodies().end())
        return;
    class BodyTest : public testing::Test {
    public:
        BodyTest(SecondProcessBody run, std::wstring given) : m_run(run), m_argument(std::move(given)) {}
        void TestBody() override { m_run(m_argument); }

    private:
        SecondProcessBody m_run;
        std::wstring m_argument;
    };
    const size_t dot = test.find('.');
    testing::RegisterTest(
        test.substr(0, dot).c_str(), test.substr(dot + 1).c_str(), nullptr, nullptr, __FILE__, __LINE__,
        [run = body->second, given = *argument]() -> testing::Test* { return new BodyTest(run, given); });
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
