// The sample printers as applications and the spooler see them: their default device modes spelled out byte by
// byte, their capabilities, and what they take from foreign, old and damaged device modes.
#include "core/exports_test.h"

#include "common/import_redirection.h"
#include "common/printer_capabilities.h"
#include "support/stored_bytes.h"

#include <array>

namespace {

struct SampleModel {
    const PrinterSetup& Printer;
    int XResolution;
    int YResolution;
    int DefaultColor;        // dmColor
    int PrintSpeed;          // micrometres per second
    std::vector<WORD> Bins;  // paper sources
    std::vector<std::pair<LONG, LONG>> Resolutions;
    int Copies;
    LONG MinimumExtent;
    LONG MaximumExtent;
    bool HasColor;
    bool TakesDrum;  // the 8 x 12 in stock fits
};

const SampleModel kModels[] = {
    {.Printer = kLabel1,
     .XResolution = 203,
     .YResolution = 203,
     .DefaultColor = 1,
     .PrintSpeed = 101600,
     .Bins = {DMBIN_USER},
     .Resolutions = {{203, 203}},
     .Copies = 9999,
     .MinimumExtent = MAKELONG(127, 51),
     .MaximumExtent = MAKELONG(1143, 22860),
     .HasColor = false,
     .TakesDrum = false},
    {.Printer = kLabel2,
     .XResolution = 300,
     .YResolution = 300,
     .DefaultColor = 1,
     .PrintSpeed = 76200,
     .Bins = {DMBIN_USER},
     .Resolutions = {{300, 300}},
     .Copies = 999,
     .MinimumExtent = MAKELONG(191, 64),
     .MaximumExtent = MAKELONG(1080, 3048),
     .HasColor = false,
     .TakesDrum = false},
    {.Printer = kLabel3,
     .XResolution = 300,
     .YResolution = 300,
     .DefaultColor = 2,
     .PrintSpeed = 100000,
     .Bins = {DMBIN_USER, DMBIN_MANUAL},
     .Resolutions = {{300, 300}, {600, 600}, {300, 600}},
     .Copies = 5000,
     .MinimumExtent = MAKELONG(254, 127),
     .MaximumExtent = MAKELONG(2184, 6096),
     .HasColor = true,
     .TakesDrum = true},
};

// Written out from the layout: public part, halftone block, family block with its trailer. A validated device mode
// names its stock and keeps only the fields that the printer supports.
std::string ExpectedDefaults(const SampleModel& model, bool validated)
{
    const std::wstring& name = model.Printer.Name;
    const std::string formName = validated ? std::string("U\0S\0E\0R\0", 8) : std::string();
    const int fields = !validated ? 0x0780FF1F : model.HasColor ? 0x1812D0F : 0x1250F;
    const std::string publicPart =
        Padded(std::string(reinterpret_cast<const char*>(name.data()), 2 * name.size()), 64) +
        Words({0x0401, 0x0702, 220, 1296}) + Longs({fields}) +
        Words({1, 256, 1524, 1041, 100, 1, 256, model.XResolution, model.DefaultColor, 1, model.YResolution, 1, 0}) +
        Padded(formName, 64) + std::string(2 + 5 * 4, '\0') + Longs({2, 3, 1, 256, 0, 0, 0, 0});
    const int resolution = std::min(model.XResolution, model.YResolution);
    const std::string halftone =
        Words({164, 1}) + "MDTN" + Longs({2, resolution < 400 ? 5 : 7, resolution}) +
        Longs({6400, 3300, 0, 3000, 6000, 0, 1500, 600, 0, 0, 0, 65534, 0, 0, 0, 0, 0, 0, 3127, 3290, 10000}) +
        Longs({10000, 10000, 10000, 2720, 1730, 1720, 1068, 320, 210}) +
        Words({24, 0, 0, 10000, 10000, 10000, 0, 10000, 0, 0, 0, 0});
    const std::string family = std::string(1024, '\0') + Words({1124, 0x0401, 0, 0}) + Longs({6350}) +
                               Words({2, 0, 0, 0, 0, 0, 2, model.XResolution < 400 ? 2 : 3, 0, 18, 16, 0}) +
                               Longs({2, 7, -1, 3, 1, 0, 0, 3000, 0, 3000, 0}) + Words({0, 0, 2, 0}) +
                               Longs({0, model.PrintSpeed}) + Words({3, 0}) + "tvqnor" + Words({1132});
    return publicPart + halftone + family;
}

class SamplePrinters : public ExportsTest {
protected:
    SamplePrinters()
    {
        m_driver.AddPrinter(kLabel2);
        m_driver.AddPrinter(kLabel3);
    }

