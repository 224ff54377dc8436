// Opens the test dialog as a page would be opened.
#include "toolkit/test_dialog.h"

#include "common/text.h"
#include "common/ui_session.h"
#include "support/test_files.h"

std::filesystem::path TestLibrary(const std::string& language)
{
    return ProgramFolder() / "test-language" / ("toolkit-" + language + ".dll");
}

void PumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&message);
}

void PumpUntil(const std::function<bool()>& condition)
{
    const auto pumpAndAsk = [&] {
        PumpMessages();
        return condition();
    };
    WaitUntil(pumpAndAsk, "the dialog");
}

TestLocale::TestLocale()
{
    InitCommonControls();
    LoadLibraryW(L"riched20.dll");
    AddSource(std::make_unique<ULocaleSource_DLL>(TestLibrary("enu").wstring()));
}

DialogTest::DialogTest()
{
    SetCursorPos(0, 0);
    SetHandle(
        CreateDialogIndirectParamW(nullptr, m_locale.LoadDialogTemplate("*:TEST/^CONTROLS"), nullptr, DialogProc, 0));
    Require(GetHandle(), "creating the test dialog");
    SetWindowLongPtrW(GetHandle(), DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(GetHandle(), SW_SHOW);
    SetForegroundWindow(GetHandle());
    PumpMessages();
    m_commands.clear();
}

DialogTest::~DialogTest()
{
    DestroyWindow(GetHandle());
}

INT_PTR CALLBACK DialogTest::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* test = reinterpret_cast<DialogTest*>(GetWindowLongPtrW(window, DWLP_USER));
    return test ? test->Handle(window, message, wParam, lParam) : FALSE;
}

INT_PTR DialogTest::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENTERIDLE && m_onMenuIdle)
        m_onMenuIdle(reinterpret_cast<HWND>(lParam));
    if (!PreTranslateMessage(window, message, wParam, lParam))
        return FALSE;

    if (message == WM_COMMAND) {
        const Command command{LOWORD(wParam), HIWORD(wParam), lParam};
        m_commands.push_back(command);
        if (m_onCommand)
            m_onCommand(command);
    }
    if (message == WM_NOTIFY && m_onNotify)
        m_onNotify(*reinterpret_cast<const NMHDR*>(lParam));
    return FALSE;
}
