// The window of a printer's status monitor, as other processes reach it.
#pragma once

#include "platform/win32.h"

#include <string>

// WM_CLOSE only hides the window; this message ends its process.
constexpr UINT kEndStatusMonitorMessage = WM_APP;

// The property of the desktop under which the window is registered.
[[nodiscard]] std::wstring StatusWindowProperty(const std::wstring& printer);
// Null when the printer's status monitor is not running.
[[nodiscard]] HWND FindStatusWindow(const std::wstring& printer);
// Returns when its process has ended. Nothing happens when it is not running.
void EndStatusMonitor(const std::wstring& printer);
