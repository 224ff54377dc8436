// Where this library and its companion files are.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

// Called once, on process attach. Until then the paths below are those of the process's executable.
void SetModuleInstance(HMODULE module);
[[nodiscard]] HMODULE GetModuleInstance();

// The full file name of this library.
[[nodiscard]] OString GetModulePath();
// Its folder, without a trailing backslash.
[[nodiscard]] OString GetModuleFolder();
// The folder of the driver's companion files, without a trailing backslash.
[[nodiscard]] OString GetDriverDirectory();
// The full file name of the process's executable.
[[nodiscard]] OString GetProgramPath();

// The network-monitor library in the driver's folder.
[[nodiscard]] OString GetNetworkMonitorLibraryPath();

// The driver's own copy of the library that writes crash dumps: its name in the resource archive, its place in the
// driver's folder, and the registry value in which the installation records that place.
[[nodiscard]] OString GetDebugLibraryName();
[[nodiscard]] OString GetDebugLibraryPath();
[[nodiscard]] OString GetDebugLibraryRegistryPath();
