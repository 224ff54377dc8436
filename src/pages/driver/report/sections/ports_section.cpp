// The computer's printer ports, each with the settings of its kind.
#include "pages/driver/report/sections/sections.h"

#include "comm/port_information.h"
#include "core/shared_words_ids.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"

#include <variant>

namespace {

ULocaleString NameParity(uint32_t parity)
{
    switch (parity) {
    case NOPARITY: return IDS_SERIAL_NONE;
    case ODDPARITY: return IDS_PARITY_ODD;
    case EVENPARITY: return IDS_PARITY_EVEN;
    case MARKPARITY: return IDS_PARITY_MARK;
    case SPACEPARITY: return IDS_PARITY_SPACE;
    default: return "";
    }
}

const char* NameStopBits(uint32_t stopBits)
{
    switch (stopBits) {
    case ONESTOPBIT: return "1";
    case ONE5STOPBITS: return "1.5";
    case TWOSTOPBITS: return "2";
    default: return "";
    }
}

int NameFlowControl(Handshake handshake)
{
    switch (handshake) {
    case Handshake::Hardware: return IDS_FLOW_HARDWARE;
    case Handshake::XonXoff: return IDS_FLOW_XON_XOFF;
    default: return IDS_SERIAL_NONE;
    }
}

const char* NameParallelMode(ParallelMode mode)
{
    switch (mode) {
    case ParallelMode::Ecp: return "ECP";
    case ParallelMode::Epp: return "EPP";
    default: return "SPP";
    }
}

// The name of the system's local monitor is translated, so it is known only by the serial port that it serves.
ULocaleString NamePortType(const PortRecord& port, const OString& serialMonitor)
{
    switch (port.Kind) {
    case PortKind::Serial: return IDS_PORT_SERIAL;
    case PortKind::Parallel: return IDS_PORT_PARALLEL;
    case PortKind::Usb: return "USB";
    case PortKind::Other:
        return !serialMonitor.IsEmpty() && port.Monitor == serialMonitor ? IDS_PORT_LOCAL : IDS_UNKNOWN;
    default: return "TCP/IP";
    }
}

void ReportSerialPortSettings(ppVersion& page, const SerialSettings& serial)
{
    page.AddLabelValue(IDS_REPORT_BAUD_RATE, OString(serial.BaudRate));
    page.AddLabelValue(IDS_REPORT_DATA_BITS, OString(serial.DataBits));
    page.AddLabelValue(IDS_REPORT_PARITY, NameParity(serial.Parity));
    page.AddLabelValue(IDS_REPORT_STOP_BITS, NameStopBits(serial.StopBits));
    page.AddLabelValue(IDS_REPORT_FLOW_CONTROL, NameFlowControl(serial.FlowControl));
}

void ReportPortDescription(ppVersion& page, const PortRecord& port, const OString& serialMonitor)
{
    const auto* network = std::get_if<NetworkPortSettings>(&port.Settings);
    page.AddHeading(port.Name);
    page.AddLabelValue(IDS_TYPE, NamePortType(port, serialMonitor));
    page.AddLabelValue(IDS_REPORT_MONITOR, network ? GetNetworkMonitorName(port.Kind) : port.Monitor);

    if (network) {
        page.AddLabelValue(IDS_REPORT_PORT_ADDRESS, network->Address);
        page.AddLabelValue(IDS_REPORT_PORT_NUMBER, OString(network->TcpPort));
    } else if (const auto* serial = std::get_if<SerialSettings>(&port.Settings)) {
        ReportSerialPortSettings(page, *serial);
    } else if (const auto* mode = std::get_if<ParallelMode>(&port.Settings)) {
        page.AddLabelValue(IDS_REPORT_PARALLEL_MODE, NameParallelMode(*mode));
    }
}

}  // namespace

void ReportPorts(ppVersion& page)
{
    const PortInformation ports;
    const OString serialMonitor = ports.GetSerialPortMonitor();
    for (const PortRecord& port : ports.GetPortRecords())
        ReportPortDescription(page, port, serialMonitor);
}