    std::string DriverDefault(const PrinterSetup& printer)
    {
        std::wstring name = printer.Name;
        std::string output(kCompleteDevModeSize, '#');
        LONG size = kCompleteDevModeSize;
        EXPECT_TRUE(DRIVER_EXPORT(m_driver, DrvConvertDevMode)(name.data(), nullptr, DevModeIn(output), &size,
                                                               CDM_DRIVER_DEFAULT));
        return output;
    }
};

// Byte by byte, so that a failure names the offset.
void ExpectBytes(const std::string& given, const std::string& expected)
{
    ASSERT_EQ(given.size(), expected.size());
    for (size_t at = 0; at < expected.size(); ++at)
        EXPECT_EQ(int(uint8_t(given[at])), int(uint8_t(expected[at]))) << "at offset " << at;
}

TEST_F(SamplePrinters, GiveTheirDefaultDeviceModesToTheSpooler)
{
    for (const SampleModel& model : kModels) {
        SCOPED_TRACE(ToUtf8(model.Printer.Name));
        const RegistryKey data = RegistryKey::PrinterData(model.Printer.Name);
        // The installation stores the validated defaults, and applications are given them.
        ExpectBytes(DriverDefault(model.Printer), ExpectedDefaults(model, true));
        ExpectBytes(LoadedDriver::DefaultDevMode(model.Printer.Name), ExpectedDefaults(model, true));

        data.DeleteValue(L"Initial DevMode");
        ExpectBytes(DriverDefault(model.Printer), ExpectedDefaults(model, false));
        EXPECT_EQ(data.Binary(L"Initial DevMode"), ExpectedDefaults(model, false));
    }
}

TEST_F(SamplePrinters, AnswerEveryCapability)
{
    for (const SampleModel& model : kModels) {
        SCOPED_TRACE(ToUtf8(model.Printer.Name));
        const PrinterCapabilities printer(model.Printer.Name);
        EXPECT_EQ(printer.Ask(DC_FIELDS), model.HasColor ? 0x1812D0F : 0x1250F);
        EXPECT_EQ(printer.Ask(DC_MINEXTENT), model.MinimumExtent);
        EXPECT_EQ(printer.Ask(DC_MAXEXTENT), model.MaximumExtent);
        EXPECT_EQ(printer.List<WORD>(DC_BINS), model.Bins);
        EXPECT_EQ(printer.Ask(DC_DUPLEX), 0);
        EXPECT_EQ(printer.Ask(DC_SIZE), 220);
        EXPECT_EQ(printer.Ask(DC_EXTRA), 1296);
        EXPECT_EQ(printer.Ask(DC_VERSION), 0x0401);
        EXPECT_EQ(printer.Ask(DC_DRIVER), 0x0702);
        std::vector<std::pair<LONG, LONG>> resolutions;
        for (const POINT& pair : printer.List<POINT>(DC_ENUMRESOLUTIONS))
            resolutions.emplace_back(pair.x, pair.y);
        EXPECT_EQ(resolutions, model.Resolutions);
        EXPECT_EQ(printer.Ask(DC_TRUETYPE), DCTT_BITMAP);
        EXPECT_EQ(printer.Ask(DC_ORIENTATION), 90);
        EXPECT_EQ(printer.Ask(DC_COPIES), model.Copies);
        EXPECT_EQ(printer.Ask(DC_BINADJUST), 2);
        EXPECT_EQ(printer.Ask(DC_EMF_COMPLIANT), 1);
        EXPECT_EQ(printer.Ask(DC_COLLATE), 0);
        EXPECT_EQ(printer.Ask(DC_STAPLE), 0);
        EXPECT_EQ(printer.Ask(DC_COLORDEVICE), model.HasColor ? 1 : 0);
        for (const WORD unknown : {0, 21, 23, 24, 26, 27, 28, 29, 31, 34, 100})
            EXPECT_EQ(printer.Ask(unknown), -1) << unknown;

        std::array<wchar_t, 32> personality{};
        personality.fill(L'#');
        EXPECT_EQ(printer.Ask(DC_PERSONALITY, personality.data()), 1);
        EXPECT_EQ(std::wstring(personality.data(), 4), std::wstring(L"NOR\0", 4));
        DWORD pages = 0;
        EXPECT_EQ(printer.Ask(DC_NUP, &pages), 1);
        EXPECT_EQ(pages, 1u);

        std::vector<std::wstring> names = {L"USER",
                                           L"100 x 150 mm Shipping",
                                           L"100 x 50 mm Carton",
                                           L"2 x 1 in Product",
                                           L"2.25 x 1.25 in Barcode",
                                           L"3 x 2 in Inventory",
                                           L"4 x 2 in Address",
                                           L"4 x 6 in Shipping"};
        std::vector<WORD> codes = {256, 257, 258, 259, 260, 261, 262, 263};
        std::vector<POINT> sizes = {{1041, 1524}, {1025, 1500}, {1025, 500}, {533, 254},
                                    {597, 318},   {787, 508},   {1041, 508}, {1041, 1524}};
        if (model.TakesDrum) {
            names.emplace_back(L"8 x 12 in Drum");
            codes.push_back(264);
            sizes.push_back({2057, 3048});
        }
        EXPECT_EQ(printer.PaperNames(), names);
        EXPECT_EQ(printer.List<WORD>(DC_PAPERS), codes);
        const std::vector<POINT> given = printer.List<POINT>(DC_PAPERSIZE);
        ASSERT_EQ(given.size(), sizes.size());
        for (size_t at = 0; at < sizes.size(); ++at) {
            EXPECT_EQ(given[at].x, sizes[at].x) << at;
            EXPECT_EQ(given[at].y, sizes[at].y) << at;
        }
    }
}

// Places a value at an offset of a device mode's bytes.
template <typename Value>
void Put(std::string& bytes, size_t offset, Value value)
{
    bytes.replace(offset, sizeof value, std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

std::string WideBytes(const std::wstring& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
}

TEST_F(SamplePrinters, TakeFromAnotherPrintersDeviceModeOnlyWhatTheModelCanDo)
{
    std::string foreign(220, '\0');
    DEVMODEW& other = *DevModeIn(foreign);
    wcscpy(other.dmDeviceName, L"Other Printer");
    other.dmSpecVersion = 0x0401;
    other.dmSize = 220;
    other.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
                     DM_COLOR | DM_DUPLEX | DM_YRESOLUTION | DM_TTOPTION | DM_COLLATE | DM_ICMMETHOD | DM_ICMINTENT;
    other.dmOrientation = 24;  // landscape turned by 180 degrees, mirrored
    other.dmPaperSize = 262;   // the stored code of "4 x 2 in Address"
    other.dmScale = 50;
    other.dmCopies = 12;
    other.dmDefaultSource = DMBIN_AUTO;
    other.dmPrintQuality = 600;
    other.dmColor = DMCOLOR_COLOR;
    other.dmDuplex = DMDUP_VERTICAL;
    other.dmYResolution = 600;
    other.dmTTOption = DMTT_DOWNLOAD;
    other.dmCollate = DMCOLLATE_TRUE;
    other.dmICMMethod = 5;
    other.dmICMIntent = 9;

    std::string expected = ExpectedDefaults(kModels[0], true);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmOrientation), DMORIENT_LANDSCAPE);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperSize), 262);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperLength), 508);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmCopies), 12);
    expected.replace(offsetof(DEVMODEW, dmFormName), 64, Padded(WideBytes(L"4 x 2 in Address"), 64));
    Put<uint16_t>(expected, 384 + 1028, 3);  // family flags: turned and mirrored
    ExpectBytes(Merged(foreign), expected);

    // Copies are kept within the model's limit.
    other.dmFields = DM_COPIES;
    for (const auto& [copies, kept] : {std::pair{0, 1}, {9999, 9999}, {10000, 9999}, {-3, 1}}) {
        other.dmCopies = static_cast<short>(copies);
        std::string merged = Merged(foreign);
        EXPECT_EQ(DevModeIn(merged)->dmCopies, kept) << copies;
    }
}

