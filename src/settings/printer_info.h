// What the spooler knows about one printer, and the names and codes that the driver derives from it.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>

// A snapshot, cheap to make and to copy: it comes from the PrinterInfoCache. Nothing here fails; the record of a
// printer that cannot be opened holds only its name.
class PrinterInfo {
public:
    explicit PrinterInfo(const OString& printerName);
    explicit PrinterInfo(HANDLE printer);

    // "\\server\published name" for a printer connection, else the spooler's own name. Empty if it cannot be read.
    [[nodiscard]] static OString GetFullName(HANDLE printer);

    // The printer's default device mode with its private part, or null. It lives as long as this record.
    [[nodiscard]] const DEVMODEW* GetDevMode() const;

    // Makes devMode the current user's default for the printer and updates this record, but not the cache.
    // False if the printer cannot be opened or the spooler refuses.
    bool SetUserDevMode(const DEVMODEW* devMode);

    // The printer
    OString ServerName;  // the owning machine, without backslashes; this computer for a local printer
    OString PrinterName;
    OString ShareName;
    OString PortName;
    OString DriverName;
    OString Comment;
    OString Location;
    OString SeparatorFile;
    OString PrintProcessor;
    OString DataType;
    OString Parameters;
    uint32_t Attributes = 0;  // PRINTER_ATTRIBUTE_ bits

    // Its driver; files are named without their folder
    uint32_t DriverVersion = 0;
    OString Environment;
    OString DriverFolder;
    OString DriverFile;
    OString DataFile;
    OString ConfigFile;
    OString HelpFile;
    OStringArray DependentFiles;
    OString MonitorName;
    OString DefaultDataType;
    FILETIME DriverDate{};
    uint64_t DriverVersionNumber = 0;
    OString Manufacturer;
    OString HardwareId;
    OString Provider;

    // Derived
    bool HasServer = false;         // owned by a print server or by the client of a terminal session
    bool IsSessionPrinter = false;  // redirected by a terminal session
    OString ShortName;              // the name on the owning machine
    OString FamilyCode;             // "nor" for the data file "NORCV.INI"
    OString EditionCode;            // "cv" for the same file

private:
    friend class PrinterInfoCache;

    // Refreshes the record from the spooler. What cannot be read stays as it was.
    void Load();
    void TakePrinter(const PRINTER_INFO_2W& info);
    void TakeDriver(const DRIVER_INFO_6W& info);
    void DeriveOwner(HANDLE printer, const OString& spoolerServerName);
    void DeriveCodes();
    void KeepDevMode(const DEVMODEW* devMode);

    Bytes m_devMode;
    bool m_driverLoaded = false;
    std::optional<uint32_t> m_loadTime;  // tick count of the last successful read of the printer
};
