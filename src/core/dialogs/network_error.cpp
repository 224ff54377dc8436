// The dialog of a failed network check.
#include "core/dialogs/network_error.h"

#include "core/dialogs/network_error_ids.h"

#include <array>

namespace {

constexpr int kCaptionCapacity = 512;

}  // namespace

void ppNetworkError::Init()
{
    prtpage::Init();
    m_icon.Attach(this, IDC_NETWORK_ERROR_ICON);
}

void ppNetworkError::UpdateControls(bool all)
{
    if (!all)
        return;
    m_icon.SetSystemIcon(IDI_WARNING);

    std::array<wchar_t, kCaptionCapacity> format{};
    GetWindowTextW(GetHandle(), format.data(), kCaptionCapacity);
    OString caption;
    caption.FormatW(format.data(), GetPrinterName().WideStr());
    SetWindowTextW(GetHandle(), caption.WideStr());
}

CommandResult ppNetworkError::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED || (id != IDC_SWITCH_NETWORK_OFF && id != IDC_RETRY_NETWORK))
        return kNotHandled;
    EndDialog(id);
    return kHandled;
}
