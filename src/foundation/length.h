// Physical lengths, their units and their text form.
#pragma once

#include "foundation/string.h"

#include <compare>
#include <cstdint>

// A signed 32-bit count of 0.1 micrometres. Whatever does not fit saturates.
class OLength {
public:
    static constexpr int32_t kMaximum = INT32_MAX;
    static constexpr int32_t kMinimum = INT32_MIN;

    static constexpr int32_t kUnitsPerMicrometer = 10;
    static constexpr int32_t kUnitsPerMil = 254;
    static constexpr int32_t kUnitsPerMillimeter = 10'000;
    static constexpr int32_t kUnitsPerCentimeter = 100'000;
    static constexpr int32_t kUnitsPerInch = 254'000;

    constexpr OLength() = default;
    explicit OLength(int micrometers) { SetMicrometers(micrometers); }

    // The count of 0.1 micrometres itself.
    [[nodiscard]] static constexpr OLength FromValue(int32_t value)
    {
        OLength length;
        length.m_value = value;
        return length;
    }
    [[nodiscard]] constexpr int32_t GetValue() const { return m_value; }

    OLength& SetMicrometers(int micrometers);
    OLength& SetMillimeters(int millimeters);
    OLength& SetMils(int mils);
    // A resolution of 0 gives 0.
    OLength& SetDots(unsigned dotsPerInch, int dots);

    // Both round to nearest.
    [[nodiscard]] int GetMicrometers() const;
    [[nodiscard]] int GetTenthsOfMillimeter() const;

    // Reads a number and a unit: "in" and all that starts so, "mm", "cm", "mils", "pt", "pts", "point" or "points",
    // in any case. A missing or unknown unit gives 0.
    [[nodiscard]] static OLength Parse(const OString& text);
    // The format names the decimals and the unit: "0.2 mm" gives "0.50 mm" and ".2 mm" gives ".50 mm". The decimal
    // point is always ".". An unusable format gives an empty text.
    [[nodiscard]] OString Format(const OString& format) const;

    struct NumberAndUnit {
        OString Number;  // the leading signs, points and digits
        OString Unit;    // the rest, trimmed
    };
    [[nodiscard]] static NumberAndUnit SplitNumberAndUnit(const OString& text);
    // The number times 10^decimals (at most 9), further digits cut off.
    [[nodiscard]] static int ParseFixed(const OString& number, int decimals);

    [[nodiscard]] static bool IsInchUnit(const OString& unit);
    [[nodiscard]] static bool IsMillimeterUnit(const OString& unit);
    [[nodiscard]] static bool IsCentimeterUnit(const OString& unit);
    [[nodiscard]] static bool IsMilsUnit(const OString& unit);
    [[nodiscard]] static bool IsPointUnit(const OString& unit);

    constexpr auto operator<=>(const OLength&) const = default;

private:
    int32_t m_value = 0;
};
