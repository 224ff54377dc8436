// The halftone method, whose settings live in the device mode's halftone block and are edited in the system's dialogs.
#pragma once

#include "foundation/string.h"
#include "stock/graphics_options.h"
#include "stock/halftone_setup.h"

class PrinterModel;

// The options with which the preview imitates the system's halftoning.
[[nodiscard]] GraphicsOptions ImitateHalftone(GraphicsOptions options, const HalftoneBlock& halftone);

// Both are true when the user accepts. Brightness, contrast and negative go from the options into the first, and back.
bool RunHalftoneColorAdjustment(const PrinterModel& model, bool color, HalftoneBlock& halftone,
                                GraphicsOptions& options);
bool RunHalftoneDeviceSetup(const PrinterModel& model, bool color, HalftoneBlock& halftone);
