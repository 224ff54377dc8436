// The ports of this computer's spooler, with their kinds and settings.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <variant>
#include <vector>

// Ports are listed in this order.
enum class PortKind : uint32_t {
    Serial = 0,
    Parallel = 1,
    Usb = 2,
    CorvaneTcpIp = 3,
    Corvane = 4,
    StandardTcpIp = 5,
    HpStandardTcpIp = 6,
    Other = 10,
};

// The name of the monitor to which the ports of a network kind belong; empty for the other kinds.
[[nodiscard]] OString GetNetworkMonitorName(PortKind kind);

enum class Handshake : uint32_t { Hardware = 0, XonXoff = 1, None = 2 };

struct SerialSettings {
    uint32_t BaudRate;
    uint32_t DataBits;
    uint32_t Parity;    // NOPARITY to SPACEPARITY
    uint32_t StopBits;  // ONESTOPBIT, ONE5STOPBITS or TWOSTOPBITS
    Handshake FlowControl;
};

enum class ParallelMode : uint32_t { Standard = 0, Ecp = 1, Epp = 2 };

struct NetworkPortSettings {
    OString Address;  // at most 31 characters
    uint32_t TcpPort;
};

struct PortRecord {
    // USB and other ports have no settings.
    using KindSettings = std::variant<std::monostate, SerialSettings, ParallelMode, NetworkPortSettings>;

    OString Name;  // without trailing colons
    OString Monitor;
    PortKind Kind;
    KindSettings Settings;
};

// A snapshot of the ports, by kind and then by name. It is empty when the spooler cannot list them.
class PortInformation {
public:
    PortInformation() { Refresh(); }

    void Refresh();
    // Reads each port's settings now. A serial or parallel port whose settings cannot be found is left out.
    [[nodiscard]] std::vector<PortRecord> GetPortRecords() const;
    // The monitor of the first port whose kind is not Other; empty when there is none.
    [[nodiscard]] OString GetFirstKnownMonitor() const;
    // The monitor of the first serial port; empty when there is none.
    [[nodiscard]] OString GetSerialPortMonitor() const;

private:
    struct Port {
        OString Name;
        OString Monitor;
    };

    std::vector<Port> m_ports;
};
