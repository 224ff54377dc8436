// Model data as a driver author writes it, mistakes included, against the record it must give byte for byte.
#include "model/printer_model_fixture.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

// The 256 bytes of a core record, written at the offsets that the layout gives.
class Record {
public:
    template <typename Word>
    Record& At(size_t offset, Word value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }

    Record& Text(size_t offset, const std::string& text)
    {
        m_bytes.replace(offset, text.size(), text);
        return *this;
    }

    // The offsets whose bytes differ, with both values.
    [[nodiscard]] std::string Differences(const std::string& actual) const
    {
        std::ostringstream out;
        for (size_t offset = 0; offset < m_bytes.size(); ++offset)
            if (actual.at(offset) != m_bytes[offset])
                out << offset << ": " << +static_cast<uint8_t>(actual[offset]) << " instead of "
                    << +static_cast<uint8_t>(m_bytes[offset]) << "\n";
        return out.str();
    }

private:
    std::string m_bytes = std::string(256, '\0');
};

class AuthoredModel : public PrinterModelFixture {};

TEST_F(AuthoredModel, AModelThatNamesNothingGetsTheDefaultsInEveryField)
{
    InstallModel({});
    const Record expected = Record()
                                .Text(0, "Acme")
                                .Text(64, "Abc")
                                .At<uint8_t>(166, 1)       // monochrome
                                .At<uint8_t>(167, 1)       // tracking left
                                .At<uint16_t>(188, 1)      // text rotates: its list does not say "None"
                                .At<uint16_t>(192, 32767)  // copies
                                .At<uint16_t>(200, 6)      // show on error, show icon
                                .At<int32_t>(212, 1000)    // delayed close period
                                .At<uint16_t>(248, 256);   // one roll
    EXPECT_EQ(expected.Differences(BytesOf(Open()->GetCapabilities())), "");
}

