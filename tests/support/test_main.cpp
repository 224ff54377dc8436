// Starts a test program, and ends it when a message box that no test answers would make it hang.
#include "common/text.h"
#include "platform/win32.h"
#include "support/second_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace {

// In milliseconds. A box has to be found by two checks in a row, so it is ended after 20 to 40
// seconds.
constexpr DWORD kUnansweredAfter = 20'000;
constexpr int kMessageIcon = 0x440;
constexpr int kMessageText = 0xFFFF;

HWND FindOwnMessageBox()
{
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, WC_DIALOG, nullptr));) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // Other dialogs share the window class, so the icon and text controls tell a message box
        // apart. One without an icon is not found.
        if (process == GetCurrentProcessId() && GetDlgItem(window, kMessageIcon) && GetDlgItem(window, kMessageText))
            return window;
    }
    return nullptr;
}

[[noreturn]] void WatchForMessageBoxes()
{
    for (HWND seen = nullptr;;) {
        Sleep(kUnansweredAfter);
        const HWND box = FindOwnMessageBox();
        if (box && box == seen) {
            wchar_t text[1024] = {};
            // Reads the text without sending the window a message, so a thread that no longer
            // answers cannot block the watcher.
            InternalGetWindowText(GetDlgItem(box, kMessageText), text, std::size(text));
            std::printf("Unexpected message box: %s\n", ToUtf8(text).c_str());
            // TerminateProcess does not flush C streams, so the line would be lost without this.
            std::fflush(stdout);
            TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
        }
        seen = box;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    RegisterSecondProcessTest();
    std::thread(WatchForMessageBoxes).detach();
    return RUN_ALL_TESTS();
}
