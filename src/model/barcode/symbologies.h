// Turns a model's BarCode table into the capability record of each symbology.
#pragma once

#include "model/barcode/barcode_capabilities.h"

class PrinterModelData;

// The BarCode table must be the current one. A symbology that it does not name gives a record of zeros.
[[nodiscard]] BarCodeCapabilities ReadBarCodeCapabilities(const PrinterModelData& data, BarCodeSymbology symbology);
