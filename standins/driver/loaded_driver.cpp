#include "driver/loaded_driver.h"

#include "common/import_redirection.h"
#include "common/text.h"

namespace {

UniqueModule Load(const std::filesystem::path& file)
{
    UniqueModule library(LoadLibraryW(file.c_str()));
    Require(static_cast<bool>(library), "cannot load " + ToUtf8(file.wstring()));
    return library;
}

// A hook for all threads would bring the library into Wine's desktop process, which never lets go of its file.
std::shared_ptr<void> ConfineHooksToTheirThread(HMODULE module)
{
    return REDIRECT_IMPORT(module, SetWindowsHookExW,
                           [](auto original, int kind, HOOKPROC hook, HINSTANCE owner, DWORD) {
                               return original(kind, hook, owner, GetCurrentThreadId());
                           });
}

DEVMODEW* AsDevMode(std::string& bytes)
{
    return bytes.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes.data());
}

std::optional<std::string> CallDocumentProperties(std::wstring name, std::string input, DWORD mode)
{
    const UniquePrinter printer = OpenInstalledPrinter(name);
    const LONG size = DocumentPropertiesW(nullptr, printer.Get(), name.data(), nullptr, nullptr, 0);
    Require(size > 0, "the driver gave no size for its device mode");

    std::string output(size, '\0');
    const LONG result = DocumentPropertiesW(nullptr, printer.Get(), name.data(), AsDevMode(output), AsDevMode(input),
                                            mode | DM_OUT_BUFFER | (input.empty() ? 0 : DM_IN_BUFFER));
    Require(result > 0, "the driver failed to give its document properties");
    return result == IDOK ? std::optional(output) : std::nullopt;
}

}  // namespace

LoadedDriver::LoadedDriver()
    : m_library(Load(InstalledDriverFolder() / kDriverLibrary)), m_hookConfinement(ConfineHooksToTheirThread(Module())),
      Monitor(Module(), Export<MonitorInterfaceFunction>("MonitorInterface"), Printers), Rendering(Module(), Printers)
{}

void LoadedDriver::AddPrinter(const PrinterSetup& printer) const
{
    InstallPrinter(printer, kDriverLibrary);
    std::wstring name = printer.Name;
    Require(DRIVER_EXPORT(*this, DrvPrinterEvent)(name.data(), PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_FLAG_NO_UI, 0),
            "the driver refused the printer " + ToUtf8(name));
}

std::string LoadedDriver::DefaultDevMode(const std::wstring& printer)
{
    return CallDocumentProperties(printer, {}, 0).value();
}

std::optional<std::string> LoadedDriver::ShowPreferences(const std::wstring& printer, std::string devMode, DWORD mode)
{
    return CallDocumentProperties(printer, std::move(devMode), mode | DM_IN_PROMPT);
}

void LoadedDriver::ShowProperties(const std::wstring& printer) const
{
    std::wstring name = printer;
    const UniquePrinter handle = OpenInstalledPrinter(name);
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = handle.Get(), .pszPrinterName = name.data()};

    const UniqueModule sheetHost = Load(L"compstui.dll");
    const auto show = FindExport<decltype(CommonPropertySheetUIW)>(sheetHost.Get(), "CommonPropertySheetUIW");
    Require(show(nullptr, DRIVER_EXPORT(*this, DrvDevicePropertySheets), reinterpret_cast<LPARAM>(&header), nullptr) >=
                0,
            "the driver failed to show the printer's properties");
}
