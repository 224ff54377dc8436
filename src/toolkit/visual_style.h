// Visual styles, for controls that draw themselves. The theme library is loaded only when it is needed.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"

// True with common controls 6 when both the application and the desktop are themed; found out anew on every call.
[[nodiscard]] bool IsVisualStyleActive();

// The theme of one class of control. Draws nothing when there is no such theme.
class UTheme {
public:
    UTheme(HWND window, const wchar_t* themeClass);
    UTheme(const UTheme&) = delete;
    UTheme& operator=(const UTheme&) = delete;
    ~UTheme();

    void DrawParentBackground(HDC dc, const RECT& area) const;
    void DrawEdge(HDC dc, int part, int state, const RECT& area, UINT edge, UINT flags) const;
    void DrawBackground(HDC dc, int part, int state, const RECT& area) const;

private:
    HWND m_window;
    UniqueModule m_library;
    HANDLE m_theme = nullptr;
};
