// A page's check boxes that each stand for one flag in the registry, off by default.
#pragma once

#include "core/page/prtpage.h"

#include <span>

struct StoredSwitch {
    int BoxId;
    const char* Key;
};

inline void ShowStoredSwitches(prtpage& page, std::span<const StoredSwitch> switches)
{
    for (const StoredSwitch& item : switches)
        page.SetCheck(item.BoxId, page.GetRegistry().GetBool(item.Key, false));
}

inline void StoreSwitches(prtpage& page, std::span<const StoredSwitch> switches)
{
    for (const StoredSwitch& item : switches)
        page.GetRegistry().SetBool(item.Key, page.IsChecked(item.BoxId));
}