TEST_F(SamplePrinters, DecodeOrientationsAndKeepUserSizesWithinTheModel)
{
    const std::string own = ExpectedDefaults(kModels[0], true);
    constexpr size_t kFlags = 384 + 1028;
    // dmOrientation given and kept, family flags after the merge.
    for (const auto& [given, kept, flags] :
         {std::tuple{2, 2, 3}, {13, 1, 1}, {21, 1, 2}, {24, 2, 3}, {0, 1, 3}, {5, 1, 3}, {-1, 1, 3}}) {
        std::string input = own;
        Put<uint16_t>(input, offsetof(DEVMODEW, dmOrientation), static_cast<uint16_t>(given));
        Put<uint16_t>(input, kFlags, 3);  // taken with the family data, then set from the orientation
        std::string merged = Merged(input);
        EXPECT_EQ(DevModeIn(merged)->dmOrientation, kept) << given;
        EXPECT_EQ(int(merged[kFlags]), flags) << given;
    }

    // dmPaperSize, dmPaperWidth and dmPaperLength given, and the width and length kept.
    for (const auto& [code, width, length, keptWidth, keptLength] : {std::tuple{256, 500, 300, 500, 300},
                                                                     {0, 2000, 30000, 1143, 22860},
                                                                     {256, 50, 20, 127, 50},
                                                                     {0, -100, 0, 127, 1524}}) {
        std::string input = own;
        DEVMODEW& asked = *DevModeIn(input);
        asked.dmFields = DM_PAPERSIZE;
        asked.dmPaperSize = static_cast<short>(code);
        asked.dmPaperWidth = static_cast<short>(width);
        asked.dmPaperLength = static_cast<short>(length);
        std::string merged = Merged(input);
        const DEVMODEW& result = *DevModeIn(merged);
        EXPECT_EQ(result.dmPaperSize, 256);
        EXPECT_EQ(result.dmPaperWidth, keptWidth) << width;
        EXPECT_EQ(result.dmPaperLength, keptLength) << length;
        EXPECT_STREQ(result.dmFormName, L"USER");
        EXPECT_EQ(result.dmFields, DWORD{0x1250F});
    }
}

