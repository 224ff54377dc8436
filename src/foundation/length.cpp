// Converts, parses and formats lengths.
#include "foundation/length.h"

#include "foundation/arithmetic.h"
#include "foundation/ascii.h"
#include "foundation/string_array.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

constexpr int kStepPerDecimalPlace = 10;
constexpr int kMostFormattedDecimals = 6;
constexpr int kMostParsedDecimals = 9;
constexpr int kPointsPerInch = 72;
constexpr int kUnitsPerTenthOfMillimeter = OLength::kUnitsPerMillimeter / 10;

// Something that lengths are counted in: one step is Units / Divisor tenths of a micrometre.
struct Step {
    int64_t Units;
    int64_t Divisor;
    int64_t SaturatingCount;  // the first count, of either sign, that gives the extreme length

    [[nodiscard]] int32_t Times(int64_t count) const
    {
        if (std::abs(count) >= SaturatingCount)
            return count > 0 ? OLength::kMaximum : OLength::kMinimum;
        return SaturateToInt(DivideRounded64(count * Units, Divisor));
    }
};

constexpr Step kMicrometer{OLength::kUnitsPerMicrometer, 1, 214'748'364};
constexpr Step kMillimeter{OLength::kUnitsPerMillimeter, 1, 214'748};
constexpr Step kCentimeter{OLength::kUnitsPerCentimeter, 1, 21'475};
constexpr Step kMil{OLength::kUnitsPerMil, 1, 8'454'660};
constexpr Step kInch{OLength::kUnitsPerInch, 1, 8'454};
constexpr Step kPoint{OLength::kUnitsPerInch, kPointsPerInch, 608'688};
constexpr Step kThousandthOfPoint{OLength::kUnitsPerMil, kPointsPerInch, INT32_MAX};

struct Unit {
    bool (*IsNamedBy)(const OString&);
    Step Whole;
    int Decimals;  // how many are read from a number that has a point
    Step LastDecimal;
};

constexpr Unit kUnits[] = {
    {OLength::IsInchUnit, kInch, 3, kMil},
    {OLength::IsMillimeterUnit, kMillimeter, 3, kMicrometer},
    {OLength::IsCentimeterUnit, kCentimeter, 4, kMicrometer},
    {OLength::IsMilsUnit, kMil, 0, kMil},
    {OLength::IsPointUnit, kPoint, 3, kThousandthOfPoint},
};

const Unit* FindUnit(const OString& name)
{
    const auto unit = std::ranges::find_if(kUnits, [&](const Unit& candidate) { return candidate.IsNamedBy(name); });
    return unit == std::end(kUnits) ? nullptr : unit;
}

int64_t PowerOfTen(int exponent)
{
    int64_t power = 1;
    while (exponent-- > 0)
        power *= kStepPerDecimalPlace;
    return power;
}

}  // namespace

OLength& OLength::SetMicrometers(int micrometers)
{
    return *this = FromValue(kMicrometer.Times(micrometers));
}

OLength& OLength::SetMillimeters(int millimeters)
{
    return *this = FromValue(kMillimeter.Times(millimeters));
}

OLength& OLength::SetMils(int mils)
{
    return *this = FromValue(kMil.Times(mils));
}

OLength& OLength::SetDots(unsigned dotsPerInch, int dots)
{
    const Step dot{kUnitsPerInch, dotsPerInch, dotsPerInch * kInch.SaturatingCount};
    return *this = FromValue(dotsPerInch == 0 ? 0 : dot.Times(dots));
}

int OLength::GetMicrometers() const
{
    return DivideRounded(m_value, kUnitsPerMicrometer);
}

int OLength::GetTenthsOfMillimeter() const
{
    return DivideRounded(m_value, kUnitsPerTenthOfMillimeter);
}

OLength OLength::Parse(const OString& text)
{
    const auto [number, unitName] = SplitNumberAndUnit(text);
    const Unit* unit = FindUnit(unitName);
    if (!unit)
        return {};
    if (number.Contains("."))
        return FromValue(unit->LastDecimal.Times(ParseFixed(number, unit->Decimals)));
    return FromValue(unit->Whole.Times(number.ToInt()));
}

OString OLength::Format(const OString& format) const
{
    enum Piece { kWholePlaceholder, kDecimals, kUnitName };
    OStringArray pieces;
    pieces.SplitAny(format, ". ");
    const Unit* unit = pieces.IsValidIndex(kUnitName) ? FindUnit(pieces[kUnitName]) : nullptr;
    if (!unit)
        return {};

    const int decimals = Clamp(pieces[kDecimals].ToInt(), 0, kMostFormattedDecimals);
    const int64_t scale = PowerOfTen(decimals);
    const int64_t scaled = DivideRounded64(std::abs(int64_t{m_value}) * scale * unit->Whole.Divisor, unit->Whole.Units);
    const int64_t whole = scaled / scale;

    OString text = m_value < 0 ? "-" : "";
    if (whole != 0 || decimals == 0 || !pieces[kWholePlaceholder].IsEmpty())
        text += whole;
    if (decimals > 0)
        text += "." + OString(scaled % scale).ZeroPadLeft(decimals);
    return text + " " + pieces[kUnitName];
}

OLength::NumberAndUnit OLength::SplitNumberAndUnit(const OString& text)
{
    const OString trimmed = text.Trimmed();
    const OString rest = OString(trimmed).TrimLeft("+-.0123456789");
    return {trimmed.Left(trimmed.GetLength() - rest.GetLength()), rest.Trimmed()};
}

int OLength::ParseFixed(const OString& number, int decimals)
{
    const OStringArray pieces = SplitString(number, ".");
    if (pieces.IsEmpty())
        return 0;

    int64_t placeValue = PowerOfTen(std::min(decimals, kMostParsedDecimals));
    int64_t magnitude = std::abs(int64_t{pieces[0].ToInt()}) * placeValue;
    const std::string_view fraction = pieces.GetCount() > 1 ? pieces[1].NarrowView() : "";
    for (const char digit : fraction.substr(0, fraction.find_first_not_of("0123456789"))) {
        placeValue /= kStepPerDecimalPlace;
        magnitude += (digit - '0') * placeValue;
    }
    return SaturateToInt(pieces[0].Trimmed().StartsWith("-") ? -magnitude : magnitude);
}

bool OLength::IsInchUnit(const OString& unit)
{
    return StartsWithNoCase(unit, "in");
}

bool OLength::IsMillimeterUnit(const OString& unit)
{
    return unit.EqualsNoCase("mm");
}

bool OLength::IsCentimeterUnit(const OString& unit)
{
    return unit.EqualsNoCase("cm");
}

bool OLength::IsMilsUnit(const OString& unit)
{
    return unit.EqualsNoCase("mils");
}

bool OLength::IsPointUnit(const OString& unit)
{
    return OStringArray{"pt", "pts", "point", "points"}.Contains(unit, false);
}
