// Reading the spooler's variable-sized records.
#include "settings/spooler_query.h"

namespace {

// Asks once for the size and once for the data; empty on failure.
template <typename Query>
Bytes Fetch(Query query)
{
    DWORD needed = 0;
    // The first call is meant to fail, with the size in needed. Success or another error means
    // that there is nothing to fetch.
    if (query(nullptr, 0, &needed) || GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0)
        return {};
    Bytes buffer(needed);
    // If the record has grown since the first call, this one fails and the result is empty; there
    // is no second try.
    if (!query(buffer.data(), needed, &needed))
        return {};
    return buffer;
}

template <typename Record, DWORD Level>
SpoolerRecord<Record> QueryPrinter(HANDLE printer)
{
    // The record cannot be copied, so it is returned as a temporary that is built directly in the
    // caller's object.
    return SpoolerRecord<Record>(Fetch([printer](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterW(printer, Level, buffer, size, needed);
    }));
}

}  // namespace

UniquePrinter OpenPrinterForUse(const OString& printerName)
{
    // Asking for use access only lets users without administrative rights over the printer open
    // it.
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<wchar_t*>(printerName.WideStr()), &printer, &defaults))
        return {};
    return UniquePrinter(printer);
}

SpoolerRecord<PRINTER_INFO_1W> QueryPrinterInfo1(HANDLE printer)
{
    return QueryPrinter<PRINTER_INFO_1W, 1>(printer);
}

SpoolerRecord<PRINTER_INFO_2W> QueryPrinterInfo2(HANDLE printer)
{
    return QueryPrinter<PRINTER_INFO_2W, 2>(printer);
}

SpoolerRecord<PRINTER_INFO_4W> QueryPrinterInfo4(HANDLE printer)
{
    return QueryPrinter<PRINTER_INFO_4W, 4>(printer);
}

SpoolerRecord<DRIVER_INFO_6W> QueryDriverInfo6(HANDLE printer)
{
    // The driver query takes an environment as well, so it cannot go through QueryPrinter. Null
    // selects the current environment.
    return SpoolerRecord<DRIVER_INFO_6W>(Fetch([printer](BYTE* buffer, DWORD size, DWORD* needed) {
        constexpr DWORD kLevel = 6;
        return GetPrinterDriverW(printer, nullptr, kLevel, buffer, size, needed);
    }));
}
