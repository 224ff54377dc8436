// Runs a call that opens dialogs on a thread of its own, so that the caller can work them as a person would.
//
//     UiSession ui([&] { result = DocumentPropertiesW(...); });
//     OpenDialog sheet = ui.WaitForDialog();
//     sheet.Type(IDC_COPIES, L"3");
//     sheet.Click(IDOK);
//     ui.Join();
//
// Whatever cannot be done (no such dialog in time, a missing or disabled control) throws std::runtime_error.
#pragma once

#include "common/open_dialog.h"
#include "common/open_menu.h"
#include "platform/handles.h"

#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Waits until `condition` holds; throws, naming `what`, when that takes unreasonably long.
void WaitUntil(const std::function<bool()>& condition, const std::string& what);

class UiSession {
public:
    explicit UiSession(std::function<void()> call);
    UiSession(const UiSession&) = delete;
    UiSession& operator=(const UiSession&) = delete;
    // Cancels whatever is still open.
    ~UiSession();

    // Waits for the call to return, and passes on what it threw.
    void Join();
    [[nodiscard]] bool HasReturned() const;

    // The dialog or sheet that takes input, once there is one with a visible control `controlId` (0 for any).
    [[nodiscard]] OpenDialog WaitForDialog(int controlId = 0);
    [[nodiscard]] OpenDialog WaitForMessageBox();
    // The general form of those two; `what` names the dialog in the error.
    [[nodiscard]] OpenDialog WaitFor(const std::function<bool(const OpenDialog&)>& matches, const std::string& what);
    // Waits for a message box, presses one of its buttons and returns its text.
    std::wstring AnswerMessageBox(int button);
    // Waits for an open or save dialog, enters the path and accepts.
    void ChooseFile(const std::wstring& path);
    [[nodiscard]] OpenMenu WaitForMenu();
    // Whether a pop-up menu of the session is on screen now.
    [[nodiscard]] bool IsShowingMenu() const;

    // The visible top-level dialogs and message boxes of the session, topmost first.
    [[nodiscard]] std::vector<OpenDialog> Dialogs();

    // Runs `action` on the session's thread. Returns when it is done or waits in a dialog or menu of its own, and the
    // messages that it posted have been handled.
    void Perform(std::function<void()> action);
    // Runs `read` on the session's thread between two of its messages and returns when it is done. A read of several
    // messages thus sees one moment: a list that the dialog refills shows its old rows or its new ones, never a mix.
    void Read(const std::function<void()>& read) const;

private:
    void Post(std::function<void()> action) const;
    void WaitForPostedMessages() const;

    HWND m_messageWindow = nullptr;
    DWORD m_threadId = 0;
    UniqueHandle m_returned;
    std::exception_ptr m_failure;
    std::thread m_thread;
};
