// A device context that the driver opens on its own printer.
#pragma once

#include "comm/port_monitor_state.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

// Creating and using such a context raises document events, which would exchange settings with the print server and
// overwrite those being edited. The exchange is therefore blocked exactly as long as the context exists.
class OwnPrinterDC {
public:
    // `monitor` must outlive this object.
    OwnPrinterDC(const OString& printerName, const PortMonitorState& monitor);
    OwnPrinterDC(const OwnPrinterDC&) = delete;
    OwnPrinterDC& operator=(const OwnPrinterDC&) = delete;
    ~OwnPrinterDC();

    // Null when the context could not be made.
    [[nodiscard]] HDC Get() const { return m_dc.Get(); }

private:
    const PortMonitorState& m_monitor;
    UniqueDC m_dc;
};
