// The automation interface: its exported functions, and actions that run without a page.
#include "core/automation.h"

#include "comm/shared_settings.h"
#include "core/page/activation_context.h"
#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "core/settings_document.h"
#include "services/exception_handler.h"
#include "settings/printer_info.h"

#include <functional>

namespace {

// Our exceptions mean nothing to the automation library, so none may leave a call.
void CallGuarded(const char* function, const prtui* handle, const std::function<void()>& body)
{
    if (!handle)
        return;
    RunInFrame(function, kReportWithoutUi, [&](PrinterEventLog& log) {
        log.SetPrinterName(handle->GetPrinterName());
        body();
    });
}

}  // namespace

unsigned prtui::QueryActionFlags(int action)
{
    if (action < 1 || action > Action::kLastAutomated)
        return 0;
    prtpage page(*this, nullptr);
    return LOWORD(GetActionFlags(page, action));
}

bool prtui::RunAction(HWND parent, int action)
{
    const unsigned flags = QueryActionFlags(action);
    if (!(flags & ActionFlag::kAvailable) || ((flags & ActionFlag::kChangesSettings) && IsRestricted()))
        return false;

    const ActivationContextGuard context;
    prtpage page(*this, parent);
    DoAction(page, action);
    return true;
}

prtui* QAV_Printer_Open(HANDLE printer)
{
    return RunGuarded<prtui*>(__func__, kReportWithoutUi, nullptr, [&](PrinterEventLog& log) {
        PortMonitorState monitor(PrinterInfo(printer).PrinterName);
        log.SetPrinterName(monitor.GetPrinterName());
        RequestSharedSettings(monitor);

        std::unique_ptr<prtui> handle = CreateDriverUI();
        handle->Open(printer, nullptr, 0);
        return handle.release();
    });
}

void QAV_Printer_Close(prtui* handle)
{
    CallGuarded(__func__, handle, [&] { const std::unique_ptr<prtui> closing(handle); });
}

bool QAV_Printer_Action(prtui* handle, int action)
{
    return QAV_Printer_ActionUI(handle, nullptr, action);
}

bool QAV_Printer_ActionUI(prtui* handle, HWND parent, int action)
{
    bool ran = false;
    CallGuarded(__func__, handle, [&] { ran = handle->RunAction(parent, action); });
    return ran;
}

uint32_t QAV_Printer_ActionFlag(prtui* handle, int action)
{
    uint32_t flags = kActionFlagsUnknown;
    CallGuarded(__func__, handle, [&] { flags = handle->QueryActionFlags(action); });
    return flags;
}

void QAV_Printer_SendFile(prtui* handle, const wchar_t* path)
{
    CallGuarded(__func__, handle, [&] { handle->SendFile(path); });
}

void QAV_Settings_Load(prtui* handle)
{
    CallGuarded(__func__, handle, [&] { handle->LoadSettings(); });
}

// The automation library takes no answer: its callers see what was stored by loading or exporting again, and what was
// not stays in the handle's lists for the next save.
void QAV_Settings_Save(prtui* handle)
{
    CallGuarded(__func__, handle, [&] { handle->SaveSettings(); });
}

void QAV_Settings_Export(prtui* handle, const wchar_t* path, uint32_t sections)
{
    CallGuarded(__func__, handle, [&] { ExportDriverSettings(*handle, path, sections); });
}

void QAV_Settings_Import(prtui* handle, const wchar_t* path, uint32_t sections)
{
    CallGuarded(__func__, handle, [&] { ImportDriverSettings(*handle, path, sections); });
}

void QAV_Settings_Reset(prtui* handle, uint32_t sections)
{
    CallGuarded(__func__, handle, [&] { ResetDriverSettings(*handle, sections); });
}
