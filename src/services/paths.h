// Parts of file paths, well-known folders, and their contraction to environment references.
#pragma once

#include "foundation/string.h"

// The text before the last backslash; empty when there is none.
[[nodiscard]] OString GetFolderPart(const OString& path);
// The text after the last backslash; the whole path when there is none.
[[nodiscard]] OString GetFileNamePart(const OString& path);

// Without a trailing backslash; empty on failure.
[[nodiscard]] OString GetSystemDirectoryPath();
[[nodiscard]] OString GetWindowsDirectoryPath();
// The system's own Windows folder, where its programs are; on a terminal server the one above may be the user's.
[[nodiscard]] OString GetSystemWindowsDirectoryPath();
// The user's temporary folder, with a trailing backslash; empty on failure.
[[nodiscard]] OString GetTemporaryDirectoryPath();

// Replaces each occurrence of the variable's value (ASCII case ignored) by "%name%".
void ContractEnvironmentVariable(OString& path, const OString& name);
// Contracts the profile folders, the program folder, the Windows folder and the system drive, in that order.
void ContractEnvironmentPaths(OString& path);
