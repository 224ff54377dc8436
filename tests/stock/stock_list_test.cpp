// Stocks: the rules of the list, its look-ups, and its three stored forms.
#include "stock/stock_list.h"

#include "model/printer_key.h"
#include "services/numbered_entries.h"
#include "stock/stock_fixture.h"
#include "support/registry_faults.h"
#include "support/save_faults.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Protection is the absence of the editable flag, not a flag of its own.
constexpr uint16_t kProtected = 0;
constexpr uint16_t kEditable = Stock::kEditable;

// Sizes are in micrometres, so the default is a label of 50 by 25 mm. A code of 0 leaves the
// choice of a paper code to the list's Add.
Stock MakeStock(const OString& name, uint16_t code = 0, uint16_t flags = kEditable, int width = 50000,
                int height = 25000)
{
    Stock stock;
    stock.SetName(name);
    stock.SetData({.Width = width, .Height = height, .Flags = flags, .PaperCode = code});
    return stock;
}

// Six 32-bit values (width, height, four margins) and two 16-bit ones (flags, code) make 28 bytes.
// That length is exact: the tests below store 27 and 29 bytes and expect both to be skipped.
std::string StoredData(int width, int flags, int code)
{
    return Longs({width, 25000, 0, 0, 0, 0}) + Words({flags, code});
}

// The extra lines go between the name and the data, and the opening tag can be swapped for one
// with attributes. The packed flags are 0, so whether an imported stock can be edited depends on
// the Protected lines and not on its data.
std::string TextRecordOf(const std::string& name, const std::string& lines = "", const std::string& opening = "<stock>")
{
    return opening + "\r\nName=" + name + "\r\n" + lines + "Data=" + Packed(StoredData(50000, 0, 0)) +
           "\r\n</stock>\r\n";
}

std::vector<int> CodesOf(const StockList& list)
{
    std::vector<int> codes;
    for (const Stock& stock : list)
        codes.push_back(stock.PaperCode);
    return codes;
}

// Width and length are in tenths of a millimetre, as Windows defines them. Just DM_PAPERSIZE is
// flagged, even when a size is filled in, so a test that expects the size to be used also shows
// that the list does not ask for the size flags.
DEVMODEW PaperOf(short code, short width = 0, short length = 0)
{
    DEVMODEW devMode{};
    wcscpy(devMode.dmDeviceName, L"Unknown printer");
    devMode.dmSize = sizeof devMode;
    devMode.dmFields = DM_PAPERSIZE;
    devMode.dmPaperSize = code;
    devMode.dmPaperWidth = width;
    devMode.dmPaperLength = length;
    return devMode;
}

class Stocks : public StockFixture {
protected:
    // Constructing a list does not read the stored stocks; Refresh does. The model has to outlive
    // the list, which holds because the fixture owns each opened model until the test ends.
    static StockList Load(const PrinterModel& model)
    {
        StockList list(model);
        list.Refresh();
        return list;
    }

    // The stocks shared by the machine's printers live here, editions in a subkey. The user stock
    // is stored under the printer's own settings key instead, so deleting this key between rounds
    // does not reset it.
    static RegistryKey CommonKey() { return RegistryKey::Machine() / L"Paper Sizes"; }
};

// The sums are fixed numbers on purpose: a change to the order, width or encoding of what goes
// into them shows here, even if saving and loading still agree with each other.
TEST(Stock, ChecksumIsTheCrcOfNameDataAndPreset)
{
    Stock stock = MakeStock("A", 300);
    EXPECT_EQ(stock.GetChecksum(0), 0x58FEAF33u);
    stock.PresetName = "B";
    EXPECT_EQ(stock.GetChecksum(0), 0xCF6C174Du);
}

TEST(Stock, EntryNamesHaveAtLeastTwoDigits)
{
    for (const auto& [number, name] : {std::pair{1, "Form 01:: "},
                                       {9, "Form 09:: "},
                                       {10, "Form 10:: "},
                                       {100, "Form 100:: "},
                                       {123, "Form 123:: "}})
        EXPECT_EQ(Stock::MakeEntryName(number), name);
}

TEST(StockList, ReplacesEditableStocksAndRefusesProtectedNames)
{
    StockList list;
    list.Add(MakeStock("Fixed", 257, kProtected));
    list.Add(MakeStock("Loose", 512));

    // A name is refused when a protected stock of the same kind has it; the null result is how the
    // caller learns of it. An editable stock of that name is replaced instead, as the next line
    // shows with the new width.
    EXPECT_EQ(list.Add(MakeStock("Fixed")), nullptr);
    EXPECT_EQ(list.Add(MakeStock("Loose", 512, kEditable, 777))->Width, 777);
    // A sheet is another kind than a label, so the protected label does not block it. Its code 257
    // is taken, and it gets one more than the highest in use: 512 + 1 = 513, although 258 is free.
    // The next stock asks for 9, which is A4 among the Windows paper codes, and gets 514.
    EXPECT_EQ(list.Add(MakeStock("Fixed", 257, Stock::kSheet))->PaperCode, 513);
    EXPECT_EQ(list.Add(MakeStock("Also", 9))->PaperCode, 514);
    EXPECT_EQ(NamesOf(list), (Names{L"Also", L"Fixed", L"Fixed", L"Loose"}));
    EXPECT_EQ(CodesOf(list), (std::vector{514, 257, 513, 512}));
}

TEST(StockList, ARefusedStockLeavesEvenAnUnorderedListAsItWas)
{
    StockList list;
    // Append takes the stock as it is, without sorting or checking codes, which is how the list
    // comes to be out of order with 300 used twice.
    list.Append(std::make_unique<Stock>(MakeStock("Zeta", 300)));
    list.Append(std::make_unique<Stock>(MakeStock("Alpha", 300, kProtected)));
    // The refusal has to come before any sorting or renumbering; otherwise a call that reports
    // failure would still have changed the order and the codes.
    EXPECT_EQ(list.Add(MakeStock("Alpha")), nullptr);
    EXPECT_EQ(NamesOf(list), (Names{L"Zeta", L"Alpha"}));
    EXPECT_EQ(CodesOf(list), (std::vector{300, 300}));
}

