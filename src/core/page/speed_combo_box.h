// A combo box of print speeds, written in the user's unit: "4.00 in/s".
#pragma once

#include "foundation/array.h"
#include "toolkit/combo_box.h"

// Speeds are in micrometres per second. Each item's data is its speed.
class UComboBox_Speed : public UComboBox_Data<long> {
public:
    void Reset();
    // `value` goes into the value list; it is the speed itself unless the printer has codes for its speeds.
    void AddSpeed(int speed, int value);
    void AddSpeed(int speed) { AddSpeed(speed, speed); }
    // Clears the selection when no item has the speed.
    void SelectSpeed(int speed) { SelectData(speed); }

    // In item order.
    [[nodiscard]] const OTypedArray<long>& GetValues() const { return m_values; }

private:
    OTypedArray<long> m_values;
};
