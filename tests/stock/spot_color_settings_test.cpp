// Inks: their defaults, their stored record and the preview palette.
#include "stock/spot_color_settings.h"

#include "stock/stock_fixture.h"

namespace {

using SpotColors = StockFixture;

TEST_F(SpotColors, TwoInkModelStoresRedAndBlack)
{
    AppendModelData("Model.d", "[KEVO1]\r\nColor=true\r\nColor.Spot=2");
    const PrinterModel& model = Open(kLabel2);
    SpotColorSettings(model).Save(model);
    // The record is 19 values of 32 bits, 76 bytes in all, with the ink count last at offset 72.
    // Red is 0x0000FF because a COLORREF keeps red in its low byte.
    EXPECT_EQ(SettingsKey(kLabel2).Binary(L"Spot Color"),
              Longs({1, 1, 1, 0x0000FF, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(SpotColors, ShortStoredValueOverlaysOnlyItsOwnLength)
{
    const PrinterModel& model = Open(kLabel3);
    // Sixteen bytes reach just to the end of the first ink's colour; the second ink's colour and
    // the count lie beyond them and keep the model's defaults.
    SettingsKey(kLabel3).SetBinary(L"Spot Color", Longs({3, 3, 1, 0x123456}));
    SpotColorSettings inks(model);
    EXPECT_EQ(inks.GetMode(), InkMode::Cmyk);
    EXPECT_EQ(inks.GetColor(1), 0xFFFF00u);
    EXPECT_EQ(inks.GetColorCount(), 4);

    // Setting the mode that is already set keeps the loaded colour; the second argument brings the
    // default back.
    inks.SetMode(InkMode::Cmyk);
    EXPECT_EQ(inks.GetColor(0), 0x123456u);
    inks.SetMode(InkMode::Cmyk, true);
    EXPECT_EQ(inks.GetColor(0), 0x00FFFFu);
}

TEST_F(SpotColors, LongerStoredValueGivesItsFirstBytes)
{
    const PrinterModel& model = Open(kLabel3);
    SettingsKey(kLabel3).SetBinary(L"Spot Color",
                                   Longs({3, 3, 1, 0x123456}) + std::string(56, '\0') + Longs({4}) + "more");
    const SpotColorSettings inks(model);
    EXPECT_EQ(inks.GetMode(), InkMode::Cmyk);
    EXPECT_EQ(inks.GetColor(0), 0x123456u);
    EXPECT_EQ(inks.GetColorCount(), 4);
}

TEST_F(SpotColors, DamagedInkCountStaysWithinTheRecord)
{
    const PrinterModel& model = Open(kLabel3);
    // A count of 99 would run past the four inks that the record holds, so counting has to stop at
    // 4.
    SettingsKey(kLabel3).SetBinary(L"Spot Color", std::string(72, '\0') + Longs({99}));
    SpotColorSettings inks(model);
    inks.SetMode(InkMode::Spot);
    EXPECT_EQ(inks.CountEnabledColors(), 4);
}

TEST_F(SpotColors, PaletteHoldsTheOverprintsOfTheInksInUse)
{
    SpotColorSettings inks(Open(kLabel3));
    EXPECT_EQ(inks.BuildPalette()[1], 0xFFFFFFu) << "CMY has no black";
    inks.SetMode(InkMode::Cmyk);
    EXPECT_EQ(inks.BuildPalette()[1], 0u);

    // Each ink is one bit of the palette index, ink 0 the highest: index 8 is ink 0 alone and
    // index 4 is ink 1. Index 12 is both, 0x00FFFF & 0xFFFF00 = 0x00FF00. Index 5 needs an ink
    // that is switched off and stays white.
    inks.SetColorEnabled(2, false);
    inks.SetColorEnabled(3, false);
    SpotColorSettings::Palette expected;
    expected.fill(0xFFFFFF);
    expected[4] = 0xFFFF00;
    expected[8] = 0x00FFFF;
    expected[12] = expected[13] = expected[14] = expected[15] = 0x00FF00;
    EXPECT_EQ(inks.BuildPalette(), expected);
}

}  // namespace
