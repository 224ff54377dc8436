// The options of the line of text that a printer prints with a bar code.
#pragma once

#include "model/barcode/barcode_capabilities.h"
#include "model/barcode/capability_reader.h"

// Fills the record's human-readable fields from the symbology's "HR" keys. Reading twice changes nothing.
void ReadHumanReadableOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record, bool hasCheckDigit);
