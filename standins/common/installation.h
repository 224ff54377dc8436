// Puts the driver and its printers into the spooler, as a set-up program would. Every step throws when it fails.
#pragma once

#include "platform/handles.h"

#include <filesystem>
#include <string>

constexpr wchar_t kDriverLibrary[] = L"cvnorui.dll";

struct PrinterSetup {
    std::wstring Name;
    std::wstring Driver;  // also the model's section in Driver.d
    std::wstring Port;
    DWORD Attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI;
    std::wstring ShareName;
    std::wstring DataFile = L"norcv.ini";  // its name gives the family code and the edition
    std::wstring Monitor = L"Corvane Network Monitor";
};

inline const PrinterSetup kLabel1{L"Label 1", L"Norvik KEVO2", L"COM1:"};
inline const PrinterSetup kLabel2{L"Label 2", L"Norvik KEVO1", L"LPT1:"};
inline const PrinterSetup kLabel3{L"Label 3", L"Norvik KEVO3 Color", L"USB001"};
inline const PrinterSetup kLabel4{L"Label 4", L"Norvik KEVO1 Sheet", L"LPT2:"};  // fed with sheets
inline const PrinterSetup kSamplePrinters[] = {kLabel1, kLabel2, kLabel3, kLabel4};

// The folder from which the spooler loads installed drivers.
[[nodiscard]] std::filesystem::path InstalledDriverFolder();

// Copies every file of a driver package to InstalledDriverFolder.
void CopyDriverPackage(const std::filesystem::path& package);

// Registers the printer's driver, with `library` of InstalledDriverFolder as its configuration library, and adds the
// printer.
void InstallPrinter(const PrinterSetup& printer, const std::wstring& library);

[[nodiscard]] bool IsPrinterInstalled(const std::wstring& name);

[[nodiscard]] UniquePrinter OpenInstalledPrinter(const std::wstring& name);

// What the spooler knows of a printer; all empty when it is absent.
struct InstalledPrinter {
    std::wstring Name;
    std::wstring Port;
    DEVMODEW DevMode;
};
[[nodiscard]] InstalledPrinter DescribePrinter(HANDLE printer);
[[nodiscard]] InstalledPrinter DescribePrinter(const std::wstring& name);

// Deletes the printer and its keys; nothing happens when it is absent.
void RemovePrinter(const std::wstring& name);
