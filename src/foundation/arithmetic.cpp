// Integer arithmetic that rounds, computed in 64 bits so that nothing wraps on the way.
#include "foundation/arithmetic.h"

#include "platform/win32.h"

#include <climits>
#include <cmath>
#include <cstdlib>

// Quotients of 32-bit operands are rounded in 64 bits; DivideRounded passes what DivideRounded64
// returns through SaturateToInt, so INT_MIN / -1 gives INT_MAX.
int MulDivInt(int a, int b, int c)
{
    return MulDiv(a, b, c);
}

uint32_t MulDivUnsigned(uint32_t a, uint32_t b, uint32_t c)
{
    return c == 0 ? 0 : static_cast<uint32_t>((uint64_t{a} * b + c / 2) / c);
}

int RoundHalfAwayFromZero(double value)
{
    // A NaN fails both comparisons in Clamp, which would return INT_MAX for it.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(Clamp(value + std::copysign(0.5, value), INT_MIN, INT_MAX));
}

int DivideRounded(int a, int b)
{
    return SaturateToInt(DivideRounded64(a, b));
}

int64_t DivideRounded64(int64_t a, int64_t b)
{
    if (b == 0)
        return 0;
    // Works on magnitudes so that halves round away from zero: for -7 / 2 this is (7 + 1) / 2 = 4,
    // negated below.
    const int64_t magnitude = (std::abs(a) + std::abs(b) / 2) / std::abs(b);
    return (a < 0) == (b < 0) ? magnitude : -magnitude;
}

int SaturateToInt(int64_t value)
{
    return static_cast<int>(Clamp(value, INT_MIN, INT_MAX));
}
