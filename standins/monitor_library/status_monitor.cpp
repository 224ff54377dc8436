// The status monitor, which the driver starts through rundll32: one process and one window for each printer.
#include "common/status_window.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <span>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kWindowClass[] = L"Corvane Status Monitor";
constexpr SIZE kWindowSize{260, 90};

// Unlike ShowWindow, this is not overruled by the show mode with which the process was started.
void SetShown(HWND window, bool shown)
{
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

LRESULT CALLBACK StatusWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: SetShown(window, false); return 0;
    case kEndStatusMonitorMessage: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

UniqueWindow CreateStatusWindow(const std::wstring& printer)
{
    const WNDCLASSW windowClass{.lpfnWndProc = StatusWindowProc,
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kWindowClass};
    RegisterClassW(&windowClass);
    UniqueWindow window(CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, printer.c_str(), WS_CAPTION | WS_SYSMENU,
                                        CW_USEDEFAULT, 0, kWindowSize.cx, kWindowSize.cy, nullptr, nullptr, nullptr,
                                        nullptr));
    RECT area{};
    GetClientRect(window.Get(), &area);
    CreateWindowExW(0, L"Static", L"Ready", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE, 0, 0, area.right,
                    area.bottom, window.Get(), nullptr, nullptr, nullptr);
    return window;
}

void RunStatusWindow(const std::wstring& printer, bool shown)
{
    const UniqueWindow window = CreateStatusWindow(printer);
    SetPropW(GetDesktopWindow(), StatusWindowProperty(printer).c_str(), window.Get());
    SetShown(window.Get(), shown);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
    RemovePropW(GetDesktopWindow(), StatusWindowProperty(printer).c_str());
}

void RunStatusCommand(std::wstring_view command, const std::wstring& printer, bool iconOnly)
{
    const HWND window = FindStatusWindow(printer);
    const bool opens = command == L"open" || command == L"show";
    if (!window) {
        if (opens)
            RunStatusWindow(printer, !iconOnly);
    } else if (opens) {
        if (!iconOnly)
            SetShown(window, true);
    } else if (command == L"hide") {
        SetShown(window, false);
    } else if (command == L"close" || command == L"cleanup") {
        EndStatusMonitor(printer);
    }
}

}  // namespace

// rundll32 prefers this form of "StatusMonitor". The arguments: COMMAND "PRINTER" [-i]
extern "C" __declspec(dllexport) void CALLBACK StatusMonitorW(HWND, HINSTANCE, const wchar_t* commandLine, int)
{
    int count = 0;
    const UniqueLocal<wchar_t**> words(CommandLineToArgvW(commandLine, &count));
    const std::span arguments(words.Get(), count);
    if (arguments.size() >= 2)
        RunStatusCommand(arguments[0], arguments[1], arguments.size() > 2 && arguments[2] == std::wstring_view(L"-i"));
}
