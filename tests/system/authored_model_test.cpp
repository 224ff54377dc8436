// What Windows tells applications about a printer whose model data a driver author wrote by hand.
#include "common/printer_capabilities.h"
#include "support/driver_test.h"

#include <algorithm>
#include <utility>

namespace {

class AuthoredModelQueries : public DriverTest {
protected:
    // The least that an archive needs, and the keys of the case.
    void AddPrinter(const std::string& model, const std::string& method = "")
    {
        WriteArchive("nor", {
                                {"Driver.d", "[Norvik KEVO2]\r\nManufacturer=Manufacturer:A\r\nModel=Model:A\r\n"},
                                {"Manufacturer.d", "[A]\r\nCompanyName=Acme\r\n"},
                                {"Model.d", "[A]\r\nMethod=Method:A\r\n" + model},
                                {"Method.d", "[A]\r\n" + method},
                            });
        m_driver.AddPrinter(kLabel1);
    }
};

TEST_F(AuthoredModelQueries, AnswerFromTheTextsWithTheirSlips)
{
    AddPrinter(R"(Stock.Minimum.Y=0.05 mm
Stock.Maximum.X=4.1 in
Stock.Maximum.Y=24 in
Resolution=300X600, 203,600x300
Stock.Source=Tray,Manual, Roll,Lower
Color=true
Color.Spectrum=12, 32
)",
               "Copies.Limit=9999\r\nCopies.Limit(CV)=99\r\n");
    const PrinterCapabilities printer(kLabel1.Name);

    EXPECT_EQ(printer.Ask(DC_MINEXTENT), MAKELONG(1, 1));  // no width, and half a tenth of a millimetre rounds up
    EXPECT_EQ(printer.Ask(DC_MAXEXTENT), MAKELONG(1041, 6096));
    EXPECT_EQ(printer.List<WORD>(DC_BINS), (std::vector<WORD>{DMBIN_UPPER, DMBIN_MANUAL}));
    EXPECT_EQ(printer.BinNames(), (std::vector<std::wstring>{L"Upper Tray", L"Manual Feed"}));
    const std::vector<POINT> resolutions = printer.List<POINT>(DC_ENUMRESOLUTIONS);
    std::vector<std::pair<LONG, LONG>> pairs;
    for (const POINT& each : resolutions)
        pairs.emplace_back(each.x, each.y);
    EXPECT_EQ(pairs, (std::vector<std::pair<LONG, LONG>>{{300, 300}, {203, 203}, {600, 300}}));
    EXPECT_EQ(printer.Ask(DC_FIELDS), 0x1250F);  // colour, but of no depth that the model names
    EXPECT_EQ(printer.Ask(DC_COLORDEVICE), 0);
    EXPECT_EQ(printer.Ask(DC_COPIES), 99);

    const std::vector<std::wstring> names = printer.PaperNames();
    EXPECT_EQ(printer.Ask(DC_PAPERS), static_cast<int>(names.size()));
    EXPECT_EQ(printer.List<POINT>(DC_PAPERSIZE).size(), names.size());
    EXPECT_NE(std::ranges::find(names, L"2 x 1 in Product"), names.end());
    EXPECT_EQ(std::ranges::find(names, L"8 x 12 in Drum"), names.end());
}

TEST_F(AuthoredModelQueries, DamagedValuesGiveTheDefaults)
{
    AddPrinter("Stock.Maximum.X=4\r\nStock.Maximum.Y=-1 mm\r\nResolution=x300\r\nStock.Source=Hopper\r\n",
               "Copies.Limit=-1\r\n");
    const PrinterCapabilities printer(kLabel1.Name);

    EXPECT_EQ(printer.Ask(DC_MAXEXTENT), MAKELONG(1, 32767));  // no unit; a negative length
    EXPECT_EQ(printer.Ask(DC_ENUMRESOLUTIONS), 0);
    EXPECT_EQ(printer.Ask(DC_BINS), 0);
    EXPECT_EQ(printer.Ask(DC_BINNAMES), 0);
    EXPECT_EQ(printer.Ask(DC_COPIES), 32767);
    EXPECT_EQ(printer.Ask(DC_PERSONALITY), 1);

    // Of the printer's default device mode.
    EXPECT_EQ(printer.Ask(DC_SIZE), static_cast<int>(sizeof(DEVMODEW)));
    EXPECT_GT(printer.Ask(DC_EXTRA), 0);
    EXPECT_EQ(printer.Ask(DC_DRIVER), 0x0702);
    EXPECT_EQ(printer.Ask(DC_VERSION), DM_SPECVERSION);
}

}  // namespace
