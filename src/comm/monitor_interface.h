// The function tables that the port monitor fetches from this library, and the records that pass through them. Every
// layout here is shared with the monitor.
#pragma once

#include <cstddef>
#include <cstdint>

namespace CommunicationLayer {
class CommunicationInterface;
}

using MonitorHandle = CommunicationLayer::CommunicationInterface*;

// The block that the monitor passes to every level 2 function. Only Handle is ever written here.
struct MonitorRequest {
    const wchar_t* PrinterName;
    const wchar_t* PortName;
    uint8_t Private1[8];
    MonitorHandle Handle;
    uint8_t Private2[8];
    const uint8_t* Data;
    int32_t DataLength;
    uint8_t Private3[4];
    const char* CommandText;  // the parameters of a query; may be null
    uint8_t Private4[40];
    bool (*Write)(MonitorRequest* request, const void* data, uint32_t length, uint32_t* written);
    bool (*Read)(MonitorRequest* request, void* buffer, uint32_t capacity, uint32_t* read);
    uint8_t Private5[8];
    int32_t (*Poll)(MonitorRequest* request, int32_t question);
};
static_assert(offsetof(MonitorRequest, Handle) == 24 && offsetof(MonitorRequest, Data) == 40);
static_assert(offsetof(MonitorRequest, CommandText) == 56 && offsetof(MonitorRequest, Write) == 104);
static_assert(offsetof(MonitorRequest, Poll) == 128);

// The codes of MonitorTableV2::Notify. Those from 11 on reach the communication interface's operation of that number.
enum class MonitorNotification : int32_t {
    Open = 1,
    Close = 2,
    Code11 = 11,
    Code12 = 12,
    Code13 = 13,
    Code14 = 14,
    Code15 = 15,
    Code21 = 21,  // with a command
    Code22 = 22,
    BeforeQuery = 23,  // with a command and its parameters
    AfterQuery = 24,
    Code31 = 31,
};

struct PortStatus {
    static constexpr uint32_t kFirstExtra = 0x1;
    static constexpr uint32_t kSecondExtra = 0x2;

    uint32_t Flags;
    uint32_t PortBits;  // PortBit bits: the kinds with status, and (shifted) those that cannot verify completion
};
static_assert(sizeof(PortStatus) == 8);

// A field whose flag is clear is left as the monitor gave it.
struct QueryStatusV1 {
    static constexpr uint32_t kHasFirstCode = 0x1;
    static constexpr uint32_t kHasThirdValue = 0x2;
    static constexpr uint32_t kHasFirstValue = 0x4;
    static constexpr uint32_t kHasSecondValue = 0x8;

    uint32_t Flags;
    uint32_t FirstCode;
    uint32_t ThirdValue;
    uint32_t FirstValue;
    uint32_t SecondValue;
};
static_assert(sizeof(QueryStatusV1) == 20);

struct QueryStatusV2 : QueryStatusV1 {
    static constexpr uint32_t kHasSecondCode = 0x10;  // each further code has the next bit

    uint32_t FurtherCodes[5];
};
static_assert(sizeof(QueryStatusV2) == 40);

// ReadData gives the length of the command that asks the printer for its status, and its bytes when there is a buffer.
// Query reads the printer's answer and gives the number of bytes used; 0 while the answer is incomplete.
struct MonitorTableV1 {
    uint64_t Version;
    void* Unused1[2];
    MonitorHandle (*Open)(const wchar_t* printerName);
    void (*Close)(MonitorHandle handle);
    void* Unused2[2];
    bool (*GetPortStatus)(MonitorHandle handle, PortStatus* status);
    uint32_t (*ReadData)(MonitorHandle handle, void* unused, uint8_t* buffer);
    uint32_t (*Query)(MonitorHandle handle, void* unused, const uint8_t* data, int32_t length, QueryStatusV1* status);
};
static_assert(sizeof(MonitorTableV1) == 80);

// CheckReply tells whether the data is the whole reply to the current command, as a ReplyMatch. GetStatus gives a
// status that needs no exchange with the printer, if there is one.
struct MonitorTableV2 {
    uint64_t Version;
    void (*Notify)(MonitorRequest* request, MonitorNotification code);
    bool (*GetPortStatus)(MonitorRequest* request, PortStatus* status);
    uint32_t (*ReadData)(MonitorRequest* request, uint8_t* buffer);
    uint32_t (*Query)(MonitorRequest* request, const uint8_t* data, int32_t length, QueryStatusV2* status);
    int32_t (*CheckReply)(MonitorRequest* request, const uint8_t* data, int32_t length);
    bool (*GetStatus)(MonitorRequest* request, QueryStatusV2* status);
    void* Unused[10];
};
static_assert(sizeof(MonitorTableV2) == 136);

// Exported. Copies the table of level 1 or 2 into the buffer; any other level gives false and leaves it alone.
extern "C" bool MonitorInterface(uint32_t level, void* table);
