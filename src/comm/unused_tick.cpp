#include "comm/unused_tick.h"

#include "foundation/lock.h"

#include <optional>

DWORD TakeUnusedTick()
{
    static OCriticalSection lock;
    static std::optional<DWORD> lastTime;
    static DWORD lastTaken;

    const OScopedLock locked(lock);
    const DWORD now = GetTickCount();
    const bool isTaken = lastTime && now - *lastTime <= lastTaken - *lastTime;  // differences survive the wrap-around
    lastTaken = isTaken ? lastTaken + 1 : now;
    lastTime = now;
    return lastTaken;
}
