// The printer-data values through which other programs find the driver's components.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

// Both need a handle that may change printer data, and report nothing when it may not.

// Stores the path of the library that offers the automation interface as "QAV Interface".
void SetQavInterfaceValue(HANDLE printer, const OString& text);

// Stores the path of the status monitor, which may hold environment references, as "Status Monitor".
void SetStatusMonitorValue(HANDLE printer, const OString& text);
