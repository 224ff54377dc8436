// Reading the spooler's variable-sized records.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <utility>

// A record such as PRINTER_INFO_2W, together with the texts that it points to. False when the spooler gave none.
template <typename Record>
class SpoolerRecord {
public:
    explicit SpoolerRecord(Bytes buffer) : m_buffer(std::move(buffer)) {}
    SpoolerRecord(const SpoolerRecord&) = delete;  // a copy would point into the original
    SpoolerRecord& operator=(const SpoolerRecord&) = delete;

    explicit operator bool() const { return m_buffer.size() >= sizeof(Record); }
    [[nodiscard]] const Record& operator*() const { return *operator->(); }
    [[nodiscard]] const Record* operator->() const { return reinterpret_cast<const Record*>(m_buffer.data()); }

private:
    Bytes m_buffer;
};

// Null when the printer cannot be opened.
[[nodiscard]] UniquePrinter OpenPrinterForUse(const OString& printerName);

[[nodiscard]] SpoolerRecord<PRINTER_INFO_1W> QueryPrinterInfo1(HANDLE printer);
[[nodiscard]] SpoolerRecord<PRINTER_INFO_2W> QueryPrinterInfo2(HANDLE printer);
[[nodiscard]] SpoolerRecord<PRINTER_INFO_4W> QueryPrinterInfo4(HANDLE printer);
[[nodiscard]] SpoolerRecord<DRIVER_INFO_6W> QueryDriverInfo6(HANDLE printer);
