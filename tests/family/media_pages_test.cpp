// The family's Stock and Options pages.
#include "family/pages/options_page_ids.h"
#include "family/pages/stock_page_ids.h"
#include "support/preferences_test.h"

#include <array>

using FamilyMediaPages = PreferencesTest;

TEST_F(FamilyMediaPages, OldMediaHandlingOpensAsAnActionWithItsCutMode)
{
    m_driver.AddPrinter(kLabel1);
    std::string devMode = LoadedDriver::DefaultDevMode(kLabel1.Name);
    SetField<int32_t>(devMode, 1068, 4);
    const OpenDialog sheet = Open(L"Stock", kLabel1, devMode);
    EXPECT_EQ(sheet.Text(IDC_POST_PRINT_ACTION), LocaleText(7423));
    EXPECT_EQ(sheet.Text(IDC_CUT_MODE), LocaleText(7413));
    sheet.Type(IDC_CUT_COUNT, L"70000");
    sheet.Focus(IDC_CUT_MODE);
    EXPECT_EQ(sheet.Text(IDC_CUT_COUNT), L"65535");

    // Tearing off shows "every label", but the stored mode and count wait for the cutter's return.
    sheet.Select(IDC_POST_PRINT_ACTION, LocaleText(7422));
    EXPECT_EQ(sheet.Items(IDC_CUT_MODE), Texts{LocaleText(7412)});
    EXPECT_EQ(sheet.Text(IDC_CUT_COUNT), L"");
    EXPECT_FALSE(sheet.IsEnabled(IDC_CUT_MODE) || sheet.IsEnabled(IDC_CUT_COUNT));
    sheet.Select(IDC_POST_PRINT_ACTION, LocaleText(7423));
    Finish(sheet);
    EXPECT_EQ(Accepted<int32_t>(1068), -1);
    EXPECT_EQ(Accepted<int32_t>(1076), 65535);
    EXPECT_EQ(Accepted<uint16_t>(1108), 4);
    EXPECT_EQ(Accepted<uint16_t>(1110), 3);
}

TEST_F(FamilyMediaPages, TypedLengthsAreLimitedAndSurviveWhileTheyDoNotApply)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Stock");
    EXPECT_FALSE(sheet.IsVisible(IDC_MARK_HEIGHT));
    sheet.Select(IDC_PRINT_METHOD, LocaleText(487));
    sheet.Select(IDC_SENSOR, LocaleText(7402));
    sheet.Type(IDC_MARK_HEIGHT, L"2 mm");
    sheet.Select(IDC_SENSOR, LocaleText(7401));
    EXPECT_EQ(sheet.Text(IDC_MARK_HEIGHT_LABEL), LocaleText(7405));
    sheet.Click(kApplyButton);
    sheet.Type(IDC_MARK_OFFSET, L"99");
    sheet.Focus(IDC_SENSOR);
    EXPECT_EQ(sheet.Text(IDC_MARK_OFFSET), L"40.00 in");
    EXPECT_TRUE(sheet.IsEnabled(kApplyButton));

    sheet.Type(IDC_STOP_OFFSET, L"-0.5");
    sheet.Select(IDC_POST_PRINT_ACTION, 0);
    EXPECT_EQ(sheet.Text(IDC_STOP_OFFSET), L"");
    sheet.Select(IDC_POST_PRINT_ACTION, 1);
    EXPECT_EQ(sheet.Text(IDC_STOP_OFFSET), L"-0.50 in");

    sheet.Click(IDC_USE_PRINTER_SHIFT);
    sheet.Type(IDC_SHIFT, L"1 mm");
    sheet.Click(IDC_USE_PRINTER_SHIFT);
    EXPECT_EQ(sheet.Text(IDC_SHIFT), L"");
    Finish(sheet);

    using StopOffsetAndSizes = std::array<int32_t, 5>;
    EXPECT_EQ(Accepted<StopOffsetAndSizes>(1084), (StopOffsetAndSizes{-12700, 2000, 0, 3000, 1016000}));
    EXPECT_EQ(Accepted<int32_t>(1060), 1);
    EXPECT_EQ(Accepted<int32_t>(1072), 1);
    EXPECT_EQ(Accepted<int32_t>(1112), 1000);
    EXPECT_EQ(Accepted<uint16_t>(1120), 3);
}

