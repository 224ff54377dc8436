// Device contexts for printing through GDI, as an application would.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

// Owns a device context, or none.
class DrawContext {
public:
    virtual ~DrawContext() = default;

    [[nodiscard]] HDC GetDC() const { return m_dc.Get(); }
    void Close() { m_dc.Reset(); }

protected:
    void Adopt(HDC dc) { m_dc.Reset(dc); }

private:
    UniqueDC m_dc;
};

// Without a context the job calls fail, as GDI's own do.
class PrinterContext : public DrawContext {
public:
    PrinterContext() = default;
    explicit PrinterContext(const OString& printerName, const DEVMODEW* devMode = nullptr);

    // Replaces the context held. A null device mode stands for the printer's defaults.
    bool Create(const OString& printerName, const DEVMODEW* devMode = nullptr);

    // The job id; 0 or less on failure. Without an output file the job goes to the printer's port.
    int StartDoc(const OString& name, const OString& outputFile = {});
    bool StartPage();
    bool EndPage();
    bool EndDoc();
    // The result of ExtEscape, for an escape without output.
    int Escape(int code, ByteSpan input);
};
