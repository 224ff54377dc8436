// Rounded arithmetic and numbers in text.
#include "foundation/arithmetic.h"
#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

namespace {

TEST(Arithmetic, UnsignedScalingIsExactBeyond32Bits)
{
    EXPECT_EQ(MulDivUnsigned(5, 3, 2), 8u);
    // 65535 * 65537 is 4,294,967,295, the largest 32-bit value, so adding half the divisor before
    // dividing would already wrap in 32 bits.
    EXPECT_EQ(MulDivUnsigned(65535, 65537, 4), 1'073'741'824u);
    EXPECT_EQ(MulDivUnsigned(3'000'000, 3000, 7000), 1'285'714u);
}

TEST(Arithmetic, HalvesGoAwayFromZero)
{
    EXPECT_EQ(DivideRounded(7, -2), -4);
    EXPECT_EQ(DivideRounded(-7, -2), 4);
    EXPECT_EQ(DivideRounded(5, 0), 0);
    // The true quotient, 2,147,483,648, is one more than an int holds, so the result stops at
    // INT_MAX.
    EXPECT_EQ(DivideRounded(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(RoundHalfAwayFromZero(2.49), 2);
    EXPECT_EQ(RoundHalfAwayFromZero(1e30), INT_MAX);
}

TEST(PercentText, ShowsOneDecimalUnlessItIsZero)
{
    // The sign is dropped, there is no 0 before the point, and 99.99 rounds to 100.0, whose zero
    // decimal is left out.
    const std::pair<float, const char*> cases[] = {{1.0f, "100%"},  {0.125f, "12.5%"}, {0.755f, "75.5%"},
                                                   {0.005f, ".5%"}, {-1.5f, "150%"},   {0.9999f, "100%"}};
    for (const auto& [factor, text] : cases)
        EXPECT_EQ(FormatNumberText(factor), text);
}

TEST(PercentText, IsReadWithinItsLimitsWhateverTheHostsLocale)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German"), nullptr);
    // Results stay within 0.025 and 40. Text without a number gives the lower limit, even "info"
    // and "nan", which strtod would accept as infinity and not-a-number.
    const std::pair<const char*, float> cases[] = {{" 250 % ", 2.5f}, {"+12.5%", 0.125f}, {"1%", 0.025f},
                                                   {"", 0.025f},      {"5000%", 40.0f},   {"1e999", 40.0f},
                                                   {"info", 0.025f},  {"nan", 0.025f}};
    for (const auto& [text, factor] : cases)
        EXPECT_EQ(ParsePercentText(text), factor) << text;
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(HexText, IsLeftAlignedAndNotValidated)
{
    EXPECT_EQ(ParseHexDword("1a2B3c4Dff"), 0x1A2B3C4Du);
    // Digits fill the value from the left in pairs, so the unpaired 5 is dropped.
    EXPECT_EQ(ParseHexDword("12345"), 0x12340000u);
    EXPECT_EQ(ParseHexDword(""), 0u);
    // G counts as the digit after F, 16, which gives 0 * 16 + 16.
    EXPECT_EQ(HexPairToByte("0G"), 0x10);
}

TEST(DecimalDigits, NeedAtLeastOneAndNothingElse)
{
    EXPECT_TRUE(IsDecimalDigits("1252"));
    EXPECT_FALSE(IsDecimalDigits(""));
    EXPECT_FALSE(IsDecimalDigits("12a"));
}

}  // namespace
