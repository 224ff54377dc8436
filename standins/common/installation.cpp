#include "common/installation.h"

#include "common/registry_key.h"
#include "common/status_window.h"
#include "common/text.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr DWORD kUserModeDriverVersion = 3;

UniquePrinter OpenForAdministration(std::wstring name)
{
    PRINTER_DEFAULTSW defaults{.DesiredAccess = PRINTER_ALL_ACCESS};
    UniquePrinter printer;
    OpenPrinterW(name.data(), printer.Put(), &defaults);
    return printer;
}

void RegisterDriver(PrinterSetup printer, const std::wstring& library)
{
    const fs::path folder = InstalledDriverFolder();
    std::wstring libraryPath = folder / library;
    std::wstring dataPath = folder / printer.DataFile;
    if (!fs::exists(dataPath))
        WriteBytes(dataPath, "\r\n");

    std::wstring dependents;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() == ".ddz")
            dependents += file.path().wstring() + L'\0';
    }

    // This package has no rendering library, so the configuration library stands in that place too.
    DRIVER_INFO_3W info{.cVersion = kUserModeDriverVersion,
                        .pName = printer.Driver.data(),
                        .pDriverPath = libraryPath.data(),
                        .pDataFile = dataPath.data(),
                        .pConfigFile = libraryPath.data(),
                        .pDependentFiles = dependents.data(),
                        .pMonitorName = printer.Monitor.data()};
    Require(
        AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&info), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY),
        "cannot install the driver " + ToUtf8(printer.Driver));
}

void AddToSpooler(PrinterSetup printer)
{
    std::wstring processor = L"WinPrint";
    std::wstring dataType = L"RAW";
    PRINTER_INFO_2W info{.pPrinterName = printer.Name.data(),
                         .pShareName = printer.ShareName.data(),
                         .pPortName = printer.Port.data(),
                         .pDriverName = printer.Driver.data(),
                         .pPrintProcessor = processor.data(),
                         .pDatatype = dataType.data(),
                         .Attributes = printer.Attributes};
    const UniquePrinter added(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info)));
    Require(static_cast<bool>(added), "cannot add the printer " + ToUtf8(printer.Name));
}

}  // namespace

fs::path InstalledDriverFolder()
{
    wchar_t folder[MAX_PATH] = {};
    DWORD needed = 0;
    Require(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed),
            "cannot find the driver folder");
    return fs::path(folder) / std::to_wstring(kUserModeDriverVersion);
}

void CopyDriverPackage(const fs::path& package)
{
    const fs::path folder = InstalledDriverFolder();
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(package)) {
        // A running status monitor keeps its library in use, which does no harm while that is up to date.
        const fs::path installed = folder / file.path().filename();
        Require(CopyFileW(file.path().c_str(), installed.c_str(), FALSE) ||
                    (GetLastError() == ERROR_SHARING_VIOLATION && ReadBytes(installed) == ReadBytes(file.path())),
                "cannot copy " + ToUtf8(file.path().wstring()));
    }
}

void InstallPrinter(const PrinterSetup& printer, const std::wstring& library)
{
    RegisterDriver(printer, library);
    AddToSpooler(printer);
}

UniquePrinter OpenInstalledPrinter(const std::wstring& name)
{
    UniquePrinter printer = OpenForAdministration(name);
    if (!printer)
        throw std::runtime_error("there is no printer named \"" + ToUtf8(name) + "\"");
    return printer;
}

InstalledPrinter DescribePrinter(HANDLE printer)
{
    DWORD size = 0;
    GetPrinterW(printer, 2, nullptr, 0, &size);
    std::string bytes(size, '\0');
    if (!GetPrinterW(printer, 2, reinterpret_cast<BYTE*>(bytes.data()), size, &size))
        return {};
    const auto info = RecordFrom<PRINTER_INFO_2W>(bytes);
    // Wine puts the device mode right behind the texts, aligned or not.
    const std::string_view devMode(reinterpret_cast<const char*>(info.pDevMode), info.pDevMode ? sizeof(DEVMODEW) : 0);
    return {info.pPrinterName, info.pPortName ? info.pPortName : L"", RecordFrom<DEVMODEW>(devMode)};
}

InstalledPrinter DescribePrinter(const std::wstring& name)
{
    const UniquePrinter printer = OpenForAdministration(name);
    return printer ? DescribePrinter(printer.Get()) : InstalledPrinter{};
}

bool IsPrinterInstalled(const std::wstring& name)
{
    return static_cast<bool>(OpenForAdministration(name));
}

void RemovePrinter(const std::wstring& name)
{
    EndStatusMonitor(name);  // it would keep its library in use
    if (const UniquePrinter printer = OpenForAdministration(name))
        DeletePrinter(printer.Get());
    RegistryKey::PrinterData(name).Delete();
}
