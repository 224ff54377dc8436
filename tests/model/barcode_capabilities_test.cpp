#include "model_data_test.h"

#include <algorithm>
#include <map>

namespace {

struct Symbology {
    std::string Name;
    uint32_t Options;    // with kEveryKey, beside the restriction that all get
    uint32_t HrOptions;  // 0 for a symbology without human-readable text
};

// Something of every key that any symbology reads.
const std::string kEveryKey[] = {
    "=true",
    ".Color=true",
    ".RestrictedMethods=RTC",
    ".Ratio=2:1,3:1",
    ".HR=On",
    ".HR.Placement=Below",
    ".HR.CheckDigit=Show",
    ".HR.StartStop=Hide",
    ".HR.Translation=Off",
    ".HR.Font.Name=Human Readable Interpretation Line",
    ".HR.Font.Size=9",
    ".StartStop.Required=true",
    ".CheckDigit.Required=true",
    ".Encoding=Auto",
    ".SplitDigit=None,Small",
    ".NumberSystem=1",
    ".Attached=2",
    ".Columns=Auto",
    ".Type=E,Stacked,UPCA",
    ".ECC=200",
    ".FunctionCodes=3,None",
    ".Mode=4,Auto,Numeric",
    ".Model=2",
    ".StructuredAppend=true",
    ".HighPriority=true",
    ".Digits=14",
};

const Symbology kSymbologies[] = {
    {"Code39", 0x802007, 0x20908},
    {"Code39", 0x7, 0x20808},
    {"Code93", 0x802001, 0x908},
    {"Code128", 0x3, 0x808},
    {"Codabar", 0x80802001, 0x808},
    {"I-2/5", 0x802001, 0x908},
    {"MSI", 0x802001, 0x908},
    {"UPC-A", 0x1, 0x70908},
    {"UPC-E", 0x3, 0x50908},
    {"EAN-13", 0x1, 0x90908},
    {"EAN-8", 0x1, 0x20908},
    {"Supplemental2", 0x2, 0x808},
    {"Supplemental5", 0x2, 0x808},
    {"Postnet", 0, 0x808},
    {"CodeOne", 0, 0},
    {"PDF417", 0x5, 0},
    {"DataMatrix", 0x192000, 0},
    {"MaxiCode", 0x84, 0},
    {"QRCode", 0x4A, 0},
    {"RoyalMail", 0, 0x808},
    {"AustralianPost", 0, 0x808},
    {"JapanPost", 0x1, 0x808},
    {"KIX", 0, 0x808},
    {"FIM", 0, 0x808},
    {"Code11", 0x802000, 0x908},
    {"Code16K", 0, 0x808},
    {"Code49", 0, 0x808},
    {"Codablock", 0x2, 0x808},
    {"MicroPDF417", 0x1, 0},
    {"Aztec", 0x40, 0},
    {"AztecMesa", 0, 0},
    {"RSS", 0x4, 0x808},
    {"Composite", 0x404, 0x808},
    {"Planet", 0x2, 0x808},
    {"CPCode", 0, 0},
    {"Vericode", 0, 0},
    {"Telepen", 0x3, 0x808},
    {"MicroQRCode", 0x8, 0},
    {"USPS4State", 0, 0x808},
};

struct RecordCase {
    int Code;
    std::string Keys;
    uint32_t Options, HrOptions;
    uint16_t HrMode, Flags = 1;
};

// The words of one key, which set consecutive bits.
struct BitRun {
    int Code;
    std::string Key;
    std::vector<std::string> Values;
    int FirstBit;
};

class BarCodeRecords : public ModelDataTest {
protected:
    template <typename... Fields>
    static std::string Packed(Fields... fields)
    {
        return (std::string(AsText(AsBytes(fields))) + ...);
    }

    static std::string RecordOf(PrinterModelData& data, int code)
    {
        return TextAt(data.LoadCapabilitiesData(), 52 + 48 * code, 48);
    }

