// The physical specifications of a model, which an administrator may override for one printer.
#pragma once

#include "settings/printer_info.h"

// Lengths are in micrometres.
struct PrinterSpecifications {
    int XResolution = 0;  // dots per inch
    int YResolution = 0;
    int PrintableWidth = 0;
    int Tracking = 0;  // a TrackingAlignment, unless the stored value is damaged
    int MinimumPageWidth = 0;
    int MaximumPageWidth = 0;
    int MinimumPageLength = 0;
    int MaximumPageLength = 0;
};

// As the model data has them. PrinterModel answers with the printer's own while it overrides them.
[[nodiscard]] PrinterSpecifications ReadModelSpecifications(const PrinterInfo& printer);
