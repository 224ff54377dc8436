// Safe access to the two parts of a device mode. Applications hand over records of any age, so the public part may
// be shorter or longer than today's DEVMODEW, and nothing beyond dmSize + dmDriverExtra exists.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/win32.h"

#include <cstdint>
#include <span>

// A copy of the public part, with zeros for whatever lies beyond its dmSize.
[[nodiscard]] DEVMODEW ReadPublicPart(const DEVMODEW& devMode);

// Stores back as much of `fields` as the record's dmSize covers.
void WritePublicPart(DEVMODEW& devMode, const DEVMODEW& fields);

// The dmDriverExtra bytes behind the public part.
[[nodiscard]] std::span<uint8_t> GetPrivatePart(DEVMODEW& devMode);
[[nodiscard]] ByteSpan GetPrivatePart(const DEVMODEW& devMode);

// All dmSize + dmDriverExtra bytes.
[[nodiscard]] ByteSpan GetDevModeBytes(const DEVMODEW& devMode);
[[nodiscard]] ByteSpan GetDevModeBytes(const DEVMODEA& devMode);

// Stored bytes as a device mode; null unless they reach to dmFields and hold all that its size fields claim.
[[nodiscard]] const DEVMODEW* AsDevMode(ByteSpan bytes);
[[nodiscard]] const DEVMODEA* AsAnsiDevMode(ByteSpan bytes);