TEST(StockList, NormalizingSortsDropsDuplicatesAndSeparatesCodes)
{
    StockList list;
    for (const Stock& stock :
         {MakeStock("b", 300), MakeStock("Ba", 200), MakeStock("B", 300), MakeStock("Ba", 400, kProtected),
          MakeStock("Ba", 500), MakeStock("USER", 0, Stock::kCustomSize)})
        list.Append(std::make_unique<Stock>(stock));
    // The user stock comes first and the rest follow in case-sensitive order, so "B" and "b" are
    // two stocks. Of the three named "Ba" the protected one stays. Duplicates go before codes are
    // handed out: with 500 gone the highest is 400, so one of the two stocks with code 300 moves
    // to 401 and not to 501.
    list.Normalize();
    EXPECT_EQ(NamesOf(list), (Names{L"USER", L"B", L"Ba", L"b"}));
    EXPECT_EQ(CodesOf(list), (std::vector{256, 401, 400, 300}));
}

TEST(StockList, CodesNeverTurnNegative)
{
    StockList list;
    list.Add(MakeStock("First", 257));
    list.Add(MakeStock("Last", 32767));
    // A device mode holds the paper code as a signed 16-bit number, so one more than 32767 would
    // read as negative. The list then falls back to the lowest free code, 258.
    EXPECT_EQ(list.Add(MakeStock("New"))->PaperCode, 258);
}

TEST_F(Stocks, TellsApartNamesOutsideTheAnsiCodePage)
{
    StockList list = Load(Open(kLabel1));
    // In a code page that has neither character both names would turn into the same "?", and the
    // second stock would replace the first. Finding both shows that names are compared as wide
    // text.
    list.Add(MakeStock(L"\u6807", 300));
    list.Add(MakeStock(L"\u7B7E", 301));
    EXPECT_EQ(list.FindByName(L"\u7B7E")->PaperCode, 301);
    EXPECT_EQ(list.FindByName(L"\u6807")->PaperCode, 300);
}

TEST_F(Stocks, FitByOverallSizeAndKind)
{
    StockList list = Load(Open(kLabel1));  // at most 114300 wide
    Stock stock = MakeStock("Exact", 300, kEditable, 114000);
    // 114000 plus a right margin of 300 is exactly the 114300 that the printer takes, so the limit
    // itself still fits. One micrometre more of margin, set below on the reused copy, does not.
    stock.MarginX2 = 300;
    const uint32_t checksum = list.Add(stock)->GetChecksum(0);
    stock.SetName("Too wide");
    stock.MarginX1 = 1;
    list.Add(stock);
    list.Add(MakeStock("Sheet", 0, Stock::kSheet));

    // The two are the user stock, which comes first, and "Exact". The other two are in the list
    // but do not fit: one is too wide, the other is a sheet on a label printer. FindByName looks
    // among the fitting stocks, so it does not find "Too wide".
    ASSERT_EQ(list.GetFittingStocks().size(), 2u);
    EXPECT_EQ(list.FindByChecksum(checksum), list.GetFittingStocks()[1]);
    EXPECT_EQ(list.FindByName("Too wide"), nullptr);
}

TEST_F(Stocks, UserStockTakesTheDeviceModesSizeWithinLimits)
{
    StockList list(Open(kLabel1));
    DEVMODEW devMode = PaperOf(DMPAPER_A4);
    // A4 is none of the list's stocks and brings no size here, so the user stock keeps its default
    // of 101.6 by 152.4 mm with two margins of 1.27 mm. Flags 1 mark the custom size, and 256 is
    // DMPAPER_USER.
    EXPECT_EQ(AsText(AsBytes(list.GetStockForDevMode(&devMode)->GetData())),
              Longs({101600, 152400, 1270, 1270, 0, 0}) + Words({1, 256}));

    devMode = PaperOf(999, 1000, 1);
    const Stock* user = list.GetStockForDevMode(&devMode);
    // 1000 tenths of a millimetre are 100000 micrometres of overall width; less two margins of
    // 1270 that leaves 97460. The length of 1 is 100 micrometres and is raised to the smallest
    // height, 5080.
    EXPECT_EQ(user->Width, 97460);
    EXPECT_EQ(user->Height, 5080);
}

TEST_F(Stocks, SheetFedModelsTakeSheetsWithoutMargins)
{
    AppendModelData("Model.d", "[KEVO2]\r\nStock.Source=Manual");
    StockList list = Load(Open(kLabel1));
    list.Add(MakeStock("Label"));
    list.Add(MakeStock("Sheet", 0, Stock::kSheet));
    // On a sheet-fed model the user stock is itself a sheet: flags 0x101 are the custom size and
    // sheet bits together, and all four margins are 0.
    EXPECT_EQ(AsText(AsBytes(list.GetHead()->GetData())), Longs({101600, 152400, 0, 0, 0, 0}) + Words({0x101, 256}));
    EXPECT_EQ(list.FindByName("Label"), nullptr);
    EXPECT_NE(list.FindByName("Sheet"), nullptr);
}

