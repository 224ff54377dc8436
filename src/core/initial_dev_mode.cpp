// Reading and writing a printer's initial device mode.
#include "core/initial_dev_mode.h"

#include "services/registry.h"
#include "stock/dev_mode_buffer.h"
#include "stock/dev_mode_parts.h"

#include <cstring>

namespace {

constexpr char kInitialDevModePath[] = "DATA:Initial DevMode";

// Everyone may write the value, and its size fields decide how much is copied later.
bool IsComplete(ByteSpan stored)
{
    const size_t fullSize = DevModeBuffer::GetFullSize();
    const DEVMODEW* devMode = AsDevMode(stored);
    return devMode && stored.size() == fullSize && devMode->dmSize == sizeof(DEVMODEW) &&
           GetDevModeBytes(*devMode).size() == fullSize;
}

}  // namespace

bool ReadInitialDevMode(const ORegistry& store, DEVMODEW* out)
{
    const std::optional<Bytes> stored = store.ReadValue(kInitialDevModePath);
    if (!stored || !IsComplete(*stored))
        return false;
    std::memcpy(out, stored->data(), stored->size());
    return true;
}

bool WriteInitialDevMode(const ORegistry& store, const DEVMODEW& devMode)
{
    return store.SetBinary(kInitialDevModePath, GetDevModeBytes(devMode));
}
