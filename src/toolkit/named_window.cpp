// Properties of the desktop window.
#include "toolkit/named_window.h"

namespace {

OString PropertyName(const OString& name)
{
    return L"Corvane:Drivers:" + name;
}

OString WindowProperty(const OString& name)
{
    return L"Window:" + name;
}

}  // namespace

HANDLE GetDesktopProperty(const OString& name)
{
    return GetPropW(GetDesktopWindow(), PropertyName(name).WideStr());
}

void SetDesktopProperty(const OString& name, HANDLE value)
{
    SetPropW(GetDesktopWindow(), PropertyName(name).WideStr(), value);
}

void RemoveDesktopProperty(const OString& name)
{
    RemovePropW(GetDesktopWindow(), PropertyName(name).WideStr());
}

void RegisterNamedWindow(const OString& name, HWND window)
{
    SetDesktopProperty(WindowProperty(name), window);
}

void UnregisterNamedWindow(const OString& name)
{
    RemoveDesktopProperty(WindowProperty(name));
}

HWND FindNamedWindow(const OString& name)
{
    return static_cast<HWND>(GetDesktopProperty(WindowProperty(name)));
}

HWND ActivateNamedWindow(const OString& name)
{
    const HWND window = FindNamedWindow(name);
    if (!IsWindow(window))
        return nullptr;
    SetForegroundWindow(window);
    return window;
}
