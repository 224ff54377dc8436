// The one way in to the Windows headers.
#pragma once

// Winsock must come before windows.h, and the rest after it.
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <prsht.h>
#include <richedit.h>
#include <shellapi.h>
#include <winspool.h>
// clang-format on

// Windows defines these names as macros that pick an A or W function, which would silently rename our methods of the
// same name. Call the W or A function itself.
#undef AddForm
#undef AddJob
#undef AddMonitor
#undef AddPort
#undef AddPrinter
#undef AppendMenu
#undef ChooseColor
#undef ChooseFont
#undef CompareString
#undef CopyFile
#undef CreateDC
#undef CreateDialog
#undef CreateDirectory
#undef CreateEvent
#undef CreateFile
#undef CreateFont
#undef CreateIC
#undef CreateProcess
#undef CreateWindow
#undef DeleteFile
#undef DeviceCapabilities
#undef DialogBox
#undef DocumentProperties
#undef DrawText
#undef EnumFonts
#undef EnumPorts
#undef EnumPrinters
#undef FindResource
#undef FindText
#undef FindWindow
#undef FormatMessage
#undef GetCharWidth
#undef GetClassName
#undef GetComputerName
#undef GetCurrentDirectory
#undef GetCurrentTime
#undef GetDateFormat
#undef GetFileAttributes
#undef GetFileTitle
#undef GetFileVersionInfo
#undef GetFreeSpace
#undef GetJob
#undef GetMessage
#undef GetObject
#undef GetPrinter
#undef GetPrinterData
#undef GetTempFileName
#undef GetTempPath
#undef GetTextMetrics
#undef GetTimeFormat
#undef GetUserName
#undef GetWindowText
#undef InsertMenu
#undef LoadBitmap
#undef LoadIcon
#undef LoadImage
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef ModifyMenu
#undef MoveFile
#undef OpenPrinter
#undef PostMessage
#undef PropertySheet
#undef RemoveDirectory
#undef ReplaceText
#undef ReportEvent
#undef SendMessage
#undef SetCurrentDirectory
#undef SetPort
#undef SetPrinter
#undef SetPrinterData
#undef SetWindowText
#undef StartDoc
#undef StartDocPrinter

// The control macros (ListView_..., PropSheet_...) send through this one.
#undef SNDMSG
#define SNDMSG ::SendMessageW

// The driver name by which CreateDCW opens a device context on a printer of the spooler.
inline constexpr const wchar_t* kSpoolerDeviceDriver = L"WINSPOOL";

// The export `name` of `module` as a pointer to a `Function`; null when there is no such export.
template <typename Function>
[[nodiscard]] Function* FindExport(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