TEST_F(SamplePrinters, KeepTheColourAndResolutionOfTheirOwnDeviceModesWhereTheModelHasThem)
{
    // Printer, dmColor, dmPrintQuality, dmYResolution, dmICMMethod given; and what is kept of them.
    const std::tuple<int, std::array<int, 4>, std::array<int, 4>> cases[] = {
        {2, {1, 600, 600, 4}, {1, 600, 600, 4}}, {2, {3, 300, 600, 1}, {2, 300, 600, 1}},
        {2, {0, 600, 300, 0}, {2, 300, 300, 2}}, {0, {2, 203, 203, 3}, {1, 203, 203, 3}},
        {0, {1, 300, 300, 9}, {1, 203, 203, 2}},
    };
    for (const auto& [index, given, kept] : cases) {
        const SampleModel& model = kModels[index];
        m_name = model.Printer.Name;
        std::string input = ExpectedDefaults(model, true);
        DEVMODEW& asked = *DevModeIn(input);
        asked.dmFields = DM_COLOR | DM_PRINTQUALITY | DM_YRESOLUTION | DM_ICMMETHOD;
        asked.dmColor = static_cast<short>(given[0]);
        asked.dmPrintQuality = static_cast<short>(given[1]);
        asked.dmYResolution = static_cast<short>(given[2]);
        asked.dmICMMethod = given[3];
        std::string merged = Merged(input);
        const DEVMODEW& result = *DevModeIn(merged);
        EXPECT_EQ(
            (std::array<int, 4>{result.dmColor, result.dmPrintQuality, result.dmYResolution, int(result.dmICMMethod)}),
            kept)
            << ToUtf8(m_name) << " " << given[0] << " " << given[1] << " " << given[2] << " " << given[3];
    }
}

TEST_F(SamplePrinters, FindTheStockByCodeBeforeName)
{
    // dmFields, dmPaperSize, dmFormName, dmPaperWidth, dmPaperLength given; and the stock taken.
    const std::tuple<DWORD, short, const wchar_t*, short, short, short, const wchar_t*, short, short> cases[] = {
        {DM_PAPERSIZE | DM_FORMNAME, 262, L"2 x 1 in Product", 0, 0, 262, L"4 x 2 in Address", 1041, 508},
        {DM_FORMNAME, 262, L"2 x 1 in Product", 0, 0, 259, L"2 x 1 in Product", 533, 254},
        {DM_PAPERSIZE, DMPAPER_A4, L"", 2100, 2970, 256, L"USER", 1143, 2970},
        {DM_FORMNAME, 0, L"Letter", 800, 400, 256, L"USER", 800, 400},
    };
    for (const auto& [fields, code, form, width, length, keptCode, keptForm, keptWidth, keptLength] : cases) {
        std::string input = ExpectedDefaults(kModels[0], true);
        DEVMODEW& asked = *DevModeIn(input);
        asked.dmFields = fields;
        asked.dmPaperSize = code;
        wcscpy(asked.dmFormName, form);
        asked.dmPaperWidth = width;
        asked.dmPaperLength = length;
        std::string merged = Merged(input);
        const DEVMODEW& result = *DevModeIn(merged);
        EXPECT_EQ(result.dmPaperSize, keptCode) << ToUtf8(form);
        EXPECT_STREQ(result.dmFormName, keptForm);
        EXPECT_EQ(result.dmPaperWidth, keptWidth) << ToUtf8(form);
        EXPECT_EQ(result.dmPaperLength, keptLength) << ToUtf8(form);
    }
}

