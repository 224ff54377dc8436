// The exported functions through which the Quavorin library works on a printer's settings without a sheet.
//
// Open comes first and Close last; a handle serves one thread at a time. With a null handle a function does nothing.
// A failure goes to the event log and the thread's last error, and gives what a null handle gives.
#pragma once

#include "platform/win32.h"

#include <cstdint>

class prtui;

constexpr uint32_t kActionFlagsUnknown = 0xFFFFFFFE;

extern "C" {

// The printer's handle must stay open until Close.
prtui* QAV_Printer_Open(HANDLE printer);
void QAV_Printer_Close(prtui* handle);

// False when the action is not available to this user; how it went is not reported.
bool QAV_Printer_Action(prtui* handle, int action);
bool QAV_Printer_ActionUI(prtui* handle, HWND parent, int action);
// ActionFlag bits, or kActionFlagsUnknown.
uint32_t QAV_Printer_ActionFlag(prtui* handle, int action);
void QAV_Printer_SendFile(prtui* handle, const wchar_t* path);

// `sections` holds SettingsSection bits. What an import or a reset leaves in the lists is stored by Save.
void QAV_Settings_Load(prtui* handle);
void QAV_Settings_Save(prtui* handle);
void QAV_Settings_Export(prtui* handle, const wchar_t* path, uint32_t sections);
void QAV_Settings_Import(prtui* handle, const wchar_t* path, uint32_t sections);
void QAV_Settings_Reset(prtui* handle, uint32_t sections);
}
