// A printer's status as the port monitor wants it: a list of codes and three optional values.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The codes are the monitor's. Each is a state, a warning or an error; see FilterStatusCodes.
namespace StatusCode {
inline constexpr uint32_t kReady = 1;
inline constexpr uint32_t kPrinting = 3;
inline constexpr uint32_t kPaused = 4;
inline constexpr uint32_t kGeneralError = 5;
inline constexpr uint32_t kOutOfPaper = 0x10001;
inline constexpr uint32_t kOutOfRibbon = 0x10002;
inline constexpr uint32_t kCoverOpen = 0x10011;
inline constexpr uint32_t kHeadOpen = 0x10012;
inline constexpr uint32_t kPaperJam = 0x10031;
inline constexpr uint32_t kPaperLow = 0x20000;
inline constexpr uint32_t kRibbonLow = 0x20001;
}  // namespace StatusCode

struct StatusRecord {
    static constexpr uint32_t kNotGiven = 0xFFFFFFFF;

    // Appends the code unless the list holds it.
    void AddUniqueCode(uint32_t code);
    // The code's index, or kNotFound.
    [[nodiscard]] int FindCode(uint32_t code) const;

    std::vector<uint32_t> Codes;
    uint32_t FirstValue = kNotGiven;
    uint32_t SecondValue = kNotGiven;
    uint32_t ThirdValue = kNotGiven;
};

// The codes to report: all errors or, without one, the last state; then the warnings that no error supersedes.
[[nodiscard]] std::vector<uint32_t> FilterStatusCodes(std::span<const uint32_t> codes);
