// The buffered stream through which the driver sends commands and queries to its printer.
#pragma once

#include "comm/renderer_escapes.h"
#include "comm/spooler_interface.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>
#include <span>

class PrinterModel;

// Gathers small writes into few packets for a SpoolerInterface, and forwards that interface's other operations, which
// are described there. Without an interface bytes are dropped and every operation reports failure.
class prtstream {
public:
    prtstream() = default;
    prtstream(const prtstream&) = delete;
    prtstream& operator=(const prtstream&) = delete;
    // Writes out what is pending, but does not end an open document.
    virtual ~prtstream();

    // The interface is not owned and must outlive the stream; null detaches it.
    void SetCommunicationInterface(SpoolerInterface* spooler) { m_spooler = spooler; }

    // ---- Writing

    // False, and nothing changes, when there are no bytes.
    bool Write(ByteSpan bytes);
    // Texts go out in their narrow form, without a terminator; numbers in decimal.
    prtstream& operator<<(const char* text);
    prtstream& operator<<(const OString& text);
    prtstream& operator<<(int number);
    prtstream& EndLine();

    // Writes out what is pending, then holds back everything written until Reset drops it.
    void BeginCapture();
    void Reset();
    // The number of bytes pending or captured.
    [[nodiscard]] int GetLength() const { return static_cast<int>(m_pending.size()); }

    // ---- Documents and escapes. Only EndDoc writes out the pending bytes first.

    int StartDoc(const OString& name, unsigned flags = 0);
    bool EndDoc();
    int Escape(int code, ByteSpan input = {}, std::span<uint8_t> output = {});
    bool ReadEscapeData(Bytes& data);
    void Escape11020(const ControlRecord& record);
    void Escape15034(const CacheObjectCommand& command);
    [[nodiscard]] const PrinterModel* GetPrinterModel() const;
    [[nodiscard]] int GetResolutionY();

    // ---- Queries. Beginning, adding and sending write out the pending bytes first.

    [[nodiscard]] bool CanQueryPort();
    int BeginQueries(const OString& jobName);
    void AddQuery(const OString& name, const OString& parameters = {});
    void AddQueryNoRead(const OString& name, const OString& parameters = {});
    void SendQueries();
    bool QueryJob(const OString& jobName, int jobId, HWND parent = nullptr);
    bool GetResponse(const OString& name, Bytes& response);
    bool GetResponseText(const OString& name, Bytes& response);

protected:
    // Hands one packet to the interface.
    virtual void WriteRaw(ByteSpan packet);
    virtual void WriteLineEnd();

private:
    static constexpr size_t kInitialCapacity = 8192;

    void WriteOutPending();
    void WriteInPackets(ByteSpan bytes);

    Bytes m_pending;
    size_t m_capacity = kInitialCapacity;  // grows only while capturing
    bool m_capturing = false;
    SpoolerInterface* m_spooler = nullptr;
};
