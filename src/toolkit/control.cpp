// Binds a control object to its window and turns the window's messages into virtual calls.
#include "toolkit/control.h"

#include "services/exception_handler.h"
#include "toolkit/dialog.h"

namespace {

constexpr const wchar_t* kObjectProperty = L"UControl";
// Kept with the window, which gets its last messages when the object may be gone.
constexpr const wchar_t* kProcedureProperty = L"UControl.Procedure";

constexpr int kMaxClassName = 1023;

UControl* ControlOf(HWND window)
{
    return static_cast<UControl*>(GetPropW(window, kObjectProperty));
}

bool IsAcceleratorMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR;
}

}  // namespace

UControl::~UControl()
{
    const HWND window = GetHandle();
    Detach();
    if (window)
        DestroyWindow(window);
}

void UControl::Attach(UDialog* dialog, unsigned controlId)
{
    const HWND window = controlId != 0 ? dialog->GetItem(static_cast<int>(controlId)) : GetHandle();
    Detach();
    m_dialog = dialog;
    SetHandle(window);
    PreSubclass();
    Subclass();
    EnableNotify();
    dialog->AddControl(this);
}

void UControl::AttachPart(UControl& part, int childId)
{
    part.m_dialog = m_dialog;
    part.SetHandle(GetDlgItem(GetHandle(), childId));
    part.PreSubclass();
    part.Subclass();
}

void UControl::Subclass()
{
    const HWND window = GetHandle();
    if (!window)
        return;
    if (!GetPropW(window, kProcedureProperty)) {
        const LONG_PTR previous = GetWindowLongPtrW(window, GWLP_WNDPROC);
        if (!SetPropW(window, kProcedureProperty, reinterpret_cast<HANDLE>(previous)))
            return;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    }
    SetPropW(window, kObjectProperty, this);
}

void UControl::ReleaseWindow()
{
    if (IsValid() && ControlOf(GetHandle()) == this)
        RemovePropW(GetHandle(), kObjectProperty);
    SetHandle(nullptr);
}

void UControl::Detach()
{
    ReleaseWindow();
    if (m_dialog)
        m_dialog->RemoveControl(this);
}

LRESULT CALLBACK UControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, kProcedureProperty));
    if (message == WM_NCDESTROY)
        RemovePropW(window, kProcedureProperty);

    // A failure in our code must not unwind into the system's.
    OExceptionHandler frame("UControl::WindowProc", kReportInMessageBox);
    bool handled = false;
    if (UControl* control = ControlOf(window))
        frame.Run([&] { handled = control->Dispatch(message, wParam, lParam); });
    if (handled)
        return TRUE;

    LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);

    // The message may have closed the dialog, and so ended the object.
    if (UControl* control = ControlOf(window))
        frame.Run([&] { result = control->FinishMessage(message, wParam, lParam, result); });
    return result;
}

bool UControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto keys = static_cast<unsigned>(wParam);
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_PAINT: return OnPaint();
    case WM_MOUSEMOVE: return OnMouseMove(keys, point);
    case WM_LBUTTONDOWN: return OnLButtonDown(keys, point);
    case WM_LBUTTONUP: return OnLButtonUp(keys, point);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(keys, point);
    case WM_RBUTTONDOWN: return OnRButtonDown(keys, point);
    case WM_RBUTTONUP: return OnRButtonUp(keys, point);
    case WM_RBUTTONDBLCLK: return OnRButtonDblClk(keys, point);
    case WM_KEYDOWN: return OnKeyDown(keys, LOWORD(lParam), HIWORD(lParam));
    case WM_KEYUP: return OnKeyUp(keys, LOWORD(lParam), HIWORD(lParam));
    case WM_CHAR: return OnChar(keys, LOWORD(lParam), HIWORD(lParam));
    case WM_TIMER: return OnTimer(wParam);
    default: return false;
    }
}

LRESULT UControl::FinishMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT result)
{
    if (IsAcceleratorMessage(message))
        return m_dialog && m_dialog->HandleAccelerator(message, wParam, lParam);
    if (message == WM_GETDLGCODE)
        return OnGetDlgCode(static_cast<unsigned>(result), reinterpret_cast<const MSG*>(lParam));
    if (message == WM_DESTROY) {
        OnDestroy();
        ReleaseWindow();
    }
    return result;
}

int UControl::GetId() const
{
    return GetDlgCtrlID(GetHandle());
}

void UControl::Show(bool show)
{
    ShowWindow(GetHandle(), show ? SW_SHOW : SW_HIDE);
}

void UControl::Enable(bool enable)
{
    EnableWindow(GetHandle(), enable);
}

void UControl::SetFocus()
{
    if (IsValid())
        ::SetFocus(GetHandle());
}

bool UControl::HasFocus() const
{
    return IsValid() && GetFocus() == GetHandle();
}

bool UControl::IsFocusHidden() const
{
    return Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS;
}

void UControl::Invalidate()
{
    if (IsValid())
        InvalidateRect(GetHandle(), nullptr, TRUE);
}

OString UControl::GetText() const
{
    OString text;
    if (const int length = GetWindowTextLengthW(GetHandle()); length > 0)
        GetWindowTextW(GetHandle(), text.GetWideBuffer(length), length + 1);
    return text;
}

void UControl::SetText(const ULocaleString& text)
{
    SetWindowTextW(GetHandle(), Resolve(text));
}

OString UControl::LoadString(unsigned id) const
{
    return ULocaleString(id).Resolve(m_dialog);
}

OString UControl::GetClassName() const
{
    OString name;
    GetClassNameW(GetHandle(), name.GetWideBuffer(kMaxClassName), kMaxClassName + 1);
    return name;
}

DWORD UControl::GetStyle() const
{
    return GetWindowLongW(GetHandle(), GWL_STYLE);
}

void UControl::SetStyle(DWORD style)
{
    SetWindowLongW(GetHandle(), GWL_STYLE, style);
}

DWORD UControl::GetExStyle() const
{
    return GetWindowLongW(GetHandle(), GWL_EXSTYLE);
}

void UControl::SetExStyle(DWORD style)
{
    SetWindowLongW(GetHandle(), GWL_EXSTYLE, style);
}

void UControl::SetControlStyle(WORD style)
{
    if (const DWORD current = GetStyle(); LOWORD(current) != style)
        SetStyle(MAKELONG(style, HIWORD(current)));
}

const wchar_t* UControl::Resolve(const ULocaleString& text) const
{
    return text.Resolve(m_dialog).WideStr();
}

RECT UControl::GetClientArea() const
{
    RECT area{};
    GetClientRect(GetHandle(), &area);
    return area;
}
