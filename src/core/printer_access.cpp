// Opening the caller's printer.
#include "core/printer_access.h"

#include "services/exception.h"
#include "settings/spooler_query.h"

UniquePrinter OpenExistingPrinter(const OString& printerName)
{
    // An empty name would open the print server.
    UniquePrinter printer = printerName.IsEmpty() ? UniquePrinter() : OpenPrinterForUse(printerName);
    if (!printer)
        throw OException(ERROR_INVALID_PRINTER_NAME);
    return printer;
}

UniquePrinter OpenPrinterForAdministration(const wchar_t* printerName)
{
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    const bool opened = printerName && OpenPrinterW(const_cast<wchar_t*>(printerName), &printer, &defaults);
    return UniquePrinter(opened ? printer : nullptr);
}

PrinterInfo ReadCallersPrinter(HANDLE printer, const wchar_t* printerName)
{
    return printer ? PrinterInfo(printer) : PrinterInfo(OpenExistingPrinter(printerName).Get());
}
