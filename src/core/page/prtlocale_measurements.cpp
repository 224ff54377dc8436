// Lengths and resolutions as the user reads and types them.
#include "core/page/prtlocale.h"

#include "core/locale_ids.h"
#include "foundation/arithmetic.h"

#include <cstdlib>

namespace {

constexpr int kInch = 25'400;  // micrometres
constexpr int kLongestLength = 1000 * kInch;
constexpr int kThousandths = 1000;

// Step times ten to the power of Decimals must equal Micrometres, or FormatLength prints wrong
// numbers: 254 x 100 is 25,400 for inches, 100 x 10 is 1,000 for millimetres.
struct LengthUnit {
    // In lower case, since ReadUnit works out the capital from it.
    wchar_t Initial;
    int Micrometres;
    int Step;  // the micrometres that the last decimal stands for
    int Decimals;
    unsigned NameId;
};

constexpr LengthUnit kInchUnit{L'i', kInch, 254, 2, IDS_UNIT_INCHES};
constexpr LengthUnit kMillimetreUnit{L'm', 1'000, 100, 1, IDS_UNIT_MILLIMETRES};
constexpr LengthUnit kCentimetreUnit{L'c', 10'000, 100, 2, IDS_UNIT_CENTIMETRES};

// The stored number may be anything; what is not metric counts as inches.
const LengthUnit& UnitOf(MeasurementSystem system)
{
    switch (system) {
    case MeasurementSystem::Millimetres: return kMillimetreUnit;
    case MeasurementSystem::Centimetres: return kCentimetreUnit;
    default: return kInchUnit;
    }
}

bool IsMetric(MeasurementSystem system)
{
    // Comparing addresses is enough, because UnitOf returns references to the constants themselves
    // and not copies.
    return &UnitOf(system) != &kInchUnit;
}

// Reads a typed length from left to right. The text's nul ends every step.
class LengthScanner {
public:
    // Keeps only a pointer, so the text must stay valid while it is read. Each Read function goes
    // on where the last one stopped: sign, whole part, thousandths, unit.
    explicit LengthScanner(const wchar_t* text) : m_next(text) {}

    int ReadSign()
    {
        int sign = 1;
        // Blanks and signs may be mixed, and each minus turns the sign round: "- 5" is negative,
        // "--5" positive.
        for (; *m_next == L' ' || *m_next == L'+' || *m_next == L'-'; ++m_next)
            sign = *m_next == L'-' ? -sign : sign;
        return sign;
    }

    // Stops as soon as the number is above the limit.
    int ReadWholePart(int limit)
    {
        int whole = 0;
        // The test before each digit keeps the value small however long the text is. With a limit
        // of 1000, "123456" stops at 1234. Without any digit the result is 0, so ".5" can be read.
        while (AtDigit() && whole <= limit)
            whole = whole * 10 + TakeDigit();
        return whole;
    }

    int ReadThousandths(wchar_t separator)
    {
        // The nul is tested first: if the separator were nul as well, the end of the text would
        // match it and be stepped over. A point is accepted whatever the separator is.
        if (!*m_next || (*m_next != separator && *m_next != L'.'))
            return 0;
        ++m_next;
        int thousandths = 0;
        // The weight runs 100, 10, 1 and then stays 0. "2345" gives 200 + 30 + 4 = 234, and the
        // last digit is still consumed, so that ReadUnit finds the unit behind it.
        for (int weight = kThousandths / 10; AtDigit(); weight /= 10)
            thousandths += weight * TakeDigit();
        return thousandths;
    }

    const LengthUnit& ReadUnit(const LengthUnit& defaultUnit)
    {
        while (*m_next == L' ')
            ++m_next;
        for (const LengthUnit* unit : {&kInchUnit, &kMillimetreUnit, &kCentimetreUnit}) {
            if (*m_next == unit->Initial || *m_next == unit->Initial - L'a' + L'A')
                return *unit;
        }
        return defaultUnit;
    }

private:
    [[nodiscard]] bool AtDigit() const { return *m_next >= L'0' && *m_next <= L'9'; }
    // Call it only when AtDigit holds.
    int TakeDigit() { return *m_next++ - L'0'; }

    const wchar_t* m_next;
};

}  // namespace

MeasurementSystem prtlocale::GetMeasurementSystem()
{
    const MeasurementSystem configured = GetConfiguredMeasurementSystem();
    // Default is resolved on each call and never written back, so SaveSettings still stores it as
    // Default.
    return configured != MeasurementSystem::Default ? configured : ULocale::GetMeasurementSystem();
}

MeasurementSystem prtlocale::GetConfiguredMeasurementSystem()
{
    EnsureLoaded();
    return m_measurementSystem;
}

void prtlocale::SetMeasurementSystem(MeasurementSystem system)
{
    // Loading later would replace the new value by the stored one.
    EnsureLoaded();
    m_measurementSystem = system;
}

// `scaled` counts units of the last decimal: 50 with two decimals is "0.50", or ".50" without a leading zero.
OString prtlocale::FormatDecimal(int scaled, int decimals, bool leadingZero, unsigned unitNameId)
{
    // The number must not be negative, as the text is cut by digit positions. Padding supplies the
    // missing digits: 5 with two decimals becomes "005" and then "0.05".
    const OString digits = OString::FromNumber(scaled, leadingZero ? decimals + 1 : decimals);
    return digits.Left(digits.GetLength() - decimals) + GetDecimalSeparator() + digits.Right(decimals) + " " +
           LoadString(unitNameId);
}

OString prtlocale::FormatLength(int micrometres)
{
    const LengthUnit& unit = UnitOf(GetMeasurementSystem());
    // The sign is taken off here and put back below, because FormatDecimal would count it as a
    // digit. 101,600 micrometres are 400 steps of 254, so "4.00" in inches, and 1,016 steps of
    // 100, so "101.6" in millimetres.
    const OString text =
        FormatDecimal(std::abs(DivideRounded(micrometres, unit.Step)), unit.Decimals, UsesLeadingZero(), unit.NameId);
    return micrometres < 0 ? "-" + text : text;
}

int prtlocale::ParseLength(const OString& text)
{
    const LengthUnit& userUnit = UnitOf(GetMeasurementSystem());
    // 1000 for inches, 25,400 for millimetres and 2,540 for centimetres.
    const int limit = kLongestLength / userUnit.Micrometres;

    LengthScanner scanner(text.WideStr());
    const int sign = scanner.ReadSign();
    const int whole = scanner.ReadWholePart(limit);
    if (whole > limit)
        return sign * kLongestLength;
    // A statement of its own, because C++ does not fix the order in which arguments are evaluated
    // and the decimals must be read before the unit. "1.5 in" gives 1,500 thousandths here, and
    // 1,500 x 25,400 / 1,000 = 38,100 micrometres below.
    const int thousandths = whole * kThousandths + scanner.ReadThousandths(GetDecimalSeparator().GetAt(0));
    return sign * MulDivInt(thousandths, scanner.ReadUnit(userUnit).Micrometres, kThousandths);
}

OString prtlocale::FormatDotLength(int dots, int dotsPerInch)
{
    constexpr int kMicrometresPerHundredth = 10;  // of a millimetre
    constexpr int kTenthsOfMilPerInch = 10'000;
    if (IsMetric(GetMeasurementSystem())) {
        // One dot at 203 dpi is 125 micrometres, and the division drops the rest: 12 hundredths,
        // "0.12". In mils it is 49 tenths, "4.9". The resolution must not be 0.
        const int hundredths = MulDivInt(dots, kInch, dotsPerInch) / kMicrometresPerHundredth;
        return FormatDecimal(hundredths, 2, UsesLeadingZero(), IDS_UNIT_MILLIMETRES);
    }
    return FormatDecimal(MulDivInt(dots, kTenthsOfMilPerInch, dotsPerInch), 1, UsesLeadingZero(), IDS_UNIT_MILS);
}

OString prtlocale::FormatResolution(int dotsPerInch)
{
    if (!IsMetric(GetMeasurementSystem()))
        return OString(dotsPerInch) + " " + LoadString(IDS_UNIT_DOTS_PER_INCH);

    // Half a dot per inch is allowed for, since 203 dpi stands for 203.2.
    const int tenthsPerMillimetre = (dotsPerInch * 100 + 50) / 254;
    // 203 dpi gives 20,350 / 254 = 80, so "8.0"; without the added 50 it would be 79 and "7.9".
    // 300 dpi gives "11.8".
    return FormatDecimal(tenthsPerMillimetre, 1, true, IDS_UNIT_DOTS_PER_MILLIMETRE);
}

OString prtlocale::FormatResolutionPair(int horizontal, int vertical)
{
    return FormatResolution(horizontal) + " x " + FormatResolution(vertical);
}
