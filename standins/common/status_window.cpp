#include "common/status_window.h"

#include "platform/handles.h"

std::wstring StatusWindowProperty(const std::wstring& printer)
{
    return L"Corvane:Drivers:Window:" + printer + L":Status";
}

HWND FindStatusWindow(const std::wstring& printer)
{
    const auto window = static_cast<HWND>(GetPropW(GetDesktopWindow(), StatusWindowProperty(printer).c_str()));
    return IsWindow(window) ? window : nullptr;
}

void EndStatusMonitor(const std::wstring& printer)
{
    constexpr DWORD kPatienceMilliseconds = 10'000;

    const HWND window = FindStatusWindow(printer);
    if (!window)
        return;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    PostMessageW(window, kEndStatusMonitorMessage, 0, 0);
    WaitForSingleObject(process.Get(), kPatienceMilliseconds);
}