TEST_F(SamplePrinters, OfferNoUserSizeWhenItIsDisabled)
{
    Settings().SetFlag(L"Disable User Defined PaperSize", true);
    const PrinterCapabilities printer(kLabel1.Name);
    EXPECT_EQ(printer.List<WORD>(DC_PAPERS), (std::vector<WORD>{257, 258, 259, 260, 261, 262, 263}));
    EXPECT_EQ(printer.PaperNames().front(), L"100 x 150 mm Shipping");

    // The nearest stock to the printer's own paper takes the place of a user size.
    std::string input = ExpectedDefaults(kModels[0], true);
    DEVMODEW& asked = *DevModeIn(input);
    asked.dmFields = DM_PAPERSIZE;
    asked.dmPaperWidth = 500;
    asked.dmPaperLength = 300;
    std::string merged = Merged(input);
    EXPECT_EQ(DevModeIn(merged)->dmPaperSize, 263);
    EXPECT_STREQ(DevModeIn(merged)->dmFormName, L"4 x 6 in Shipping");
    EXPECT_EQ(DevModeIn(merged)->dmPaperWidth, 1041);
    EXPECT_EQ(DevModeIn(merged)->dmPaperLength, 1524);
}

TEST_F(SamplePrinters, ReadNothingOfAShortDeviceModeBeyondItsSize)
{
    // An old record that ends right after its form name, followed by bytes that belong to something else.
    std::string old(134, '\0');
    DEVMODEW& record = *DevModeIn(old);
    wcscpy(record.dmDeviceName, L"Label 3");
    record.dmSpecVersion = 0x0300;
    record.dmDriverVersion = 0x0702;
    record.dmSize = 134;
    record.dmFields = DM_FORMNAME | DM_COLLATE | DM_ICMMETHOD | DM_ICMINTENT | DM_COLOR | DM_PRINTQUALITY;
    record.dmColor = DMCOLOR_MONOCHROME;
    record.dmPrintQuality = 600;
    old.replace(offsetof(DEVMODEW, dmFormName), 32, WideBytes(L"2 x 1 in Product"));
    old += std::string(120, '\x04');

    m_name = kLabel3.Name;
    std::string expected = ExpectedDefaults(kModels[2], true);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperSize), 259);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperLength), 254);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperWidth), 533);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPrintQuality), 300);  // (600, 300) is no pair of the model
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmColor), DMCOLOR_MONOCHROME);
    expected.replace(offsetof(DEVMODEW, dmFormName), 64, Padded(WideBytes(L"2 x 1 in Product"), 64));
    ExpectBytes(Merged(old), expected);
}

TEST_F(SamplePrinters, CutALongPrinterNameToTheDeviceNameField)
{
    PrinterSetup office = kLabel1;
    office.Name = L"Label printer of the shipping office at the north gate";
    m_driver.AddPrinter(office);
    const std::wstring kept = office.Name.substr(0, 31) + std::wstring(1, L'\0');

    std::string validated = LoadedDriver::DefaultDevMode(office.Name);
    EXPECT_EQ(std::wstring(DevModeIn(validated)->dmDeviceName, 32), kept);
    RegistryKey::PrinterData(office.Name).DeleteValue(L"Initial DevMode");
    std::string defaults = DriverDefault(office);
    EXPECT_EQ(std::wstring(DevModeIn(defaults)->dmDeviceName, 32), kept);
    EXPECT_EQ(defaults.substr(64), ExpectedDefaults(kModels[0], false).substr(64));
}

TEST_F(SamplePrinters, NameTheirBinsAndFiles)
{
    const auto padded = [&](int id) { return LocaleText(id) + std::wstring(24 - LocaleText(id).size(), L'\0'); };
    for (const auto& [printer, names] :
         {std::pair{kLabel1, padded(539)}, {kLabel2, padded(539)}, {kLabel3, padded(539) + padded(545)}}) {
        SCOPED_TRACE(ToUtf8(printer.Name));
        std::wstring given(names.size() + 24, L'#');
        EXPECT_EQ(DeviceCapabilitiesW(printer.Name.c_str(), nullptr, DC_BINNAMES, given.data(), nullptr),
                  int(names.size() / 24));
        EXPECT_EQ(given, names + std::wstring(24, L'#'));

        const std::vector<std::wstring> files = PrinterCapabilities(printer.Name).FileDependencies();
        EXPECT_EQ(std::ranges::count(files, L"cv#base.ddz"), 1);
        EXPECT_EQ(std::ranges::count(files, L"cv#nor.ddz"), 1);
    }
}

