// Bounds of the public and the private part of a device mode.
#include "stock/dev_mode_parts.h"

#include <algorithm>
#include <cstring>

namespace {

// A longer record is cut to the DEVMODEW known here, so copying does not run past a local one. A
// shorter record limits the copy to what it holds.
size_t KnownPublicSize(const DEVMODEW& devMode)
{
    return std::min<size_t>(devMode.dmSize, sizeof(DEVMODEW));
}

template <typename DevMode>
ByteSpan BytesOfRecord(const DevMode& devMode)
{
    return {reinterpret_cast<const uint8_t*>(&devMode), size_t{devMode.dmSize} + devMode.dmDriverExtra};
}

template <typename DevMode>
const DevMode* AsCompleteRecord(ByteSpan bytes)
{
    // The size fields lie ahead of dmFields, so 76 bytes of a wide record are asked for before
    // they are read.
    if (bytes.size() < offsetof(DevMode, dmFields) + sizeof(DWORD))
        return nullptr;
    const auto* devMode = reinterpret_cast<const DevMode*>(bytes.data());
    // Sizes of 220 and 1000 need 1220 bytes: a span of 1200 gives null, one of 1300 is accepted.
    return size_t{devMode->dmSize} + devMode->dmDriverExtra <= bytes.size() ? devMode : nullptr;
}

}  // namespace

DEVMODEW ReadPublicPart(const DEVMODEW& devMode)
{
    DEVMODEW fields{};
    std::memcpy(&fields, &devMode, KnownPublicSize(devMode));
    return fields;
}

void WritePublicPart(DEVMODEW& devMode, const DEVMODEW& fields)
{
    // This writes the size fields too, so `fields` must carry the record's own, as a copy from
    // ReadPublicPart does; others would move the private part.
    std::memcpy(&devMode, &fields, KnownPublicSize(devMode));
}

std::span<uint8_t> GetPrivatePart(DEVMODEW& devMode)
{
    return {reinterpret_cast<uint8_t*>(&devMode) + devMode.dmSize, devMode.dmDriverExtra};
}

ByteSpan GetPrivatePart(const DEVMODEW& devMode)
{
    return GetDevModeBytes(devMode).subspan(devMode.dmSize);
}

ByteSpan GetDevModeBytes(const DEVMODEW& devMode)
{
    return BytesOfRecord(devMode);
}

ByteSpan GetDevModeBytes(const DEVMODEA& devMode)
{
    return BytesOfRecord(devMode);
}

const DEVMODEW* AsDevMode(ByteSpan bytes)
{
    return AsCompleteRecord<DEVMODEW>(bytes);
}

const DEVMODEA* AsAnsiDevMode(ByteSpan bytes)
{
    return AsCompleteRecord<DEVMODEA>(bytes);
}
