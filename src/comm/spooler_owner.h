// What the code that talks to a printer needs of the driver UI object, which lies in a higher folder.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

class PortMonitorState;
class PrinterModel;

class SpoolerOwner {
public:
    [[nodiscard]] virtual OString GetPrinterName() const = 0;
    // Null when the printer has no usable model.
    [[nodiscard]] virtual PrinterModel* GetPrinterModel() const = 0;
    // Must outlive whatever was given this owner.
    [[nodiscard]] virtual PortMonitorState& GetPortMonitorState() = 0;

    // Asks the monitor afresh whether the printer can be queried through its port. Shows nothing.
    virtual bool Connect() = 0;
    // Shows the progress of a query until it ends. True when all its requests completed.
    virtual bool RunQueryProgress(HWND parent, const OString& queryId) = 0;

protected:
    ~SpoolerOwner() = default;
};
