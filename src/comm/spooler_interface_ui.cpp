// The documents, raw jobs and escapes of SpoolerInterface_UI.
#include "comm/spooler_interface_ui.h"

#include "comm/port_monitor_state.h"
#include "settings/spooler_query.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// A packet's count has 16 bits, so one packet carries at most 65535 bytes.
constexpr size_t kMaxEscapePacket = std::numeric_limits<uint16_t>::max();

}  // namespace

HDC SpoolerInterface_UI::EnsureDC()
{
    // The context is opened on first need, so asking for a resolution is enough to open one. It
    // stays until a raw job starts or a GDI document ends.
    if (!GetDC())
        m_dc.emplace(m_owner.GetPrinterName(), m_owner.GetPortMonitorState());
    return GetDC();
}

int SpoolerInterface_UI::GetResolutionX()
{
    return GetDeviceCaps(EnsureDC(), LOGPIXELSX);
}

int SpoolerInterface_UI::GetResolutionY()
{
    return GetDeviceCaps(EnsureDC(), LOGPIXELSY);
}

int SpoolerInterface_UI::GetPrintableWidth()
{
    return GetDeviceCaps(EnsureDC(), HORZRES);
}

int SpoolerInterface_UI::GetPrintableHeight()
{
    return GetDeviceCaps(EnsureDC(), VERTRES);
}

UniquePrinter SpoolerInterface_UI::OpenPrinter() const
{
    const OString name = m_owner.GetPrinterName();
    // The second attempt passes no printer defaults, and so asks for default access only. The
    // result is empty when both fail, which callers must check.
    if (UniquePrinter printer = OpenPrinterForUse(name))
        return printer;
    HANDLE printer = nullptr;
    return UniquePrinter(OpenPrinterW(const_cast<wchar_t*>(name.WideStr()), &printer, nullptr) ? printer : nullptr);
}

int SpoolerInterface_UI::StartDoc(const OString& name, unsigned flags)
{
    // EndDoc reads these flags again to end the kind of document that was started.
    m_documentFlags = flags;
    return flags & DocumentFlag::kRaw ? StartRawJob(name) : StartGdiDocument(name);
}

int SpoolerInterface_UI::StartRawJob(const OString& name)
{
    // WritePacket looks for a device context before a raw job, so one left open would take the raw
    // job's bytes.
    m_dc.reset();
    if (!m_rawJob)
        m_rawJob = OpenPrinter();
    if (!m_rawJob)
        return 0;

    DOC_INFO_1W document{.pDocName = const_cast<wchar_t*>(name.WideStr())};
    const DWORD jobId = StartDocPrinterW(m_rawJob.Get(), 1, AsWritableBytes(document).data());
    if (jobId == 0)
        return 0;
    if (m_documentFlags & DocumentFlag::kHighPriority)
        SetJobPriority(m_rawJob.Get(), jobId, MAX_PRIORITY);
    StartPagePrinter(m_rawJob.Get());
    return static_cast<int>(jobId);
}

int SpoolerInterface_UI::StartGdiDocument(const OString& name)
{
    const DOCINFOW document{.cbSize = sizeof document, .lpszDocName = name.WideStr()};
    const int jobId = StartDocW(EnsureDC(), &document);
    // GDI gives a job id but no printer handle, so SetJobPriority is told to open its own.
    if (jobId > 0 && (m_documentFlags & DocumentFlag::kHighPriority))
        SetJobPriority(nullptr, jobId, MAX_PRIORITY);
    StartPage();
    // An empty packet, with a count of 0, goes ahead of the document's data.
    WriteEscapePacket({});
    return jobId;
}

bool SpoolerInterface_UI::StartPage()
{
    // The prefix selects the GDI function; without it this method would call itself. GetDC opens
    // nothing, so there is no page without a context.
    return GetDC() && ::StartPage(GetDC()) > 0;
}

bool SpoolerInterface_UI::EndPage()
{
    return GetDC() && ::EndPage(GetDC()) > 0;
}

bool SpoolerInterface_UI::EndDoc()
{
    return m_documentFlags & DocumentFlag::kRaw ? EndRawJob() : EndGdiDocument();
}

bool SpoolerInterface_UI::EndRawJob()
{
    // Taking the handle out of the member ends the raw job for WritePacket too, and closes the
    // printer on every return, after the document has ended.
    const UniquePrinter printer = std::move(m_rawJob);
    if (!printer)
        return false;
    EndPagePrinter(printer.Get());
    return EndDocPrinter(printer.Get());
}

