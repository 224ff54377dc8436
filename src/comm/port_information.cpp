// Listing the spooler's ports and finding the settings of each kind.
#include "comm/port_information.h"

#include "foundation/byte_reader.h"
#include "foundation/string_array.h"
#include "platform/win32.h"
#include "services/registry.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

struct KindByName {
    PortKind Kind;
    const char* Name;
};

constexpr KindByName kNetworkMonitors[] = {
    {PortKind::CorvaneTcpIp, "Corvane TCP/IP Port"},
    {PortKind::Corvane, "Corvane Port"},
    {PortKind::StandardTcpIp, "Standard TCP/IP Port"},
    {PortKind::HpStandardTcpIp, "HP Standard TCP/IP Port"},
};

constexpr int kPrefixLength = 3;
constexpr KindByName kNamePrefixes[] = {{PortKind::Usb, "usb"}, {PortKind::Parallel, "lpt"}, {PortKind::Serial, "com"}};

constexpr int kMaxAddressLength = 31;

// Where the system lists the devices that may be parallel ports: below each root by class, then by instance.
struct DeviceRoot {
    const char* Key;
    const char* PortNameValue;  // below an instance's key
};

constexpr DWORD kWindows2000 = 5;
constexpr DeviceRoot kDeviceRoots[] = {
    {"LOCAL_MACHINE:SYSTEM/CurrentControlSet/Enum/ACPI", "/Device Parameters/PortName"},
    {"LOCAL_MACHINE:SYSTEM/CurrentControlSet/Enum/Root", "/Device Parameters/PortName"},
};
constexpr DeviceRoot kWindows95DeviceRoots[] = {
    {"LOCAL_MACHINE:Enum/Root", "/PortName"},
    {"LOCAL_MACHINE:Enum/BIOS", "/PORTNAME"},
    {"LOCAL_MACHINE:Enum/ACPI", "/PORTNAME"},
};

OString NetworkPortKey(const OString& monitor, const OString& port)
{
    return ORegistry::PathBelow("PRINT:Monitors", {monitor, "Ports", port});
}

PortKind KindOf(const OString& port)
{
    for (const auto& [kind, monitor] : kNetworkMonitors) {
        if (ORegistry().KeyExists(NetworkPortKey(monitor, port)))
            return kind;
    }
    for (const auto& [kind, prefix] : kNamePrefixes) {
        if (port.Left(kPrefixLength).EqualsNoCase(prefix))
            return kind;
    }
    return PortKind::Other;
}

Handshake HandshakeOf(const DCB& line)
{
    if (line.fOutxCtsFlow || line.fOutxDsrFlow)
        return Handshake::Hardware;
    return line.fOutX ? Handshake::XonXoff : Handshake::None;
}

std::optional<SerialSettings> ReadSerialSettings(const OString& port)
{
    COMMCONFIG config{.dwSize = sizeof config};
    DWORD size = sizeof config;
    if (!GetDefaultCommConfigW(port.WideStr(), &config, &size))
        return std::nullopt;
    const DCB& line = config.dcb;
    return SerialSettings{line.BaudRate, line.ByteSize, line.Parity, line.StopBits, HandshakeOf(line)};
}

std::vector<OString> ListSubkeyPaths(const OString& key)
{
    OStringArray names;
    ORegistry().EnumKeys(key, names);
    std::vector<OString> paths;
    for (const OString& name : names)
        paths.push_back(ORegistry::PathBelow(key, {name}));
    return paths;
}

std::optional<OString> FindDeviceKey(std::span<const DeviceRoot> roots, const OString& port)
{
    for (const DeviceRoot& root : roots) {
        for (const OString& deviceClass : ListSubkeyPaths(root.Key)) {
            for (const OString& device : ListSubkeyPaths(deviceClass)) {
                if (ORegistry().GetString(device + root.PortNameValue) == port)
                    return device;
            }
        }
    }
    return std::nullopt;
}