TEST_F(Stocks, WithoutUserSizesTheStockNearestToThePrintersPaperIsChosen)
{
    const PrinterModel& model = Open(kLabel1);
    // The setting is stored before the list is loaded, so the list never has a user stock; an
    // empty list then has nothing to answer with, and the first look-up returns null.
    SettingsKey(kLabel1).SetFlag(L"Disable User Defined PaperSize", true);
    StockList list = Load(model);
    const DEVMODEW devMode = PaperOf(DMPAPER_USER, 500, 250);
    EXPECT_EQ(list.GetStockForDevMode(&devMode), nullptr);

    // The device mode asks for 50 by 25 mm, which is exactly the size of this stock, yet 301 is
    // chosen below: the choice goes by the printer's own paper and not by the request. 302 is out
    // because 115000 is over the limit of 114300.
    list.Add(MakeStock("A small one", 300));
    list.Add(MakeStock("Near the default", 301, kEditable, 100000, 150000));
    list.Add(MakeStock("Nearer but too wide", 302, kEditable, 115000, 152400));
    EXPECT_EQ(list.GetStockForDevMode(&devMode)->PaperCode, 301);
    EXPECT_TRUE(list.SaveToRegistry());
    // With user sizes disabled a save must not write a user stock, not even its defaults.
    EXPECT_FALSE(SettingsKey(kLabel1).Get(L"User Form: Data"));
}

TEST_F(Stocks, AreSavedUnderTheirKeysAndLeftOversDeleted)
{
    const PrinterModel& model = Open(kLabel1);
    StockList list = Load(model);
    // False does not have to mean failure: SaveToRegistry also returns it when the list has
    // nothing new to store, as right after loading.
    EXPECT_FALSE(list.SaveToRegistry());

    list.Add(MakeStock("A", 300))->PresetName = "Fast";
    list.Add(MakeStock("B", 301));
    list.Add(MakeStock("Edition", 302, Stock::kEdition));
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(SettingsKey(kLabel1).Text(L"User Form: Name"), L"USER");
    EXPECT_EQ(CommonKey().Text(L"Form 01: Preset"), L"Fast");
    // Editions have a numbering of their own in this subkey, so this one is again number 01
    // although the parent key has an 01 too. They do not count towards the parent's Total.
    EXPECT_EQ((CommonKey() / L"ocv").Binary(L"Form 01: Data"), StoredData(50000, 2, 302));
    EXPECT_EQ(Load(model).GetChecksum(0), list.GetChecksum(0));

    // With "A" gone, "B" moves from number 02 to 01. "A" had a preset there and "B" has none, so
    // the save has to delete the old preset value as well as the entry 02; a preset left behind
    // would load as that of "B".
    list.Remove(list.FindByName("A"));
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(CommonKey().Number(L"Total"), 1u);
    EXPECT_EQ(CommonKey().ValueNames(), (Names{L"Form 01: Data", L"Form 01: Name", L"Total"}));
}

TEST_F(Stocks, FailedSaveIsReportedAndTriedAgain)
{
    StockList list = Load(Open(kLabel1));
    list.Add(MakeStock("A"));
    {
        // The guard denies writing until the end of this block, so the second save runs with the
        // key writable again. That save returns true only if the failed one left the list marked
        // as unsaved.
        const auto readOnly = DenyWrites(CommonKey().Path());
        EXPECT_FALSE(list.SaveToRegistry());
    }
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(CommonKey().Text(L"Form 01: Name"), L"A");
}

// A stock added before the stored ones moves each of them up a number. Wherever the save stops, every stored stock
// still loads, and the next save stores the list.
TEST_F(Stocks, ASaveStoppedHalfWayLosesNoStoredStock)
{
    const PrinterModel& model = Open(kLabel1);
    const auto storedNames = [&model] {
        std::set<std::wstring> names;
        for (const Stock& stock : Load(model))
            names.insert(stock.GetName().WideStr());
        return names;
    };
    // The body returns whether the stop fell inside the save. False means that the save ran to its
    // end before reaching that many changes, so later stops would test nothing new.
    ForEachChangePoint(40, [&](int stop) {
        SCOPED_TRACE("stopped at change " + std::to_string(stop));
        // Each round starts without stored stocks, since the round before may have left a
        // half-written list.
        CommonKey().Delete();
        StockList list = Load(model);
        list.Add(MakeStock("Box", 301));
        list.Add(MakeStock("Crate", 302));
        EXPECT_TRUE(list.SaveToRegistry());
        list.Add(MakeStock("Amber", 300));

        auto fault = StopChangesAt(stop);
        const bool saved = list.SaveToRegistry();
        // Met has to be read before the reset, which destroys the fault. The reset in turn has to
        // come before the next save, which would otherwise be stopped too.
        const bool met = fault->Met();
        fault.reset();
        EXPECT_EQ(saved, !met);
        const std::set<std::wstring> names = storedNames();
        EXPECT_TRUE(names.contains(L"Box"));
        EXPECT_TRUE(names.contains(L"Crate"));
        // When the first save was not stopped, this one has nothing left to store and returns
        // false, which is right in that case alone.
        EXPECT_TRUE(list.SaveToRegistry() || !met);
        EXPECT_EQ(storedNames(), (std::set<std::wstring>{L"USER", L"Amber", L"Box", L"Crate"}));
        EXPECT_EQ(CommonKey().Number(L"Total"), 3u);
        // Three stocks without presets have a name and a data value each, and with Total that
        // makes 7. An eighth value would be a spare copy left from the stopped save.
        EXPECT_EQ(CommonKey().ValueNames().size(), 7u);
        return met;
    });
}

