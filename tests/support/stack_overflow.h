// Lets a test overflow its stack and live.
#pragma once

#include "platform/win32.h"

#include <malloc.h>

// Windows leaves a few pages of stack for handling an overflow. Wine leaves one, which its own dispatcher exceeds
// before it calls any handler; it leaves the guaranteed amount only once the guard page has been set anew.
inline void LeaveStackForOverflowHandling()
{
    ULONG threePages = 0x3000;
    SetThreadStackGuarantee(&threePages);
    _resetstkoflw();
}
