// Facts about the symbologies that hold for every printer.
#pragma once

#include "model/barcode/barcode_capabilities.h"

#include <optional>

// Whether fonts of the symbology use the two-dimensional block. Codablock does not.
[[nodiscard]] bool IsTwoDimensional(BarCodeSymbology symbology);

// Whether the symbology can have a line of human-readable text at all.
[[nodiscard]] bool CanHaveText(BarCodeSymbology symbology);

// The module width that the symbology's standard prescribes, in thousandths of an inch.
[[nodiscard]] std::optional<int> GetFixedModuleWidthMils(BarCodeSymbology symbology);
