// Blocking the settings exchange around the driver's own device context.
#include "comm/own_printer_dc.h"

OwnPrinterDC::OwnPrinterDC(const OString& printerName, const PortMonitorState& monitor) : m_monitor(monitor)
{
    m_monitor.SetShadowBlocked(true);
    m_dc.Reset(CreateDCW(kSpoolerDeviceDriver, printerName.WideStr(), nullptr, nullptr));
    if (!m_dc)
        m_monitor.SetShadowBlocked(false);
}

OwnPrinterDC::~OwnPrinterDC()
{
    if (!m_dc)
        return;
    m_dc.Reset();
    m_monitor.SetShadowBlocked(false);
}
