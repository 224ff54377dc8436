// A track bar whose positions stand for multiples of a step and whose value is mirrored in other controls.
#pragma once

#include "foundation/string.h"
#include "toolkit/control.h"

#include <vector>

// Once a value or position has been set, every change, the program's included, updates the buddies and sends the
// dialog WM_COMMAND with the slider's id, code 0 and the value (not a window) in lParam.
class USlider : public UControl {
public:
    // One position stands for `step` units of value; a step below 1 counts as 1.
    void SetRange(int min, int max, int step, bool redraw);
    // The distance, in units of value, between ticks and of a page step.
    void SetTickFrequency(int value);

    void SetValue(int value);
    [[nodiscard]] int GetValue() const;
    // Like SetValue, but in positions.
    void SetPos(int position, bool redraw);

    // The control, which must live as long as the slider's window, shows the value followed by the suffix.
    void AddBuddy(UControl* control);
    void SetSuffix(const OString& suffix) { m_suffix = suffix; }

protected:
    void Refresh() override;

private:
    bool m_valueShown = false;
    int m_divisor = 1;
    OString m_suffix;
    std::vector<UControl*> m_buddies;
};
