// The root of the control and dialog hierarchies.
#pragma once

#include "platform/win32.h"

// Windows keep pointers to these objects, so they can be neither copied nor moved.
class UWindow {
public:
    UWindow() = default;
    UWindow(const UWindow&) = delete;
    UWindow& operator=(const UWindow&) = delete;
    virtual ~UWindow() = default;

    // Null until the object is bound to a window.
    [[nodiscard]] HWND GetHandle() const { return m_window; }
    void SetHandle(HWND window) { m_window = window; }

private:
    HWND m_window = nullptr;
};
