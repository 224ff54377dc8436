// Values in a printer's driver data, reached through a spooler handle.
#include "settings/printer_data.h"

#include "foundation/byte_reader.h"
#include "foundation/fixed_text.h"

// Both readers use a fixed buffer, so one call is enough: sizeof text is 520 bytes, or 260 wide
// characters. For a longer value the spooler returns ERROR_MORE_DATA, which ends here as an empty
// text and not as a cut one.
OString GetPrinterDataText(HANDLE printer, const wchar_t* valueName)
{
    wchar_t text[MAX_PATH] = {};
    DWORD type = REG_NONE;
    DWORD size = 0;
    const DWORD error = GetPrinterDataW(printer, const_cast<wchar_t*>(valueName), &type, AsWritableBytes(text).data(),
                                        sizeof text, &size);
    return error == ERROR_SUCCESS ? TextOfField(text) : OString();
}

OString GetPrinterDataText(HANDLE printer, const wchar_t* keyName, const wchar_t* valueName)
{
    wchar_t text[MAX_PATH] = {};
    DWORD size = 0;
    const DWORD error =
        GetPrinterDataExW(printer, keyName, valueName, nullptr, AsWritableBytes(text).data(), sizeof text, &size);
    return error == ERROR_SUCCESS ? TextOfField(text) : OString();
}

void SetPrinterDataText(HANDLE printer, const wchar_t* valueName, const OString& text, DWORD type)
{
    Bytes data = ToBytes(TextBytes(text.WideView()));
    // The stored string needs its terminator, and the size passed below counts bytes: "ab" becomes
    // three wide characters, 6 bytes.
    AppendRecord(data, L'\0');
    SetPrinterDataW(printer, const_cast<wchar_t*>(valueName), type, data.data(), static_cast<DWORD>(data.size()));
}

void SetQavInterfaceValue(HANDLE printer, const OString& text)
{
    SetPrinterDataText(printer, L"QAV Interface", text);
}

void SetStatusMonitorValue(HANDLE printer, const OString& text)
{
    // The type tells a reader that references such as %ProgramFiles% still have to be expanded.
    SetPrinterDataText(printer, L"Status Monitor", text, REG_EXPAND_SZ);
}
