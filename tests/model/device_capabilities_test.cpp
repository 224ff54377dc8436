#include "model/printer_model_fixture.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <array>

using namespace std::string_literals;

namespace {

constexpr char kUntouched = '#';

// Two models in one archive: a roll printer without limits, and a colour printer with trays.
class DeviceCapabilitiesTest : public PrinterModelFixture {
protected:
    DeviceCapabilitiesTest()
    {
        InstallModel({{"Driver.d", "[Norvik KEVO1]\nModel=Model:Office"},
                      {"Method.d", "[Office]\nCopies.Limit=99"},
                      {"Model.d", R"(
Resolution=203
Stock.Maximum.X=200000 mm
Stock.Maximum.Y=-1 mm
[Office]
Method=Method:Office
Resolution=300x600,150
Stock.Source=Tray,Lower,Auto
Stock.Minimum.X=10.05 mm
Stock.Minimum.Y=20.04 mm
Stock.Maximum.X=50 mm
Stock.Maximum.Y=100 mm
Color=true
Color.Spot=2
[Single]
Stock.Source=Tray
)"}});
        Install(kLabel2);
    }

    // What a query writes. Its result must be the same with and without a buffer.
    static std::string Output(const PrinterModel& model, uint16_t capability, int result)
    {
        std::string buffer(1024, kUntouched);
        EXPECT_EQ(model.DeviceCapabilities(capability), result) << capability;
        EXPECT_EQ(model.DeviceCapabilities(capability, buffer.data()), result) << capability;
        return buffer.substr(0, buffer.find_last_not_of(kUntouched) + 1);
    }

    static std::string Wide(const std::wstring& text) { return std::string(AsText(TextBytes(text + L'\0'))); }
    static std::string BinName(const std::wstring& name) { return Padded(Wide(name), 48); }
};

TEST_F(DeviceCapabilitiesTest, EachModelAnswersWithItsOwnLimits)
{
    const auto roll = Create(kLabel1);
    EXPECT_EQ(Output(*roll, DC_FIELDS, 0x1250F), "");
    EXPECT_EQ(Output(*roll, DC_COLORDEVICE, 0), "");
    EXPECT_EQ(Output(*roll, DC_COPIES, 32767), "");
    EXPECT_EQ(Output(*roll, DC_MINEXTENT, 0x0001'0001), BytesOf(0x0001'0001));
    EXPECT_EQ(Output(*roll, DC_MAXEXTENT, 0x7FFF'7FFF), BytesOf(0x7FFF'7FFF));
    EXPECT_EQ(Output(*roll, DC_BINNAMES, 1), BinName(L"Continuous Roll"));

    const auto office = Create(kLabel2);
    EXPECT_EQ(Output(*office, DC_FIELDS, 0x1812D0F), "");
    EXPECT_EQ(Output(*office, DC_COLORDEVICE, 1), "");
    EXPECT_EQ(Output(*office, DC_COPIES, 99), "");
    EXPECT_EQ(office->DeviceCapabilities(DC_MINEXTENT), MAKELONG(101, 200));
    EXPECT_EQ(office->DeviceCapabilities(DC_MAXEXTENT), MAKELONG(500, 1000));
    EXPECT_EQ(Output(*office, DC_ENUMRESOLUTIONS, 2), BytesOf(std::array{300, 600, 150, 150}));
    EXPECT_EQ(Output(*office, DC_BINS, 3), "\1\0\2\0\7\0"s);
    EXPECT_EQ(Output(*office, DC_BINNAMES, 3), BinName(L"Upper Tray") + BinName(L"Lower Tray") + BinName(L"Automatic"));
}

TEST_F(DeviceCapabilitiesTest, ALoneUpperTrayIsJustATray)
{
    (Settings() / L"Table").SetText(L"Model", L"Single");
    EXPECT_EQ(Output(*Create(), DC_BINNAMES, 1), BinName(L"Tray"));
}

TEST_F(DeviceCapabilitiesTest, NamesStartTheirSlots)
{
    const auto model = Create();
    EXPECT_EQ(Output(*model, DC_PERSONALITY, 1), Wide(L"NOR"));

    std::string files = Wide(L"cv#base.ddz");
    files.resize(128, kUntouched);
    EXPECT_EQ(Output(*model, DC_FILEDEPENDENCIES, 2), files + Wide(L"cv#nor.ddz"));
}

TEST_F(DeviceCapabilitiesTest, OtherAnswersAreFixedOrComeFromTheDeviceMode)
{
    const auto model = Create();
    const std::pair<uint16_t, int> fixed[] = {{7, 0}, {15, 1}, {17, 90}, {19, 2}, {20, 1}, {22, 0}, {30, 0}};
    for (const auto& [capability, result] : fixed)
        EXPECT_EQ(Output(*model, capability, result), "");
    for (const uint16_t unknown : {0, 21, 23, 24, 26, 27, 28, 29, 31, 34, 0xFFFF})
        EXPECT_EQ(Output(*model, unknown, -1), "");
    EXPECT_EQ(Output(*model, DC_NUP, 1), BytesOf(DWORD{1}));

    const DEVMODEW devMode{.dmSpecVersion = 0x401, .dmDriverVersion = 0x702, .dmSize = 220, .dmDriverExtra = 1200};
    const std::pair<uint16_t, int> fields[] = {{8, 220}, {9, 1200}, {10, 0x401}, {11, 0x702}};
    for (const auto& [capability, result] : fields) {
        EXPECT_EQ(model->DeviceCapabilities(capability, nullptr, &devMode), result);
        EXPECT_EQ(model->DeviceCapabilities(capability), -1);
    }
}

}  // namespace
