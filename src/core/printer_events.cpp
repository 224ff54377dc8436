// DrvPrinterEvent: the spooler tells the driver that a printer or a connection was added.
#include "core/dev_mode_conversion.h"
#include "core/printer_access.h"
#include "core/printer_installation.h"
#include "model/printer_model.h"
#include "platform/printer_driver.h"
#include "services/exception_handler.h"
#include "services/system_version.h"
#include "settings/printer_info.h"
#include "settings/spooler_query.h"

namespace {

void AddConnection(const wchar_t* printerName, bool noUi)
{
    const UniquePrinter handle = printerName ? OpenPrinterForUse(printerName) : UniquePrinter();
    if (!handle)
        return;
    InstallPrinterFiles(handle.Get(), {.Connection = true, .NoUi = noUi});
    RegisterRunKeyEntry();
}

bool InitializePrinter(const wchar_t* printerName, bool noUi)
{
    const UniquePrinter handle = OpenPrinterForAdministration(printerName);
    if (!handle)
        return false;
    PrinterInfo printer(handle.Get());
    if (printer.HasServer)
        return true;

    RefreshUserDevMode(printer, *PrinterModel::Create(printer));
    InstallPrinterFiles(handle.Get(), {.NoUi = noUi});
    if (HasFirewall(OSystemVersion::Query()))
        OpenFirewallPort(printer.PrinterName);
    RegisterRunKeyEntry();
    return true;
}

}  // namespace

BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM)
{
    return RunGuarded("_DrvPrinterEvent", kReportWithoutUi, FALSE, [&](PrinterEventLog& log) {
        log.SetPrinterName(printerName);
        const bool noUi = flags & PRINTER_EVENT_FLAG_NO_UI;
        switch (event) {
        case PRINTER_EVENT_ADD_CONNECTION: AddConnection(printerName, noUi); return true;
        case PRINTER_EVENT_INITIALIZE: return InitializePrinter(printerName, noUi);
        default: return false;
        }
    });
}
