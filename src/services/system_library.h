// Libraries that come with Windows.
#pragma once

#include "platform/handles.h"

// Loads a library of Windows, such as "uxtheme.dll", from the system folder alone: a file of that name in the host
// program's folder or in its current folder never loads in its place. Side-by-side redirection still applies, so the
// common controls come in the version that the active context names. Null when the library is missing.
[[nodiscard]] UniqueModule LoadSystemLibrary(const wchar_t* fileName);
