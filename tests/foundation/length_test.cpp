// Lengths: units, saturation and text.
#include "foundation/length.h"

#include <gtest/gtest.h>

namespace {

TEST(Length, ParsesEveryUnit)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"25 mm", 250'000},
        {" +2MM ", 20'000},
        {"1.23456 mm", 12'340},
        {"-0.5 mm", -5'000},
        {"3 cm", 300'000},
        {"2.5 cm", 250'000},
        {"4.09 INCHES", 1'038'860},
        {".5in", 127'000},
        {"72 pt", 254'000},
        {"10.5 points", 37'042},
        {"10 mils", 2'540},
        {"10.9 mils", 2'540},
        {"25", 0},
        {"3 ft", 0},
        {"mm", 0},
        {"", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(OLength::Parse(text).GetValue(), value) << text;
}

TEST(Length, SaturatesAtTheThresholds)
{
    for (const OString text : {"8454 in", "8454.66 in", "214748 mm", "21475 cm", "300000000 cm", "8454660 mils",
                               "608688 pt", "700000.5 pt", "99999999999.9 mm"}) {
        EXPECT_EQ(OLength::Parse(text).GetValue(), OLength::kMaximum) << text;
        EXPECT_EQ(OLength::Parse("-" + text).GetValue(), OLength::kMinimum) << text;
    }
    EXPECT_EQ(OLength::Parse("-214747 mm").GetValue(), -2'147'470'000);
    EXPECT_EQ(OLength(214'748'363).GetValue(), 2'147'483'630);
    EXPECT_EQ(OLength(214'748'364).GetValue(), OLength::kMaximum);
}

TEST(Length, ConvertsDotsAndRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(OLength().SetDots(203, 100).GetValue(), 125'123);
    EXPECT_EQ(OLength().SetDots(0, 100).GetValue(), 0);
    EXPECT_EQ(OLength().SetDots(300, -300 * 8454).GetValue(), OLength::kMinimum);
    EXPECT_EQ(OLength::FromValue(-15).GetMicrometers(), -2);
    EXPECT_EQ(OLength(250).GetTenthsOfMillimeter(), 3);
}

TEST(Length, FormatsAsThePatternSays)
{
    const struct {
        int32_t Value;
        const char* Format;
        const char* Text;
    } cases[] = {
        {1'038'860, "0.2 mm", "103.89 mm"},
        {254'000, "0.2 in", "1.00 in"},
        {254'000, "0.2 cm", "2.54 cm"},
        {254'000, "0.1 Points", "72.0 Points"},
        {5'000, ".2 mm", ".50 mm"},
        {0, ".0 mils", "0 mils"},
        {-1, "0.2 mm", "-0.00 mm"},
        {OLength::kMinimum, "0.9 mm", "-214748.364800 mm"},
        {1, "0.2 ft", ""},
        {1, "2 mm", ""},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(OLength::FromValue(value).Format(format), text);
}

}  // namespace
