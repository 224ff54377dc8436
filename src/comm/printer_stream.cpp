// Buffering in prtstream, and what it forwards to its interface.
#include "comm/printer_stream.h"

#include <algorithm>
#include <string_view>

namespace {

// Keeps a packet's length within the renderer's 16-bit count.
constexpr size_t kMaxPacketSize = 32000;

}  // namespace

prtstream::~prtstream()
{
    // In a destructor the call reaches this class's own WriteRaw, not an override, and the
    // interface must still exist. Captured bytes are dropped.
    WriteOutPending();
}

bool prtstream::Write(ByteSpan bytes)
{
    if (bytes.empty())
        return false;

    const size_t needed = m_pending.size() + bytes.size();
    // With 8000 bytes pending, 500 more need 8500. A capture doubles the capacity from 8192 to
    // 16384 and keeps all of it; otherwise the 8000 go out first. Reset leaves the grown capacity
    // as it is.
    while (m_capturing && needed > m_capacity)
        m_capacity *= 2;
    if (needed > m_capacity)
        WriteOutPending();

    // What exceeds the whole buffer skips it. The pending bytes have gone out by then, so the
    // order holds. A capture never gets to the second branch, since its capacity has grown to fit.
    if (bytes.size() <= m_capacity)
        AppendBytes(m_pending, bytes);
    else
        WriteInPackets(bytes);
    return true;
}

prtstream& prtstream::operator<<(const char* text)
{
    if (text)
        Write(TextBytes(std::string_view(text)));
    return *this;
}

prtstream& prtstream::operator<<(const OString& text)
{
    return *this << text.NarrowStr();
}

prtstream& prtstream::operator<<(int number)
{
    return *this << OString(number);
}

prtstream& prtstream::EndLine()
{
    WriteLineEnd();
    return *this;
}

void prtstream::WriteLineEnd()
{
    *this << "\r\n";
}

void prtstream::BeginCapture()
{
    // This must come before the flag is set, since WriteOutPending does nothing during a capture.
    // A second call therefore just continues the capture.
    WriteOutPending();
    m_capturing = true;
}

void prtstream::Reset()
{
    m_pending.clear();
    m_capturing = false;
}

void prtstream::WriteOutPending()
{
    // This guard also keeps captured bytes back when EndDoc or a query operation asks for them to
    // be written.
    if (m_capturing)
        return;
    WriteInPackets(m_pending);
    m_pending.clear();
}

void prtstream::WriteInPackets(ByteSpan bytes)
{
    while (!bytes.empty()) {
        // The fixed limit matters once a capture has grown the capacity. At 8192, 70000 bytes make
        // eight full packets and one of 4464; at 65536 they make 32000, 32000 and 6000.
        const size_t size = std::min({bytes.size(), m_capacity, kMaxPacketSize});
        WriteRaw(bytes.first(size));
        bytes = bytes.subspan(size);
    }
}

void prtstream::WriteRaw(ByteSpan packet)
{
    if (m_spooler)
        m_spooler->WritePacket(packet);
}

int prtstream::StartDoc(const OString& name, unsigned flags)
{
    return m_spooler ? m_spooler->StartDoc(name, flags) : 0;
}

bool prtstream::EndDoc()
{
    // Bytes still pending belong to this document and would otherwise arrive after its end.
    WriteOutPending();
    return m_spooler && m_spooler->EndDoc();
}

int prtstream::Escape(int code, ByteSpan input, std::span<uint8_t> output)
{
    return m_spooler ? m_spooler->Escape(code, input, output) : SpoolerInterface::kEscapeFailed;
}

bool prtstream::ReadEscapeData(Bytes& data)
{
    return m_spooler && m_spooler->ReadEscapeData(data);
}

void prtstream::Escape11020(const ControlRecord& record)
{
    if (m_spooler)
        m_spooler->Escape11020(record);
}

void prtstream::Escape15034(const CacheObjectCommand& command)
{
    if (m_spooler)
        m_spooler->Escape15034(command);
}

const PrinterModel* prtstream::GetPrinterModel() const
{
    return m_spooler ? m_spooler->GetPrinterModel() : nullptr;
}

int prtstream::GetResolutionY()
{
    return m_spooler ? m_spooler->GetResolutionY() : 0;
}

bool prtstream::CanQueryPort()
{
    return m_spooler && m_spooler->CanQueryPort();
}

int prtstream::BeginQueries(const OString& jobName)
{
    WriteOutPending();
    return m_spooler ? m_spooler->BeginQueries(jobName) : 0;
}

void prtstream::AddQuery(const OString& name, const OString& parameters)
{
    // The pending bytes are the previous query's command. Written after AddQuery, they would be
    // added to the new one.
    WriteOutPending();
    if (m_spooler)
        m_spooler->AddQuery(name, parameters);
}

void prtstream::AddQueryNoRead(const OString& name, const OString& parameters)
{
    WriteOutPending();
    if (m_spooler)
        m_spooler->AddQueryNoRead(name, parameters);
}

void prtstream::SendQueries()
{
    // The last query's command may still be in the buffer.
    WriteOutPending();
    if (m_spooler)
        m_spooler->SendQueries();
}

bool prtstream::QueryJob(const OString& jobName, int jobId, HWND parent)
{
    return m_spooler && m_spooler->QueryJob(jobName, jobId, parent);
}

bool prtstream::GetResponse(const OString& name, Bytes& response)
{
    return m_spooler && m_spooler->GetResponse(name, response);
}

bool prtstream::GetResponseText(const OString& name, Bytes& response)
{
    return m_spooler && m_spooler->GetResponseText(name, response);
}
