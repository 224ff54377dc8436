// The functions of the port monitor's two tables: they turn its raw arguments into calls of a CommunicationInterface.
#include "comm/monitor_interface.h"

#include "comm/communication_interface.h"
#include "comm/printer_status.h"
#include "foundation/byte_reader.h"
#include "services/exception_handler.h"
#include "settings/printer_info.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

using CommunicationLayer::CommunicationInterface;

namespace {

// These functions run inside the spooler, so no failure may leave them; one gives false, 0 or null.
template <typename Body>
auto Guarded(Body body)
{
    // The value given on failure is the value-initialized result type of the body. A body must
    // therefore return something, which is why those with nothing to tell return true.
    return RunGuarded("MonitorInterface", kReportAsLastError, std::invoke_result_t<Body>{}, body);
}

// Runs the body on the handle's interface, with `request` (null at level 1) as its current request.
template <typename Body>
auto WithInterface(MonitorHandle handle, MonitorRequest* request, Body body)
{
    // The explicit return type lets the empty braces stand for the body's own result type: a null
    // handle gives the same false or 0 as a failure.
    return Guarded([&]() -> std::invoke_result_t<Body, CommunicationInterface&> {
        if (!handle)
            return {};
        // Attached before the body runs, so that the interface works with the block of this call
        // and not with that of an earlier one.
        handle->AttachRequest(request);
        return body(*handle);
    });
}

template <typename Body>
auto WithInterface(MonitorRequest* request, Body body)
{
    // A null request becomes a null handle, which the other overload answers without running the
    // body.
    return WithInterface(request ? request->Handle : nullptr, request, body);
}

ByteSpan BytesOf(const uint8_t* data, int32_t length)
{
    // The length is signed: -1 converted to a size would become an enormous span, so zero,
    // negative lengths and null data all give an empty one.
    return data && length > 0 ? ByteSpan(data, length) : ByteSpan();
}

// ---- Writing the answer records

void WriteFirstCodeAndValues(const StatusRecord& record, const std::vector<uint32_t>& codes, QueryStatusV1& status)
{
    // The monitor's record may hold anything, so the flags start from zero here. Further flags
    // must be added after this call, or they would be lost.
    status.Flags = 0;
    if (!codes.empty()) {
        status.FirstCode = codes.front();
        status.Flags |= QueryStatusV1::kHasFirstCode;
    }
    const auto writeValue = [&](uint32_t value, uint32_t& field, uint32_t flag) {
        // A value that was not given leaves both its field and its flag alone, which tells the
        // monitor to ignore the field.
        if (value != StatusRecord::kNotGiven) {
            field = value;
            status.Flags |= flag;
        }
    };
    writeValue(record.FirstValue, status.FirstValue, QueryStatusV1::kHasFirstValue);
    writeValue(record.SecondValue, status.SecondValue, QueryStatusV1::kHasSecondValue);
    writeValue(record.ThirdValue, status.ThirdValue, QueryStatusV1::kHasThirdValue);
}

void WriteStatus(const StatusRecord& record, QueryStatusV1& status)
{
    WriteFirstCodeAndValues(record, FilterStatusCodes(record.Codes), status);
}

void WriteStatus(const StatusRecord& record, QueryStatusV2& status)
{
    const std::vector<uint32_t> codes = FilterStatusCodes(record.Codes);
    WriteFirstCodeAndValues(record, codes, status);
    // Three codes fill FirstCode, FurtherCodes[0] and FurtherCodes[1], with the flags 0x1, 0x10
    // and 0x20. Codes after the sixth are dropped. Adding 1 to the index, rather than subtracting
    // 1 from the size, keeps an empty list from wrapping around.
    for (size_t index = 0; index < std::size(status.FurtherCodes) && index + 1 < codes.size(); ++index) {
        status.FurtherCodes[index] = codes[index + 1];
        status.Flags |= QueryStatusV2::kHasSecondCode << index;
    }
}

// ---- What both levels do

bool WritePortStatus(CommunicationInterface& printer, PortStatus* status)
{
    *status = printer.DescribePort();
    // Tells success apart from the false that the guard gives when describing the port throws.
    return true;
}

uint32_t CopyStatusCommand(CommunicationInterface& printer, uint8_t* buffer)
{
    // The monitor can call without a buffer to learn the length. No capacity is passed in, so a
    // buffer must have room for the whole command.
    const ByteSpan command = printer.PrepareStatusCommand();
    if (buffer)
        std::ranges::copy(command, buffer);
    return static_cast<uint32_t>(command.size());
}

uint32_t ReadStatusAnswer(CommunicationInterface& printer, ByteSpan answer, auto* status)
{
    StatusRecord record;
    // The record is filled first and copied out only when bytes were used, so an incomplete answer
    // leaves the monitor's status untouched. The pointer's type selects the WriteStatus overload
    // for the level.
    const size_t used = printer.TakeStatusAnswer(answer, record);
    if (used > 0)
        WriteStatus(record, *status);
    return static_cast<uint32_t>(used);
}

namespace Level1 {

// The monitor owns the interface until it calls Close.
MonitorHandle Open(const wchar_t* printerName)
{
    // Releasing the pointer hands ownership over the C-style boundary; from then on only Close
    // deletes the interface. If creation throws, the monitor gets null.
    return Guarded([&] { return CommunicationInterface::Create(PrinterInfo(OString(printerName))).release(); });
}

void Close(MonitorHandle handle)
{
    Guarded([&] {
        // Takes ownership back, and deletes the interface at the end of the body, so that the
        // destructor runs inside the guard. A null handle deletes nothing.
        const std::unique_ptr<CommunicationInterface> closed(handle);
        return true;
    });
}

bool GetPortStatus(MonitorHandle handle, PortStatus* status)
{
    return WithInterface(handle, nullptr, [&](auto& printer) { return WritePortStatus(printer, status); });
}

uint32_t ReadData(MonitorHandle handle, void*, uint8_t* buffer)
{
    return WithInterface(handle, nullptr, [&](auto& printer) { return CopyStatusCommand(printer, buffer); });
}

uint32_t Query(MonitorHandle handle, void*, const uint8_t* data, int32_t length, QueryStatusV1* status)
{
    return WithInterface(handle, nullptr,
                         [&](auto& printer) { return ReadStatusAnswer(printer, BytesOf(data, length), status); });
}

constexpr MonitorTableV1 kTable{
    .Version = 1, .Open = Open, .Close = Close, .GetPortStatus = GetPortStatus, .ReadData = ReadData, .Query = Query};

}  // namespace Level1

namespace Level2 {

void Notify(MonitorRequest* request, MonitorNotification code)
{
    if (!request)
        return;
    // The block is the monitor's, so closing leaves the dead handle in it.
    if (code == MonitorNotification::Close)
        return Level1::Close(request->Handle);
    // Opening does not end here: the new handle is stored first, and the interface then receives
    // the Open notification like the other codes. If creation failed, the handle is null and the
    // call below does nothing.
    if (code == MonitorNotification::Open)
        request->Handle = Level1::Open(request->PrinterName);

    WithInterface(request, [&](auto& printer) {
        printer.HandleNotification(code, BytesOf(request->Data, request->DataLength), request->CommandText);
        return true;
    });
}

bool GetPortStatus(MonitorRequest* request, PortStatus* status)
{
    return WithInterface(request, [&](auto& printer) { return WritePortStatus(printer, status); });
}

uint32_t ReadData(MonitorRequest* request, uint8_t* buffer)
{
    return WithInterface(request, [&](auto& printer) { return CopyStatusCommand(printer, buffer); });
}

uint32_t Query(MonitorRequest* request, const uint8_t* data, int32_t length, QueryStatusV2* status)
{
    return WithInterface(request,
                         [&](auto& printer) { return ReadStatusAnswer(printer, BytesOf(data, length), status); });
}

int32_t CheckReply(MonitorRequest* request, const uint8_t* data, int32_t length)
{
    // The ReplyMatch crosses the boundary as a plain number; a null handle or a failure gives 0.
    return WithInterface(request,
                         [&](auto& printer) { return static_cast<int32_t>(printer.TakeReply(BytesOf(data, length))); });
}

bool GetStatus(MonitorRequest* request, QueryStatusV2* status)
{
    return WithInterface(request, [&](auto& printer) {
        StatusRecord record;
        // False stands for no status at hand as well as for a failure, and in both cases the
        // monitor's record is not written.
        if (!printer.GetStatus(record))
            return false;
        WriteStatus(record, *status);
        return true;
    });
}

constexpr MonitorTableV2 kTable{.Version = 2,
                                .Notify = Notify,
                                .GetPortStatus = GetPortStatus,
                                .ReadData = ReadData,
                                .Query = Query,
                                .CheckReply = CheckReply,
                                .GetStatus = GetStatus};

}  // namespace Level2

bool CopyTable(const auto& table, void* buffer)
{
    // The size follows from the type of the table passed in: 80 bytes at level 1 and 136 at level
    // 2. The buffer must be at least that large for the level asked for.
    if (buffer)
        std::memcpy(buffer, &table, sizeof table);
    return buffer != nullptr;
}

}  // namespace

bool MonitorInterface(uint32_t level, void* table)
{
    // The levels are the version numbers of the tables themselves, which can serve as case labels
    // because the tables are constexpr. A null buffer gives false even for a known level.
    switch (level) {
    case Level1::kTable.Version: return CopyTable(Level1::kTable, table);
    case Level2::kTable.Version: return CopyTable(Level2::kTable, table);
    default: return false;
    }
}
