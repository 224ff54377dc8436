// A tick count that no earlier call in this process has given. Mailbox slots and query ids are named after the tick
// count, and two exchanges or query batches that start within one tick must still have names of their own.
#pragma once

#include "platform/win32.h"

// GetTickCount, or the count after the last one given when that one is the same or newer.
[[nodiscard]] DWORD TakeUnusedTick();
