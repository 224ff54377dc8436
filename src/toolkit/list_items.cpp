// Reading the items of list boxes and combo boxes.
#include "toolkit/list_items.h"

int CountItems(const UControl& list, const ListItemMessages& messages)
{
    return static_cast<int>(list.Send(messages.GetCount));
}

OString ReadItemText(const UControl& list, const ListItemMessages& messages, int index)
{
    OString text;
    if (const LRESULT length = list.Send(messages.GetTextLength, index); length > 0)
        list.Send(messages.GetText, index, text.GetWideBuffer(length));
    return text;
}

OStringArray ReadItemTexts(const UControl& list, const ListItemMessages& messages)
{
    OStringArray texts;
    for (int index = 0; index < CountItems(list, messages); ++index)
        texts.Add(ReadItemText(list, messages, index));
    return texts;
}

intptr_t ReadItemData(const UControl& list, const ListItemMessages& messages, int index)
{
    return index >= 0 && index < CountItems(list, messages) ? list.Send(messages.GetData, index) : 0;
}

void WriteItemData(const UControl& list, const ListItemMessages& messages, int index, intptr_t data)
{
    if (index >= 0)
        list.Send(messages.SetData, index, data);
}

int FindItemWithData(const UControl& list, const ListItemMessages& messages, intptr_t data)
{
    for (int index = 0, count = CountItems(list, messages); index < count; ++index) {
        if (list.Send(messages.GetData, index) == data)
            return index;
    }
    return -1;
}
