// Drop-down lists whose items are a text and a number, filled from a table.
#include "pages/fonts/barcode/choice_list.h"

#include "core/page/prtpage.h"

// Fills combo boxes with pairs of a text and a number and reads the number of the selected item
// back, so that callers work with stored values and not with list positions.
bool SelectChoice(const prtpage& page, int listId, int value)
{
    if (page.SelectComboByData(listId, value))
        return true;
    // An earlier selection must not stay and pass for the value that was not found.
    page.SetComboSelection(listId, kNotFound);
    return false;
}

bool FillChoices(const prtpage& page, int listId, const Choices& choices, int value)
{
    page.ClearComboBox(listId);
    for (const Choice& choice : choices)
        page.AddComboItem(listId, choice.Text, choice.Value);
    return SelectChoice(page, listId, value);
}

int GetChosenValue(const prtpage& page, int listId)
{
    return static_cast<int>(page.GetComboSelectedData(listId));
}

void EnableWithLabel(const prtpage& page, int controlId, int labelId, bool enable)
{
    page.EnableControl(controlId, enable);
    page.EnableControl(labelId, enable);
}
