// Centres windows.
#include "toolkit/window_placement.h"

#include "foundation/geometry.h"

namespace {

ORect GetFrame(HWND window)
{
    ORect frame;
    return GetWindowRect(window, &frame) ? frame : ORect();
}

ORect CenterIn(const ORect& reference, const ORect& frame)
{
    const LONG left = reference.left + (reference.GetWidth() - frame.GetWidth()) / 2;
    const LONG top = reference.top + (reference.GetHeight() - frame.GetHeight()) / 2;
    return {left, top, left + frame.GetWidth(), top + frame.GetHeight()};
}

}  // namespace

HWND GetVisibleParent(HWND window)
{
    HWND ancestor = GetParent(window);
    while (ancestor && !IsWindowVisible(ancestor))
        ancestor = GetParent(ancestor);
    return ancestor;
}

void CenterWindow(HWND window, HWND over)
{
    const ORect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const ORect frame = GetFrame(window);
    ORect target = CenterIn(GetFrame(over), frame);
    if (target.left < 0 || target.top < 0 || target.right > screen.right || target.bottom > screen.bottom)
        target = CenterIn(screen, frame);
    MoveWindow(window, target.left, target.top, target.GetWidth(), target.GetHeight(), TRUE);
}
