// Push buttons and check boxes.
#pragma once

#include "platform/win32.h"
#include "toolkit/control.h"

class UButton : public UControl {};

class UCheckBox : public UButton {
public:
    // True for the indeterminate state too.
    [[nodiscard]] bool GetCheck() const { return Send(BM_GETCHECK) != BST_UNCHECKED; }
    void SetCheck(bool check) { Send(BM_SETCHECK, check ? BST_CHECKED : BST_UNCHECKED); }
};
