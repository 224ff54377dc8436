// prtui: finding out whether the printer and its port monitor can be reached, and telling the user why not.
#include "core/prtui.h"

#include "core/common_ids.h"
#include "core/dialogs/network_error.h"
#include "core/dialogs/network_error_ids.h"
#include "core/page/prtpage.h"
#include "core/prtui_ids.h"
#include "settings/printer_info.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kKnownPortTypes{PortType::kSerial, PortType::kParallel, PortType::kUsb, PortType::kTcpIp};

bool ModelAnswersThrough(const PrinterModel& model, const OString& portType)
{
    if (portType == PortType::kParallel)
        return model.IsParallelBidirectional();
    if (portType == PortType::kUsb)
        return model.IsUsbBidirectional();
    return true;
}

DWORD FindConnectError(PortMonitorState& monitor, const PrinterModel& model)
{
    monitor.Invalidate();
    if (monitor.IsBidiDisabled())
        return ConnectError::kBidiDisabled;
    if (monitor.IsDisconnected())
        return ConnectError::kDisconnected;

    const OString portType = monitor.GetPortType();
    if (!ModelAnswersThrough(model, portType))
        return ConnectError::kPortNotSupported;
    if (monitor.IsBidirectional())
        return ERROR_SUCCESS;
    const bool isKnown = std::ranges::any_of(kKnownPortTypes, [&](const char* known) { return portType == known; });
    return isKnown ? ConnectError::kNotBidirectional : ConnectError::kPortNotSupported;
}

struct ConnectAdvice {
    OString Text;
    bool OffersRetry = false;
};

ConnectAdvice AdviseOn(DWORD error, prtui& owner)
{
    const PrinterInfo printer(owner.GetPrinterName());
    const auto withPortName = [&](unsigned id) {
        OString text = owner.LoadString(id);
        text.Replace("%s", printer.PortName);
        return text;
    };

    switch (error) {
    case ConnectError::kDisconnected: return {withPortName(IDS_PORT_DISCONNECTED), true};
    case ConnectError::kPortNotSupported: return {withPortName(IDS_PORT_NOT_SUPPORTED), false};
    case ConnectError::kBidiDisabled:
        return {owner.LoadString(printer.HasServer ? IDS_BIDI_OFF_ON_SERVER : IDS_BIDI_OFF), printer.HasServer};
    case ConnectError::kNotBidirectional: {
        OString text = withPortName(IDS_PORT_NOT_BIDIRECTIONAL);
        if (owner.GetPortMonitorState().GetPortType() == PortType::kParallel)
            text += "  " + owner.LoadString(IDS_PARALLEL_PORT_ADVICE);
        return {text, true};
    }
    default: return {};
    }
}

bool ReliesOnNetworkMonitor(const PrinterInfo& printer, const PortMonitorState& monitor)
{
    if (printer.HasServer)
        return !monitor.IsBidiDisabled();
    return (printer.Attributes & PRINTER_ATTRIBUTE_SHARED) && monitor.HasDriverMonitor();
}

// False inside a service such as the spooler, where a dialog would wait for ever.
bool HasVisibleDesktop()
{
    USEROBJECTFLAGS station{};
    return !GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station, nullptr) ||
           (station.dwFlags & WSF_VISIBLE);
}

}  // namespace

bool prtui::Connect()
{
    const DWORD error = FindConnectError(m_monitor, *m_model);
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

bool prtui::ConnectWithRetry(const UWindow& page, const OString& extraText)
{
    while (!Connect()) {
        ConnectAdvice advice = AdviseOn(GetLastError(), *this);
        if (!extraText.IsEmpty())
            advice.Text += "\r\n\r\n" + extraText;
        const UINT style = (advice.OffersRetry ? MB_RETRYCANCEL : MB_OK) | MB_ICONEXCLAMATION;
        if (MessageBoxW(page.GetHandle(), advice.Text.WideStr(), m_printerName.WideStr(), style) != IDRETRY)
            return false;
    }
    return true;
}

void prtui::CheckNetworkCommunication()
{
    if (!m_monitor.GetNetworkCommunication())
        return;
    const PrinterInfo printer(m_printerName);
    if (!ReliesOnNetworkMonitor(printer, m_monitor))
        return;

    const OString templateKey = printer.HasServer ? ppNetworkError::kClientTemplate : ppNetworkError::kServerTemplate;
    for (m_monitor.Query(); m_monitor.GetLastResult() != XpmlResult::Network; m_monitor.Query()) {
        if (!CanShowDialog(templateKey))
            return;
        const int choice = RunModalDialog(nullptr, templateKey, PageProc<ppNetworkError>);
        // Only administrators may switch it off for a printer of this computer.
        if (choice == IDC_SWITCH_NETWORK_OFF && !m_monitor.SetNetworkCommunication(false))
            MessageBoxW(nullptr, LoadString(IDS_ACCESS_DENIED).WideStr(),
                        LoadString(IDS_ACCESS_DENIED_CAPTION).WideStr(), MB_ICONERROR);
        // Less than IDOK is no choice: the dialog could not be created.
        if (choice == IDC_SWITCH_NETWORK_OFF || choice < IDOK)
            return;
    }
}

bool prtui::CanShowDialog(const OString& templateKey)
{
    return !m_dialogsSuppressed && HasVisibleDesktop() && m_locale.LoadDialogTemplate(templateKey);
}
