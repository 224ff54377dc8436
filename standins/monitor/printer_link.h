// The monitor's conversation with one printer, steered by the driver's level 2 function table.
#pragma once

#include "printer/label_printer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The type of the driver's export MonitorInterface.
using MonitorInterfaceFunction = bool(uint32_t level, void* table);

class PrinterLink {
public:
    PrinterLink(MonitorInterfaceFunction* driver, std::wstring printerName, std::wstring portName,
                LabelPrinter& printer);
    PrinterLink(const PrinterLink&) = delete;
    PrinterLink& operator=(const PrinterLink&) = delete;
    ~PrinterLink();

    // Sends a command and, unless the parameters hold "read=false", reads until the driver calls the answer complete.
    // Gives nothing when the printer is off or stops short.
    std::optional<std::string> Run(const std::string& command, const std::string& parameters);

    // Asks the printer with the driver's status command and gives the codes that the driver makes of the answer.
    [[nodiscard]] std::vector<uint32_t> StatusCodes();

private:
    struct Request {
        const wchar_t* PrinterName;
        const wchar_t* PortName;
        LabelPrinter* Printer;
        void* Handle;
        void* Unused1;
        const char* Data;
        int32_t Length;
        const char* CommandText;
        void* Unused2[5];
        bool (*Write)(Request*, const char* data, uint32_t length, uint32_t* written);
        bool (*Read)(Request*, char* buffer, uint32_t capacity, uint32_t* read);
        void* Unused3;
        int32_t (*Poll)(Request*, int32_t);
    };
    static_assert(sizeof(Request) == 136);

    struct Status {
        uint32_t Flags;
        uint32_t FirstCode;
        uint32_t Values[3];
        uint32_t FurtherCodes[5];
    };

    struct Table {
        uint64_t Version;
        void (*Notify)(Request*, int32_t code);
        void* GetPortStatus;
        uint32_t (*ReadData)(Request*, char* buffer);
        uint32_t (*Query)(Request*, const char* data, int32_t length, Status*);
        int32_t (*CheckReply)(Request*, const char* data, int32_t length);
        void* Rest[11];
    };
    static_assert(sizeof(Table) == 136);

    std::optional<std::string> ReadAnswer();

    std::wstring m_printerName;
    std::wstring m_portName;
    Table m_table{};
    Request m_request{};
};