TEST_F(FamilyMediaPages, SpeedAndDarknessReachTheDeviceMode)
{
    m_driver.AddPrinter(kLabel1);
    UserSettings().SetNumber(L"Measurement System", 2);
    const OpenDialog sheet = Open(L"Options");
    EXPECT_EQ(sheet.Text(IDC_SPEED), L"101.60 mm/s");
    EXPECT_FALSE(sheet.IsEnabled(IDC_SPEED) || sheet.IsEnabled(IDC_DARKNESS));
    sheet.Click(IDC_USE_PRINTER_QUALITY);
    sheet.Select(IDC_SPEED, L"152.40 mm/s");
    sheet.Slide(IDC_DARKNESS, 12);
    EXPECT_EQ(sheet.Text(IDC_DARKNESS_VALUE), L"12");
    sheet.Select(IDC_GRAPHICS_FORMAT, LocaleText(7407));
    sheet.Select(IDC_GRAPHICS_ENCODING, LocaleText(7451));
    Finish(sheet);

    EXPECT_EQ(Accepted<int32_t>(1064), 12);
    EXPECT_EQ(Accepted<uint16_t>(1104), 4);
    EXPECT_EQ(Accepted<uint16_t>(1106), 1);
    EXPECT_EQ(Accepted<int32_t>(1116), 152400);
    EXPECT_EQ(Accepted<uint16_t>(1120), 1);
}

TEST_F(FamilyMediaPages, StoredSpeedsAndGraphicsFormatsAreShownAsTheModelAllows)
{
    // Label 2 prints at 2, 3 and 4 in/s and knows three graphics formats.
    const struct {
        int32_t Speed;
        uint16_t Format;
        const wchar_t* Shown;
        int32_t Kept;
        uint16_t KeptFormat;
    } cases[] = {
        {127000, 2, L"4.00 in/s", 101600, 2},
        {88900, 3, L"", 88900, 0},
        {50800, 1, L"2.00 in/s", 50800, 1},
    };
    m_driver.AddPrinter(kLabel2);
    for (const auto& [speed, format, shown, kept, keptFormat] : cases) {
        std::string devMode = LoadedDriver::DefaultDevMode(kLabel2.Name);
        SetField(devMode, 1116, speed);
        SetField(devMode, 1104, format);
        const OpenDialog sheet = Open(L"Options", kLabel2, devMode);
        EXPECT_TRUE(sheet.IsChecked(IDC_USE_PRINTER_QUALITY));
        EXPECT_FALSE(sheet.IsEnabled(IDC_SPEED));
        EXPECT_EQ(sheet.Text(IDC_SPEED), shown);
        Finish(sheet);
        EXPECT_EQ(Accepted<int32_t>(1116), kept);
        EXPECT_EQ(Accepted<uint16_t>(1104), keptFormat);
    }
}

TEST_F(FamilyMediaPages, ABareModelOffersOnlyWhatItCanDo)
{
    m_driver.AddPrinter(kLabel2);
    const OpenDialog sheet = Open(L"Stock", kLabel2);
    EXPECT_EQ(sheet.Items(IDC_PRINT_METHOD), (Texts{LocaleText(7452), LocaleText(486)}));
    EXPECT_EQ(sheet.Items(IDC_SENSOR), (Texts{LocaleText(7452), LocaleText(7402), LocaleText(7400)}));
    EXPECT_EQ(sheet.Items(IDC_POST_PRINT_ACTION),
              (Texts{LocaleText(7510), LocaleText(494), LocaleText(7422), LocaleText(7421)}));
    EXPECT_FALSE(sheet.IsVisible(IDC_SHIFT_GROUP) || sheet.IsVisible(IDC_SHIFT));
    sheet.SelectPage(L"Options");
    EXPECT_EQ(sheet.Items(IDC_GRAPHICS_FORMAT), (Texts{LocaleText(7440), LocaleText(7442), LocaleText(7443)}));
}
