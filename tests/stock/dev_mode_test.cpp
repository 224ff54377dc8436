// The device mode: its bytes, its validation, and merges with records of any age or origin.
#include "stock/dev_mode_buffer.h"

#include "stock/halftone_setup.h"
#include "stock/stock_fixture.h"
#include "stock/stock_list.h"

#include <random>

namespace {

constexpr size_t kHalftone = 220;
constexpr size_t kFamily = 384;
constexpr size_t kDataSize = kFamily + 1024;
constexpr size_t kVersion = kFamily + 1026;
constexpr size_t kDarkness = kFamily + 1064;
constexpr size_t kModelCode = 1511;
constexpr size_t kBlockSize = 1514;

// A device mode whose last byte is the last of its page, so that any access beyond it faults.
class GuardedDevMode {
public:
    GuardedDevMode()
    {
        DWORD former = 0;
        VirtualProtect(m_pages + kPage, kPage, PAGE_NOACCESS, &former);
    }
    ~GuardedDevMode() { VirtualFree(m_pages, 0, MEM_RELEASE); }

    DEVMODEW* Place(std::string bytes, size_t publicSize)
    {
        bytes.replace(offsetof(DEVMODEW, dmSize), 4, Words({int(publicSize), int(bytes.size() - publicSize)}));
        char* start = m_pages + kPage - bytes.size();
        bytes.copy(start, bytes.size());
        return reinterpret_cast<DEVMODEW*>(start);
    }

private:
    static constexpr size_t kPage = 4096;
    char* m_pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
};

class DevMode : public StockFixture {
protected:
    static void StoreStock(const PrinterModel& model, const OString& name, int width, uint16_t code)
    {
        StockList stocks(model);
        stocks.Refresh();
        Stock stock;
        stock.SetName(name);
        stock.SetData({.Width = width, .Height = 30000, .PaperCode = code});
        stocks.Add(stock);
        ASSERT_TRUE(stocks.SaveToRegistry());
    }
};

TEST_F(DevMode, DefaultsHaveTheStoredLayout)
{
    const PrinterModel& model = Open(kLabel1);
    const DevModeBuffer devMode = DefaultsOf(model);
    ASSERT_NE(devMode.Get()->dmDriverVersion, 0);

    const std::string publicPart = Padded(std::string(AsText(TextBytes(L"Label 1"))), 64) +
                                   Words({0x0401, devMode.Get()->dmDriverVersion, 220, 1296}) + Longs({0x0780FF1F}) +
                                   Words({1, 256, 1524, 1041, 100, 1, 256, 203, 1, 1, 203, 1, 0}) +
                                   std::string(86, '\0') + Longs({2, 3, 1, 256, 0, 0, 0, 0});
    const std::string halftone =
        Words({164, 1}) + "MDTN" + Longs({2, 5, 203}) +
        Longs({6400, 3300, 0, 3000, 6000, 0, 1500, 600, 0, 0, 0, 65534, 0, 0, 0, 0, 0, 0, 3127, 3290, 10000}) +
        Longs({10000, 10000, 10000, 2720, 1730, 1720, 1068, 320, 210}) +
        Words({24, 0, 0, 10000, 10000, 10000, 0, 10000, 0, 0, 0, 0});
    const std::string family = std::string(1024, '\0') + Words({1124, 0x0401, 0, 0}) + Longs({6350}) +
                               Words({2, 0, 0, 0, 0, 0, 2, 2, 0, 18, 16, 0}) +
                               Longs({2, 7, -1, 3, 1, 0, 0, 3000, 0, 3000, 0}) + Words({0, 0, 2, 0}) +
                               Longs({0, 101600}) + Words({3, 0}) + "tvqnor" + Words({1132});

    EXPECT_EQ(DevModeBuffer::GetFullSize(), 1516);
    EXPECT_EQ(BytesOf(devMode), publicPart + halftone + family);
}

TEST_F(DevMode, ValidationDecodesExtendedOrientations)
{
    const PrinterModel& model = Open(kLabel1);
    constexpr struct {
        short Code;
        Orientation Expected;
        bool Mirrored;
    } kCases[] = {{13, Orientation::Portrait180, false}, {24, Orientation::Landscape180, true},
                  {12, Orientation::Landscape, false},   {21, Orientation::Portrait, true},
                  {2, Orientation::Landscape180, true},  {3, Orientation::Portrait180, true},
                  {25, Orientation::Portrait180, true}};
    for (const auto& test : kCases) {
        DevModeBuffer devMode = DefaultsOf(model);
        devMode.SetOrientation(Orientation::Portrait180);
        devMode.SetMirrorImage(true);
        devMode.Get()->dmOrientation = test.Code;
        devMode.Validate(model);
        EXPECT_EQ(devMode.GetOrientation(), test.Expected) << test.Code;
        EXPECT_EQ(devMode.GetMirrorImage(), test.Mirrored) << test.Code;
    }
}

TEST_F(DevMode, ValidationReplacesWhatTheModelCannotDo)
{
    const PrinterModel& model = Open(kLabel1);
    DevModeBuffer devMode = DefaultsOf(model);
    DEVMODEW& fields = *devMode.Get();
    fields.dmCopies = 0;
    fields.dmColor = DMCOLOR_COLOR;
    fields.dmYResolution = 300;
    fields.dmDefaultSource = DMBIN_ENVELOPE;
    fields.dmPaperSize = DMPAPER_A4;
    fields.dmPaperWidth = 2100;
    fields.dmScale = 50;
    fields.dmICMMethod = 9;
    fields.dmICMIntent = 0;
    devMode.Validate(model);

    EXPECT_EQ(BytesOf(devMode).substr(72, 30),
              Longs({0x1250F}) + Words({1, 256, 1524, 1143, 100, 1, 256, 203, 1, 1, 203, 1, 0}));
    EXPECT_STREQ(fields.dmFormName, L"USER");
    EXPECT_EQ(devMode.GetICMMethod(), 2u);
    EXPECT_EQ(devMode.GetICMIntent(), 3u);
}

TEST_F(DevMode, ValidationLeavesThePaperWhenThereIsNoStock)
{
    const PrinterModel& model = Open(kLabel1);
    SettingsKey(kLabel1).SetFlag(L"Disable User Defined PaperSize", true);
    DevModeBuffer devMode = DefaultsOf(model);
    devMode.Get()->dmPaperSize = DMPAPER_A4;
    devMode.SetCopies(0);
    devMode.Validate(model);

    EXPECT_EQ(devMode.Get()->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(devMode.GetPaperWidth(), 1041);
    EXPECT_EQ(devMode.GetCopies(), 1);
}

TEST_F(DevMode, SetStockRoundsWhereValidationTruncates)
{
    const PrinterModel& model = Open(kLabel1);
    StoreStock(model, std::string(40, 'n'), 101950, 300);
    DevModeBuffer devMode = DefaultsOf(model);

    devMode.SetStock(*StockList(model).FindByPaperCode(300));
    EXPECT_EQ(devMode.Get()->dmPaperWidth, 1020);
    EXPECT_EQ(devMode.Get()->dmFormName, std::wstring(31, L'n'));
    devMode.Validate(model);
    EXPECT_EQ(devMode.Get()->dmPaperWidth, 1019);
}

TEST_F(DevMode, TakesResolutionAndColourOnlyFromTheSamePrinter)
{
    const PrinterModel& model = Open(kLabel3);
    DevModeBuffer source = DefaultsOf(model);
    source.SetOrientation(Orientation::Landscape);
    source.SetCopies(5);
    source.SetResolution(MAKELONG(300, 600));
    source.SetColor(DMCOLOR_MONOCHROME);

    DevModeBuffer same = DefaultsOf(model);
    same.Merge(source.Get(), model);
    EXPECT_EQ(same.GetResolution(), MAKELONG(300, 600));
    EXPECT_EQ(same.GetColor(), DMCOLOR_MONOCHROME);

    source.Get()->dmDeviceName[0] = L'X';
    DevModeBuffer other = DefaultsOf(model);
    other.Merge(source.Get(), model);
    EXPECT_EQ(other.GetOrientation(), Orientation::Landscape);
    EXPECT_EQ(other.GetCopies(), 5);
    EXPECT_EQ(other.GetResolution(), MAKELONG(300, 300));
    EXPECT_EQ(other.GetColor(), DMCOLOR_COLOR);
}

TEST_F(DevMode, TakesFamilyDataOnlyOfTheSameModelAndVersion)
{
    const PrinterModel& model = Open(kLabel1);
    const struct {
        size_t Offset;
        std::string Bytes;
        int Darkness;
    } cases[] = {{kModelCode, "nor", 99},       {kModelCode, "abc", 7},          {kVersion, Words({0x0400}), 7},
                 {kDataSize, Words({1064}), 7}, {kDataSize, Words({60000}), 99}, {kBlockSize, Words({1297}), 7}};
    for (const auto& test : cases) {
        const DevModeBuffer source = DefaultsOf(model);
        Poke(source, kDarkness, Longs({99}));
        Poke(source, test.Offset, test.Bytes);
        DevModeBuffer target = DefaultsOf(model);
        target.Merge(source.Get(), model);
        EXPECT_EQ(BytesOf(target).substr(kDarkness, 4), Longs({test.Darkness})) << test.Offset;
        EXPECT_EQ(BytesOf(target).substr(kDataSize, 2), Words({1124}));
    }
}

TEST_F(DevMode, MergeChoosesThePaperByCodeNameOrSize)
{
    const PrinterModel& model = Open(kLabel1);
    StoreStock(model, "Small", 40000, 300);
    StoreStock(model, "Wide", 90000, 301);
    constexpr struct {
        DWORD Flags;
        short Code;
        const wchar_t* Name;
        short Width;
    } kCases[] = {{DM_PAPERSIZE | DM_FORMNAME, 300, L"Small", 400},
                  {DM_FORMNAME, 300, L"Wide", 900},
                  {DM_PAPERSIZE | DM_FORMNAME, 0, L"USER", 700},
                  {0, 300, L"USER", 700}};
    for (const auto& test : kCases) {
        DEVMODEW source{};
        source.dmSize = sizeof source;
        source.dmFields = test.Flags;
        source.dmPaperSize = test.Code;
        source.dmPaperWidth = 700;
        wcscpy(source.dmFormName, L"Wide");
        DevModeBuffer target = DefaultsOf(model);
        target.Merge(&source, model);
        EXPECT_STREQ(target.Get()->dmFormName, test.Name);
        EXPECT_EQ(target.GetPaperWidth(), test.Width);
    }
}

TEST_F(DevMode, LayoutMergeLeavesDeviceSettings)
{
    const PrinterModel& model = Open(kLabel3);
    DevModeBuffer source = DefaultsOf(model);
    source.SetOrientation(Orientation::Landscape180);
    source.SetMirrorImage(true);
    source.SetNegativeImage(true);
    source.SetColor(DMCOLOR_MONOCHROME);
    Poke(source, kBlockSize, Words({108}));  // as older device modes have it

    DevModeBuffer target = DefaultsOf(model);
    target.MergeLayout(source.Get(), model);
    EXPECT_EQ(target.GetOrientation(), Orientation::Landscape180);
    EXPECT_TRUE(target.GetMirrorImage());
    EXPECT_FALSE(target.GetNegativeImage());
    EXPECT_EQ(target.GetColor(), DMCOLOR_COLOR);
}

TEST_F(DevMode, ShortPublicPartsGiveOnlyTheFieldsThatTheyHold)
{
    const PrinterModel& model = Open(kLabel3);
    DevModeBuffer full = DefaultsOf(model);
    full.SetCopies(4);
    full.SetICMMethod(DMICMMETHOD_DRIVER);
    full.SetNegativeImage(true);
    const std::string bytes = BytesOf(full);

    GuardedDevMode guarded;
    for (size_t size = 72; size <= 220; size += 4) {
        DevModeBuffer target = DefaultsOf(model);
        target.Merge(guarded.Place(bytes.substr(0, size), size), model);
        EXPECT_EQ(target.GetCopies(), size >= 88 ? 4 : 1) << size;
        EXPECT_EQ(target.GetICMMethod(), size >= 192 ? 3u : 2u) << size;

        DevModeBuffer old(guarded.Place(bytes.substr(0, size) + bytes.substr(kHalftone), size));
        old.Validate(model);
        old.SetICMIntent(DMICM_CONTRAST);
        EXPECT_EQ(BytesOf(old).substr(size), bytes.substr(kHalftone)) << size;
        target.Merge(old.Get(), model);
        EXPECT_TRUE(target.GetNegativeImage()) << size;
    }
}

TEST_F(DevMode, HostileSizeWordsNeverLeadOutsideTheRecord)
{
    const PrinterModel& model = Open(kLabel1);
    const std::string bytes = BytesOf(DefaultsOf(model));
    std::mt19937 random(1);
    const auto sizeWord = [&] {
        constexpr int kSizes[] = {0, 7, 8, 108, 164, 1024, 1032, 1036, 1040, 1124, 1132, 1296, 1297, 65535};
        return Words({kSizes[random() % std::size(kSizes)]});
    };

    GuardedDevMode pages[2];
    for (int round = 0; round < 3000; ++round) {
        const std::string halftoneSize = sizeWord();
        const std::string dataSize = sizeWord();
        const auto damaged = [&](GuardedDevMode& page) {
            std::string record = bytes;
            record.replace(kHalftone, 2, halftoneSize)
                .replace(kDataSize, 2, dataSize)
                .replace(kFamily, 1024, 1024, 'x');
            record = record.substr(0, kBlockSize - 6 - random() % 2 * 92) + "tvqnor" + sizeWord();
            return DevModeBuffer(page.Place(record, 220));
        };
        DevModeBuffer first = damaged(pages[0]);
        const DevModeBuffer second = damaged(pages[1]);
        const std::string trailer(BytesOf(first), first.GetTotalSize() - 8);

        first.SetMirrorImage(!first.IsSameSettings(second));
        first.SetNameChecksum(L"name");
        EXPECT_EQ(BytesOf(first).substr(first.GetTotalSize() - 8), trailer);
        first.CopySettingsFrom(second);
    }
}

TEST_F(DevMode, ComparesWhatAffectsPrinting)
{
    const PrinterModel& model = Open(kLabel1);
    const struct {
        size_t Offset;
        std::string Bytes;
        bool Same;
    } cases[] = {{offsetof(DEVMODEW, dmPaperLength), Words({1526}), true},
                 {offsetof(DEVMODEW, dmPaperLength), Words({1527}), false},
                 {offsetof(DEVMODEW, dmCopies), Words({9}), true},
                 {offsetof(DEVMODEW, dmOrientation), Words({2}), false},
                 {kHalftone + 156, Words({5}), false},
                 {kFamily + 1, "behind the end of the text", true},
                 {kFamily + 256, "command", false},
                 {kDataSize, Words({1120}), false},
                 {kDarkness, Longs({8}), false},
                 {kModelCode - 3, "xyz", false}};
    for (const auto& test : cases) {
        const DevModeBuffer changed = DefaultsOf(model);
        Poke(changed, test.Offset, test.Bytes);
        EXPECT_EQ(DefaultsOf(model).IsSameSettings(changed), test.Same) << test.Offset;
    }
}

TEST_F(DevMode, NameChecksumYieldsToALongLastText)
{
    DevModeBuffer devMode = DefaultsOf(Open(kLabel1));
    devMode.GetFamilyBlock()->SetText(std::string(250, 'x'), 3);
    devMode.SetNameChecksum(L"A");
    EXPECT_EQ(BytesOf(devMode).substr(kFamily + 1020, 4), Longs({0xA8BB6CBB}));

    devMode.GetFamilyBlock()->SetText(std::string(300, 'x'), 3);
    devMode.SetNameChecksum(L"A");
    EXPECT_EQ(devMode.GetFamilyBlock()->GetText(3), std::string(255, 'x'));
    EXPECT_EQ(devMode.GetNameChecksum(), 0u);
}

TEST_F(DevMode, CommonHeadIsBroughtIntoRange)
{
    const PrinterModel& model = Open(kLabel2);
    const DevModeBuffer devMode = DefaultsOf(model);
    Poke(devMode, kFamily, std::string(256, 'x'));
    Poke(devMode, kFamily + 1028, Words({0x17}));
    Poke(devMode, kFamily + 1036, Words({7, 101, -150, 0, 0, 0, -1, 9, 5, 77}));
    devMode.GetFamilyBlock()->Validate(model);

    EXPECT_EQ(devMode.GetFamilyBlock()->GetText(0).size(), 255u);
    EXPECT_EQ(devMode.GetFamilyBlock()->Flags, 0x11);
    EXPECT_EQ(BytesOf(devMode).substr(kFamily + 1036, 20), Words({5, 100, -100, 0, 0, 0, 0, 2, 4, 77}));
}

TEST(EmptyDevMode, GivesFallbacksAndIgnoresChanges)
{
    DevModeBuffer empty;
    empty.SetCopies(3);
    empty.SetOrientation(Orientation::Landscape180);
    EXPECT_EQ(empty.GetCopies(), 1);
    EXPECT_EQ(empty.GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(empty.GetICMMethod(), 2u);
    EXPECT_EQ(empty.GetTotalSize(), 0);
    EXPECT_FALSE(empty.IsSameSettings(empty));
}

}  // namespace
