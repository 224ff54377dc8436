// Context menus of lists.
#pragma once

#include "platform/win32.h"
#include "toolkit/menu.h"

// Shows the menu where the pointer was when the message in hand was sent.
inline void ShowContextMenu(const UMenu& menu, HWND owner)
{
    const DWORD position = GetMessagePos();
    menu.TrackPopup(TPM_RIGHTBUTTON, static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)), owner);
}
