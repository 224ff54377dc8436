// Values and windows published by name on the desktop window, where every process that loads the driver sees them.
// They let a second request for a printer's window bring the open one forward.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

// Null when there is no such property. Properties outlive the process that set them.
[[nodiscard]] HANDLE GetDesktopProperty(const OString& name);
void SetDesktopProperty(const OString& name, HANDLE value);
void RemoveDesktopProperty(const OString& name);

void RegisterNamedWindow(const OString& name, HWND window);
void UnregisterNamedWindow(const OString& name);
// The registered handle, whether or not its window still exists; null when there is none.
[[nodiscard]] HWND FindNamedWindow(const OString& name);
// Brings the window to the foreground and answers it; null when none is registered or it no longer exists.
HWND ActivateNamedWindow(const OString& name);
