// A GDI job on the printer whose settings are being edited.
#pragma once

#include "comm/own_printer_dc.h"
#include "comm/spooler_owner.h"
#include "foundation/string.h"
#include "platform/win32.h"

// While it exists, starting a job asks the print server for no settings.
class prtspool {
public:
    // The owner, which is the driver UI object, must outlive this one.
    explicit prtspool(SpoolerOwner& owner);
    virtual ~prtspool() = default;

    // Null when the context could not be made; the job calls then give 0 or false.
    [[nodiscard]] HDC GetDC() const { return m_dc.Get(); }

    // The job id; 0 or less on failure.
    int StartDoc(const OString& name);
    // True whenever there is a context, whatever GDI answers.
    bool StartPage();
    bool EndPage();
    bool EndDoc();

private:
    bool CallGdi(int(WINAPI* call)(HDC));

    OwnPrinterDC m_dc;
};