std::optional<ParallelMode> ReadParallelMode(const OString& port)
{
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    const bool isOldSystem = GetVersionExW(&version) && version.dwMajorVersion < kWindows2000;
    // Windows NT 4 keeps no list of devices.
    if (isOldSystem && version.dwPlatformId == VER_PLATFORM_WIN32_NT)
        return ParallelMode::Standard;

    const std::optional<OString> device =
        isOldSystem ? FindDeviceKey(kWindows95DeviceRoots, port) : FindDeviceKey(kDeviceRoots, port);
    if (!device)
        return std::nullopt;
    const OString description = ORegistry().GetString(*device + "/DeviceDesc");
    if (description.Contains("ECP"))
        return ParallelMode::Ecp;
    return description.Contains("EPP") ? ParallelMode::Epp : ParallelMode::Standard;
}

NetworkPortSettings ReadNetworkSettings(PortKind kind, const OString& port)
{
    const ORegistry registry;
    const OString key = NetworkPortKey(GetNetworkMonitorName(kind), port);
    return {registry.GetString(key + "/IPAddress").Left(kMaxAddressLength),
            registry.GetRecord<uint32_t>(key + "/PortNumber").value_or(0)};
}

std::optional<PortRecord::KindSettings> ReadSettings(PortKind kind, const OString& port)
{
    switch (kind) {
    case PortKind::Serial: return ReadSerialSettings(port);
    case PortKind::Parallel: return ReadParallelMode(port);
    case PortKind::Usb:
    case PortKind::Other: return std::monostate();
    default: return ReadNetworkSettings(kind, port);
    }
}

// Names and kinds as the spooler gives them, without settings.
std::vector<PortRecord> ListSpoolerPorts()
{
    DWORD size = 0;
    DWORD count = 0;
    EnumPortsW(nullptr, 2, nullptr, 0, &size, &count);
    Bytes buffer(size);
    if (size == 0 || !EnumPortsW(nullptr, 2, buffer.data(), size, &size, &count))
        return {};

    std::vector<PortRecord> ports;
    for (const PORT_INFO_2W& port : std::span(reinterpret_cast<const PORT_INFO_2W*>(buffer.data()), count))
        ports.push_back({port.pPortName, port.pMonitorName, KindOf(port.pPortName)});
    return ports;
}

}  // namespace

OString GetNetworkMonitorName(PortKind kind)
{
    const auto monitor = std::ranges::find(kNetworkMonitors, kind, &KindByName::Kind);
    return monitor != std::end(kNetworkMonitors) ? monitor->Name : "";
}

void PortInformation::Refresh()
{
    std::vector<PortRecord> ports = ListSpoolerPorts();
    std::ranges::stable_sort(ports, [](const PortRecord& a, const PortRecord& b) {
        return a.Kind != b.Kind ? a.Kind < b.Kind : a.Name.CompareNoCase(b.Name) < 0;
    });

    m_ports.clear();
    for (PortRecord& port : ports)
        m_ports.push_back({port.Name.TrimRight(':'), port.Monitor});
}

std::vector<PortRecord> PortInformation::GetPortRecords() const
{
    std::vector<PortRecord> records;
    for (const Port& port : m_ports) {
        const PortKind kind = KindOf(port.Name);
        if (const auto settings = ReadSettings(kind, port.Name))
            records.push_back({port.Name, port.Monitor, kind, *settings});
    }
    return records;
}

OString PortInformation::GetFirstKnownMonitor() const
{
    const auto known =
        std::ranges::find_if(m_ports, [](const Port& port) { return KindOf(port.Name) != PortKind::Other; });
    return known != m_ports.end() ? known->Monitor : OString();
}

OString PortInformation::GetSerialPortMonitor() const
{
    const auto serial = std::ranges::find_if(m_ports, [](const Port& port) {
        return port.Name.GetLength() > kPrefixLength && KindOf(port.Name) == PortKind::Serial;
    });
    return serial != m_ports.end() ? serial->Monitor : OString();
}
