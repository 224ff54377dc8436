// What list boxes and combo boxes share: they answer for their items through messages that differ in name alone.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "toolkit/control.h"

#include <cstdint>

struct ListItemMessages {
    UINT GetCount;
    UINT GetTextLength;
    UINT GetText;
    UINT GetData;
    UINT SetData;
};

inline constexpr ListItemMessages kListBoxItems{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETITEMDATA, LB_SETITEMDATA};
inline constexpr ListItemMessages kComboBoxItems{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETITEMDATA,
                                                 CB_SETITEMDATA};

[[nodiscard]] int CountItems(const UControl& list, const ListItemMessages& messages);
// Empty for a missing item.
[[nodiscard]] OString ReadItemText(const UControl& list, const ListItemMessages& messages, int index);
// In item order.
[[nodiscard]] OStringArray ReadItemTexts(const UControl& list, const ListItemMessages& messages);
// 0 for a missing item.
[[nodiscard]] intptr_t ReadItemData(const UControl& list, const ListItemMessages& messages, int index);
// Ignores a negative index, which to the control would mean every item.
void WriteItemData(const UControl& list, const ListItemMessages& messages, int index, intptr_t data);
// The first item with that data, or -1.
[[nodiscard]] int FindItemWithData(const UControl& list, const ListItemMessages& messages, intptr_t data);
