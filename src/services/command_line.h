// Starting other programs.
#pragma once

#include "foundation/string.h"

// A program that comes with Windows, by the folder that holds it and its file name.
struct SystemProgram {
    enum class Folder { System, Windows };
    Folder Place;
    const char* FileName;  // with its extension: no default one is assumed
};

namespace SystemPrograms {
inline constexpr SystemProgram kHtmlHelp{SystemProgram::Folder::Windows, "hh.exe"};
inline constexpr SystemProgram kNotepad{SystemProgram::Folder::System, "NOTEPAD.EXE"};
inline constexpr SystemProgram kRunDll{SystemProgram::Folder::System, "rundll32.exe"};
inline constexpr SystemProgram kRegisterServer{SystemProgram::Folder::System, "regsvr32.exe"};
inline constexpr SystemProgram kNetworkShell{SystemProgram::Folder::System, "netsh.exe"};
}  // namespace SystemPrograms

// The program's full path, such as "C:\Windows\system32\netsh.exe".
[[nodiscard]] OString GetSystemProgramPath(const SystemProgram& program);

// Starts the program by its full path, which is also the first word of its command line, so that no folder is
// searched: a program of the same name in the host's current folder never runs in its place. The arguments follow as
// they are; a path among them must be quoted. Uses an SW_ show mode and does not wait. True when the process was
// created.
bool RunSystemProgram(const SystemProgram& program, const OString& arguments, unsigned short showMode);

// The text as one argument of a command line, by the rule of the C run time and CommandLineToArgvW: in quotes, with a
// backslash before each quote that it holds and the backslashes in front of a quote doubled.
[[nodiscard]] OString QuoteArgument(const OString& text);
