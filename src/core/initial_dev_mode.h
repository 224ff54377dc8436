// "DATA:Initial DevMode": the stored device mode on which every other one of a printer is built.
#pragma once

#include "platform/win32.h"

class ORegistry;

// Copies it to `out`, which has room for a complete device mode. False, with `out` untouched, when the value is
// missing or is not a complete device mode of this driver.
[[nodiscard]] bool ReadInitialDevMode(const ORegistry& store, DEVMODEW* out);
// False when the registry refused it.
bool WriteInitialDevMode(const ORegistry& store, const DEVMODEW& devMode);
