// The sizes and percentages of the font dialogs, and the editable lists in which they are shown.
#pragma once

#include "fonts/fixed_point.h"
#include "foundation/arithmetic.h"
#include "foundation/number_text.h"
#include "foundation/string.h"
#include "toolkit/combo_box.h"

#include <cstdint>

constexpr double kFullPercent = 100;

[[nodiscard]] inline uint32_t PercentToFixedPoint(double percent)
{
    return RoundHalfAwayFromZero(percent / kFullPercent * kFixedPointOne);
}

[[nodiscard]] inline double FixedPointToPercent(uint32_t factor)
{
    return factor * kFullPercent / kFixedPointOne;
}

// "100%", "66.7%".
[[nodiscard]] inline OString FormatPercent(double percent)
{
    return FormatDecimal1(percent) + "%";
}

// Offers the usual widths of condensed and expanded text.
inline void FillWidthList(UComboBox& list)
{
    list.ResetContent();
    list.AddStrings({"200%", "150%", "100%", "90%", "80%", "66%", "50%", "33%"});
}

// Selects the item with the text or, when there is none, puts the text into the edit field.
inline void SelectOrShowText(UComboBox& list, const OString& text)
{
    list.SelectString(text);
    if (list.GetCurSel() == kNotFound)
        list.SetText(text);
}

// Whether the notification says that the user picked an item or typed.
[[nodiscard]] inline bool IsChoice(int notification)
{
    return notification == CBN_SELCHANGE || notification == CBN_EDITCHANGE;
}

// What the user picked or typed. During CBN_SELCHANGE the edit field still has the text from before.
[[nodiscard]] inline OString GetChosenText(const UComboBox& list, int notification)
{
    return notification == CBN_SELCHANGE ? list.GetSelectedText() : list.GetText();
}
