// What the registry tells of an open key beyond RegQueryInfoKeyW: its full name, which says where a path really led.
// MinGW's headers do not declare the call; ntdll exports it in every process.
#pragma once

#include "platform/win32.h"

// The information class of the key's full name, such as "\REGISTRY\MACHINE\SOFTWARE\Corvane". It asks for no access
// right on the key.
inline constexpr int kKeyNameInformation = 3;

// What that class answers: the name's length in bytes, then its UTF-16 units, without a terminator.
struct KeyNameInformation {
    ULONG NameLength;
    WCHAR Name[1];
};

extern "C" {
// An NTSTATUS: 0 on success, STATUS_BUFFER_OVERFLOW or STATUS_BUFFER_TOO_SMALL with the size needed in resultLength.
__declspec(dllimport) LONG NTAPI
    NtQueryKey(HANDLE key, int informationClass, void* information, ULONG length, ULONG* resultLength);
}