// Wherever the save stops, every stored stock still loads, as it was or as it is now, even one that was renamed and
// moves to another number; no stock loads with another one's data; and a save of what loads leaves no spare. The
// stored stocks are known by their widths.
TEST_F(Stocks, ASaveStoppedHalfWayLosesNoRenamedStockAndMixesNone)
{
    const PrinterModel& model = Open(kLabel1);
    // The stored widths are 1000 apart and an edit adds 500, so each width tells both the record
    // and its version: 41000 is the second stock as stored, 41500 the same one edited. No stored
    // or edited width reaches the 50000 of an added stock.
    const auto widthOf = [](size_t stored) { return 40000 + 1000 * static_cast<int>(stored); };
    constexpr int kEdited = 500;
    constexpr int kAddedWidth = 50000;
    // The user stock is left out because it is stored elsewhere and is there after any load. As
    // the result is a set, two equal copies of a stock would show as one; the count of stored
    // values at the end of the round catches those.
    const auto entriesOf = [](const StockList& list) {
        MarkedEntries entries;
        for (const Stock& stock : list) {
            if (!stock.IsCustomSize())
                entries.emplace(stock.GetName().WideStr(), stock.Width);
        }
        return entries;
    };
    for (const RenameAndMove& change : kRenamesAndMoves) {
        ForEachChangePoint(40, [&](int stop) {
            SCOPED_TRACE(std::string(change.About) + ", stopped at change " + std::to_string(stop));
            CommonKey().Delete();
            StockList list = Load(model);
            for (size_t stored = 0; stored < change.Stored.size(); ++stored)
                list.Add(MakeStock(change.Stored[stored], 0, kEditable, widthOf(stored)));
            EXPECT_TRUE(list.SaveToRegistry());
            for (const char* name : change.Deleted)
                list.Remove(list.FindByName(name));
            // As the stock dialog edits it: a copy takes the place of the stock.
            Stock renamed = *list.FindByName(change.From);
            renamed.SetName(change.To);
            renamed.Width += kEdited;
            EXPECT_TRUE(list.Replace(*list.FindByName(change.From), renamed));
            for (const char* name : change.Added)
                list.Add(MakeStock(name));

            auto fault = StopChangesAt(stop);
            const bool saved = list.SaveToRegistry();
            const bool met = fault->Met();
            fault.reset();
            EXPECT_EQ(saved, !met);
            // What loads here is what a new process would find after the stop; the list in memory
            // still holds the whole change and would hide a loss.
            StockList loaded = Load(model);
            ExpectEveryKeptRecord(change, entriesOf(loaded), widthOf, kEdited);
            ExpectNoMixedRecord(change, entriesOf(loaded), widthOf, kEdited, kAddedWidth);
            if (!met) {
                EXPECT_EQ(loaded.GetChecksum(0), list.GetChecksum(0));
                return false;
            }
            // False also when there is nothing to save; the stored form says whether it was stored.
            static_cast<void>(loaded.SaveToRegistry());
            EXPECT_EQ(entriesOf(Load(model)), entriesOf(loaded));
            EXPECT_EQ(CommonKey().Number(L"Total"), static_cast<DWORD>(entriesOf(loaded).size()));
            // A name and a data value for each distinct stock, plus Total. A copy that the stopped
            // save left under a second number would make this larger.
            EXPECT_EQ(CommonKey().ValueNames().size(), 2 * entriesOf(loaded).size() + 1);
            return true;
        });
    }
}

// The user stock's size and its preset change together. Wherever the save stops, the user stock loads as it was or as
// it is now, never with the one's size and the other's preset, and the next save stores it as a fresh save would.
TEST_F(Stocks, ASaveStoppedHalfWayLoadsTheUserStockAsItWasOrAsItIs)
{
    const PrinterModel& model = Open(kLabel1);
    struct Change {
        const char* About;
        const char* StoredPreset;
        const char* SavedPreset;
    };
    constexpr Change kChanges[] = {
        {"another preset", "Fast", "Slow"},
        {"the preset dropped", "Fast", ""},
        {"a preset added", "", "Slow"},
    };
    constexpr int kStoredWidth = 60000;
    constexpr int kSavedWidth = 70000;
    // The pointer leads into the list, so it must not outlive it, and the list must have a user
    // stock. That is why the helper below returns copies of the width and the preset from its
    // local list.
    const auto userStockOf = [](StockList& list) { return &*std::ranges::find_if(list, &Stock::IsCustomSize); };
    const auto loadedUserStock = [&] {
        StockList list = Load(model);
        const Stock* user = userStockOf(list);
        return std::pair(user->Width, std::wstring(user->PresetName.WideView()));
    };
    // What a save of the user stock leaves in the settings key, besides the values that were there before.
    const Names before = SettingsKey(kLabel1).ValueNames();
    // The values there before may or may not include a preset, so it is taken out first and put
    // back only if the loaded stock has one. An empty preset must leave no value at all.
    const auto settingsValuesWith = [&before](bool preset) {
        std::set<std::wstring> names(before.begin(), before.end());
        names.erase(L"User Form: Preset");
        names.insert({L"User Form: Name", L"User Form: Data"});
        if (preset)
            names.insert(L"User Form: Preset");
        return names;
    };
    for (const Change& change : kChanges) {
        const std::pair asStored(kStoredWidth, std::wstring(OString(change.StoredPreset).WideView()));
        const std::pair asSaved(kSavedWidth, std::wstring(OString(change.SavedPreset).WideView()));
        ForEachChangePoint(20, [&](int stop) {
            SCOPED_TRACE(std::string(change.About) + ", stopped at change " + std::to_string(stop));
            StockList list = Load(model);
            userStockOf(list)->Width = kStoredWidth;
            userStockOf(list)->PresetName = change.StoredPreset;
            // The result is ignored because the stored user stock may already be as wanted, and
            // then there is nothing to save. The check on the next line makes sure of the starting
            // point, which also undoes what the round before left.
            static_cast<void>(list.SaveToRegistry());
            EXPECT_EQ(loadedUserStock(), asStored);
            userStockOf(list)->Width = kSavedWidth;
            userStockOf(list)->PresetName = change.SavedPreset;

            auto fault = StopChangesAt(stop);
            const bool saved = list.SaveToRegistry();
            const bool met = fault->Met();
            fault.reset();
            EXPECT_EQ(saved, !met);
            const auto loaded = loadedUserStock();
            EXPECT_TRUE(loaded == asStored || loaded == asSaved)
                << loaded.first << " " << OString(loaded.second.c_str());

            // A list loaded from the stopped state may itself have nothing to save. Either way the
            // user stock must stay what it was, and no helper value of the stopped save may remain
            // in the settings key.
            StockList again = Load(model);
            static_cast<void>(again.SaveToRegistry());
            EXPECT_EQ(loadedUserStock(), loaded);
            const Names left = SettingsKey(kLabel1).ValueNames();
            EXPECT_EQ(std::set<std::wstring>(left.begin(), left.end()), settingsValuesWith(!loaded.second.empty()));
            return met;
        });
    }
}

