// Starting other programs.
#include "services/command_line.h"

#include "platform/handles.h"
#include "platform/win32.h"

#include <string>

bool RunCommandLine(const OString& commandLine, unsigned short showMode)
{
    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = showMode};
    PROCESS_INFORMATION started{};
    std::wstring writableCommandLine(commandLine.WideView());
    if (!CreateProcessW(nullptr, writableCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return false;

    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    return true;
}
