// One key of a printer's settings store.
#pragma once

#include "foundation/string.h"
#include "model/printer_model.h"
#include "settings/printer_registry.h"

// The store of the model's printer, with value paths taken below `keyPath`.
[[nodiscard]] inline PrinterRegistry OpenPrinterKey(const PrinterModel& model, const OString& keyPath)
{
    PrinterRegistry key = model.GetPrinterRegistry();
    key.SetBasePath(keyPath);
    return key;
}