// A label and a sheet may share a name; only a second stock of one name and kind is a copy that a stopped save left.
TEST_F(Stocks, ALabelAndASheetOfOneNameBothLoadAndAreNotWrittenAgain)
{
    const PrinterModel& model = Open(kLabel1);
    StockList list = Load(model);
    list.Add(MakeStock("Shared", 300));
    list.Add(MakeStock("Shared", 301, kEditable | Stock::kSheet));
    ASSERT_TRUE(list.SaveToRegistry());

    StockList loaded = Load(model);
    EXPECT_EQ(NamesOf(loaded), (Names{L"USER", L"Shared", L"Shared"}));
    // Taking the pair for duplicates would make the list rewrite its entries after each load. So
    // the save has to report nothing to do, and no key may have been touched.
    EXPECT_TRUE(KeysChangedBy([&] { EXPECT_FALSE(loaded.SaveToRegistry()); }).empty());
}

// A stock as the tests of refused and stopped saves know it: its name, its kind, and a mark that its width and the
// name of its preset both carry, so that a stock with the data of one version and the preset of another shows.
struct MarkedStock {
    std::wstring Name;
    bool Sheet = false;
    int Mark = 0;  // -1 when the width and the preset are of two versions
    auto operator<=>(const MarkedStock&) const = default;
};
using MarkedStocks = std::vector<MarkedStock>;
using StoredValues = std::map<std::wstring, RegistryKey::Value>;

// The map sorts by value name, so two states compare equal no matter in which order the registry
// lists their values.
StoredValues ValuesOf(const RegistryKey& key)
{
    StoredValues values;
    for (const std::wstring& name : key.ValueNames())
        values[name] = *key.Get(name);
    return values;
}

// The mark is written twice: 12 gives a width of 41200 and the preset "p12".
Stock StockOf(const MarkedStock& marked)
{
    const uint16_t kind = marked.Sheet ? Stock::kSheet : 0;
    Stock stock = MakeStock(OString(marked.Name), 0, kEditable | kind, 40000 + 100 * marked.Mark);
    stock.PresetName = "p" + OString(marked.Mark);
    return stock;
}

// Reads back what StockOf wrote: a width of 41200 gives 12, which counts only if the preset is
// "p12". The same width with "p2" gives -1, which matches no stock of the table below.
MarkedStock MarkOf(const Stock& stock)
{
    const int mark = (stock.Width - 40000) / 100;
    return {stock.GetName().WideStr(), stock.IsSheet(), stock.PresetName == "p" + OString(mark) ? mark : -1};
}

// A stored list and what the person makes of it: each saved stock continues the stored one of that index (-1: new).
struct StockChange {
    const char* About;
    MarkedStocks Stored;
    std::vector<std::pair<int, MarkedStock>> Saved;
};

// An edited stock has its old mark plus 10, and a new one has the mark 10, so 2 and 12 tell the
// stored and the saved version of one stock apart. The rings are renames that change the order:
// when "A" becomes "C", "B" moves to number 1 and "C" to number 2, each into the place that the
// other still holds.
const StockChange kStockChanges[] = {
    {"one added before the stored ones",
     {{L"B", false, 1}, {L"C", false, 2}},
     {{-1, {L"A", false, 10}}, {0, {L"B", false, 1}}, {1, {L"C", false, 2}}}},
    {"one deleted from the middle",
     {{L"A", false, 1}, {L"B", false, 2}, {L"C", false, 3}},
     {{0, {L"A", false, 1}}, {2, {L"C", false, 3}}}},
    {"a rename",
     {{L"A", false, 1}, {L"B", false, 2}, {L"C", false, 3}},
     {{0, {L"A", false, 1}}, {1, {L"Bb", false, 12}}, {2, {L"C", false, 3}}}},
    {"a rename in letter case only",
     {{L"A", false, 1}, {L"Bee", false, 2}, {L"C", false, 3}},
     {{0, {L"A", false, 1}}, {1, {L"BEE", false, 12}}, {2, {L"C", false, 3}}}},
    {"a ring of two", {{L"A", false, 1}, {L"B", false, 2}}, {{0, {L"C", false, 11}}, {1, {L"B", false, 2}}}},
    {"a ring of three",
     {{L"A", false, 1}, {L"B", false, 2}, {L"C", false, 3}},
     {{0, {L"Z", false, 11}}, {1, {L"B", false, 2}}, {2, {L"C", false, 3}}}},
    {"a rename with a move",
     {{L"A", false, 1}, {L"B", false, 2}, {L"C", false, 3}, {L"D", false, 4}},
     {{0, {L"A", false, 1}}, {1, {L"Z", false, 12}}, {2, {L"C", false, 3}}, {3, {L"D", false, 4}}}},
    // The edited label goes after the sheet of its name: the two trade numbers.
    {"a label and a sheet of one name, the label edited",
     {{L"Shared", false, 1}, {L"Shared", true, 2}},
     {{0, {L"Shared", false, 11}}, {1, {L"Shared", true, 2}}}},
    {"a label and a sheet of one name, one added before",
     {{L"Shared", false, 1}, {L"Shared", true, 2}},
     {{-1, {L"Amber", false, 10}}, {0, {L"Shared", false, 1}}, {1, {L"Shared", true, 2}}}},
};

