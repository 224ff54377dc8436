// The fixture for tests that link the driver's code and talk to a printer.
#pragma once

#include "monitor/port_monitor.h"
#include "renderer/renderer.h"
#include "support/printer_test.h"

// The stand-ins serve the test program itself. Derive and pass the linked MonitorInterface.
class ConnectedPrinterTest : public PrinterTest {
protected:
    explicit ConnectedPrinterTest(MonitorInterfaceFunction* driver)
        : m_monitor(GetModuleHandleW(nullptr), driver, m_printers), m_renderer(GetModuleHandleW(nullptr), m_printers)
    {}

    PrinterRoom m_printers;
    PortMonitor m_monitor;
    Renderer m_renderer;
};
