// Opens a page's menu where the user right-clicked.
#pragma once

#include "platform/win32.h"
#include "toolkit/menu.h"
#include "toolkit/window.h"

#include <bit>

// Shows the menu's first sub-menu at the position of the message in hand. The command reaches the page as WM_COMMAND.
inline void ShowContextMenu(UMenu& menu, const UWindow& page)
{
    const auto position = std::bit_cast<POINTS>(GetMessagePos());
    if (const UMenu* items = menu.GetSubMenu(0))
        items->TrackPopup(TPM_RIGHTBUTTON, position.x, position.y, page.GetHandle());
}
