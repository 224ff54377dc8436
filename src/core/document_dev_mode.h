// How a document's device mode comes about: the driver's, the printer's and the shared settings, then the caller's.
#pragma once

#include "platform/win32.h"
#include "stock/dev_mode_buffer.h"

class PortMonitorState;
class PrinterInfo;
class PrinterModel;

// While settings are shared between documents, a caller decides only the page layout. A null input changes nothing.
void MergeCallersDevMode(DevModeBuffer& devMode, const DEVMODEW* input, const PortMonitorState& monitor,
                         const PrinterModel& model);

// The device mode for a caller that wants no sheet. With DM_IN_BUFFER in `mode` the input is merged in, and a stock
// that is linked to a preset brings that preset's settings along.
[[nodiscard]] DevModeBuffer BuildDocumentDevMode(const PrinterInfo& printer, const DEVMODEW* input, DWORD mode);