TEST_F(AuthoredModel, EveryFieldReadsItsKeyWithTheSlipsOfAHandWrittenText)
{
    InstallModel({
        {"Manufacturer.d", "ProductName=Label printer 4\nCompanyName(CV)=Acme Labels\n"},
        {"Model.d", R"(
Stock.Minimum.X=15
Stock.Minimum.Y=0.5 in
Stock.Maximum.X=4.1 in
Stock.Maximum.X(CV)=
Stock.Maximum.Y=-5 mm
Stock.Printable.X=104 mm
Stock.Printable.Y(CV)=2 cm
Stock.Printable.Y=9 cm
Stock.UnprintableWidth=1.23456 mm
Stock.Unprintable.Left=0.05 mm
Stock.Unprintable.Right=3 pt
Stock.Unprintable.Top=10 mils
Stock.Unprintable.Bottom=1.5 cm
Stock.Default.X=4 in
Stock.Default.Y=6 IN
Stock.Offset.Horizontal=-0.25 mm
Stock.Offset.Vertical=+2 mm
Stock.Tracking=center
Color=yes
Color.Spot=2,4
Color.Process=cmyk
Color.Spectrum=24, 32
Color.DefaultState=color
Resolution=300X600, 203,600x300
Stock.Source=Tray,Manual, Roll,Lower
Ports.Bidirectional=usb
)"},
        {"Drawing.d", R"([A]
Transform.Orientation=180
Transform.Orientation.Default=259
Transform.System=En
Transform.Origin=adjustable
Transform.Flip180=ON
Line.Thickness.Maximum=-7
Line.Thickness.Anchor=OUTER
Line.Anchor=Top / Right
Box.Thickness.Maximum=32767
Box.Thickness.Anchor=Inner
Box.Anchor=bottom/left
Box.Fill=1
BarCode.Anchor=Baseline/Right
BarCode.Anchor.Relative=maybe
Text.WhiteOnBlack.Background=true
Text.Anchor=Top/Right
Text.Anchor.Relative=0
Text.Rotation=any
Text.Scaling=Anisotropic
Text.Vertical=off
Transform.MapResolution=70000
)"},
        {"Features.d", R"([A]
Status.Default.Monitoring=on demand
Status.Default.DisplayOptions=ShowWindow,, ShowIcon
Status.Default.VerifyComplete=job
Status.Ports=Parallel,Firewire
Status.Ports.NoVerifyComplete=TCP/IP,serial
IO.TCP/IP.DelayedClosePeriod=-20
)"},
        {"Method.d", "[A]\nCopies.Limit=9999\nCopies.Limit(CV)=\n"},
        {"Font.d", R"([A]
Download.TrueType=true
Download.TrueType.SymbolFont=true
Download.Bitmap=true
Download.Bitmap.Orientation=0, 90
)"},
    });

    const Record expected = Record()
                                .Text(0, "Acme Labels")
                                .Text(32, "Label printer 4")
                                .Text(64, "Abc")
                                .At<int32_t>(76, 12340)  // unprintable width, cut after the third decimal
                                .At<int32_t>(80, 12340)
                                .At<int32_t>(84, -2500)  // horizontal offset
                                .At<int32_t>(88, -2500)
                                .At<int32_t>(92, 20000)  // vertical offset
                                .At<int32_t>(96, 20000)
                                .At<int32_t>(100, 1040000)  // printable width
                                .At<int32_t>(104, 200000)   // printable length of the edition
                                .At<int32_t>(108, 1016000)  // default width
                                .At<int32_t>(112, 1524000)
                                .At<int32_t>(116, 127000)  // minimum length
                                .At<int32_t>(120, -50000)  // maximum length
                                .At<int32_t>(124, 0)       // minimum width without a unit
                                .At<int32_t>(128, 1041400)
                                .At<int32_t>(132, 500)  // unprintable left
                                .At<int32_t>(136, 500)
                                .At<int32_t>(140, 10580)  // 3 pt, effective in whole micrometres
                                .At<int32_t>(144, 10583)
                                .At<int32_t>(148, 2540)
                                .At<int32_t>(152, 2540)
                                .At<int32_t>(156, 150000)
                                .At<int32_t>(160, 150000)
                                .At<uint16_t>(164, 0x55)  // spot 2 and 4, CMYK, 24 bits: " 32" is no word
                                .At<uint8_t>(166, 2)
                                .At<uint8_t>(167, 2)  // centre
                                .At<uint8_t>(168, 2)  // 180 degrees
                                .At<uint8_t>(169, 3)
                                .At<uint8_t>(170, 2)  // EN
                                .At<uint8_t>(171, 1)
                                .At<uint8_t>(172, 1)
                                .At<uint8_t>(173, 3)       // 259, low 8 bits
                                .At<uint16_t>(174, 0)      // a negative thickness counts as 0
                                .At<uint8_t>(176, 1)       // outer
                                .At<uint8_t>(177, 0)       // blanks around the slash
                                .At<uint16_t>(178, 32767)  // box thickness
                                .At<uint8_t>(180, 2)       // inner
                                .At<uint8_t>(181, 2)       // bottom/left
                                .At<uint8_t>(182, 1)       // fill
                                .At<uint8_t>(183, 5)       // bar-code anchor
                                .At<uint8_t>(184, 0)       // "maybe" is no flag
                                .At<uint8_t>(185, 1)       // white on black
                                .At<uint8_t>(186, 1)       // text anchor
                                .At<uint8_t>(187, 0)       // text anchor relative
                                .At<uint16_t>(188, 0x07)   // rotates, freely, anisotropic
                                .At<uint16_t>(190, 4464)   // 70000, low 16 bits
                                .At<uint16_t>(192, 9999)   // the edition's empty limit does not hide the plain one
                                .At<uint16_t>(194, 0x17)   // TrueType, symbol fonts, bitmaps at 0 but not " 90"
                                .At<uint16_t>(196, 4)      // USB
                                .At<uint16_t>(198, 1)      // on demand
                                .At<uint16_t>(200, 1)      // the blank hides ShowIcon
                                .At<uint16_t>(202, 2)      // job
                                .At<uint16_t>(204, 26)     // parallel, FireWire and so TCP/IP
                                .At<uint32_t>(208, 0x900)  // TCP/IP and serial, moved up
                                .At<int32_t>(212, -20)     // delayed close period as read
                                .At<uint16_t>(216, 300)    // 300X600: a capital X reads as one number
                                .At<uint16_t>(218, 300)
                                .At<uint16_t>(220, 203)  // the leading blank is skipped by the number
                                .At<uint16_t>(222, 203)
                                .At<uint16_t>(224, 600)
                                .At<uint16_t>(226, 300)
                                .At<uint16_t>(248, 1)  // tray, manual, then " Roll" is no word
                                .At<uint16_t>(250, 4)
                                .At<uint16_t>(252, 0)
                                .At<uint16_t>(254, 2);
    EXPECT_EQ(expected.Differences(BytesOf(Open()->GetCapabilities())), "");

    const auto model = Create();
    EXPECT_EQ(model->GetPaperSources(), (Words{1, 4}));
    EXPECT_EQ(model->GetResolutions(), (std::vector<Resolution>{{300, 300}, {203, 203}, {600, 300}}));
    EXPECT_EQ(model->GetDefaultPageWidth(), OLength(101600 + 2 * 1270));
}

TEST_F(AuthoredModel, NumbersOutOfRangeSaturateBeforeTheirLowBitsAreKept)
{
    InstallModel({
        {"Drawing.d", "[A]\nTransform.MapResolution=4294967297\nTransform.Orientation.Default=-99999999999\n"},
        {"Features.d", "[A]\nIO.TCP/IP.DelayedClosePeriod=99999999999\n"},
        {"Method.d", "[A]\nCopies.Limit=4294968295\n"},
        {"RFID.d", "[A]\nICode1=true\nICode1.Block.Maximum=65536\nICode1.Block.Minimum=-1\nICode1.StartBlock=true\n"
                   "ICode1.StartBlock.Default=65539\n"},
    });
    const auto data = Open();
    const ModelCapabilities& model = data->GetCapabilities();
    EXPECT_EQ(model.MapResolution, 0xFFFF);
    EXPECT_EQ(model.ModelDefaultOrientation, 0);
    EXPECT_EQ(model.DelayedClosePeriod, INT32_MAX);
    EXPECT_EQ(model.CopiesLimit, 32767);

    // A maximum whose low bits are 0 gets the tag type's own.
    EXPECT_EQ(WordsAt(data->LoadRfidCapabilities(), 64, 10), (Words{1, 3, 2, 0, 0x10, 0, 1, 0, 0xFFFF, 15}));
}

}  // namespace
