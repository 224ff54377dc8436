// The base of every control: an object bound to a dialog item, whose messages it receives as virtual calls.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/locale_string.h"
#include "toolkit/window.h"

#include <type_traits>

class UDialog;

// A control without a window (not attached, a missing item, or after WM_DESTROY) is safe to use: operations do
// nothing and answer 0, -1 or an empty text.
class UControl : public UWindow {
public:
    // Destroys the window when it still exists.
    ~UControl() override;

    // Binds the object to an item of the dialog, whose window must exist. With id 0 the window given to SetHandle is
    // used.
    void Attach(UDialog* dialog, unsigned controlId);

    [[nodiscard]] bool IsValid() const { return GetHandle() != nullptr; }
    [[nodiscard]] UDialog* GetDialog() const { return m_dialog; }
    [[nodiscard]] int GetId() const;

    virtual void Show(bool show);
    virtual void Enable(bool enable);
    void SetFocus();
    [[nodiscard]] bool HasFocus() const;
    // True while the user has not used the keyboard, so that focus rectangles are left out.
    [[nodiscard]] bool IsFocusHidden() const;
    // Has the whole control drawn again.
    void Invalidate();

    [[nodiscard]] OString GetText() const;
    void SetText(const ULocaleString& text);
    [[nodiscard]] OString LoadString(unsigned id) const;
    [[nodiscard]] OString GetClassName() const;

    [[nodiscard]] DWORD GetStyle() const;
    void SetStyle(DWORD style);
    [[nodiscard]] DWORD GetExStyle() const;
    void SetExStyle(DWORD style);

    // Sends the window a message; the parameters may be numbers or pointers.
    template <typename W = WPARAM, typename L = LPARAM>
    LRESULT Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        return IsValid() ? SendMessageW(GetHandle(), message, ToParameter<WPARAM>(wParam), ToParameter<LPARAM>(lParam))
                         : 0;
    }

protected:
    friend class UDialog;

    // Called by Attach: before the window is subclassed, and as its last step.
    virtual void PreSubclass() {}
    virtual void EnableNotify() {}
    // Called when the dialog has finished a refresh.
    virtual void DisableNotify() {}

    // Messages that the control sent to its dialog; true means handled. Refresh stands for WM_HSCROLL and WM_VSCROLL.
    virtual bool OnNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual void Refresh() {}

    // The control's own messages; true keeps the message from the window and from the dialog's accelerators.
    virtual bool OnPaint() { return false; }
    virtual bool OnMouseMove(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnLButtonDown(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnLButtonUp(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnLButtonDblClk(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnRButtonDown(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnRButtonUp(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnRButtonDblClk(unsigned /*keys*/, POINT /*client*/) { return false; }
    virtual bool OnKeyDown(unsigned /*key*/, WORD /*repeatCount*/, WORD /*flags*/) { return false; }
    virtual bool OnKeyUp(unsigned /*key*/, WORD /*repeatCount*/, WORD /*flags*/) { return false; }
    virtual bool OnChar(unsigned /*character*/, WORD /*repeatCount*/, WORD /*flags*/) { return false; }
    virtual bool OnTimer(UINT_PTR /*timerId*/) { return false; }

    // Called after the window has had the message.
    virtual unsigned OnGetDlgCode(unsigned code, const MSG* /*message*/) { return code; }
    virtual void OnDestroy() {}

    // The text for a message; valid while `text` lives.
    [[nodiscard]] const wchar_t* Resolve(const ULocaleString& text) const;
    // Like Send, for a message that answers an index: -1 without a window.
    template <typename W = WPARAM, typename L = LPARAM>
    int SendForIndex(UINT message, W wParam = 0, L lParam = 0) const
    {
        return IsValid() ? static_cast<int>(Send(message, wParam, lParam)) : -1;
    }
    // Replaces the low word of the style, which says what kind of button or static control the window is.
    void SetControlStyle(WORD style);
    [[nodiscard]] RECT GetClientArea() const;
    // Binds `part` to a child window of this control, without entering it in the dialog's list.
    void AttachPart(UControl& part, int childId);

private:
    template <typename To, typename From>
    static To ToParameter(From value)
    {
        if constexpr (std::is_pointer_v<From>)
            return reinterpret_cast<To>(value);
        else
            return static_cast<To>(value);
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FinishMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);
    void Subclass();
    void ReleaseWindow();
    void Detach();

    UDialog* m_dialog = nullptr;
};

// A static text.
class UText : public UControl {};

class UGroupBox : public UControl {};
