// The halftone block behind the public part of a device mode, and the system dialogs that edit it in place.
#pragma once

#include "platform/halftone.h"
#include "platform/win32.h"

#include <array>
#include <cstddef>
#include <cstdint>

// It follows a public part of any length, so it may lie at any address.
#pragma pack(push, 1)
struct HalftoneBlock {
    uint16_t Size;
    uint16_t Version;
    std::array<char, 4> Signature;
    DEVHTINFO DeviceInfo;
    COLORADJUSTMENT Adjustment;
};
#pragma pack(pop)
static_assert(offsetof(HalftoneBlock, Adjustment) == 140);
static_assert(sizeof(HalftoneBlock) == 164);

namespace HalftoneSetup {

// Writes the default block for the device mode's resolution. Its private part must have room for it.
void Init(DEVMODEW& devMode);

// The block; null for a null device mode, one without the signature, or a block that claims more than there is.
[[nodiscard]] HalftoneBlock* Find(DEVMODEW* devMode);
[[nodiscard]] const HalftoneBlock* Find(const DEVMODEW* devMode);

// Copies the block when both have one of the same size.
void Copy(DEVMODEW& target, const DEVMODEW& source);

// True when both have a block and the two are the same to the byte.
[[nodiscard]] bool Equals(const DEVMODEW& first, const DEVMODEW& second);

// The default device description, with the pattern that suits the resolution.
void SetDefaultDeviceInfo(DEVHTINFO& info, int dotsPerInch);

// Resets the whole description when one of its gammas is beyond what the device dialog takes.
void ValidateColorInfo(COLORINFO& info);

// The two dialogs of htui.dll. Positive when the user accepts; 0 when the library or the function is missing.
// `packedDib` and `dibTitle` may be null.
[[nodiscard]] int ColorAdjustment(const wchar_t* callerTitle, HGLOBAL packedDib, const wchar_t* dibTitle,
                                  COLORADJUSTMENT& adjustment, bool monochromeOnly, bool mayUpdate);
[[nodiscard]] int DeviceColorAdjustment(const wchar_t* deviceName, DEVHTADJDATA& data);

}  // namespace HalftoneSetup