class StockSaveFaults : public Stocks, public testing::WithParamInterface<StockChange> {
protected:
    // A vector in list order, unlike a set, also shows a stock that loads twice or in the wrong
    // place.
    static MarkedStocks MarksOf(const StockList& list)
    {
        MarkedStocks marks;
        for (const Stock& stock : list) {
            if (!stock.IsCustomSize())
                marks.push_back(MarkOf(stock));
        }
        return marks;
    }

    // The values of the machine's stock list and of its subkeys, one a line.
    static std::string Stored()
    {
        std::string text;
        // The type is written along with the bytes, so a value stored with the right bytes under
        // another type still shows as a difference.
        const auto describe = [&text](const std::wstring& subkey, const RegistryKey& key) {
            for (const auto& [name, value] : ValuesOf(key)) {
                text += OString((subkey + L"\\" + name).c_str()).NarrowView();
                text += " " + std::to_string(value.Type) + ":";
                for (const unsigned char byte : value.Data)
                    text += " " + std::to_string(byte);
                text += "\n";
            }
        };
        describe(L"", CommonKey());
        for (const std::wstring& subkey : CommonKey().Subkeys())
            describe(subkey, CommonKey() / subkey);
        return text;
    }

    // What a printer that never had a stock stores for the list's stocks, codes and all.
    std::string FreshFormOf(const StockList& list) const
    {
        // This wipes the stored stocks, so a caller has to read whatever it wants to compare
        // before calling.
        CommonKey().Delete();
        StockList fresh = Load(*m_model);
        for (Stock stock : list) {
            if (stock.IsCustomSize())
                continue;
            // The loop works on a copy. Clearing its number makes it a stock that was never
            // stored, as it would be on a fresh printer; name, data, code and preset stay.
            stock.StoredNumber = 0;
            fresh.Add(stock);
        }
        EXPECT_TRUE(fresh.SaveToRegistry());
        return Stored();
    }

    // Stores the change's stocks, loads them and makes the change as the stock dialog does, a copy taking the place
    // of each stock that changes.
    StockList Begin(const StockChange& change) const
    {
        CommonKey().Delete();
        StockList stored = Load(*m_model);
        for (const MarkedStock& marked : change.Stored)
            stored.Add(StockOf(marked));
        EXPECT_TRUE(stored.SaveToRegistry());
        // The change is made to a list loaded anew, so its stocks carry the numbers and sums of
        // the stored entries.
        StockList list = Load(*m_model);
        // The stock is found by all its marks and not by its position, which shifts as stocks are
        // removed and added. It must be in the list, as the result is used unchecked.
        const auto find = [&list](const MarkedStock& marked) {
            return &*std::ranges::find_if(list, [&](const Stock& stock) { return MarkOf(stock) == marked; });
        };
        for (size_t index = 0; index < change.Stored.size(); ++index) {
            // A stored index that no saved stock names is a deletion. Deletions come first, before
            // the edits and additions.
            if (std::ranges::none_of(change.Saved, [&](const auto& saved) { return saved.first == int(index); }))
                list.Remove(find(change.Stored[index]));
        }
        for (const auto& [from, marked] : change.Saved) {
            if (from < 0) {
                list.Add(StockOf(marked));
            } else if (!(change.Stored[from] == marked)) {
                Stock edited = StockOf(marked);
                // The edited stock is built from scratch and knows nothing of the registry. The
                // number and sum of the stock it replaces tie it to the stored entry it continues;
                // without them it would count as a new stock.
                edited.StoredNumber = find(change.Stored[from])->StoredNumber;
                edited.StoredSum = find(change.Stored[from])->StoredSum;
                EXPECT_TRUE(list.Replace(*find(change.Stored[from]), edited));
            }
        }
        return list;
    }

    // Each stored stock that the change keeps loads once, as stored or as saved; each stock that loads is one of
    // those, or a stored one that the change deletes.
    static void ExpectWholeStocks(const StockChange& change, const MarkedStocks& loaded)
    {
        ExpectWholeRecords(change, loaded, [](const MarkedStock& record) { return OString(record.Name.c_str()); });
    }

    // Opened while the fixture is being constructed, after its base class and so after the
    // container that owns the model.
    const PrinterModel* m_model = &Open(kLabel1);
};

// Whether the process ends before any change of the save, one change is refused, or the writes or deletions of one key
// are: a fresh load finds every stored stock whole, the save said that it failed, and once the fault is lifted the
// next save leaves the form of a fresh printer's save.
TEST_P(StockSaveFaults, LoseNoStoredStockMixNoneAndLeaveTheFreshFormAfterwards)
{
    const StockChange& change = GetParam();
    std::vector<std::wstring> keys;
    {
        // A trial run without a fault finds out which keys the save changes; the faults for single
        // keys are then made from that list.
        StockList list = Begin(change);
        keys = KeysChangedBy([&] { EXPECT_TRUE(list.SaveToRegistry()); });
    }
    ForEachSaveFault(80, keys, [&](const SaveFault& fault) {
        SCOPED_TRACE(fault.What);
        StockList list = Begin(change);
        const MarkedStocks saved = MarksOf(list);
        // The fault is made after Begin, whose own save must succeed for the round to have a
        // stored list to lose.
        auto refusal = fault.Make();
        const bool done = list.SaveToRegistry();
        const bool met = refusal->Met();
        refusal.reset();
        EXPECT_EQ(done, !met);
        StockList loaded = Load(*m_model);
        ExpectWholeStocks(change, MarksOf(loaded));
        if (!met) {
            // Without a fault the stocks must load in the saved order too, not just be complete.
            EXPECT_EQ(MarksOf(loaded), saved);
            return false;
        }
        // After a crash only what loads is left to save; otherwise the person's list is saved again.
        StockList& next = fault.Stops ? loaded : list;
        // A list loaded as it was stored has nothing to save, and says so.
        EXPECT_TRUE(next.SaveToRegistry() || fault.Stops);
        // Taken before FreshFormOf, which deletes the key and stores its own list there. Comparing
        // the whole text also finds left-over values and numbers that differ from those of a fresh
        // save.
        const auto stored = Stored();
        EXPECT_EQ(MarksOf(Load(*m_model)), MarksOf(next));
        EXPECT_EQ(stored, FreshFormOf(next));
        return true;
    });
}

