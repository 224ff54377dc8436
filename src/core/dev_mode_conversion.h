// The driver's default device mode, and bringing a printer's default up to this version of the driver.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

class PrinterInfo;
class PrinterModel;

// Writes the printer's initial device mode to `out`, which has room for a complete one. A printer without one gets
// the model's defaults, which are stored.
void GetDriverDefaultDevMode(const OString& printerName, DEVMODEW* out);

// Makes it the user's default for the printer, with effect from the very next call into this library. False when the
// spooler refused it.
bool StoreUserDefault(PrinterInfo& printer, const DEVMODEW* devMode);

// Makes the user's default a complete device mode: the model's defaults with the printer's present ones merged in.
// A refusal by the spooler is ignored, since reporting it would abort adding the printer.
void RefreshUserDevMode(PrinterInfo& printer, const PrinterModel& model);
