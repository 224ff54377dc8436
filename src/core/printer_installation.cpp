// Installing a printer's settings and companion files.
#include "core/printer_installation.h"

#include "comm/monitor_settings.h"
#include "core/prtui.h"
#include "core/settings_document.h"
#include "core/status_monitor.h"
#include "services/command_line.h"
#include "services/event_log.h"
#include "services/module.h"
#include "services/paths.h"
#include "services/resource_file.h"
#include "services/system_version.h"
#include "settings/printer_data.h"

#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr unsigned kWholeTree = ORegistry::kSecurityResetSubkeys | ORegistry::kSecurityCreateKey;

// The network settings of this computer's printers, "NETWORK:", and of its connections to other computers' printers.
constexpr const char* kNetworkSettingsKey = "LOCAL:Network";

// Every user writes the monitor's mailbox, the shared stocks and the printer's settings. The spooler acts with its own
// rights on the port in "NETWORK:", which the firewall opens, every user's queries for a server go where
// "LOCAL:Network" says, and "SECURITY:" says whom the driver restricts: everyone reads those, and only administrators
// and the system change them. They get their lists before the trees around
// them are opened, and keep them through it. A connection's store keeps its keys in the user's mirror and leaves every
// access list alone.
void SetKeyAccess(const ORegistry& store)
{
    SecureProtectedKeys(store);
    const std::vector<OString> protectedKeys = {kNetworkSettingsKey, NetworkSetting::kSection,
                                                SecuritySetting::kSection};
    store.SetKeySecurity("LOCAL:", ORegistry::kAccessEveryoneFull | kWholeTree, protectedKeys);
    store.SetKeySecurity("DATA:", ORegistry::kAccessEveryoneFull | ORegistry::kSecurityResetSubkeys, protectedKeys);
}

// Below "LOCAL:Network" lie the network settings of this computer's printers and of its connections to other
// computers' printers: where every user's queries for a server go, and how long each waits. Everyone reads them, and
// only administrators and the system change them, as "NETWORK:" of a printer of this computer. A connection's own
// key is made now, with that list, so that no user makes it first.
void SetNetworkSettingsAccess(const PrinterRegistry& store)
{
    store.SetKeySecurity(kNetworkSettingsKey, ORegistry::kAccessEveryoneRead | kWholeTree);
    store.SetKeySecurity(NetworkSetting::kSection, ORegistry::kAccessEveryoneRead | kWholeTree);
}

// The installation goes on all the same: the printer prints with its model's defaults, but not without its companion
// files.
void ReportDefaultsNotStored(const OString& printerName)
{
    constexpr WORD kNoCategory = 0;
    PrinterEventLog log;
    log.SetPrinterName(printerName);
    log.Report(EVENTLOG_WARNING_TYPE,
               "The printer's default settings could not all be stored in the registry. Check that the printer's "
               "settings may be changed, then reset them on the Administration page.",
               kNoCategory);
}

void PlaceCompanionFiles(OResourceFile& archives)
{
    const auto place = [&](const OString& entry, const OString& target) {
        return archives.ExtractToFile(entry, target, OResourceFile::kOnlyIfNewer);
    };
    const OString system = GetSystemDirectoryPath();
    const OString windows = GetWindowsDirectoryPath();

    place("cvnetmon.ddz", system + "\\cvnetmon.ddz");
    place("cvevtmsg.dll", system + "\\cvevtmsg.dll");
    place(GetDebugLibraryName(), GetDebugLibraryPath());
    const OString automationLibrary = system + "\\Quavorin.dll";
    if (place("Quavorin(x64).dll", automationLibrary))
        RunSystemProgram(SystemPrograms::kRegisterServer, "/s /c " + QuoteArgument(automationLibrary), SW_HIDE);
    place("cvqav(x64).exe", windows + "\\cvqav.exe");
    place("cvqav_nc(x64).exe", windows + "\\cvqav_nc.exe");
}

void AnnounceLibraries(HANDLE printer)
{
    SetQavInterfaceValue(printer, GetModulePath());
    ORegistry().SetString(GetDebugLibraryRegistryPath(), GetDebugLibraryPath());

    OString statusMonitor = GetNetworkMonitorLibraryPath();
    ContractEnvironmentPaths(statusMonitor);
    SetStatusMonitorValue(printer, statusMonitor);
}

// The default when the value is unset; nothing for a value that is not a port number, such as a text or 0.
std::optional<int> ReadFirewallPort(const ORegistry& store)
{
    const StoredSetting<int>& setting = NetworkSetting::kTcpPort;
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!store.QueryValueInfo(setting.GetKey(), &type, &size))
        return setting.Default;
    const int port = setting.Read(store);
    if (type != REG_DWORD || size != sizeof(DWORD) || port < NetworkSetting::kTcpPortRange.Minimum ||
        port > NetworkSetting::kTcpPortRange.Maximum)
        return std::nullopt;
    return port;
}

}  // namespace

void SecureProtectedKeys(const ORegistry& store)
{
    store.SetKeySecurity(kNetworkSettingsKey, ORegistry::kAccessEveryoneRead | kWholeTree);
    store.SetKeySecurity(NetworkSetting::kSection, ORegistry::kAccessEveryoneRead | kWholeTree);
    store.SetKeySecurity(SecuritySetting::kSection, ORegistry::kAccessEveryoneRead | kWholeTree);
}

void InstallPrinterFiles(HANDLE printer, InstallOptions options)
{
    const std::unique_ptr<prtui> driverUI = CreateDriverUI();
    if (options.NoUi)
        driverUI->SuppressDialogs();
    if (options.Connection)
        driverUI->BlockUpdates();
    driverUI->Open(printer, nullptr, 0);

    const PrinterModel& model = driverUI->GetModel();
    SetKeyAccess(model.GetPrinterRegistry());
    SetNetworkSettingsAccess(UnmirroredStore(driverUI->GetPrinterName()));
    const bool defaultsStored = model.ApplyDefaultDriverSettings();
    const SettingsDocumentCounts imported = ImportDefaultSettings(*driverUI, SettingsSection::kAll);
    const bool stored = driverUI->SaveSettings();
    if (!defaultsStored || !stored || imported.NotStored)
        ReportDefaultsNotStored(driverUI->GetPrinterName());

    PlaceCompanionFiles(*model.GetResourceFile());
    AnnounceLibraries(printer);
    OpenDefaultStatusMonitor(*driverUI);
    driverUI->OnInstalled();
}

void RegisterRunKeyEntry()
{
    ORegistry().SetString("LOCAL_MACHINE:Software/Microsoft/Windows/CurrentVersion/Run/Corvane Drivers",
                          "cvqav_nc.exe startup");
}

bool HasFirewall(const OSystemVersion& system)
{
    constexpr std::tuple kFirstWithFirewall{5u, 1u, 2u};
    return std::tuple(system.MajorVersion, system.MinorVersion, system.ServicePackNumber) >= kFirstWithFirewall;
}

void OpenFirewallPort(const OString& printerName)
{
    const std::optional<int> port = ReadFirewallPort(PrinterRegistry(printerName));
    if (!port)
        return;
    RunSystemProgram(SystemPrograms::kNetworkShell,
                     "firewall add portopening tcp " + OString(*port) + " \"Corvane Driver Networking\"", SW_HIDE);
}
