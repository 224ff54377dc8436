// The exported functions around a job. They keep the settings in step with the print server and inform the renderer.
#include "comm/port_monitor_state.h"
#include "comm/shared_settings.h"
#include "platform/printer_driver.h"
#include "services/exception_handler.h"
#include "settings/printer_info.h"

namespace {

// Private escapes of the rendering library.
constexpr int kOwnDCEscape = 19902;       // input: the device context's handle
constexpr int kMonitorJobEscape = 15041;  // input: one byte, 1 when the port monitor will see the job

template <typename Input>
void SendEscape(HDC dc, int escape, const Input& input)
{
    // A handle is itself the input of some escapes.
    ExtEscape(dc, escape, sizeof input, reinterpret_cast<const char*>(&input), 0,  // NOLINT(bugprone-sizeof-expression)
              nullptr);
}

PortMonitorState MonitorOf(HANDLE printer, PrinterEventLog& log)
{
    const OString name = PrinterInfo(printer).PrinterName;
    log.SetPrinterName(name);
    return PortMonitorState(name);
}

// The input of STARTDOCPRE is the address of a pointer to the job's DOCINFO.
OString OutputNamedBy(const void* input)
{
    const DOCINFOW* document = input ? *static_cast<const DOCINFOW* const*>(input) : nullptr;
    return document ? document->lpszOutput : nullptr;
}

bool IsFilePath(const OString& output, const OString& portName)
{
    return output.Contains("\\") && !output.EndsWith(":") && !output.EqualsNoCase(portName);
}

int HandleEvent(HANDLE printer, HDC dc, int event, const void* input, PrinterEventLog& log)
{
    switch (event) {
    case DOCUMENTEVENT_CREATEDCPRE: {
        PortMonitorState monitor = MonitorOf(printer, log);
        RequestSharedSettings(monitor);
        return DOCUMENTEVENT_SUCCESS;
    }
    case DOCUMENTEVENT_CREATEDCPOST: SendEscape(dc, kOwnDCEscape, dc); return DOCUMENTEVENT_SUCCESS;
    case DOCUMENTEVENT_STARTDOCPRE: {
        PortMonitorState monitor = MonitorOf(printer, log);
        RequestSharedSettings(monitor);
        const bool monitored =
            !monitor.IsBidiDisabled() && !IsFilePath(OutputNamedBy(input), PrinterInfo(printer).PortName);
        SendEscape(dc, kMonitorJobEscape, static_cast<uint8_t>(monitored));
        return DOCUMENTEVENT_SUCCESS;
    }
    case DOCUMENTEVENT_ENDDOCPOST: {
        PortMonitorState monitor = MonitorOf(printer, log);
        UpdateSharedSettings(monitor);
        return DOCUMENTEVENT_SUCCESS;
    }
    default: return DOCUMENTEVENT_UNSUPPORTED;
    }
}

}  // namespace

int WINAPI DrvDocumentEvent(HANDLE printer, HDC dc, int escape, ULONG, void* input, ULONG, void*)
{
    return RunGuarded("_DrvDocumentEvent", kReportWithoutUi, DOCUMENTEVENT_FAILURE,
                      [&](PrinterEventLog& log) { return HandleEvent(printer, dc, LOWORD(escape), input, log); });
}

// Every job may print.
BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO*)
{
    return TRUE;
}
