// The "prtbitmap" window class: a preview or colour swatch that reports clicks to its dialog like a button.
// Pages feed it through prtpage::SetControlBitmap and prtpage::SetControlColor.
#pragma once

#include "platform/win32.h"

namespace BitmapControl {
// Both messages answer 1.
inline constexpr UINT kSetColor = WM_USER + 2;   // lParam: the COLORREF
inline constexpr UINT kSetBitmap = WM_USER + 3;  // wParam: transparent; lParam: an HBITMAP, which the control deletes

// The notification codes of its WM_COMMAND.
inline constexpr WORD kClicked = BN_CLICKED;
inline constexpr WORD kDoubleClicked = 101;
inline constexpr WORD kRightClicked = 102;
}  // namespace BitmapControl

// Counted for the process. True when this call really registered, or unregistered, the class.
bool RegisterBitmapControlClass();
bool UnregisterBitmapControlClass();
