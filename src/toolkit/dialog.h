// The base of every page and dialog: it knows its controls and routes their messages to them.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/window.h"

#include <vector>

class UControl;
class ULocale;

// The derived class's dialog procedure stores the window (SetHandle) and calls PreTranslateMessage first for every
// message. Controls are members of the derived class.
class UDialog : public UWindow {
public:
    ~UDialog() override;

    // Where numbered texts and the measurement system come from; null in this class.
    [[nodiscard]] virtual ULocale* GetLocale() const { return nullptr; }
    // Empty when there is no such string or no locale.
    [[nodiscard]] virtual OString LoadString(unsigned id) const;
    // Draws an owner-drawn item that no attached control drew.
    virtual bool OnDrawItem(const DRAWITEMSTRUCT&) { return false; }

    // Null when the dialog has no such item.
    [[nodiscard]] HWND GetItem(int controlId) const;
    // The first attached control with that id, or null.
    [[nodiscard]] UControl* FindControl(int controlId) const;

    // Makes a key, pressed in any attached control, post the command. `flags`: FVIRTKEY, FSHIFT, FCONTROL, FALT.
    void AddAccelerator(BYTE flags, WORD key, WORD command);
    // True when the key message matched an accelerator.
    bool HandleAccelerator(UINT message, WPARAM wParam, LPARAM lParam);

    // True: the dialog goes on to handle the message itself. False: it is consumed; the dialog procedure returns FALSE.
    // WM_DRAWITEM, WM_ENTERIDLE, key and scroll messages are consumed; WM_NOTIFY goes to its control and then on.
    [[nodiscard]] bool PreTranslateMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Tells every control that the dialog has finished a refresh.
    void DisableNotifyAll();

private:
    friend class UControl;

    void AddControl(UControl* control);
    void RemoveControl(UControl* control);
    void RouteDrawItem(int controlId, const DRAWITEMSTRUCT& item);
    void RouteNotify(const NMHDR& header);
    void RouteScroll(HWND scrollBar) const;

    std::vector<UControl*> m_controls;
    std::vector<ACCEL> m_accelerators;
};
