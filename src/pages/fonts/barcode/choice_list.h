// Drop-down lists whose items are a text and a number, filled from a table.
#pragma once

#include "toolkit/locale_string.h"

#include <vector>

class prtpage;

struct Choice {
    ULocaleString Text;
    int Value;
};
using Choices = std::vector<Choice>;

// Selects the first item with that value. When there is none, nothing is selected and the result is false.
bool SelectChoice(const prtpage& page, int listId, int value);
// Replaces the items of the list, then does as SelectChoice.
bool FillChoices(const prtpage& page, int listId, const Choices& choices, int value);
// 0 when nothing is selected.
[[nodiscard]] int GetChosenValue(const prtpage& page, int listId);

void EnableWithLabel(const prtpage& page, int controlId, int labelId, bool enable);