    // Checks that each value alone adds its bit to the 32-bit word at an offset of the record.
    void ExpectBits(size_t offset, const std::vector<BitRun>& runs)
    {
        // One table holds a case of every run, as far as their symbologies differ.
        struct Table {
            std::string Keys;
            std::map<int, uint32_t> BitOfCode;
        };
        std::vector<Table> tables(1);
        std::map<int, size_t> tablesUsed;
        for (const BitRun& run : runs) {
            const std::string& name = kSymbologies[run.Code].Name;
            const std::string support = name + "=true\n" + name + ".HR=On\n";
            tables[0].Keys += support;
            for (size_t i = 0; i < run.Values.size(); ++i) {
                const size_t index = ++tablesUsed[run.Code];
                tables.resize(std::max(tables.size(), index + 1));
                tables[index].Keys += support + name + "." + run.Key + "=" + run.Values[i] + "\n";
                tables[index].BitOfCode[run.Code] = 1u << (run.FirstBit + i);
            }
        }
        InstallCases("BarCode", tables);

        const CapabilitiesData plain = OpenCase(tables[0].Keys)->LoadCapabilitiesData();
        for (const auto& [keys, bitOfCode] : tables) {
            const CapabilitiesData caps = OpenCase(keys)->LoadCapabilitiesData();
            for (const auto& [code, bit] : bitOfCode) {
                const size_t at = 52 + 48 * code + offset;
                EXPECT_EQ(WordsAt<uint32_t>(caps, at, 1)[0] ^ WordsAt<uint32_t>(plain, at, 1)[0], bit)
                    << kSymbologies[code].Name << " in\n"
                    << keys;
            }
        }
    }
};

}  // namespace

TEST_F(BarCodeRecords, EachSymbologyReadsItsOwnShareOfOneTable)
{
    std::string table = "[A]\n";
    for (const Symbology& symbology : kSymbologies) {
        for (const std::string& key : kEveryKey)
            table += symbology.Name + key + "\n";
    }
    InstallModel({{"BarCode.d", table}});
    const auto data = Open();

    const std::string font = Packed<uint16_t, uint16_t>(400, 9) + "Abc Human Readable Interpretati";
    for (int code = 0; code < 39; ++code) {
        const auto& [name, options, hrOptions] = kSymbologies[code];
        const std::string head =
            Packed<uint16_t, uint16_t>(3, hrOptions ? 2 : 0) + Packed(options | 1u << 27, hrOptions);
        EXPECT_EQ(RecordOf(*data, code), Padded(head + (hrOptions ? font : ""), 48)) << code << " " << name;
    }
}

