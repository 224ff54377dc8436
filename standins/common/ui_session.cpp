#include "common/ui_session.h"

#include "common/text.h"

#include <future>
#include <mutex>
#include <stdexcept>

namespace {

using Action = std::function<void()>;

constexpr UINT kRunAction = WM_APP;  // lParam owns an Action
constexpr DWORD kPatience = 30'000;
constexpr DWORD kPollInterval = 10;
constexpr WORD kMenuClass = 0x8000;

// A handler may post a message whose handler posts another.
constexpr int kSettlingRounds = 3;

LRESULT CALLBACK RunActions(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunAction)
        return DefWindowProcW(window, message, wParam, lParam);
    const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
    (*action)();
    return 0;
}

// Without a window manager, Wine learns of focus changes from the display some time after it made them, and a late
// report that the active window lost the focus cancels its menu (and may deactivate it). Before an action the
// session's thread catches up: asking for the pointer is a round trip to the display, after which its reports are all
// in, and a wait of no time takes them in.
void CatchUpWithDisplay()
{
    POINT pointer;
    GetCursorPos(&pointer);
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}

UniqueWindow MakeMessageWindow()
{
    UniqueWindow window(
        CreateWindowExW(0, WC_STATICW, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    SetWindowLongPtrW(window.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RunActions));
    return window;
}

std::vector<HWND> VisibleWindows(DWORD threadId, const wchar_t* className)
{
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, className, nullptr));) {
        if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == threadId)
            windows.push_back(window);
    }
    return windows;
}

}  // namespace

void WaitUntil(const std::function<bool()>& condition, const std::string& what)
{
    for (const ULONGLONG start = GetTickCount64(); !condition(); Sleep(kPollInterval)) {
        if (GetTickCount64() - start > kPatience)
            throw std::runtime_error("waited in vain for " + what);
    }
}

UiSession::UiSession(Action call) : m_returned(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    std::promise<void> started;
    m_thread = std::thread([this, &started, call = std::move(call)] {
        const UniqueWindow messageWindow = MakeMessageWindow();
        m_messageWindow = messageWindow.Get();
        m_threadId = GetCurrentThreadId();
        started.set_value();
        try {
            call();
        } catch (...) {
            m_failure = std::current_exception();
        }
        SetEvent(m_returned.Get());
    });
    started.get_future().wait();
}

UiSession::~UiSession()
{
    while (WaitForSingleObject(m_returned.Get(), kPollInterval) == WAIT_TIMEOUT) {
        Post([] { EndMenu(); });
        for (const OpenDialog& dialog : Dialogs()) {
            if (!IsWindowEnabled(dialog.Window()))
                continue;
            if (dialog.IsMessageBox() && dialog.Has(IDNO))
                PostMessageW(dialog.Window(), WM_COMMAND, IDNO, 0);
            else
                PostMessageW(dialog.Window(), WM_CLOSE, 0, 0);
            break;
        }
        WaitForPostedMessages();
    }
    m_thread.join();
}

bool UiSession::HasReturned() const
{
    return WaitForSingleObject(m_returned.Get(), 0) == WAIT_OBJECT_0;
}