TEST_F(SamplePrinters, CutLongPaperNamesToTheirSlot)
{
    const std::wstring longName = L"4 x 6 in Shipping, perforated, fan-folded, for the warehouse at the north gate";
    ImportAndSave("<stock>\r\nName=" + ToUtf8(longName) +
                  "\r\nData=WkxJQhwAAAAYAAAAeJx70MPIEBDMxPCNhQGMEYCdEQBZygQP\r\n</stock>\r\n");

    const PrinterCapabilities printer(kLabel1.Name);
    std::vector<std::array<wchar_t, 64>> slots(printer.Ask(DC_PAPERNAMES));
    for (auto& slot : slots)
        slot.fill(L'#');
    printer.Ask(DC_PAPERNAMES, slots.data());
    const auto found = std::ranges::find_if(
        slots, [&](const auto& slot) { return std::wstring_view(slot.data(), 18) == longName.substr(0, 18); });
    ASSERT_NE(found, slots.end());
    const size_t at = found - slots.begin();
    EXPECT_EQ(std::wstring(slots[at].data(), 64), longName.substr(0, 63) + L'\0');
    EXPECT_EQ(printer.List<WORD>(DC_PAPERS).at(at), 265);  // above the drum stock, which does not fit
}

TEST_F(SamplePrinters, RoundPaperSizesWithTheirMargins)
{
    // Name, width, height and the four margins in micrometres; the size reported in tenths of a millimetre.
    const std::tuple<const char*, int, int, int, POINT> stocks[] = {
        {"Edge 049", 100049, 50000, 0, {1000, 500}},
        {"Edge 050", 100050, 50000, 0, {1001, 500}},
        {"Edge margins", 100000, 50000, 1000, {1020, 520}},
    };
    std::string document;
    for (const auto& [name, width, height, margin, size] : stocks) {
        document += "<stock>\r\nName=" + std::string(name) +
                    "\r\nData=" + Packed(Longs({width, height, margin, margin, margin, margin}) + Words({0, 0})) +
                    "\r\n</stock>\r\n";
    }
    ImportAndSave(document);

    const PrinterCapabilities printer(kLabel1.Name);
    const std::vector<std::wstring> names = printer.PaperNames();
    const std::vector<POINT> sizes = printer.List<POINT>(DC_PAPERSIZE);
    ASSERT_EQ(names.size(), sizes.size());
    for (const auto& [name, width, height, margin, size] : stocks) {
        const auto found = std::ranges::find(names, FromUtf8(name));
        ASSERT_NE(found, names.end()) << name;
        EXPECT_EQ(sizes[found - names.begin()].x, size.x) << name;
        EXPECT_EQ(sizes[found - names.begin()].y, size.y) << name;
    }
}

TEST_F(SamplePrinters, DescribeTheirOwnDeviceModeWhateverTheCallerPasses)
{
    std::string old(188, '\0');
    DEVMODEW& record = *DevModeIn(old);
    record.dmSpecVersion = 0x0320;
    record.dmDriverVersion = 0x0100;
    record.dmSize = 188;
    record.dmFields = DM_COPIES;
    record.dmCopies = 2;
    const auto ask = [&](WORD capability) {
        return DRIVER_EXPORT(m_driver, DrvDeviceCapabilities)(nullptr, m_name.data(), capability, nullptr,
                                                              DevModeIn(old));
    };
    EXPECT_EQ(ask(DC_SIZE), 220u);
    EXPECT_EQ(ask(DC_EXTRA), 1296u);
    EXPECT_EQ(ask(DC_VERSION), 0x0401u);
    EXPECT_EQ(ask(DC_DRIVER), 0x0702u);
    EXPECT_EQ(ask(DC_BINS), 1u);
    EXPECT_EQ(ask(DC_PAPERS), 8u);

    // The spooler of Windows passes a handle, and no name that the library needs.
    std::wstring name = kLabel2.Name;
    const UniquePrinter printer = OpenInstalledPrinter(name);
    EXPECT_EQ(DRIVER_EXPORT(m_driver, DrvDeviceCapabilities)(printer.Get(), nullptr, DC_COPIES, nullptr, nullptr),
              999u);
    EXPECT_EQ(
        DRIVER_EXPORT(m_driver, DrvDeviceCapabilities)(printer.Get(), nullptr, DC_DRIVER, nullptr, DevModeIn(old)),
        0x0702u);
}

