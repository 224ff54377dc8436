// An edit field for a length, shown in the user's unit and read back with or without a unit name.
#pragma once

#include "foundation/length.h"
#include "toolkit/edit.h"

class UEdit_Measurement : public UEdit {
public:
    // Shows the length with two decimals and the unit: "12.35 mm".
    void SetValue(int micrometres);
    // In micrometres: exactly the length last set while its text is untouched, else what the user typed.
    // Only "." is a decimal point; a unit is known by its first letter; a text without a number reads 0.
    [[nodiscard]] int GetValue() const;

private:
    void UpdateText();
    [[nodiscard]] OLength ParseText() const;
    [[nodiscard]] const char* GetUserUnit() const;

    OLength m_value;
    OLength m_shownValue;  // what the text of m_value reads back as
    bool m_writing = false;
};
