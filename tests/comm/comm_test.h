// The fixture for tests that talk to the port monitor.
#pragma once

#include "comm/monitor_interface.h"
#include "common/registry_key.h"
#include "support/connected_printer_test.h"

#include <string>

// Its port makes it another computer's printer.
inline const PrinterSetup kSharedLabel{L"Shared Label", kLabel1.Driver, LR"(\\localhost\queue)"};
inline const PrinterSetup kOneWayLabel{L"One Way", kLabel1.Driver, L"COM2:", 0};

class CommTest : public ConnectedPrinterTest {
protected:
    using Network = MonitorBehaviour::Network;

    CommTest() : ConnectedPrinterTest(MonitorInterface) {}

    static RegistryKey SharedNetwork() { return RegistryKey::Machine() / L"Network" / L"@localhost"; }
    static RegistryKey Mirror(const std::wstring& root) { return RegistryKey::User() / L"@localhost" / root; }
    static RegistryKey MirroredData()
    {
        return Mirror(L"PRINT:") / L"Printers" / kSharedLabel.Name / L"PrinterDriverData";
    }

    void SetNetwork(Network network)
    {
        m_monitor.Change([=](MonitorBehaviour& behaviour) { behaviour.OverNetwork = network; });
    }

    // The monitor gives this reply to every message that holds `text`.
    void Reply(const std::string& text, const std::string& reply)
    {
        m_monitor.Change([&](MonitorBehaviour& behaviour) {
            behaviour.Intercept = [=](const std::string& message) {
                return message.find(text) != message.npos ? std::optional(reply) : std::nullopt;
            };
        });
    }
};
