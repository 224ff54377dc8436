// Places a dialog over its owner.
#pragma once

#include "platform/win32.h"

// The nearest visible ancestor, or null.
[[nodiscard]] HWND GetVisibleParent(HWND window);

// Centres the window over `over`; on the primary screen when there is no such window or the result would leave it.
void CenterWindow(HWND window, HWND over);
