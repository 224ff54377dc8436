// Abstract access to a printer: its documents, the renderer's escapes, and queries through the port monitor.
#pragma once

#include "comm/renderer_escapes.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>
#include <span>

class PrinterModel;

// Flags of StartDoc.
namespace DocumentFlag {
inline constexpr unsigned kRaw = 0x1;  // a spooler job that bypasses GDI and the renderer
inline constexpr unsigned kHighPriority = 0x2;
}  // namespace DocumentFlag

// What is not pure here does nothing and reports failure.
class SpoolerInterface {
public:
    static constexpr int kEscapeFailed = -1;

    virtual ~SpoolerInterface() = default;

    // Adds the bytes to the open query or document. With neither, they are sent as a document of their own.
    virtual void WritePacket(ByteSpan bytes) = 0;

    // ---- The device, in dots per inch and in dots

    [[nodiscard]] virtual int GetResolution() = 0;
    [[nodiscard]] virtual int GetResolutionX() = 0;
    [[nodiscard]] virtual int GetResolutionY() = 0;
    [[nodiscard]] virtual int GetPrintableWidth() = 0;
    [[nodiscard]] virtual int GetPrintableHeight() = 0;
    [[nodiscard]] virtual const PrinterModel* GetPrinterModel() const = 0;

    // ---- Documents

    // Starts a document and its first page. Returns the job id; 0 or less on failure.
    virtual int StartDoc(const OString& /*name*/, unsigned /*flags*/) { return 0; }
    virtual bool StartPage() { return false; }
    virtual bool EndPage() { return false; }
    // Ends the page and the document.
    virtual bool EndDoc() { return false; }
    // The printer's device context; null while none is open.
    [[nodiscard]] virtual HDC GetDC() const { return nullptr; }

    // ---- The renderer's private escapes

    // The result of ExtEscape.
    virtual int Escape(int /*code*/, ByteSpan /*input*/, std::span<uint8_t> /*output*/) { return kEscapeFailed; }
    // Fetches the data of RendererEscape::kReadData. On failure `data` keeps what it held.
    virtual bool ReadEscapeData(Bytes& /*data*/) { return false; }
    virtual void Escape11020(const ControlRecord& /*record*/) {}
    virtual void Escape15034(const CacheObjectCommand& /*command*/) {}
    virtual void Escape15040() {}

    // ---- Queries: BeginQueries; for each query AddQuery and its bytes; SendQueries; QueryJob; GetResponse

    // Whether the model and the monitor can report the printer's status through its kind of port.
    [[nodiscard]] virtual bool CanQueryPort() { return false; }
    // Drops earlier queries. Returns the job id for QueryJob; 0 on failure.
    virtual int BeginQueries(const OString& /*jobName*/) { return 0; }
    // What is written from now on is this query's command.
    virtual void AddQuery(const OString& /*name*/, const OString& /*parameters*/) {}
    // The same for a command that has no answer, and for an answer that needs no command.
    virtual void AddQueryNoRead(const OString& /*name*/, const OString& /*parameters*/) {}
    virtual void AddQueryNoWrite(const OString& /*name*/, const OString& /*parameters*/) {}
    virtual void SendQueries() {}
    // Shows the progress over `parent` (null: the desktop). True when every query completed.
    virtual bool QueryJob(const OString& /*jobName*/, int /*jobId*/, HWND /*parent*/) { return false; }
    // The printer's answer to a query. False, with `response` untouched, when there is none or it is empty.
    virtual bool GetResponse(const OString& /*name*/, Bytes& /*response*/) { return false; }
    // The same, followed by a nul.
    virtual bool GetResponseText(const OString& /*name*/, Bytes& /*response*/) { return false; }
};
