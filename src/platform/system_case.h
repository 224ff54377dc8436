// The upper-case table of the system itself, which the registry and the file system compare names by. MinGW's headers
// do not declare it; ntdll exports it in every process.
#pragma once

#include "platform/win32.h"

extern "C" {
// One UTF-16 unit in upper case by that table. A unit that the table does not map, a surrogate among them, comes back
// as it is.
__declspec(dllimport) WCHAR NTAPI RtlUpcaseUnicodeChar(WCHAR character);
}
