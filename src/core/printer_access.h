// Reaching the printer that the caller of an exported function means.
#pragma once

#include "foundation/string.h"
#include "platform/handles.h"
#include "settings/printer_info.h"

// Throws an OException when there is no such printer.
[[nodiscard]] UniquePrinter OpenExistingPrinter(const OString& printerName);

// With all access rights; null when the printer cannot be opened so.
[[nodiscard]] UniquePrinter OpenPrinterForAdministration(const wchar_t* printerName);

// The record of the handle's printer. Some spoolers pass no handle: the name decides then, as for OpenExistingPrinter.
[[nodiscard]] PrinterInfo ReadCallersPrinter(HANDLE printer, const wchar_t* printerName);
