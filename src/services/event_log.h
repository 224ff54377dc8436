// Entries in the Windows event log.
#pragma once

#include "foundation/lock.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

// An event source. It touches neither the registry nor the log until its first report. Thread-safe.
class OEventLog {
public:
    enum class Kind { Application = 1, System = 2 };

    OEventLog(const OString& sourceName, Kind kind);
    virtual ~OEventLog() = default;

    // Creates the source's registry key when it is missing, and opens the source. True when it is open.
    bool Register();
    // Writes one entry of an EVENTLOG_ type. True when it was written.
    virtual bool Report(WORD type, const OString& text, WORD category);

private:
    UniqueResource<HANDLE, DeregisterEventSource> m_source;
    Kind m_kind;
    OString m_sourceName;
    OCriticalSection m_lock;
};

// The driver's source in the System log. Entries begin with the printer's name, once that is known.
class PrinterEventLog : public OEventLog {
public:
    PrinterEventLog();

    void SetPrinterName(const OString& name) { m_printerName = name; }
    bool Report(WORD type, const OString& text, WORD category) override;

private:
    OString m_printerName;
};
