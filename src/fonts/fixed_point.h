// The 16.16 fixed-point numbers in which fonts store their scale factors.
#pragma once

#include <cmath>
#include <cstdint>

constexpr uint32_t kFixedPointOne = 0x10000;  // 100 %

// Halves round away from zero. The range is not checked: the low 32 bits are kept.
[[nodiscard]] inline uint32_t ToFixedPoint(float factor)
{
    return static_cast<uint32_t>(std::llround(factor * kFixedPointOne));
}

[[nodiscard]] inline float FromFixedPoint(uint32_t value)
{
    return static_cast<float>(value) / kFixedPointOne;
}