TEST_F(BarCodeRecords, EachWordChangesItsOwnOptionBit)
{
    const std::vector<std::string> rssTypes = {"RSS14",   "Truncated", "Stacked",        "Omnidirectional",
                                               "Limited", "Expanded",  "ExpandedStacked"};
    ExpectBits(
        4, {
               {24,
                "Ratio",
                {"Variable", "2:1", "11:5", "9:4", "7:3", "12:5", "5:2", "13:5", "8:3", "11:4", "14:5", "3:1"},
                12},
               {13, "RestrictedMethods", {"RTC", "TemplateFile", "StaticPage", "VariableData", "Serialization"}, 27},
               {0, "FullASCII", {"true"}, 0},
               {0, "StartStop.Required", {"true"}, 1},
               {0, "StartStop.Variable", {"true"}, 3},
               {2, "FullASCII", {"true"}, 0},
               {3, "Encoding", {"Auto", "Manual", "Fixed", "AutoA"}, 0},
               {4, "StartStop.Uppercase", {"true"}, 1},
               {9, "GuardBar.Variable", {"true"}, 2},
               {9, "GuardBar.WithoutHR", {"true"}, 3},
               {11, "Attached", {"1", "2", "3", "4", "5"}, 0},
               {15, "Truncated", {"true"}, 0},
               {15, "CorrectionLevel", {"Auto"}, 1},
               {16,
                "ECC",
                {"000", "010", "040", "050", "060", "070", "080", "090", "100", "110", "120", "130", "140", "200"},
                0},
               {16, "WhiteOnBlack", {"true"}, 14},
               {16, "Rectangle", {"Auto"}, 15},
               {16, "FunctionCodes", {"1"}, 16},
               {16, "FormatID", {"Auto"}, 17},
               {16, "Size", {"auto"}, 20},
               {16, "FunctionCodes", {"7", "3"}, 21},
               {17, "Mode", {"2", "3", "4", "5", "6"}, 0},
               {17, "ZipperBlock", {"true"}, 5},
               {17, "ContrastBlock", {"true"}, 6},
               {18, "Model", {"1", "2"}, 0},
               {18, "Mode", {"Manual", "Auto"}, 2},
               {18, "Mask", {"Manual", "Auto"}, 4},
               {27, "Type", {"A", "E", "F"}, 0},
               {28, "Size", {"auto"}, 0},
               {29, "FinderPattern", {"Auto", "Compact", "Full"}, 0},
               {29, "WhiteOnBlack", {"true"}, 3},
               {29, "ErrorCorrection", {"Auto"}, 4},
               {29, "Layers", {"Auto"}, 5},
               {31, "Type", rssTypes, 0},
               {31, "SegmentsPerRow", {"Manual"}, 16},
               {32, "Type", {"EAN8", "EAN13", "UPCA", "UPCE", "128_CC_AB", "128_CC_C"}, 8},
               {33, "Digits", {"12", "14"}, 0},
               {36, "Mode", {"Numeric"}, 1},
           });
}

TEST_F(BarCodeRecords, EachWordSetsItsOwnHumanReadableBit)
{
    ExpectBits(8, {
                      {0, "HR.Translation", {"On", "Off"}, 16},
                      {2, "HR.Offset", {"Vertical", "Horizontal"}, 0},
                      {3, "HR.Placement", {"Above", "Below"}, 2},
                      {4, "HR.Alignment", {"Left", "Right", "Center", "Bar"}, 4},
                      {5, "HR.CheckDigit", {"Show", "Hide"}, 8},
                      {6, "HR.StartStop", {"Show", "Hide"}, 10},
                      {7, "HR.Font.Select", {"true"}, 15},
                  });
}

TEST_F(BarCodeRecords, KeysThatDoNotApplyAreLeftUnread)
{
    const RecordCase cases[] = {
        {0, "Code39=true\nCode39(CV)=false\nCode39.Color=true\nCode39.Ratio=2:1\nCode39.HR=On", 0, 0, 0, 0},
        {24, "Code11=true\nCode11.Ratio=variable,2:1, 3:1\nCode11.RestrictedMethods=rtc", 0x2000, 0, 1},
        {22, "KIX=true\nKIX.HR=On, Off\nKIX.HR.Placement=Above\nKIX.HR.Font.Name=Sans", 0, 0, 1},
        {22, "KIX=true\nKIX.HR=On,Off\nKIX.HR.Font.Size=10", 0, 0, 0},
        {7, "UPC-A=true\nUPC-A.SplitDigit=Full", 0, 0x90000, 1},
        {8, "UPC-E=true", 0, 0x10000, 1},
        {12, "Supplemental5.Attached=2\nSupplemental5.HR=On\nSupplemental5.Color=true", 0x2, 0, 2, 0},
        {12, "Supplemental5.HR=On", 0, 0, 0, 0},
        {16, "DataMatrix=true\nDataMatrix.Rectangle=No\nDataMatrix.FunctionCodes=1,None,3", 0x110000},
        {16, "DataMatrix=true\nDataMatrix.Rectangle=Manual\nDataMatrix.FormatID=auto", 0x158000},
    };
    InstallCases("BarCode", cases);

    for (const auto& each : cases) {
        EXPECT_EQ(RecordOf(*OpenCase(each.Keys), each.Code),
                  Padded(Packed(each.Flags, each.HrMode, each.Options, each.HrOptions), 48))
            << each.Keys;
    }
}
