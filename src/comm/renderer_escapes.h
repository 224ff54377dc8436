// The private escapes that the spooler interface sends to the driver's rendering library, and their records.
#pragma once

#include <cstdint>

namespace RendererEscape {
inline constexpr int kControl = 11020;      // input: ControlRecord
inline constexpr int kWritePacket = 15001;  // input: a 16-bit count and that many bytes for the printer
inline constexpr int kReadData = 15033;     // without an output buffer, answers the size of the data
inline constexpr int kCacheObject = 15034;  // input: CacheObjectCommand
inline constexpr int kSignal = 15040;       // no data
}  // namespace RendererEscape

struct ControlRecord {
    uint32_t Command;
    uint32_t Argument;
};
static_assert(sizeof(ControlRecord) == 8);

enum class CacheOperation : uint32_t { Print = 0, Delete = 1, Lock = 2, Unlock = 3 };

struct CacheObjectCommand {
    uint32_t ObjectId;
    CacheOperation Operation;
};
static_assert(sizeof(CacheObjectCommand) == 8);
