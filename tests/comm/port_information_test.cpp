// The list of ports. The spooler's own list and the serial driver are replaced, since they differ between machines.
#include "comm/port_information.h"

#include "common/import_redirection.h"
#include "common/registry_key.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class PortInformationTest : public testing::Test {
protected:
    ~PortInformationTest() override
    {
        m_monitor.Delete();
        m_devices.Delete();
    }

    void AddPort(const wchar_t* name, const wchar_t* monitor = L"Local Monitor")
    {
        m_ports.push_back({const_cast<wchar_t*>(name), const_cast<wchar_t*>(monitor)});
    }

    void AddParallelDevice(const std::wstring& port, const std::wstring& description)
    {
        (m_devices / port).SetText(L"DeviceDesc", description);
        (m_devices / port / L"Device Parameters").SetText(L"PortName", port);
    }

    const RegistryKey m_monitor{HKEY_LOCAL_MACHINE,
                                LR"(System\CurrentControlSet\Control\Print\Monitors\Corvane TCP/IP Port)"};
    const RegistryKey m_devices{HKEY_LOCAL_MACHINE, LR"(System\CurrentControlSet\Enum\Root\*PNP0401)"};

    std::vector<PORT_INFO_2W> m_ports;
    const std::shared_ptr<void> m_spooler =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), EnumPortsW,
                        [this](auto, LPWSTR, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) -> BOOL {
                            *needed = m_ports.size() * sizeof(PORT_INFO_2W);
                            *count = m_ports.size();
                            if (size >= *needed)
                                std::ranges::copy(m_ports, reinterpret_cast<PORT_INFO_2W*>(buffer));
                            return size >= *needed;
                        });

    DCB m_line{.BaudRate = 9600, .ByteSize = 7, .Parity = EVENPARITY, .StopBits = TWOSTOPBITS};
    const std::shared_ptr<void> m_serialDriver =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetDefaultCommConfigW,
                        [this](auto, std::wstring_view port, COMMCONFIG* config, DWORD*) -> BOOL {
                            config->dcb = m_line;
                            return port != L"COM9";
                        });
};

TEST_F(PortInformationTest, OrdersPortsByKindAndNameAndSkipsThoseWithoutADevice)
{
    EXPECT_EQ(PortInformation().GetFirstKnownMonitor(), "");
    for (const wchar_t* name : {L"FILE:", L"usb_server", L"USB001", L"LPT7:", L"LPT8:", L"COM9:", L"COM2:", L"co"})
        AddPort(name);
    AddPort(L"com10:", L"Serial Monitor");
    AddParallelDevice(L"LPT7", L"Printer Port");
    (m_monitor / L"Ports" / L"usb_server").SetNumber(L"PortNumber", 9100);

    const PortInformation ports;
    OString listed;
    for (const PortRecord& port : ports.GetPortRecords())
        listed += port.Name + "=" + OString(static_cast<int>(port.Kind)) + " ";
    EXPECT_EQ(listed, "com10=0 COM2=0 LPT7=1 USB001=2 usb_server=3 co=10 FILE=10 ");
    EXPECT_EQ(ports.GetFirstKnownMonitor(), "Serial Monitor");
}

TEST_F(PortInformationTest, NamesTheMonitorOfTheFirstSerialPortOnly)
{
    AddPort(L"LPT1:");
    AddPort(L"COM:");
    EXPECT_EQ(PortInformation().GetSerialPortMonitor(), "");
    AddPort(L"COM3:", L"Serial Monitor");
    EXPECT_EQ(PortInformation().GetSerialPortMonitor(), "Serial Monitor");
}

TEST_F(PortInformationTest, ReadsASerialPortsLineSettingsAnewEachTime)
{
    AddPort(L"COM1:");
    const PortInformation ports;
    const auto settings = [&] { return std::get<SerialSettings>(ports.GetPortRecords().at(0).Settings); };
    EXPECT_EQ(std::tuple(settings().BaudRate, settings().DataBits, settings().Parity, settings().StopBits),
              std::tuple(9600u, 7u, 2u, 2u));
    EXPECT_EQ(settings().FlowControl, Handshake::None);
    m_line.fOutX = TRUE;
    EXPECT_EQ(settings().FlowControl, Handshake::XonXoff);
    m_line.fOutxDsrFlow = TRUE;
    EXPECT_EQ(settings().FlowControl, Handshake::Hardware);
}

TEST_F(PortInformationTest, TakesAParallelPortsModeFromItsDescription)
{
    AddPort(L"LPT7:");
    for (const auto& [description, mode] : {std::pair{L"EPP or ECP Port", ParallelMode::Ecp},
                                            {L"EPP Port", ParallelMode::Epp},
                                            {L"ecp port", ParallelMode::Standard}}) {
        AddParallelDevice(L"LPT7", description);
        EXPECT_EQ(std::get<ParallelMode>(PortInformation().GetPortRecords().at(0).Settings), mode);
    }
}

TEST_F(PortInformationTest, ReadsANetworkPortsAddressAndNumber)
{
    AddPort(L"IP:a/b");
    const RegistryKey port = m_monitor / L"Ports" / L"IP:a/b";
    const auto settings = [] {
        return std::get<NetworkPortSettings>(PortInformation().GetPortRecords().at(0).Settings);
    };
    port.SetText(L"IPAddress", L"labels.dispatch.warehouse.example.com");
    EXPECT_EQ(settings().Address, "labels.dispatch.warehouse.examp");
    EXPECT_EQ(settings().TcpPort, 0u);
    port.SetNumber(L"PortNumber", 9100);
    EXPECT_EQ(settings().TcpPort, 9100u);
}

}  // namespace
