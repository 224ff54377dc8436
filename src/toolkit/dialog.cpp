// Routes a dialog's messages to its controls and translates its accelerators.
#include "toolkit/dialog.h"

#include "toolkit/control.h"
#include "toolkit/locale.h"
#include "toolkit/pop_button.h"

#include <algorithm>

namespace {

// The high word of WM_COMMAND's wParam for a command that comes from an accelerator.
constexpr WORD kFromAccelerator = 1;

BYTE GetHeldModifiers()
{
    const auto flagIfHeld = [](int key, BYTE flag) { return GetAsyncKeyState(key) < 0 ? flag : 0; };
    return flagIfHeld(VK_SHIFT, FSHIFT) | flagIfHeld(VK_MENU, FALT) | flagIfHeld(VK_CONTROL, FCONTROL);
}

}  // namespace

UDialog::~UDialog()
{
    for (UControl* control : m_controls)
        control->m_dialog = nullptr;
}

OString UDialog::LoadString(unsigned id) const
{
    ULocale* locale = GetLocale();
    return locale ? locale->LoadString(id) : OString();
}

HWND UDialog::GetItem(int controlId) const
{
    return GetDlgItem(GetHandle(), controlId);
}

UControl* UDialog::FindControl(int controlId) const
{
    const auto found = std::ranges::find_if(
        m_controls, [=](const UControl* control) { return control->IsValid() && control->GetId() == controlId; });
    return found != m_controls.end() ? *found : nullptr;
}

void UDialog::AddAccelerator(BYTE flags, WORD key, WORD command)
{
    m_accelerators.push_back({flags, key, command});
}

bool UDialog::HandleAccelerator(UINT message, WPARAM wParam, LPARAM)
{
    if (m_accelerators.empty())
        return false;

    const BYTE flags = GetHeldModifiers() | (message == WM_CHAR ? 0 : FVIRTKEY);
    const auto found = std::ranges::find_if(
        m_accelerators, [=](const ACCEL& entry) { return entry.fVirt == flags && entry.key == wParam; });
    if (found == m_accelerators.end())
        return false;
    PostMessageW(GetHandle(), WM_COMMAND, MAKEWPARAM(found->cmd, kFromAccelerator), 0);
    return true;
}

bool UDialog::PreTranslateMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY: RouteNotify(*reinterpret_cast<const NMHDR*>(lParam)); return true;
    case WM_DRAWITEM:
        RouteDrawItem(static_cast<int>(wParam), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return false;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR: HandleAccelerator(message, wParam, lParam); return false;
    case WM_HSCROLL:
    case WM_VSCROLL: RouteScroll(lParam ? reinterpret_cast<HWND>(lParam) : window); return false;
    case WM_ENTERIDLE:
        if (wParam == MSGF_MENU)
            UPopButton::FollowPointer(window);
        return false;
    default: return true;
    }
}

void UDialog::DisableNotifyAll()
{
    for (UControl* control : m_controls)
        control->DisableNotify();
}

void UDialog::AddControl(UControl* control)
{
    m_controls.push_back(control);
}

void UDialog::RemoveControl(UControl* control)
{
    std::erase(m_controls, control);
}

void UDialog::RouteDrawItem(int controlId, const DRAWITEMSTRUCT& item)
{
    UControl* control = FindControl(controlId);
    if (!control || !control->OnDrawItem(item))
        OnDrawItem(item);
}

void UDialog::RouteNotify(const NMHDR& header)
{
    UControl* control = FindControl(GetDlgCtrlID(header.hwndFrom));
    LRESULT result = 0;
    if (control && control->OnNotify(header, result))
        SetWindowLongPtrW(GetHandle(), DWLP_MSGRESULT, result);
}

void UDialog::RouteScroll(HWND scrollBar) const
{
    if (UControl* control = FindControl(GetDlgCtrlID(scrollBar)))
        control->Refresh();
}