// A record whose last byte is the last of its page, so that reading beyond it faults.
class GuardedRecord {
public:
    explicit GuardedRecord(const std::string& bytes)
    {
        DWORD former = 0;
        VirtualProtect(m_pages + kPage, kPage, PAGE_NOACCESS, &former);
        bytes.copy(m_pages + kPage - bytes.size(), bytes.size());
        m_start = m_pages + kPage - bytes.size();
    }
    ~GuardedRecord() { VirtualFree(m_pages, 0, MEM_RELEASE); }
    GuardedRecord(const GuardedRecord&) = delete;
    GuardedRecord& operator=(const GuardedRecord&) = delete;

    DEVMODEW* Get() const { return reinterpret_cast<DEVMODEW*>(m_start); }

private:
    static constexpr size_t kPage = 4096;
    char* m_pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    char* m_start = nullptr;
};

TEST_F(SamplePrinters, TakeNothingFromBeyondADamagedRecord)
{
    std::string full(220, '\x05');
    DEVMODEW& record = *DevModeIn(full);
    wcscpy(record.dmDeviceName, L"Label 1");
    record.dmFields = 0x07FFFFFF;
    const std::string halftone = Words({300, 1}) + "MDTN" + std::string(156, '\x05');
    const std::string trailer = "tvqnor" + Words({1132});
    const auto sized = [&](int publicSize, const std::string& privatePart) {
        std::string bytes = full.substr(0, publicSize) + privatePart;
        DevModeIn(bytes)->dmSize = static_cast<WORD>(publicSize);
        DevModeIn(bytes)->dmDriverExtra = static_cast<WORD>(privatePart.size());
        return bytes;
    };
    // Each a whole number of DWORDs long, as the platform aligns them.
    const std::string records[] = {
        sized(72, ""),
        sized(76, ""),
        sized(76, trailer),
        sized(120, ""),
        sized(220, "1234" + trailer),
        sized(220, halftone.substr(0, 200)),
        sized(220, halftone + std::string(600, '\x05') + trailer),
        sized(220, std::string(1000, '\0') + "tvqnor" + Words({0})),
        sized(220, std::string(1124, '\x05') + "tvqxyz" + Words({1132})),
    };

    const std::string own = ExpectedDefaults(kModels[0], true);
    std::wstring name = kLabel1.Name;
    const UniquePrinter printer = OpenInstalledPrinter(name);
    for (const std::string& bytes : records) {
        SCOPED_TRACE(testing::Message() << DevModeIn(const_cast<std::string&>(bytes))->dmSize << " + "
                                        << bytes.size() - DevModeIn(const_cast<std::string&>(bytes))->dmSize);
        const GuardedRecord input(bytes);
        std::string output(kCompleteDevModeSize, '#');
        ASSERT_EQ(DocumentPropertiesW(nullptr, printer.Get(), name.data(), DevModeIn(output), input.Get(),
                                      DM_IN_BUFFER | DM_OUT_BUFFER),
                  IDOK);
        // The private part is never taken from any of them.
        EXPECT_EQ(output.substr(220), own.substr(220));
        if (DevModeIn(const_cast<std::string&>(bytes))->dmSize < 80)
            ExpectBytes(output, own);
    }
}

TEST_F(SamplePrinters, KeepTheUsersSettingsThroughAnUpgrade)
{
    std::wstring name = kLabel3.Name;
    std::string own = ExpectedDefaults(kModels[2], true);
    DevModeIn(own)->dmCopies = 4;
    DevModeIn(own)->dmOrientation = DMORIENT_LANDSCAPE;
    own[384 + 1064] = 12;  // darkness
    PRINTER_INFO_9W stored{DevModeIn(own)};
    ASSERT_TRUE(SetPrinterW(OpenInstalledPrinter(name).Get(), 9, reinterpret_cast<BYTE*>(&stored), 0));
    Sleep(1100);  // the library keeps what it read of the printer for a second

    std::string kept;
    const auto watch = REDIRECT_IMPORT(
        m_driver.Module(), SetPrinterW, [&](auto original, HANDLE printer, DWORD level, BYTE* data, DWORD command) {
            const DEVMODEW* devMode = reinterpret_cast<PRINTER_INFO_9W*>(data)->pDevMode;
            if (level == 9)
                kept.assign(reinterpret_cast<const char*>(devMode), devMode->dmSize + devMode->dmDriverExtra);
            return original(printer, level, data, command);
        });
    DRIVER_UPGRADE_INFO_1 info{name.data(), nullptr};
    ASSERT_TRUE(DRIVER_EXPORT(m_driver, DrvUpgradePrinter)(1, reinterpret_cast<BYTE*>(&info)));
    ExpectBytes(kept, own);
}

