// The memories in which a Norvik printer keeps downloaded files. Downloaded fonts store these numbers.
#pragma once

namespace StorageLocation {
inline constexpr int kFlash = 0;   // drive "F"
inline constexpr int kMemory = 1;  // no drive operand in commands
inline constexpr int kCard = 2;    // drive "E"; "KEVO2" models only
}  // namespace StorageLocation
