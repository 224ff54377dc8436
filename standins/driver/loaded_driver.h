// The installed DLL, loaded as Windows would load it, with the stand-ins serving it. Only its exports are used.
#pragma once

#include "common/installation.h"
#include "monitor/port_monitor.h"
#include "platform/handles.h"
#include "platform/printer_driver.h"
#include "renderer/object_cache.h"
#include "renderer/renderer.h"

#include <memory>
#include <optional>

// The export `name` of a LoadedDriver, typed by its declaration: DRIVER_EXPORT(driver, DrvUpgradePrinter)(1, info).
#define DRIVER_EXPORT(driver, name) (driver).Export<decltype(name)>(#name)

class LoadedDriver {
public:
    LoadedDriver();

    [[nodiscard]] HMODULE Module() const { return m_library.Get(); }
    template <typename Function>
    [[nodiscard]] Function* Export(const char* name) const
    {
        return FindExport<Function>(Module(), name);
    }

    // Adds the printer and sends the event that Wine's spooler leaves out.
    void AddPrinter(const PrinterSetup& printer) const;

    // Device modes travel as their bytes. These two go through the spooler, as an application's calls do.
    [[nodiscard]] static std::string DefaultDevMode(const std::wstring& printer);
    // Shows the printing preferences and gives the new device mode, or nothing after Cancel. `mode` adds DM_ flags.
    static std::optional<std::string> ShowPreferences(const std::wstring& printer, std::string devMode = {},
                                                      DWORD mode = 0);
    // Shows the driver's pages of the printer's properties.
    void ShowProperties(const std::wstring& printer) const;

private:
    UniqueModule m_library;
    std::shared_ptr<void> m_hookConfinement;

public:
    PrinterRoom Printers;
    PortMonitor Monitor;
    Renderer Rendering;
    ObjectCache Cache{Rendering};
};