TEST_F(SamplePrinters, TakeOnlyThePartOfAFormNameThatARecordHolds)
{
    std::string old(112, '\0');
    DEVMODEW& record = *DevModeIn(old);
    record.dmSize = 112;
    record.dmFields = DM_FORMNAME;
    record.dmPaperWidth = 400;
    record.dmPaperLength = 300;
    old.replace(offsetof(DEVMODEW, dmFormName), 10, WideBytes(L"2 x 1"));
    const GuardedRecord input(old);  // its form name ends after "2 x 1"

    std::wstring name = kLabel1.Name;
    std::string output(kCompleteDevModeSize, '#');
    ASSERT_EQ(DocumentPropertiesW(nullptr, OpenInstalledPrinter(name).Get(), name.data(), DevModeIn(output),
                                  input.Get(), DM_IN_BUFFER | DM_OUT_BUFFER),
              IDOK);
    EXPECT_EQ(DevModeIn(output)->dmPaperSize, 256);
    EXPECT_STREQ(DevModeIn(output)->dmFormName, L"USER");
    EXPECT_EQ(DevModeIn(output)->dmPaperWidth, 400);
    EXPECT_EQ(DevModeIn(output)->dmPaperLength, 300);
}

TEST_F(SamplePrinters, TakeOnlyTheFamilyDataThatBothBlocksHold)
{
    const std::string own = ExpectedDefaults(kModels[0], true);
    constexpr size_t kFamily = 384;
    std::string shorter = own;
    Put<uint16_t>(shorter, kFamily + 1024, 1064);  // data size: up to the print method
    Put<int32_t>(shorter, kFamily + 1060, 1);      // thermal transfer
    Put<int32_t>(shorter, kFamily + 1064, 12);     // darkness, beyond the data
    std::string expected = own;
    Put<int32_t>(expected, kFamily + 1060, 1);
    ExpectBytes(Merged(shorter), expected);

    std::string older = shorter;
    Put<uint16_t>(older, kFamily + 1026, 0x0400);  // another version
    ExpectBytes(Merged(older), own);
}

TEST_F(SamplePrinters, TakeOnlyTheLayoutWhileSettingsAreShared)
{
    Settings().SetFlag(L"Share Settings Between Documents", true);
    const std::string own = ExpectedDefaults(kModels[0], true);
    std::string input = own;
    DEVMODEW& asked = *DevModeIn(input);
    asked.dmOrientation = DMORIENT_LANDSCAPE;
    asked.dmPaperSize = 262;
    asked.dmCopies = 6;
    asked.dmICMMethod = 4;
    asked.dmFields |= DM_ICMMETHOD;
    Put<int16_t>(input, 220 + 140 + 16, -40);  // caContrast
    Put<uint16_t>(input, 384 + 1028, 7);       // turned, mirrored and negative
    input[384 + 1064] = 12;                    // darkness

    std::string expected = own;
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmOrientation), DMORIENT_LANDSCAPE);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperSize), 262);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmPaperLength), 508);
    Put<uint16_t>(expected, offsetof(DEVMODEW, dmCopies), 6);
    expected.replace(offsetof(DEVMODEW, dmFormName), 64, Padded(WideBytes(L"4 x 2 in Address"), 64));
    Put<uint16_t>(expected, 384 + 1028, 3);
    ExpectBytes(Merged(input), expected);
}

TEST_F(SamplePrinters, TakeTheBlocksOfARecordWithAnOddPublicSize)
{
    const std::string own = ExpectedDefaults(kModels[0], true);
    std::string halftone = own.substr(220, 164);
    Put<int16_t>(halftone, 140 + 16, -40);  // caContrast
    std::string family = own.substr(384);
    family[1064] = 12;  // darkness

    std::string odd = own.substr(0, 220) + '\x05' + halftone + "123" + family;
    DevModeIn(odd)->dmSize = 221;
    DevModeIn(odd)->dmDriverExtra = 1299;
    const GuardedRecord input(odd);
    std::wstring name = kLabel1.Name;
    std::string output(kCompleteDevModeSize, '#');
    ASSERT_EQ(DocumentPropertiesW(nullptr, OpenInstalledPrinter(name).Get(), name.data(), DevModeIn(output),
                                  input.Get(), DM_IN_BUFFER | DM_OUT_BUFFER),
              IDOK);
    ExpectBytes(output, own.substr(0, 220) + halftone + family);
}

TEST_F(SamplePrinters, LetEveryJobPrint)
{
    const auto query = DRIVER_EXPORT(m_driver, DevQueryPrintEx);
    DEVQUERYPRINT_INFO info{.cbSize = sizeof info};
    EXPECT_TRUE(query(&info));
    EXPECT_TRUE(query(nullptr));
}

}  // namespace