void UiSession::Join()
{
    WaitUntil([this] { return HasReturned(); }, "the dialogs to close");
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void UiSession::Post(Action action) const
{
    auto owned = std::make_unique<Action>(std::move(action));
    if (PostMessageW(m_messageWindow, kRunAction, 0, reinterpret_cast<LPARAM>(owned.get())))
        owned.release();
}

void UiSession::WaitForPostedMessages() const
{
    for (int round = 0; round < kSettlingRounds; ++round) {
        const auto reached = std::make_shared<UniqueHandle>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        Post([reached] { SetEvent(reached->Get()); });
        const HANDLE events[] = {reached->Get(), m_returned.Get()};
        WaitForMultipleObjects(std::size(events), events, FALSE, kPatience);
    }
}

void UiSession::Perform(Action action)
{
    Post([action = std::move(action)] {
        CatchUpWithDisplay();
        action();
    });
    WaitForPostedMessages();
}

void UiSession::Read(const std::function<void()>& read) const
{
    // Once the call has returned, nothing changes the windows any more.
    if (GetCurrentThreadId() == m_threadId || HasReturned())
        return read();

    // A read that comes too late, after the caller gave up on it, is skipped. What it throws is the caller's.
    struct Request {
        std::mutex Lock;
        const std::function<void()>* Read;
        std::exception_ptr Failure;
        UniqueHandle Done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    };
    const auto request = std::make_shared<Request>();
    request->Read = &read;
    Post([request] {
        const std::scoped_lock lock(request->Lock);
        if (!request->Read)
            return;
        try {
            (*request->Read)();
        } catch (...) {
            request->Failure = std::current_exception();
        }
        SetEvent(request->Done.Get());
    });
    const HANDLE events[] = {request->Done.Get(), m_returned.Get()};
    const DWORD woken = WaitForMultipleObjects(std::size(events), events, FALSE, kPatience);
    {
        const std::scoped_lock lock(request->Lock);
        if (WaitForSingleObject(request->Done.Get(), 0) == WAIT_OBJECT_0) {
            if (request->Failure)
                std::rethrow_exception(request->Failure);
            return;
        }
        request->Read = nullptr;
    }
    if (woken == WAIT_TIMEOUT)
        throw std::runtime_error("waited in vain for the dialogs to be read");
    read();
}

std::vector<OpenDialog> UiSession::Dialogs()
{
    std::vector<OpenDialog> dialogs;
    for (const HWND window : VisibleWindows(m_threadId, WC_DIALOG))
        dialogs.emplace_back(*this, window);
    return dialogs;
}

OpenDialog UiSession::WaitFor(const std::function<bool(const OpenDialog&)>& matches, const std::string& what)
{
    std::optional<OpenDialog> found;
    std::string seen;
    const auto look = [&] {
        WaitForPostedMessages();
        seen.clear();
        for (const OpenDialog& dialog : Dialogs()) {
            if (!found && IsWindowEnabled(dialog.Window()) && matches(dialog))
                found = dialog;
            seen += " [" + ToUtf8(dialog.Title() + L' ' + dialog.Message()) + "]";
        }
        return found || HasReturned();
    };
    try {
        WaitUntil(look, what);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + ("; open:" + seen));
    }
    if (!found) {
        Join();
        throw std::runtime_error("the call returned without " + what);
    }
    return *found;
}

OpenDialog UiSession::WaitForDialog(int controlId)
{
    return WaitFor(
        [&](const OpenDialog& dialog) { return !dialog.IsMessageBox() && (!controlId || dialog.IsVisible(controlId)); },
        controlId ? "a dialog with control " + std::to_string(controlId) : "a dialog");
}

OpenDialog UiSession::WaitForMessageBox()
{
    return WaitFor(&OpenDialog::IsMessageBox, "a message box");
}

std::wstring UiSession::AnswerMessageBox(int button)
{
    const OpenDialog box = WaitForMessageBox();
    std::wstring text = box.Message();
    box.Click(button);
    box.WaitUntilClosed();
    return text;
}

void UiSession::ChooseFile(const std::wstring& path)
{
    constexpr int kFileNameCombo = 0x47C;
    constexpr int kFileNameEdit = 0x480;
    const OpenDialog chooser = WaitFor(
        [](const OpenDialog& dialog) { return dialog.IsVisible(kFileNameCombo) || dialog.IsVisible(kFileNameEdit); },
        "a file dialog");
    const HWND field = chooser.Control(chooser.IsVisible(kFileNameCombo) ? kFileNameCombo : kFileNameEdit);
    Perform([=] { SetWindowTextW(field, path.c_str()); });
    chooser.Click(IDOK);
}

OpenMenu UiSession::WaitForMenu()
{
    std::vector<HWND> menus;
    WaitUntil([&] { return !(menus = VisibleWindows(m_threadId, MAKEINTATOM(kMenuClass))).empty(); }, "a menu");
    WaitForPostedMessages();
    OpenMenu menu(*this, menus.front());
    if (!IsWindowVisible(menu.Window()) || !menu.Handle())
        throw std::runtime_error("the menu closed as soon as it opened");
    return menu;
}

bool UiSession::IsShowingMenu() const
{
    return !VisibleWindows(m_threadId, MAKEINTATOM(kMenuClass)).empty();
}
