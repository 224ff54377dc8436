// A printer's stream and all that is behind it, without a driver UI object.
#pragma once

#include "comm/port_monitor_state.h"
#include "comm/printer_stream.h"
#include "comm/spooler_interface_ui.h"
#include "comm/spooler_owner.h"
#include "model/printer_model.h"
#include "monitor/port_monitor.h"
#include "settings/printer_info.h"

#include <memory>

// The monitor's state is asked for at once, as callers do before their first query.
class PrinterConnection : public SpoolerOwner {
public:
    PrinterConnection(const OString& printerName, PortMonitor& monitor)
        : State(printerName), m_model(PrinterModel::Create(PrinterInfo(printerName))), m_monitor(monitor)
    {
        Stream.SetCommunicationInterface(&Spooler);
        State.Refresh();
    }

    OString GetPrinterName() const override { return State.GetPrinterName(); }
    PrinterModel* GetPrinterModel() const override { return m_model.get(); }
    PortMonitorState& GetPortMonitorState() override { return State; }
    bool Connect() override { return IsConnected; }
    bool RunQueryProgress(HWND, const OString& queryId) override
    {
        m_monitor.FinishQueries();
        LastQueryId = queryId;
        return QueriesComplete;
    }

    bool IsConnected = true;
    bool QueriesComplete = true;
    OString LastQueryId;

    PortMonitorState State;
    SpoolerInterface_UI Spooler{*this};
    prtstream Stream;

private:
    std::unique_ptr<PrinterModel> m_model;
    PortMonitor& m_monitor;
};