// The description becomes part of the test's name, and GoogleTest wants those unique, so a new
// entry in the table needs a description of its own.
INSTANTIATE_TEST_SUITE_P(EveryChange, StockSaveFaults, testing::ValuesIn(kStockChanges),
                         [](const testing::TestParamInfo<StockChange>& info) { return TestNameOf(info.param.About); });

TEST_F(Stocks, DamagedRegistryEntriesAreSkipped)
{
    const PrinterModel& model = Open(kLabel1);
    // The total is 12 although few of those numbers exist: gaps must be passed over and not end
    // the loading. Entry 12 still counts, entry 13 does not.
    CommonKey().SetNumber(L"Total", 12);
    const auto store = [](const std::wstring& prefix, const wchar_t* name, size_t size) {
        CommonKey().SetText(prefix + L"Name", name);
        CommonKey().SetBinary(prefix + L"Data", Padded(StoredData(50000, 4, 300), size));
    };
    store(L"Form 01: ", L"Short", 27);
    store(L"Form 02: ", L"Long", 29);
    store(L"Form 03: ", L"", 28);
    store(L"Form 12: ", L"Good", 28);
    store(L"Form 13: ", L"Beyond the total", 28);
    SettingsKey(kLabel1).SetText(L"User Form: Name", L"Mine");
    SettingsKey(kLabel1).SetBinary(L"User Form: Data", StoredData(60000, 5, 0));

    const StockList list = Load(model);
    EXPECT_EQ(NamesOf(list), (Names{L"USER", L"Good"}));
    // The stored name "Mine", flags 5 and code 0 are not taken over: the user stock loads as
    // "USER" with flags 1 and code 256. Only its size comes from the entry.
    EXPECT_EQ(AsText(AsBytes(list.GetHead()->GetData())), StoredData(60000, 1, 256));
}

TEST_F(Stocks, SurviveADamagedTotal)
{
    const PrinterModel& model = Open(kLabel1);
    StockList list = Load(model);
    list.Add(MakeStock("First"));
    ASSERT_TRUE(list.SaveToRegistry());
    // Loading must not try two billion numbers one by one, nor reserve room for them. The next
    // save then puts the true count back.
    CommonKey().SetNumber(L"Total", 0x7FFFFFFF);

    list = Load(model);
    EXPECT_EQ(NamesOf(list), (Names{L"USER", L"First"}));
    list.Add(MakeStock("Second"));
    ASSERT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(CommonKey().Number(L"Total"), 2u);
}

TEST_F(Stocks, ExportWritesAllButTheUserStock)
{
    StockList list = Load(Open(kLabel1));
    list.Add(MakeStock(L"\u00C9tiquette", 300));
    // The count and the text leave out the user stock, which the loaded list also holds. The
    // accented letter is two bytes because the file's code page is UTF-8.
    EXPECT_EQ(
        TextOf(list, 1),
        "<stock>\r\nName=\xC3\x89tiquette\r\nData=WkxJQhwAAAAVAAAAeJwLOMzAsCKRAQOwMOgwAgA2TQJO\r\n</stock>\r\n\r\n");
}

TEST_F(Stocks, ImportSkipsForeignAndDamagedRecordsAndCarriesProtection)
{
    const PrinterModel& model = Open(kLabel1);
    StockList list(model);
    // The lower-case "name" and the line without a key must not change the record's name. The
    // record for another model, the one with 27 bytes of data and the unclosed last one are
    // dropped. That leaves four that count, both of those named "Locked" among them, though the
    // list keeps one of the two.
    const std::string document = TextRecordOf("Editable", "name=x\r\n=x\r\n") +
                                 TextRecordOf("Foreign", "", "<stock model='Other'>") +
                                 "<stock>\r\nName=Short\r\nData=" + Packed(std::string(27, 'x')) + "\r\n</stock>\r\n" +
                                 TextRecordOf("Locked", "Protected=true\r\n", "  <stock driver='nor'>") +
                                 TextRecordOf("Locked too") + TextRecordOf("Locked") + "<stock>\r\nName=Open\r\n";

    EXPECT_EQ(list.ReadText(FileOf(document), model), 4);
    EXPECT_EQ(NamesOf(list), (Names{L"Editable", L"Locked", L"Locked too"}));
    EXPECT_EQ(CodesOf(list), (std::vector{257, 258, 259}));
    EXPECT_TRUE(list.FindByName("Editable")->IsEditable());
    // This record has no Protected line of its own; the one in the record before it still applies.
    EXPECT_FALSE(list.FindByName("Locked too")->IsEditable());
}

TEST_F(Stocks, ImportContinuesAnUnclosedRecord)
{
    const PrinterModel& model = Open(kLabel1);
    StockList list(model);
    // The second opening tag does not start afresh: the name is overwritten by the later one,
    // while the protection read before it stays. So there is one record and one stock.
    EXPECT_EQ(list.ReadText(FileOf("<stock>\r\nName=First\r\nProtected=true\r\n" + TextRecordOf("Second")), model), 1);
    ASSERT_EQ(NamesOf(list), Names{L"Second"});
    EXPECT_FALSE(list.GetHead()->IsEditable());
}

