// Starting other programs.
#include "services/command_line.h"

#include "platform/handles.h"
#include "platform/win32.h"
#include "services/paths.h"

#include <string>

OString GetSystemProgramPath(const SystemProgram& program)
{
    const OString folder =
        program.Place == SystemProgram::Folder::System ? GetSystemDirectoryPath() : GetSystemWindowsDirectoryPath();
    return folder + "\\" + program.FileName;
}

bool RunSystemProgram(const SystemProgram& program, const OString& arguments, unsigned short showMode)
{
    const OString path = GetSystemProgramPath(program);
    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = showMode};
    PROCESS_INFORMATION started{};
    const OString commandLine = arguments.IsEmpty() ? QuoteArgument(path) : QuoteArgument(path) + " " + arguments;
    std::wstring writableCommandLine(commandLine.WideView());
    if (!CreateProcessW(path.WideStr(), writableCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return false;

    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    return true;
}

OString QuoteArgument(const OString& text)
{
    std::wstring quoted(1, L'"');
    size_t backslashes = 0;
    for (const wchar_t character : text.WideView()) {
        if (character == L'"')
            quoted.append(backslashes + 1, L'\\');
        backslashes = character == L'\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, L'\\') + L'"';
}
