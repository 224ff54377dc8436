// Values in a printer's driver data, reached through a spooler handle.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

// Empty when the value is missing or longer than MAX_PATH characters.
[[nodiscard]] OString GetPrinterDataText(HANDLE printer, const wchar_t* valueName);
// The same for a value in another key of the printer, such as "DsSpooler".
[[nodiscard]] OString GetPrinterDataText(HANDLE printer, const wchar_t* keyName, const wchar_t* valueName);

// The writers need a handle that may change printer data, and report nothing when it may not.

void SetPrinterDataText(HANDLE printer, const wchar_t* valueName, const OString& text, DWORD type = REG_SZ);

// Tells other programs, as "QAV Interface", the path of the library that offers the automation interface.
void SetQavInterfaceValue(HANDLE printer, const OString& text);

// Tells them, as "Status Monitor", the path of the status monitor, which may hold environment references.
void SetStatusMonitorValue(HANDLE printer, const OString& text);
