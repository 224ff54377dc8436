// The colour chooser, which remembers the user's custom colours.
#pragma once

#include "platform/win32.h"
#include "toolkit/color.h"

class UDialog;

class UChooseColor {
public:
    // The chooser opens with `color`.
    explicit UChooseColor(const UDialog* owner, COLORREF color = UColor::kBlack) : m_owner(owner), m_color(color) {}

    // True when the user chose a colour. Otherwise nothing changes and nothing is stored.
    [[nodiscard]] bool Show();
    [[nodiscard]] COLORREF GetColor() const { return m_color; }

private:
    const UDialog* m_owner;
    COLORREF m_color;
};