TEST_F(Stocks, StockFilesAreReadWithinTheirRecords)
{
    // Each record is 40 bytes, 28 of data and 12 for the name. "Unterminated" fills all 12 without
    // a closing zero, so reading has to stop at the record's end and not run on into "rest".
    const std::string records = Padded(StoredData(50000, Stock::kEdition, 300) + "One", 40) +
                                StoredData(50000, 0, 300) + "Unterminated" + "rest";
    StockList list;
    // The header gives the record size. 28 leaves no room for a name, and 85 is one more than the
    // 84 bytes that follow the header; each such file must be refused whole.
    for (const int64_t size : {0LL, 28LL, 85LL, 0xFFFFFFFFLL})
        EXPECT_EQ(list.ReadBinary(FileOf("SFM1" + Longs({size}) + records)), 0) << size;
    EXPECT_EQ(list.ReadBinary(FileOf("SFM2" + Longs({40}) + records)), 0);

    // The last four bytes are less than a record and are ignored. Both records ask for code 300,
    // so the second gets 301, and the edition flag in the file gives way to the editable one.
    EXPECT_EQ(list.ReadBinary(FileOf("SFM1" + Longs({40}) + records)), 2);
    EXPECT_EQ(NamesOf(list), (Names{L"One", L"Unterminated"}));
    EXPECT_EQ(CodesOf(list), (std::vector{300, 301}));
    EXPECT_EQ(list.GetHead()->Flags, kEditable);
}

TEST_F(Stocks, ImportsRefuseRecordsWithoutANameAndWhatTheyCountLoadsBack)
{
    const PrinterModel& model = Open(kLabel1);
    const std::string data = StoredData(50000, 0, 0);
    const std::string nameless = "<stock>\r\nData=" + Packed(data) + "\r\n</stock>\r\n";
    const std::string stockFile = "SFM1" + Longs({40});
    const struct {
        std::string Contents;
        bool Binary;
        int Count;
    } cases[] = {
        {nameless, false, 0},
        {TextRecordOf(""), false, 0},
        {stockFile + Padded(data, 40), true, 0},
        // Named like the protected user stock, which no import replaces: a file counts only what it adds.
        {stockFile + Padded(data + "USER", 40), true, 0},
        {TextRecordOf("") + TextRecordOf("Kept"), false, 1},
        {stockFile + Padded(data, 40) + Padded(data + "Kept", 40), true, 1},
    };
    // The cases share one registry, and what a case saves is there for the next. Those that expect
    // the user stock alone therefore have to come before the two that store "Kept".
    for (const auto& [contents, binary, count] : cases) {
        StockList list = Load(model);
        OFile& file = FileOf(contents);
        EXPECT_EQ(binary ? list.ReadBinary(file) : list.ReadText(file, model), count) << contents;
        std::ignore = list.SaveToRegistry();
        EXPECT_EQ(NamesOf(Load(model)), NamesOf(list)) << contents;
        EXPECT_EQ(NamesOf(list), count ? (Names{L"USER", L"Kept"}) : Names{L"USER"}) << contents;
    }
}

TEST_F(Stocks, AnImportedRecordOfCustomSizeTakesThePlaceOfTheUserStockOfItsKind)
{
    const PrinterModel& model = Open(kLabel1);
    StockList list = Load(model);
    const auto record = [](const std::string& name, int flags) {
        return "<stock>\r\nName=" + name + "\r\nData=" + Packed(StoredData(60000, flags, 0)) + "\r\n</stock>\r\n";
    };
    // The first record takes the user stock's place and its size, but not its name, which stays
    // "USER". The second is a sheet on a label printer, so it is not counted and does not
    // overwrite the first.
    EXPECT_EQ(list.ReadText(
                  FileOf(record("Mine", Stock::kCustomSize) + record("Sheet", Stock::kCustomSize | StockData::kSheet)),
                  model),
              1);
    EXPECT_EQ(NamesOf(list), Names{L"USER"});
    ASSERT_TRUE(list.SaveToRegistry());
    const StockList loaded = Load(model);
    EXPECT_EQ(loaded.GetChecksum(0), list.GetChecksum(0));
    EXPECT_EQ(loaded.GetHead()->Width, 60000);
}

TEST_F(Stocks, DefaultStocksThatFitAreOfferedToApplications)
{
    const PrinterModel& model = Open(kLabel2);
    StockList list = Load(model);
    OFile defaults((PackageFolder() / "Defaults.sds").wstring(), OFile::kRead);
    ASSERT_EQ(list.ReadText(defaults, model), 8);
    // The list has to be stored first: the model is asked below without being given this list, so
    // it can answer only from what was saved.
    ASSERT_TRUE(list.SaveToRegistry());

    std::array<WORD, 8> codes{};
    std::array<POINT, 8> sizes{};
    // DC_PAPERNAMES fills 64 characters for each name, so the rows must have exactly that width.
    wchar_t names[8][64];
    ASSERT_EQ(model.DeviceCapabilities(DC_PAPERS), 8) << "the user stock, and all but the drum label";
    EXPECT_EQ(model.DeviceCapabilities(DC_PAPERS, codes.data()), 8);
    EXPECT_EQ(model.DeviceCapabilities(DC_PAPERSIZE, sizes.data()), 8);
    EXPECT_EQ(model.DeviceCapabilities(DC_PAPERNAMES, names), 8);
    EXPECT_EQ(codes, (std::array<WORD, 8>{256, 257, 258, 259, 260, 261, 262, 263}));
    EXPECT_STREQ(names[4], L"2.25 x 1.25 in Barcode");
    EXPECT_EQ(sizes[4].x, 597);
    // Paper sizes are reported in tenths of a millimetre: 1.25 inches are 31.75 mm, rounded up to
    // 318.
    EXPECT_EQ(sizes[4].y, 318);
}

}  // namespace
