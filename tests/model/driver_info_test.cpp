#include "model_data_test.h"

using DriverInfoRecord = ModelDataTest;

TEST_F(DriverInfoRecord, TellsStockKindAndTechnology)
{
    const struct {
        std::string Keys;
        Words KindAndTechnology;
    } cases[] = {
        {"", {0x8000, 0}},
        {"Stock.Source=Tray,Roll\nTechnology=Thermal", {0x8000, 0}},
        {"Stock.Source=Tray,Manual\nTechnology=InkJet,laser", {0x4000, 2}},
        {"Stock.Source=roll\nTechnology=Impact,InkJet", {0x4000, 3}},
        {"Stock.Source=\nTechnology=DyeSublimation,Impact", {0x4000, 1}},
        {"Technology=DyeSublimation", {0x8000, 4}},
    };
    InstallCases("Model", cases);

    for (const auto& [keys, expected] : cases) {
        const DriverInfo info = OpenCase(keys)->LoadDriverInfo();
        EXPECT_EQ(WordsAt(info, 0, 6), (Words{24, 7, 2, 4, 1, 2}));
        EXPECT_EQ(TextAt(info, 12, 4), Padded("nor", 4));
        EXPECT_EQ(WordsAt(info, 16, 2), expected) << keys;
    }
}

TEST_F(DriverInfoRecord, ManufacturerFollowsTheEdition)
{
    InstallModel({});
    Settings().SetFlag(L"Cache Model Data", false);

    EXPECT_EQ(TextAt(Open()->LoadManufacturerInfo(), 0, 78),
              Padded("\x4E", 2) + Padded("Acme", 38) + Padded("Corvane", 32) + Padded("cv", 6));
    EXPECT_STREQ(Open(kLabel1, "nv")->LoadManufacturerInfo().manufacturerName, "Norvik");
    EXPECT_STREQ(Open(kLabel1, "zz")->LoadManufacturerInfo().manufacturerName, "Corvane");
}
