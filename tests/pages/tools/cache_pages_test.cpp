// The cache settings and the cache contents, against the renderer's cache.
#include "pages/tools/tools_page_test.h"

#include "pages/tools/cache/cache_contents.h"

#include <array>

namespace {

class CachePages : public ToolsPageTest {
protected:
    using Record = std::array<uint32_t, 7>;

    explicit CachePages(const std::string& methodData = "") : ToolsPageTest(methodData)
    {
        ObjectCache::SetObjects(kLabel1.Name, {
                                                  {0xA1, CachedObject::kFormat, false, 3, 0, 512, 1, 9, "b.bas"},
                                                  {0xB2, CachedObject::kGraphic, false, 7, 1, 101888, 3, 2, "C.PCX"},
                                                  {0xC3, 5, false, 1, 9, 0, 2, 4, "_"},
                                                  {0xD4, CachedObject::kGraphic, false, 2, 1, 512, 0, 2, "A.PCX"},
                                              });
    }

    static OpenDialog OpenCacheSheet(UiSession& ui)
    {
        ShowToolsPage(ui).Click(831);
        return ui.WaitForDialog(823);
    }

    static OpenDialog OpenContents(UiSession& ui)
    {
        const OpenDialog sheet = OpenCacheSheet(ui);
        sheet.SelectPage(1);
        return sheet;
    }

    static std::string ObjectCommand(uint32_t id, uint32_t operation) { return BytesOf(std::array{id, operation}); }
};

TEST_F(CachePages, ApplySendsOneRecordWithTheRangesInOrder)
{
    m_driver.Rendering.SetEscapeHandler(15031, [](auto, auto) { return BytesOf(Record{1, 10, 20, 30, 40, 0, 2}); });
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenCacheSheet(ui);
    EXPECT_EQ((Texts{sheet.Text(823), sheet.Text(5014), sheet.Text(811), sheet.Text(5012), sheet.Text(810)}),
              (Texts{L"1", L"10", L"20", L"30", L"40"}));
    EXPECT_EQ(sheet.Text(802), L"Memory Card");

    sheet.Type(823, L"9999");
    sheet.Type(5012, L"500");
    EXPECT_EQ(sheet.Text(823), L"8192");
    sheet.Type(823, L"64");
    sheet.Type(811, L"4");
    sheet.Select(803, L"Main Memory");
    sheet.Click(kApplyButton);
    EXPECT_EQ(m_driver.Rendering.EscapeInputs(15032), std::vector{BytesOf(Record{65536, 4, 4, 500, 500, 1, 2})});
}

class FormatCacheOnly : public CachePages {
protected:
    FormatCacheOnly() : CachePages("[KEVO2]\r\nCache.Graphic=false") {}
};

TEST_F(FormatCacheOnly, DefaultsDiscardTheEditsAndAMissingCacheIsDisabled)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenCacheSheet(ui);
    EXPECT_FALSE(sheet.IsEnabled(kApplyButton));
    sheet.Type(5014, L"990");
    sheet.Click(828);
    EXPECT_EQ(m_driver.Rendering.EscapeInputs(11020), std::vector{ObjectCommand(2, 0)});
    EXPECT_EQ((Texts{sheet.Text(5014), sheet.Text(811), sheet.Text(5012)}), (Texts{L"900", L"949", L""}));
    EXPECT_FALSE(sheet.IsEnabled(5012));

    sheet.Click(IDCANCEL);
    EXPECT_TRUE(m_driver.Rendering.EscapeInputs(15032).empty());
}

TEST_F(CachePages, ContentsAreSortedFilteredAndDescribed)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenContents(ui);
    EXPECT_EQ(sheet.Items(841), (Texts{L"Graphic 2", L"Graphic 7", L"Format 3", L" 1"}));
    EXPECT_EQ((Texts{sheet.Cell(841, 0, 1), sheet.Cell(841, 1, 1), sheet.Cell(841, 3, 1), sheet.Cell(841, 1, 4)}),
              (Texts{L"0.5 K", L"100 K", L"0 K", L"C.PCX"}));
    EXPECT_EQ(sheet.Text(690), L"Space used:\t101 K\r\nSpace free:\t412 K\r\nObjects:\t4\r\n");

    ClickColumn(ui, sheet, 841, 1);
    EXPECT_EQ(sheet.Items(841), (Texts{L"Graphic 7", L"Graphic 2", L"Format 3", L" 1"}));
    sheet.Command(136);
    EXPECT_EQ(sheet.Items(841), (Texts{L" 1", L"Format 3", L"Graphic 2", L"Graphic 7"}));
    RightClick(ui, sheet, 841).Choose(135);
    EXPECT_EQ(sheet.Items(841), (Texts{L"Graphic 2", L"Format 3", L"Graphic 7", L" 1"}));

    sheet.Select(841, L"Format 3");
    EXPECT_EQ(sheet.Text(690), L"Type:\tFormat\r\nObject:\t3\r\nStorage:\tFlash Memory\r\nSize:\t512\r\nLocked:\tNo\r\n"
                               L"Age:\t1\r\nUses:\t9\r\nIdentifier:\t000000A1\r\n");

    sheet.Command(133);
    EXPECT_EQ(sheet.Items(841), (Texts{L"Format 3", L" 1"}));
    sheet.Command(131);
    EXPECT_EQ(sheet.Items(841), (Texts{L"Graphic 2", L"Graphic 7", L" 1"}));

    sheet.Send(841, LVM_SETCOLUMNWIDTH, 1, 77);
    sheet.Click(IDOK);
    EXPECT_EQ((UserSettings() / L"Cache Contents").Binary(L"Column Widths"), BytesOf(std::array{80, 77, 40, 40, 120}));
}