bool SpoolerInterface_UI::EndGdiDocument()
{
    EndPage();
    const bool ended = GetDC() && ::EndDoc(GetDC()) > 0;
    // The result is taken first because the context is gone after this. The next document opens a
    // new one.
    m_dc.reset();
    return ended;
}

void SpoolerInterface_UI::SetJobPriority(HANDLE printer, DWORD jobId, DWORD priority) const
{
    // Owns a handle opened here until the method returns; a handle that the caller passed stays
    // open.
    UniquePrinter ownPrinter;
    if (!printer) {
        ownPrinter = OpenPrinter();
        if (!ownPrinter)
            return;
        printer = ownPrinter.Get();
    }

    DWORD size = 0;
    // Without a buffer this call only tells the size needed. The record's strings follow the
    // structure, so the size exceeds sizeof(JOB_INFO_1W). It stays 0 when the job cannot be found,
    // and the check below then gives up.
    GetJobW(printer, jobId, 1, nullptr, 0, &size);
    Bytes buffer(size);
    if (size < sizeof(JOB_INFO_1W) || !GetJobW(printer, jobId, 1, buffer.data(), size, &size))
        return;

    reinterpret_cast<JOB_INFO_1W*>(buffer.data())->Priority = priority;
    // A refusal is only traced, and the job goes on with its old priority.
    if (!SetJobW(printer, jobId, 1, buffer.data(), 0))
        OutputDebugStringA("\n*** Failed SetJob in SpoolerInterface_UI::SetJobPriority.  No Admin rights? ***\n");
}

void SpoolerInterface_UI::WritePacket(ByteSpan bytes)
{
    if (bytes.empty())
        return;

    // An open query comes first, even while a document is open, so that its command is collected
    // and not printed. m_requests must hold an entry whenever m_requestOpen is set.
    if (m_requestOpen) {
        AppendBytes(m_requests.back().Payload, bytes);
    } else if (GetDC()) {
        WriteEscapePacket(bytes);
    } else if (m_rawJob) {
        WriteToRawJob(bytes);
    } else {
        // Flags of 0 choose a GDI document, whose context WriteEscapePacket then uses.
        StartDoc("write_packet", 0);
        WriteEscapePacket(bytes);
        EndDoc();
    }
}

// No bytes make one empty packet. More than its count can express, which only a query's payload reaches, make several.
void SpoolerInterface_UI::WriteEscapePacket(ByteSpan bytes)
{
    // Escape would open a context by itself, so this keeps a packet from going out when none is
    // open.
    if (!GetDC())
        return;
    // The test at the end lets an empty input send its one packet. 70000 bytes make two, with
    // counts of 65535 and 4465, each count standing before its bytes.
    do {
        const size_t count = std::min(bytes.size(), kMaxEscapePacket);
        Bytes packet;
        AppendRecord(packet, static_cast<uint16_t>(count));
        AppendBytes(packet, bytes.first(count));
        Escape(RendererEscape::kWritePacket, packet, {});
        bytes = bytes.subspan(count);
    } while (!bytes.empty());
}

void SpoolerInterface_UI::WriteToRawJob(ByteSpan bytes)
{
    DWORD written = 0;
    WritePrinter(m_rawJob.Get(), const_cast<uint8_t*>(bytes.data()), static_cast<DWORD>(bytes.size()), &written);
}

int SpoolerInterface_UI::Escape(int code, ByteSpan input, std::span<uint8_t> output)
{
    // ExtEscape returns more than 0 on success, 0 when the escape is not supported and less than 0
    // on an error.
    return ExtEscape(EnsureDC(), code, static_cast<int>(input.size()), AsText(input).data(),
                     static_cast<int>(output.size()), reinterpret_cast<char*>(output.data()));
}

bool SpoolerInterface_UI::ReadEscapeData(Bytes& data)
{
    // The first call has no output buffer and answers the size, the second fills a buffer of that
    // size.
    const int size = Escape(RendererEscape::kReadData, {}, {});
    if (size < 1)
        return false;
    Bytes buffer(size);
    if (Escape(RendererEscape::kReadData, {}, buffer) < 1)
        return false;
    // Replaced only after both calls succeeded, so a failure leaves the caller's data alone.
    data = std::move(buffer);
    return true;
}

void SpoolerInterface_UI::Escape11020(const ControlRecord& record)
{
    Escape(RendererEscape::kControl, AsBytes(record), {});
}

void SpoolerInterface_UI::Escape15034(const CacheObjectCommand& command)
{
    Escape(RendererEscape::kCacheObject, AsBytes(command), {});
}

void SpoolerInterface_UI::Escape15040()
{
    Escape(RendererEscape::kSignal, {}, {});
}
