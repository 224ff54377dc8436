// The spooler interface of a driver UI object: GDI documents, raw jobs, and queries in both monitor protocols.
#pragma once

#include "comm/own_printer_dc.h"
#include "comm/spooler_interface.h"
#include "comm/spooler_owner.h"
#include "comm/xpml_messages.h"
#include "platform/handles.h"

#include <optional>
#include <vector>

// The printer's device context is made when first needed, and kept until a GDI document ends or a raw job starts.
class SpoolerInterface_UI : public SpoolerInterface {
public:
    explicit SpoolerInterface_UI(SpoolerOwner& owner) : m_owner(owner) {}

    void WritePacket(ByteSpan bytes) override;

    [[nodiscard]] int GetResolution() override { return GetResolutionX(); }
    [[nodiscard]] int GetResolutionX() override;
    [[nodiscard]] int GetResolutionY() override;
    [[nodiscard]] int GetPrintableWidth() override;
    [[nodiscard]] int GetPrintableHeight() override;
    [[nodiscard]] const PrinterModel* GetPrinterModel() const override { return m_owner.GetPrinterModel(); }

    int StartDoc(const OString& name, unsigned flags) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    [[nodiscard]] HDC GetDC() const override { return m_dc ? m_dc->Get() : nullptr; }

    int Escape(int code, ByteSpan input, std::span<uint8_t> output) override;
    bool ReadEscapeData(Bytes& data) override;
    void Escape11020(const ControlRecord& record) override;
    void Escape15034(const CacheObjectCommand& command) override;
    void Escape15040() override;

    [[nodiscard]] bool CanQueryPort() override;
    int BeginQueries(const OString& jobName) override;
    void AddQuery(const OString& name, const OString& parameters) override;
    void AddQueryNoRead(const OString& name, const OString& parameters) override;
    void AddQueryNoWrite(const OString& name, const OString& parameters) override;
    void SendQueries() override;
    bool QueryJob(const OString& jobName, int jobId, HWND parent) override;
    bool GetResponse(const OString& name, Bytes& response) override;
    bool GetResponseText(const OString& name, Bytes& response) override;

    // With a null handle the printer is opened for the purpose. A refusal is reported only to the debugger.
    void SetJobPriority(HANDLE printer, DWORD jobId, DWORD priority) const;

private:
    [[nodiscard]] UniquePrinter OpenPrinter() const;
    // The device context, made now if there is none; null when that fails.
    HDC EnsureDC();
    int StartRawJob(const OString& name);
    int StartGdiDocument(const OString& name);
    bool EndRawJob();
    bool EndGdiDocument();
    void WriteEscapePacket(ByteSpan bytes);
    void WriteToRawJob(ByteSpan bytes);

    [[nodiscard]] bool HasOlderMonitor() const;
    void SendBatch();
    void SendCommandsAsJob();
    [[nodiscard]] bool WaitForBatch(const OString& jobName, int jobId, HWND parent) const;

    SpoolerOwner& m_owner;
    UniquePrinter m_rawJob;
    std::optional<OwnPrinterDC> m_dc;
    unsigned m_documentFlags = 0;

    OString m_queryId;
    OString m_jobName;
    std::vector<SendQueryRequest> m_requests;
    bool m_requestOpen = false;  // writes go to the last of m_requests
};