TEST_F(CachePages, ALockedObjectStaysSelectedAndCannotBeDeleted)
{
    UiSession ui = OpenProperties();
    const OpenDialog sheet = OpenContents(ui);
    sheet.Command(141);
    sheet.Select(841, 1);
    RightClick(ui, sheet, 841).Choose(139);
    WaitUntil([&] { return sheet.Cell(841, 1, 0) == L"Graphic 7 *"; }, "the lock to show");
    EXPECT_EQ(sheet.Selection(841), 1);
    EXPECT_EQ(EnabledCommands(ui, sheet, 689, {139, 141, 142}), (std::vector{139, 141}));

    sheet.PressKey(841, VK_DELETE);
    sheet.Command(141);
    sheet.Select(841, 0);
    sheet.PressKey(841, VK_DELETE);
    WaitUntil([&] { return sheet.Items(841).size() == 3; }, "the object to go");
    EXPECT_EQ(m_driver.Rendering.EscapeInputs(15034),
              (std::vector{ObjectCommand(0xB2, 2), ObjectCommand(0xB2, 0), ObjectCommand(0xD4, 1)}));
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), (Texts{L"Print Object", L"Delete Object"}));
    EXPECT_EQ(EnabledCommands(ui, sheet, 689, {139, 141, 142}), std::vector<int>());

    // A damaged reply keeps the list.
    m_driver.Rendering.SetEscapeHandler(15033, [](auto, auto) { return "short"; });
    sheet.SelectPage(0);
    sheet.SelectPage(1);
    EXPECT_EQ(sheet.Items(841).size(), 3u);
}

TEST_F(CachePages, AreDisabledForARestrictedUser)
{
    RestrictUser();
    RegistryKey::PrinterData(kLabel1.Name).SetNumber(L"QL Message", 4);
    UiSession ui = OpenProperties();
    const OpenDialog sheet = ui.WaitForDialog(823);
    EXPECT_FALSE(sheet.IsEnabled(823) || sheet.IsEnabled(828));
    sheet.SelectPage(1);
    EXPECT_FALSE(sheet.IsEnabled(841) || sheet.IsEnabled(689));
}

TEST(CacheBlock, IsRefusedWhenShorterThanItClaims)
{
    const auto parses = [](uint16_t length, uint16_t count, size_t size) {
        std::string block = BytesOf(std::array<uint16_t, 4>{0, length, count, 0});
        block.resize(size, 'x');
        return ParseCacheContents(TextBytes(block)).has_value();
    };
    EXPECT_TRUE(parses(72, 1, 72));
    EXPECT_FALSE(parses(15, 0, 15));
    EXPECT_FALSE(parses(73, 1, 72));
    EXPECT_FALSE(parses(72, 2, 127));
}

TEST(CacheItems, NamesGoBySignedBytesIgnoringAsciiCase)
{
    // A name that another begins with comes first, even where the longer one goes on with a byte from 80.
    UTCacheItemInfo items[] = {{.Id = 1, .Name = "_"},
                               {.Id = 2, .Name = "AB\xE9"},
                               {.Id = 3, .Name = "\xE9"},
                               {.Id = 4, .Name = "A"},
                               {.Id = 5, .Name = "ab"}};
    SortCacheItems(items, CacheSortMode::Name, false);
    EXPECT_EQ((std::array{items[0].Id, items[1].Id, items[2].Id, items[3].Id, items[4].Id}),
              (std::array{3u, 4u, 5u, 2u, 1u}));
}

// An exchange sort would swap 1 with 3 and leave 2 before 1.
TEST(CacheItems, ObjectsThatTieInEveryKeyKeepTheOrderOfTheReplyEitherWay)
{
    for (const bool descending : {false, true}) {
        UTCacheItemInfo items[] = {{.Id = 1, .Number = 2}, {.Id = 2, .Number = 2}, {.Id = 3, .Number = 1}};
        SortCacheItems(items, CacheSortMode::Object, descending);
        const std::array expected = descending ? std::array{1u, 2u, 3u} : std::array{3u, 1u, 2u};
        EXPECT_EQ((std::array{items[0].Id, items[1].Id, items[2].Id}), expected);
    }
}

TEST_F(CachePages, ANameWithoutTerminatorEndsWithItsField)
{
    CachedObject object{.Id = 0x41414141};
    std::ranges::fill(object.Name, 'N');
    ObjectCache::SetObjects(kLabel1.Name, {object, object});
    RegistryKey::PrinterData(kLabel1.Name).SetNumber(L"QL Message", 4);

    UiSession ui = OpenProperties();
    const OpenDialog sheet = ui.WaitForDialog(823);
    sheet.SelectPage(1);
    EXPECT_EQ(sheet.Cell(841, 0, 4), std::wstring(32, L'N'));
}

}  // namespace
