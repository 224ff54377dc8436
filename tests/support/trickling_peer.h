// Makes a peer that keeps a connection busy with a trickle of bytes, as seen by the linked driver code.
#pragma once

#include "common/import_redirection.h"
#include "platform/win32.h"
#include "support/manual_clock.h"

#include <algorithm>
#include <cstddef>
#include <memory>

inline constexpr int kTrickleBytes = 1024;

// While the result is held, each receive on this thread takes at most a kilobyte and moves the clock on by `step`
// milliseconds first; `received` counts the bytes taken.
[[nodiscard]] inline std::shared_ptr<void> TrickleReceives(ManualClock& clock, DWORD step, size_t& received)
{
    return REDIRECT_IMPORT(GetModuleHandleW(nullptr), recv,
                           [&clock, &received, step, thread = GetCurrentThreadId()](auto original, SOCKET socket,
                                                                                    char* data, int size, int flags) {
                               if (GetCurrentThreadId() != thread)
                                   return original(socket, data, size, flags);
                               clock.Now += step;
                               const int count = original(socket, data, std::min(size, kTrickleBytes), flags);
                               received += static_cast<size_t>(std::max(count, 0));
                               return count;
                           });
}
