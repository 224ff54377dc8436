#include "model/printer_model_fixture.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::string_literals;

namespace {

using M = ModelCapabilities;

struct FieldCase {
    const char* Keys;
    std::function<int(const M&)> Field;
    int Expected;
};

class ModelCapabilitiesTest : public PrinterModelFixture {
protected:
    void Check(const std::string& group, const std::vector<FieldCase>& cases)
    {
        InstallCases(group, cases);
        for (const FieldCase& each : cases)
            EXPECT_EQ(each.Field(OpenCase(each.Keys)->GetCapabilities()), each.Expected) << each.Keys;
    }
};

TEST_F(ModelCapabilitiesTest, AModelWithoutArchivesGetsTheDefaults)
{
    const PrinterSetup printer{.Name = L"Other", .Driver = L"Other", .Port = L"COM1:", .DataFile = L"xyzzz.ini"};
    Install(printer);
    const auto model = Create(printer);

    EXPECT_EQ(model->GetMaximumStockWidth().GetValue(), 0);
    EXPECT_EQ(model->GetCopiesLimit(), 32767);
    EXPECT_EQ(model->GetStatusDisplayOptions(), 6);
    EXPECT_EQ(model->GetPaperSources(), Words{256});
    EXPECT_EQ(model->GetDefaultColorState(), 1);
    EXPECT_EQ(model->GetStockTracking(), TrackingAlignment::Left);
    EXPECT_TRUE(model->GetResolutions().empty());
    EXPECT_TRUE(model->GetAvailableEncodings().IsEmpty());
    EXPECT_FALSE(model->HasBarCodeSupport() || model->HasRfidSupport() || model->CanDownloadFonts());
}

TEST_F(ModelCapabilitiesTest, EachLengthComesFromItsKeyUnlessAFourByteSettingReplacesIt)
{
    InstallModel({{"Model.d", R"(
Stock.UnprintableWidth=1 mm
Stock.Offset.Horizontal=-1 mils
Stock.Offset.Vertical=3 mm
Stock.Printable.X=4 mm
Stock.Printable.Y=5 mm
Stock.Default.X=6 mm
Stock.Default.Y=7 mm
Stock.Minimum.Y=8 mm
Stock.Maximum.Y=9 mm
Stock.Minimum.X=10 mm
Stock.Maximum.X=11 mm
Stock.Unprintable.Left=12 mm
Stock.Unprintable.Right=13 mm
Stock.Unprintable.Top=14 mm
Stock.Unprintable.Bottom=15 mm
)"}});
    Settings().SetNumber(L"Unprintable Width", 0);
    Settings().SetBinary(L"Vertical Offset", BytesOf(int32_t{-500}));
    Settings().SetNumber(L"Unprintable Left", 214748364);
    Settings().SetNumber(L"Unprintable Right", -214748364);
    Settings().SetBinary(L"Unprintable Top", BytesOf(int16_t{1}));
    Settings().SetNumber(L"Unprintable Bottom", 7);

    EXPECT_EQ(WordsAt<int32_t>(Open()->GetCapabilities(), 76, 22),
              (std::vector<int32_t>{0,         10000,  -250,   -254,   -5000,  30000,  40000,     50000,
                                    60000,     70000,  80000,  90000,  100000, 110000, INT32_MAX, 120000,
                                    INT32_MIN, 130000, 140000, 140000, 70,     150000}));

    const auto model = Create();
    const std::vector<OLength> answers{model->GetUnprintableWidth(),    model->GetModelUnprintableWidth(),
                                       model->GetModelVerticalOffset(), model->GetPrintableWidth(),
                                       model->GetDefaultPageWidth(),    model->GetDefaultPageLength()};
    EXPECT_EQ(answers,
              (std::vector{OLength(0), OLength(1000), OLength(3000), OLength(4000), OLength(8540), OLength(7000)}));
    EXPECT_EQ(model->GetModelHorizontalOffset().GetValue(), -254);
}

TEST_F(ModelCapabilitiesTest, ReadsColourAndPorts)
{
    Check("Model", {
                       {"Color=false\nColor.Spot=2", &M::ColorModes, 0},
                       {"Color=true\nColor.Spot=2, 3", &M::ColorModes, 0x01},
                       {"Color=true\nColor.Spot=3,4\nColor.Process=cmyk\nColor.Spectrum=24", &M::ColorModes, 0x56},
                       {"Color=true\nColor.Process=CMY\nColor.Spectrum=16,32", &M::ColorModes, 0xA8},
                       {"Color=true\nColor.DefaultState=COLOR", &M::DefaultColorState, 2},
                       {"Color.DefaultState=Color", &M::DefaultColorState, 1},
                       {"Ports.Bidirectional=Serial,Parallel,usb", &M::BidirectionalPorts, 6},
                   });
}

TEST_F(ModelCapabilitiesTest, ReadsTransformsLimitsAndTextAbilities)
{
    Check("Drawing", {
                         {"Transform.Orientation=270", &M::Orientation, 3},
                         {"Transform.Orientation=45", &M::Orientation, 0},
                         {"Transform.Orientation=360", &M::Orientation, 0},
                         {"Transform.MapResolution=600", &M::MapResolution, 600},
                         {"Line.Thickness.Maximum=50000", &M::LineThicknessMaximum, 32767},
                         {"Line.Thickness.Maximum=-1", &M::LineThicknessMaximum, 0},
                         {"Box.Thickness.Maximum=99", &M::BoxThicknessMaximum, 99},
                         {"Text.Vertical=no", &M::TextCapabilities, 0x01},
                         {"Text.Rotation=Any\nText.Scaling=Anisotropic\nText.Vertical=yes", &M::TextCapabilities, 0x0F},
                         {"Text.Rotation=None\nText.Scaling=Anisotropic,None", &M::TextCapabilities, 0x10},
                     });
}

TEST_F(ModelCapabilitiesTest, KeepsEachDrawingCodeInItsOwnField)
{
    InstallModel({{"Drawing.d", R"([A]
Transform.Orientation=90
Transform.Orientation.Default=2
Transform.System=wn
Transform.Origin=Adjustable
Line.Thickness.Anchor=Inner
Line.Anchor=Top/Right
Box.Thickness.Anchor=Edge
Box.Anchor=Bottom/Right
Box.Fill=true
BarCode.Anchor=Baseline/Left
Text.WhiteOnBlack.Background=true
Text.Anchor=Baseline/Right
Text.Anchor.Relative=true
)"}});
    EXPECT_EQ(WordsAt<uint8_t>(Open()->GetCapabilities(), 168, 20),
              (Bytes{1, 2, 3, 1, 0, 2, 0, 0, 2, 1, 0, 0, 1, 3, 1, 4, 0, 1, 5, 1}));

    Settings().SetBinary(L"Default Orientation", "\0"s);
    const auto model = Create();
    model->ResetModelRegistry();
    EXPECT_EQ(model->GetPrinterOrientation(), 0);
    EXPECT_EQ(model->GetModelDefaultOrientation(), 2);
}

TEST_F(ModelCapabilitiesTest, ReadsTheStatusDefaults)
{
    const auto monitoring = [](const M& model) { return static_cast<int>(model.DefaultMonitoring); };
    Check("Features", {
                          {"Status.Default.Monitoring=Continuous", monitoring, 2},
                          {"Status.Default.Monitoring=Continuous,On Demand", monitoring, 1},
                          {"Status.Default.Monitoring=On Demand,During Print Jobs Only", monitoring, 3},
                          {"Status.Default.DisplayOptions=ShowIcon,ShowWindow", &M::DefaultDisplayOptions, 5},
                          {"Status.Default.DisplayOptions=Beep", &M::DefaultDisplayOptions, 0},
                          {"Status.Default.VerifyComplete=Page", &M::DefaultVerifyComplete, 3},
                          {"Status.Ports=Serial", &M::StatusPorts, 9},
                          {"Status.Ports=USB,Firewire", &M::StatusPorts, 20},
                          {"Status.Ports.NoVerifyComplete=Parallel,USB", &M::NoVerifyCompletePorts, 0x600},
                          {"IO.TCP/IP.DelayedClosePeriod=", &M::DelayedClosePeriod, 1000},
                      });
}

TEST_F(ModelCapabilitiesTest, TheCopiesLimitLiesBetween1And32767)
{
    Check("Method", {
                        {"Copies.Limit=0", &M::CopiesLimit, 32767},
                        {"Copies.Limit=-1", &M::CopiesLimit, 32767},
                        {"Copies.Limit=50000", &M::CopiesLimit, 32767},
                        {"Copies.Limit=999", &M::CopiesLimit, 999},
                    });
    Settings().SetFlag(L"Disable Copies Limit", true);
    EXPECT_EQ(Create()->GetCopiesLimit(), 32767);
}

TEST_F(ModelCapabilitiesTest, DownloadDetailsCountOnlyWithTheirKindOfFont)
{
    Check("Font",
          {
              {"Download.TrueType.SymbolFont=true\nDownload.Bitmap.Orientation=0,90", &M::DownloadCapabilities, 0},
              {"Download.TrueType=true\nDownload.TrueType.SymbolFont=true", &M::DownloadCapabilities, 0x11},
              {"Download.Bitmap=true\nDownload.Bitmap.Orientation=90", &M::DownloadCapabilities, 0x0A},
          });
    const auto model = Create();
    EXPECT_FALSE(model->CanDownloadBitmapAtOrientation(0));
    EXPECT_TRUE(model->CanDownloadBitmapAtOrientation(1));
    EXPECT_FALSE(model->CanDownloadBitmapAtOrientation(2));
}

TEST_F(ModelCapabilitiesTest, ResolutionsAndSourcesAreCutToSizeAndEndAtAZero)
{
    const struct {
        const char* Keys;
        std::vector<Resolution> Resolutions;
        Words Sources;
    } cases[] = {
        {"Resolution=300x600,203,300X600\nStock.Source=Tray,roll,Manual,Envelope,Auto",
         {{300, 600}, {203, 203}, {300, 300}},
         {1, 256, 4, 5}},
        {"Resolution=1,2,3,4,5,6,7,8,9,10\nStock.Source=Lower,Middle,Tractor,Cartridge",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}},
         {2, 3, 8, 14}},
        {"Resolution=203,300x,600\nStock.Source=Auto,Hopper,Roll", {{203, 203}}, {7}},
    };
    InstallCases("Model", cases);
    for (const auto& each : cases) {
        const auto model = CreateCase(each.Keys);
        EXPECT_EQ(model->GetResolutions(), each.Resolutions) << each.Keys;
        EXPECT_EQ(model->GetPaperSources(), each.Sources) << each.Keys;
    }
}

TEST_F(ModelCapabilitiesTest, ThePrintersSpecificationsReplaceTheModelsWhileTheOverrideIsOn)
{
    InstallModel({{"Model.d", "Resolution=203,300\nStock.Maximum.X=4 in\nStock.Minimum.X=1 in"}});
    const RegistryKey specifications = Settings() / L"Specifications";
    const std::pair<const wchar_t*, DWORD> values[] = {
        {L"Maximum Page Width", 2000},
        {L"Minimum Page Length", 3000},
        {L"Maximum Page Length", 4000},
        {L"Printable Width", 5000},
        {L"Tracking", 2},
        {L"X Resolution", 203},
        {L"Y Resolution", 203},
    };
    for (const auto& [name, value] : values)
        specifications.SetNumber(name, value);
    const auto model = Create();
    EXPECT_EQ(model->GetMaximumStockWidth(), OLength(101600));

    specifications.SetFlag(L"Override", true);
    model->ResetModelRegistry();
    EXPECT_EQ(model->GetMinimumStockWidth(), OLength(0));
    EXPECT_EQ(model->GetMaximumStockWidth(), OLength(2000));
    EXPECT_EQ(model->GetMinimumStockHeight(), OLength(3000));
    EXPECT_EQ(model->GetMaximumStockHeight(), OLength(4000));
    EXPECT_EQ(model->GetPrintableWidth(), OLength(5000));
    EXPECT_EQ(model->GetStockTracking(), TrackingAlignment::Center);
    EXPECT_EQ(model->GetResolutions(), (std::vector<Resolution>{{203, 203}, {300, 300}}));

    specifications.SetNumber(L"Y Resolution", 406);
    model->ResetModelRegistry();
    EXPECT_EQ(model->GetResolutions(), (std::vector<Resolution>{{203, 406}}));
}

TEST_F(ModelCapabilitiesTest, LongNamesAreCutToTheirFields)
{
    InstallModel({{"Manufacturer.d", "CompanyName=" + std::string(40, 'c') + "\nProductName=Label printer\n" +
                                         "Fonts.Prefix=" + std::string(40, 'p')}});
    const auto model = Create();
    EXPECT_EQ(model->GetCompanyName(), std::string(31, 'c'));
    EXPECT_EQ(model->GetProductName(), "Label printer");
    EXPECT_EQ(model->GetFontsPrefix(), std::string(11, 'p'));
}

}  // namespace
