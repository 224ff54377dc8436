// Scaled and rounded integer arithmetic.
#pragma once

#include <cstdint>
#include <type_traits>

// a * b / c, halves away from zero; -1 for a divisor of 0 or an overflow, as the system's MulDiv.
[[nodiscard]] int MulDivInt(int a, int b, int c);
// a * b / c, halves upwards; 0 for a divisor of 0.
[[nodiscard]] uint32_t MulDivUnsigned(uint32_t a, uint32_t b, uint32_t c);
// Saturates at the 32-bit limits.
[[nodiscard]] int RoundHalfAwayFromZero(double value);
// a / b, halves away from zero; 0 for a divisor of 0.
[[nodiscard]] int DivideRounded(int a, int b);
[[nodiscard]] int64_t DivideRounded64(int64_t a, int64_t b);
// The nearest value that 32 bits can hold.
[[nodiscard]] int SaturateToInt(int64_t value);

// Unlike std::clamp it accepts limits that cross, as limits taken from model data may.
template <typename T>
[[nodiscard]] constexpr T Clamp(T value, std::type_identity_t<T> minimum, std::type_identity_t<T> maximum)
{
    if (value < minimum)
        return minimum;
    return value < maximum ? value : maximum;
}
