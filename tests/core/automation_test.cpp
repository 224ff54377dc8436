// The automation functions: actions, files, and the settings document.
#include "core/exports_test.h"
#include "core/settings_document.h"
#include "fonts/data_font_records.h"
#include "foundation/codecs.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr char kRoot[] = "<driver version='6.6'>\r\n\r\n";

constexpr char kFontRecords[] =
    "<font type='Alias'>\nAliasName=Größe\nPrinterFont=Font 3\n</font>\n"
    "<font type='Substitution'>\nFontName=Sans\nFullName=Sans\nPrinterFont=Font 0\n</font>\n"
    "<font type='Downloaded'>\nFontName=Serif\nFileName=SERIF.TTF\n</font>\n"
    "<font type='Optional'>\nFontName=Card\nProvider=Maker\n</font>\n";

class AutomationExports : public ExportsTest {
protected:
    std::string PresetBlock(const std::string& header, short copies) const
    {
        std::string devMode = LoadedDriver::DefaultDevMode(m_name);
        DevModeIn(devMode)->dmCopies = copies;
        const OString data = EncodePackedText(TextBytes("DM32" + BytesOf(kCompleteDevModeSize) + devMode));
        return header + "\nName=Many\nData=" + std::string(data.NarrowView()) + "\n</preset>\n";
    }

    short DefaultCopies() const { return RecordFrom<DEVMODEW>(LoadedDriver::DefaultDevMode(m_name)).dmCopies; }

    void SetPortType(const char* type)
    {
        m_driver.Monitor.Change([=](MonitorBehaviour& monitor) { monitor.PortType = type; });
    }
};

TEST_F(AutomationExports, DoNothingWithoutAHandle)
{
    EXPECT_EQ(m_driver.Export<uint32_t(void*, int)>("QAV_Printer_ActionFlag")(nullptr, 1), 0xFFFFFFFE);
    EXPECT_FALSE(m_driver.Export<bool(void*, int)>("QAV_Printer_Action")(nullptr, 1));
    EXPECT_FALSE(m_driver.Export<bool(void*, HWND, int)>("QAV_Printer_ActionUI")(nullptr, nullptr, 1));
    for (const char* name : {"QAV_Printer_Close", "QAV_Settings_Load", "QAV_Settings_Save", "QAV_Settings_Reset"})
        m_driver.Export<void(void*, uint32_t)>(name)(nullptr, 0);

    const std::filesystem::path file = ScratchFolder() / "untouched.sds";
    m_driver.Export<void(void*, const wchar_t*)>("QAV_Printer_SendFile")(nullptr, file.c_str());
    for (const char* name : {"QAV_Settings_Export", "QAV_Settings_Import"})
        m_driver.Export<void(void*, const wchar_t*, uint32_t)>(name)(nullptr, file.c_str(), ~0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(m_driver.Export<BOOL(DEVQUERYPRINT_INFO*)>("DevQueryPrintEx")(nullptr));
}

TEST_F(AutomationExports, OfferTheActionsOfTheModelAndItsPort)
{
    m_driver.AddPrinter(kLabel2);
    const Automation full(m_driver, kLabel1.Name);
    const Automation bare(m_driver, kLabel2.Name);
    const std::tuple<int, uint32_t, uint32_t> cases[] = {
        {1, 0x1, 0x1}, {3, 0, 0},    {4, 0x1, 0x1},    {5, 0x13, 0}, {6, 0x1, 0},  {7, 0x11, 0},
        {14, 0x13, 0}, {19, 0x1, 0}, {16, 0x13, 0x13}, {1007, 0, 0}, {1023, 0, 0},
    };
    for (const auto& [action, fullFlags, bareFlags] : cases) {
        EXPECT_EQ(full.ActionFlags(action), fullFlags) << action;
        EXPECT_EQ(bare.ActionFlags(action), bareFlags) << action;
    }
}

TEST_F(AutomationExports, OfferEveryPrinterExactlyItsActionsAndNoneFromPagesOnly)
{
    using Offer = std::map<int, uint32_t>;
    const Offer always = {{1, 0x1}, {2, 0x1}, {4, 0x1}, {16, 0x13}};
    const auto with = [&](Offer added) {
        added.insert(always.begin(), always.end());
        return added;
    };
    m_driver.AddPrinter(kLabel2);
    m_driver.AddPrinter(kLabel3);
    m_driver.AddPrinter(kServersLabel);
    const std::pair<const PrinterSetup&, Offer> cases[] = {
        {kLabel1, with({{5, 0x13}, {6, 0x1}, {7, 0x11}, {14, 0x13}, {19, 0x1}})},
        {kLabel2, always},
        {kLabel3, with({{14, 0x13}, {19, 0x1}})},
        {kServersLabel, with({{5, 0x13}, {6, 0x1}, {14, 0x13}, {19, 0x1}})},
    };
    RestrictUser(kLabel3);
    for (const auto& [printer, expected] : cases) {
        const Automation handle(m_driver, printer.Name);
        Offer offered;
        for (int action = -1; action <= 1100; ++action) {
            if (const uint32_t flags = handle.ActionFlags(action))
                offered[action] = flags;
        }
        EXPECT_EQ(offered, expected) << ToUtf8(printer.Name);
    }
}

TEST_F(AutomationExports, SendEachCommandAsAJobNamedAfterItsAction)
{
    const Automation handle(m_driver, m_name);
    for (const int action : {4, 19, 6, 7})
        EXPECT_TRUE(handle.Action(action));

    EXPECT_EQ(m_driver.Printers[m_name].Received(), "FORMFEED\r\nFILES\r\n\x1B!R\r\n");
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(),
              (std::vector{LocaleText(2451), LocaleText(2410), LocaleText(2484), LocaleText(2453)}));
    EXPECT_EQ(m_driver.Rendering.EscapeInputs(11020), (std::vector{BytesOf(0) + BytesOf(0), BytesOf(4) + BytesOf(1)}));
    EXPECT_EQ(m_driver.Rendering.Escapes().back().Code, 11020);
    EXPECT_EQ(m_driver.Rendering.Escapes().back().Document, L"");
}

TEST_F(AutomationExports, RefuseAnUnavailableActionAndOneThatTheUserMayNotRun)
{
    SetPortType("USB");
    EXPECT_FALSE(Automation(m_driver, m_name).Action(7));

    SetPortType("COM");
    RestrictUser();
    const Automation handle(m_driver, m_name);
    EXPECT_FALSE(handle.Action(7));
    EXPECT_EQ(m_driver.Printers[m_name].Received(), "");
    EXPECT_TRUE(handle.Action(4));
}

TEST_F(AutomationExports, OpenTheirSheetsAndDialogsButNothingForARestrictedUser)
{
    constexpr int kSendButton = 772;
    const Automation handle(m_driver, m_name);
    using Texts = std::vector<std::wstring>;
    const Texts cachePages = {L"Cache Settings", L"Cache Contents"};
    const Texts statusPages = {L"Status", L"Job Verification", L"Communication"};
    // The command dialog is no sheet, and has only a Close button.
    for (const auto& [action, control, close, title, pages] : {std::tuple{5, 0, IDCANCEL, 2483, cachePages},
                                                               {14, 0, IDCANCEL, 2471, statusPages},
                                                               {16, kSendButton, IDOK, 0, Texts{}}}) {
        bool ran = false;
        UiSession ui([&] { ran = handle.Action(action); });
        const OpenDialog opened = ui.WaitForDialog(control);
        if (title) {
            EXPECT_EQ(opened.Title(), LocaleText(title));
            EXPECT_EQ(opened.PageTitles(), pages);
        }
        opened.Click(close);
        ui.Join();
        EXPECT_TRUE(ran) << action;
    }

    RestrictUser();
    const Automation restricted(m_driver, m_name);
    for (const int action : {5, 14, 16}) {
        bool ran = true;
        UiSession ui([&] { ran = restricted.Action(action); });
        ui.Join();
        EXPECT_FALSE(ran) << action;
    }
}

TEST_F(AutomationExports, SendAFileUnchanged)
{
    const Automation handle(m_driver, m_name);
    const std::string contents = std::string(40000, 'x') + std::string("\0\r\n", 3);
    handle.SendFile(FileWith(contents, "big.prn"));
    handle.SendFile(FileWith("", "empty.prn"));
    handle.SendFile(ScratchFolder() / "absent.prn");
    EXPECT_EQ(m_driver.Printers[m_name].Received(), contents);
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), (std::vector<std::wstring>{L"big.prn", L"empty.prn"}));
}

TEST_F(AutomationExports, EverythingReturnsFromAnExportAfterAReset)
{
    ImportAndSave(kFontRecords + PresetBlock("<preset>", 5) + PresetBlock("<preset default='TRUE'>", 4));
    Settings().SetText(L"Function Character", L"~");
    RegistryKey::LocalNetwork().SetNumber(L"Connection Retries", 5);
    const std::string before = Exported(Automation::kAllSections);

    size_t position = 0;
    for (const char* part : {kRoot, "<stock>", "<preset default='true'>\r\nData=", "<preset>\r\nName=Many", "Größe",
                             "'Substitution'", "SERIF.TTF", "'Optional'", "<options model='Norvik KEVO2'>",
                             "<network>\r\n[NETWORK:]\r\n", "</network>\r\n\r\n<security>\r\n[SECURITY:]\r\n"}) {
        position = before.find(part, position);
        ASSERT_NE(position, std::string::npos) << part;
    }
    {
        const Automation handle(m_driver, m_name);
        handle.Reset();
        handle.Save();
    }
    EXPECT_EQ(Exported(0x2 | 0x4 | 0xF0), kRoot);
    EXPECT_EQ(DefaultCopies(), 1);
    EXPECT_FALSE(Settings().Get(L"Function Character"));
    EXPECT_FALSE(RegistryKey::LocalNetwork().Get(L"Connection Retries"));

    // The monitor would store another free port when it is told to restart.
    m_driver.Monitor.Change([](MonitorBehaviour& monitor) { monitor.Intercept = [](auto&) { return ""; }; });
    ImportAndSave(before);
    EXPECT_EQ(Exported(Automation::kAllSections), before);
    EXPECT_EQ(DefaultCopies(), 4);
}

TEST_F(AutomationExports, FontsMoveToAnotherPrinterUnchangedButForTheirResolution)
{
    const BlockWords code39 = {{0, 96}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
    const auto data = [](const std::string& record) {
        return "Data=" + std::string(EncodePackedText(TextBytes(record)).NarrowView()) + "\r\n";
    };
    const std::string barCode = "<font type='Bar Code'>\nName=Bars\n" + data(RecordOf(1, code39, "Bars")) + "</font>\n";
    ImportAndSave(kFontRecords + barCode +
                  "<font type='Downloaded'>\nFontName=Face\nFullName=Ж\nFileID=ÉTIQ\nFileName=ETIQ.VF1\nType=Bitmap\n"
                  "</font>\n");
    constexpr uint32_t kFontSections = 0x4 | 0x10 | 0x20 | 0x40 | 0x80;
    const std::string exported = Exported(kFontSections);

    m_driver.AddPrinter(kLabel3);
    for (const bool reload : {false, true}) {
        const Automation handle(m_driver, kLabel3.Name);
        if (reload)
            handle.Load();
        else
            handle.Import(FileWith(exported), kFontSections);
        handle.Save();
    }

    // Label 1 prints at 203 dpi, Label 3 at 300: the 3-dot module of Label 1 is 5 dots again.
    std::string expected = exported;
    const size_t line = expected.find("Data=");
    ASSERT_NE(line, std::string::npos);
    expected.replace(line, expected.find("\r\n", line) + 2 - line, data(RecordOf(1, code39, "Bars")));
    EXPECT_NE(expected, exported);
    EXPECT_EQ(Exported(kFontSections, kLabel3), expected);

    // The names of the printer's file keep the bytes that font naming gives them, in the ANSI code page.
    const std::string info = (RegistryKey::PrinterData(kLabel3.Name) / L"Downloaded Fonts")
                                 .Binary(L"Downloaded Font 02: FontInfo")
                                 .value_or("");
    ASSERT_EQ(info.size(), 348u);
    EXPECT_EQ(info.substr(4, 4), Words({0x416, 0}));
    EXPECT_EQ(info.substr(152, 6), std::string("\xC9TIQ\0", 6));
}

TEST_F(AutomationExports, AResetOfTheOptionsRestartsTheStatusMonitorAndTellsTheRenderer)
{
    const size_t earlier = m_sideEffects.Programs().size();
    Automation(m_driver, m_name).Reset(0x100);
    const std::vector<SideEffects::Program> programs = m_sideEffects.Programs();
    ASSERT_EQ(programs.size(), earlier + 2);
    EXPECT_TRUE(programs[earlier].CommandLine.ends_with(L",StatusMonitor cleanup \"Label 1\""));
    EXPECT_TRUE(programs[earlier + 1].CommandLine.ends_with(L",StatusMonitor open \"Label 1\" -i"));
    EXPECT_EQ(m_driver.Rendering.EscapeInputs(11020), std::vector{BytesOf(2) + BytesOf(0)});
}

TEST_F(AutomationExports, AResetAlwaysStoresTheDeviceModeButChangesListsOnlyInMemory)
{
    ImportAndSave(kFontRecords);
    const Automation handle(m_driver, m_name);
    ImportAndSave(PresetBlock("<preset default='true'>", 5));
    ASSERT_EQ(DefaultCopies(), 5);

    handle.Reset(0);
    EXPECT_EQ(DefaultCopies(), 1);
    handle.Reset(0x40);
    EXPECT_NE(Exported(0x40).find("SERIF.TTF"), std::string::npos);
    handle.Save();
    EXPECT_EQ(Exported(0x40), kRoot);
}

TEST_F(AutomationExports, LoadDropsWhatWasNotSaved)
{
    const Automation handle(m_driver, m_name);
    handle.Import(FileWith(kFontRecords + PresetBlock("<preset>", 5)));
    handle.Load();
    handle.Save();
    EXPECT_EQ(Exported(0x2 | 0x70), kRoot);
    EXPECT_NE(Exported(0x80), kRoot);  // the optional fonts are not read again
}

TEST_F(AutomationExports, ApplyOnlyACompleteDefaultPresetForThisModel)
{
    ImportAndSave(PresetBlock("<preset default='true'>", 4));
    const std::string unclosed = PresetBlock("<preset default='true'>", 6);
    ImportAndSave("<preset default='true'>\n</preset>\n" + PresetBlock("<preset default='true' model='Other'>", 5) +
                  unclosed.substr(0, unclosed.find("</preset>")));
    EXPECT_EQ(DefaultCopies(), 4);
}

TEST_F(AutomationExports, ADefaultPresetWhoseDataHoldsNoDeviceModeIsIgnored)
{
    ImportAndSave(PresetBlock("<preset default='true'>", 4));
    const std::string before = Exported(0x200);
    for (const char* data : {"AAAA", "!", "WkxJQhwAAAAVAAAAeJwLOMzAsCKRAQOwMOgwAgA2TQJO"})
        ImportAndSave("<preset default='true'>\nData=" + std::string(data) + "\n</preset>\n");
    EXPECT_EQ(Exported(0x200), before);
    EXPECT_EQ(DefaultCopies(), 4);
}

TEST_F(AutomationExports, ABlockReachesNoKeyButItsOwn)
{
    const RegistryKey outside = RegistryKey::Machine() / L"Outside";
    outside.SetNumber(L"Kept", 1);
    const std::string attack = "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Drivers\\Outside]\n"
                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Drivers\\Outside]\n\"New\"=dword:00000001\n";
    ImportAndSave("<security>\n" + attack + "[SECURITY:]\n\"Network Access Level\"=dword:00000002\n</security>\n" +
                  "<network>\n" + attack + "</network>\n<options>\n" + attack + "</options>\n");
    EXPECT_EQ(outside.ValueNames(), std::vector<std::wstring>{L"Kept"});
    EXPECT_EQ((Data() / L"Security").Number(L"Network Access Level"), 2u);
}

TEST_F(AutomationExports, TheLastCompleteNetworkBlockWinsAndRestartsTheMonitorOnce)
{
    const auto block = [](const char* value) {
        return std::string("<network>\n[NETWORK:]\n\"TCP Enabled\"=hex:00\n\"") + value + "\"=dword:00000007\n";
    };
    ImportAndSave(block("First") + "</network>\n" + block("Second") + "</network>\n" + block("Third"));
    EXPECT_FALSE(RegistryKey::LocalNetwork().Get(L"First"));
    EXPECT_EQ(RegistryKey::LocalNetwork().Number(L"Second"), 7u);
    EXPECT_FALSE(RegistryKey::LocalNetwork().Get(L"Third"));
    EXPECT_EQ(m_driver.Monitor.MessagesWith("<network action='restart'/>").size(), 1u);
}

// Two network blocks and two security blocks that share some values and differ in others, so that any mix shows. The
// port stays, since a new one would restart the monitor.
std::string NetworkAndSecurity(char letter, DWORD port)
{
    const std::string digit(1, letter == 'a' ? '1' : '2');
    char portDigits[9];
    std::snprintf(portDigits, sizeof portDigits, "%08lx", port);
    std::string text = "<network>\n[NETWORK:]\n\"TCP Port\"=dword:" + std::string(portDigits) + "\n";
    for (int value = 0; value < 6; ++value)
        text += "\"" + std::string(1, letter) + std::to_string(value) + "\"=dword:0000000" + digit + "\n";
    text +=
        "\"Shared\"=dword:0000000" + digit + "\n[NETWORK:\\Sub" + digit + "]\n\"Kept\"=dword:00000007\n</network>\n";
    text += "<security>\n[SECURITY:]\n\"Network Access Level\"=dword:0000000" + digit + "\n\"" + letter +
            "\"=hex:01\n[SECURITY:\\Shared]\n\"" + letter + "\"=hex:01\n</security>\n";
    return text;
}

// Stopped before any change, each key keeps every setting of one set or the other, each whole; what only the old set
// has goes last.
TEST_F(AutomationExports, ANetworkImportStoppedAtAnyChangeLeavesEverySettingOfOneSetOrTheOther)
{
    const RegistryKey keys[] = {RegistryKey::LocalNetwork(), Data() / L"Security"};
    const DWORD port = keys[0].Number(L"TCP Port").value();
    const std::filesystem::path oldFile = FileWith(NetworkAndSecurity('a', port), "a.sds");
    const std::filesystem::path newFile = FileWith(NetworkAndSecurity('b', port), "b.sds");
    const Automation handle(m_driver, m_name);
    const auto setsAfter = [&](const std::filesystem::path& file) {
        handle.Import(file, SettingsSection::kNetwork);
        std::vector<RegistrySnapshot> sets;
        for (const RegistryKey& key : keys)
            sets.push_back(ValuesBelow(key));
        return sets;
    };
    const auto oldSets = setsAfter(oldFile);
    const auto newSets = setsAfter(newFile);

    ForEachChangePoint(120, [&](int change) {
        EXPECT_EQ(setsAfter(oldFile), oldSets);
        std::shared_ptr<RegistryFault> fault = StopChangesAt(change, m_driver.Module());
        handle.Import(newFile, SettingsSection::kNetwork);
        const bool met = fault->Met();
        fault.reset();

        SCOPED_TRACE(testing::Message() << "stopped at change " << change);
        for (size_t index = 0; index < std::size(keys); ++index)
            ExpectOneSetOrTheOther(ValuesBelow(keys[index]), oldSets[index], newSets[index]);
        EXPECT_EQ(setsAfter(newFile), newSets);
        return met;
    });
}

// Stopped before any change, a reset of the options leaves the printer every setting of its own or of the model's
// defaults, each whole, in its key of old; the next reset leaves the defaults alone.
TEST_F(AutomationExports, AnOptionsResetStoppedAtAnyChangeLeavesEverySettingOfOneSetOrTheOther)
{
    constexpr uint32_t kOptions = SettingsSection::kOptions;
    const std::filesystem::path ownFile =
        FileWith("<options>\n[DATA:\\Settings]\n\"Function Character\"=\"~\"\n"
                 "\"TCP Port Delayed Close Period\"=dword:00000007\n[DATA:\\Settings\\Status]\n"
                 "\"Status Monitoring Mode\"=dword:00000000\n\"Show Icon\"=hex:00\n\"Send Timeout\"=dword:00000005\n"
                 "[DATA:\\Settings\\Specifications]\n\"Override\"=hex:01\n</options>\n",
                 "own.sds");
    const Automation handle(m_driver, m_name);
    const RegistryKey settings = Settings();
    handle.Reset(kOptions);
    const auto defaults = ValuesBelow(settings);
    handle.Import(ownFile, kOptions);
    const auto own = ValuesBelow(settings);
    ASSERT_NE(own, defaults);

    ForEachChangePoint(200, [&](int change) {
        handle.Import(ownFile, kOptions);
        EXPECT_EQ(ValuesBelow(settings), own);
        std::shared_ptr<RegistryFault> fault = StopChangesAt(change, m_driver.Module());
        handle.Reset(kOptions);
        const bool met = fault->Met();
        fault.reset();

        SCOPED_TRACE(testing::Message() << "stopped at change " << change);
        ExpectOneSetOrTheOther(ValuesBelow(settings), own, defaults);
        handle.Reset(kOptions);
        EXPECT_EQ(ValuesBelow(settings), defaults);
        return met;
    });
}

// The keys and values at and below the key, by their paths; an empty map when it does not exist.
std::map<std::wstring, std::optional<RegistryKey::Value>> TreeOf(const RegistryKey& key, const std::wstring& path = {})
{
    std::map<std::wstring, std::optional<RegistryKey::Value>> tree;
    if (!key.Exists())
        return tree;
    tree[path] = std::nullopt;
    for (const std::wstring& name : key.ValueNames())
        tree[path + L'|' + name] = key.Get(name);
    for (const std::wstring& subkey : key.Subkeys())
        tree.merge(TreeOf(key / subkey, path + L'\\' + subkey));
    return tree;
}

// Each list goes whole: stopped before any change, a reset leaves a list as it was stored or gone, never some of its
// records, and a fresh handle loads it so; the next reset leaves the printer as one that was never stopped.
TEST_F(AutomationExports, AResetStoppedAtAnyChangeLeavesEachListAsStoredOrAsReset)
{
    const BlockWords code39 = {{0, 96}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
    const std::string defaultStocks = Exported(SettingsSection::kStocks);
    const size_t data = defaultStocks.find("Data=");
    ASSERT_NE(data, std::string::npos);
    const std::string stockData = defaultStocks.substr(data, defaultStocks.find("\r\n", data) - data);
    std::string document;
    for (const std::string name : {"One", "Two", "Three"}) {
        document += "<stock>\nName=Mine " + name + "\n" + stockData + "\n</stock>\n";
        document += "<font type='Bar Code'>\nName=" + name +
                    "\nData=" + std::string(EncodePackedText(TextBytes(RecordOf(1, code39, name))).NarrowView()) +
                    "\n</font>\n";
        document += "<font type='Alias'>\nAliasName=" + name + "\nPrinterFont=Font 3\n</font>\n";
        document += "<font type='Substitution'>\nFontName=Sans\nFullName=" + name + "\nPrinterFont=Font 0\n</font>\n";
        document +=
            "<preset>\nName=" + name + PresetBlock("<preset>", 2).substr(PresetBlock("<preset>", 2).find("\nData="));
    }
    struct List {
        uint32_t Section;
        const wchar_t* Key;
    };
    constexpr List kLists[] = {{SettingsSection::kPresets, L"Presets"},
                               {SettingsSection::kDataFonts, L"Data Fonts"},
                               {SettingsSection::kAliasFonts, L"Alias Fonts"},
                               {SettingsSection::kSubstitutions, L"Font Substitutions"}};
    // The machine's stocks, which the reset takes away and the import of the defaults stores again at once.
    const RegistryKey stocks = RegistryKey::Machine() / L"Paper Sizes";
    const auto stockRecords = [this] {
        const std::string text = Exported(SettingsSection::kStocks);
        std::set<std::string> records;
        for (size_t at = text.find("<stock>"); at != std::string::npos; at = text.find("<stock>", at + 1))
            records.insert(text.substr(at, text.find("</stock>", at) - at));
        return records;
    };
    uint32_t sections = SettingsSection::kStocks;
    for (const List& list : kLists)
        sections |= list.Section;

    const Automation handle(m_driver, m_name);
    handle.Reset(sections);
    const auto resetForm = TreeOf(Data());
    const auto resetStocks = TreeOf(stocks);
    const std::set<std::string> resetStockRecords = stockRecords();
    std::map<uint32_t, std::string> resetExports;
    for (const List& list : kLists)
        resetExports[list.Section] = Exported(list.Section);
    ImportAndSave(document, sections);
    std::map<uint32_t, std::string> storedExports;
    std::map<uint32_t, std::map<std::wstring, std::optional<RegistryKey::Value>>> storedTrees;
    for (const List& list : kLists) {
        storedExports[list.Section] = Exported(list.Section);
        storedTrees[list.Section] = TreeOf(Data() / list.Key);
        ASSERT_EQ(std::ranges::count(storedExports[list.Section], '<'), 1 + 2 * 3) << ToUtf8(list.Key);
    }
    ASSERT_EQ(stockRecords().size(), resetStockRecords.size() + 3);

    ForEachChangePoint(200, [&](int change) {
        ImportAndSave(document, sections);
        const std::set<std::string> storedStocks = stockRecords();
        std::shared_ptr<RegistryFault> fault = StopChangesAt(change, m_driver.Module());
        Automation(m_driver, m_name).Reset(sections);
        const bool met = fault->Met();
        fault.reset();

        SCOPED_TRACE(testing::Message() << "stopped at change " << change);
        for (const List& list : kLists) {
            const RegistryKey key = Data() / list.Key;
            const bool asStored = TreeOf(key) == storedTrees[list.Section];
            EXPECT_TRUE(asStored || !key.Exists()) << ToUtf8(list.Key);
            EXPECT_EQ(Exported(list.Section), asStored ? storedExports[list.Section] : resetExports[list.Section])
                << ToUtf8(list.Key);
        }
        const std::set<std::string> stocksLeft = stockRecords();
        EXPECT_TRUE(stocksLeft == storedStocks || std::ranges::includes(resetStockRecords, stocksLeft))
            << stocksLeft.size() << " stocks";
        // What the stopped reset set aside goes at the next save as well.
        Automation(m_driver, m_name).Save();
        for (const RegistryKey& parent : {Data(), RegistryKey::Machine()}) {
            for (const std::wstring& subkey : parent.Subkeys())
                EXPECT_FALSE(subkey.starts_with(L"#")) << ToUtf8(subkey);
        }
        handle.Reset(sections);
        EXPECT_EQ(TreeOf(Data()), resetForm);
        EXPECT_EQ(TreeOf(stocks), resetStocks);
        return met;
    });
}

// Values outside the ranges become the nearest end of them, as on the connection page. The client reads retries as
// signed numbers and time-outs as unsigned ones.
TEST_F(AutomationExports, AnImportedNetworkBlockKeepsTheRetriesAndTheTimeOutToTheConnectionPagesRanges)
{
    const struct {
        const char* Retries;
        const char* Timeout;
        uint32_t StoredRetries;
        uint32_t StoredTimeout;
    } cases[] = {
        {"7fffffff", "00000000", 10'000, 1},
        {"ffffffff", "ffffffff", 0, 1'440'000},
        {"00002710", "0015f900", 10'000, 1'440'000},
        {"00000005", "000001f4", 5, 500},
    };
    for (const auto& [retries, timeout, storedRetries, storedTimeout] : cases) {
        ImportAndSave(std::string("<network>\n[NETWORK:]\n\"Connection Retries\"=dword:") + retries +
                      "\n\"Connection Timeout\"=dword:" + timeout + "\n</network>\n");
        EXPECT_EQ(RegistryKey::LocalNetwork().Number(L"Connection Retries"), storedRetries) << retries;
        EXPECT_EQ(RegistryKey::LocalNetwork().Number(L"Connection Timeout"), storedTimeout) << timeout;
    }
}

TEST_F(AutomationExports, ABinaryFileIsReadOnlyWithItsOwnSection)
{
    const std::string presetFile = "DM32" + BytesOf(kCompleteDevModeSize) + LoadedDriver::DefaultDevMode(m_name);
    ImportAndSave(presetFile, ~0x2u);
    EXPECT_EQ(Exported(0x2), kRoot);
    ImportAndSave(presetFile, 0x2);
    EXPECT_NE(Exported(0x2).find("<preset>"), std::string::npos);

    const int32_t stock[] = {50000, 30000, 0, 0, 0, 0, 0x4};
    ImportAndSave("SFM1" + BytesOf(28 + 4) + BytesOf(stock) + std::string("Tag\0", 4), 0x1);
    EXPECT_NE(Exported(0x1).find("Name=Tag\r\n"), std::string::npos);

    const BlockWords code39 = {{0, 96}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
    const std::string fontFile = "SBF1" + BytesOf(168) + RecordOf(1, code39, "Bars");
    ImportAndSave(fontFile, ~0x4u);
    EXPECT_EQ(Exported(0x4), kRoot);
    ImportAndSave(fontFile, 0x4);
    EXPECT_NE(Exported(0x4).find("<font type='Bar Code'>\r\nName=Bars\r\n"), std::string::npos);
}

}  // namespace

namespace {

// The names of the older binary files are ANSI text; a document holds them in UTF-8.
TEST_F(AutomationExports, BinaryFilesKeepTheirBytesAndTheirAnsiNames)
{
    const auto stock = [](int flagsAndCode) {
        const int32_t data[] = {50000, 30000, 1000, 2000, 0, 0, flagsAndCode};
        return std::string(reinterpret_cast<const char*>(data), sizeof data);
    };
    const std::string records =
        stock(0x01F4'0102) + std::string("Caf\xE9\0rest", 12) + stock(0x01F4'0102) + "NoNulInField";
    const std::filesystem::path stockFile = FileWith("SFM1" + BytesOf(40) + records + "short");
    Automation(m_driver, m_name).Import(stockFile, 0x1);
    EXPECT_EQ(Exported(0x1).find("Name=Caf"), std::string::npos) << "the caller's save stores the file's stocks";
    ImportAndSave("SFM1" + BytesOf(40) + records + "short", 0x1);
    const std::string stocks = Exported(0x1);
    EXPECT_NE(stocks.find("<stock>\r\nName=Caf\xC3\xA9\r\nData=" + Packed(stock(0x01F4'0104)) + "\r\n</stock>\r\n\r\n"),
              std::string::npos)
        << stocks;
    EXPECT_NE(stocks.find("Name=NoNulInField\r\nData=" + Packed(stock(0x01F5'0104)) + "\r\n"), std::string::npos);

    const std::string devMode = LoadedDriver::DefaultDevMode(m_name);
    const std::string record = "DM32" + BytesOf(kCompleteDevModeSize) + devMode;
    ImportAndSave(record + BytesOf(4) + "Gr\xFC\xDF" + BytesOf(3) + "a=b" + record + BytesOf(3) + "Two", 0x2);
    const std::string presets = Exported(0x2);
    EXPECT_NE(presets.find("<preset>\r\nName=Gr\xC3\xBC\xC3\x9F\r\nDescription=a=b\r\n"), std::string::npos) << presets;
    EXPECT_NE(presets.find("Name=Two\r\nDescription=\r\n"), std::string::npos);
}

// What a person can type or an older file can hold survives a document: the second export equals the first, and each
// value is whole in it or, where a field cannot hold it, on one line.
TEST_F(AutomationExports, AwkwardTextsSurviveAnExportAndAnImport)
{
    const std::string awkward = "Ж€ <&> \"'a=b' [x] \\";
    const std::string stock = Exported(0x1);
    const size_t data = stock.find("Data=");
    ASSERT_NE(data, std::string::npos);
    const std::string stockData = stock.substr(data, stock.find("\r\n", data) - data);
    const BlockWords code39 = {{0, 96}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
    const auto packed = [](const std::string& record) {
        return "Data=" + std::string(EncodePackedText(TextBytes(record)).NarrowView()) + "\n";
    };
    const std::string preset = PresetBlock("<preset>", 2);
    const int32_t binaryStock[] = {50000, 30000, 0, 0, 0, 0, 0x4};
    const auto reset = [&] {
        const Automation handle(m_driver, kLabel1.Name);
        handle.Reset();
        handle.Save();
    };

    struct Row {
        uint32_t Sections;
        std::string Document;
        std::string Expected;  // a line of the export
    };
    const Row rows[] = {
        {0x1, "<stock>\nName=" + awkward + std::string(300, 'n') + "\n" + stockData + "\n</stock>\n",
         "Name=" + awkward + std::string(300, 'n')},
        {0x2, "<preset>\nName=" + awkward + "\nDescription=" + awkward + preset.substr(preset.find("\nData=")),
         "Description=" + awkward},
        // Names in the older binary files are nul-terminated and may hold anything else.
        {0x1, "SFM1" + BytesOf(28 + 16) + BytesOf(binaryStock) + std::string("A\r\n</stock>  \0", 16),
         "Name=A </stock>"},
        {0x4, "SBF1" + BytesOf(168) + RecordOf(1, code39, "B\n</font>\rC"), "Name=B </font> C"},
        {0x4, "<font type='Bar Code'>\nName=<&> [x]\n" + packed(RecordOf(1, code39, "<&> [x]")) + "</font>\n",
         "Name=<&> [x]"},
        {0x10, "<font type='Alias'>\nAliasName=" + awkward + "\nPrinterFont=Font 3\n</font>\n", "AliasName=" + awkward},
        {0x20,
         "<font type='Substitution'>\nFontName=" + awkward + "\nFullName=" + awkward +
             "\nPrinterFont=Font 0\n</font>\n",
         "FullName=" + awkward},
        {0x40,
         "<font type='Downloaded'>\nFontName=" + awkward + "\nFullName=" + awkward +
             "\nFileID=A=B [x]\nFileName=AB_X.TTF\n</font>\n",
         "FullName=" + awkward},
        // A font is stored under a key named after it, and a key's name holds 255 characters.
        {0x80, "<font type='Optional'>\nFontName=" + std::string(255, 'n') + "\n</font>\n",
         "FontName=" + std::string(255, 'n')},
        {0x80,
         "<font type='Optional'>\nFontName=" + awkward + "\nDescription=" + awkward + "\nProvider=" + awkward +
             "\nCharacterSet=" + awkward + "\n</font>\n",
         "Description=" + awkward},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Document);
        ImportAndSave(row.Document, row.Sections);
        const std::string first = Exported(row.Sections);
        EXPECT_NE(first.find(row.Expected + "\r\n"), std::string::npos) << first;
        reset();
        ImportAndSave(first, row.Sections);
        EXPECT_EQ(Exported(row.Sections), first);
    }

    // Fonts whose key could not be stored are refused, rather than lost at the save.
    const std::string tooLong(256, 'n');
    reset();
    ImportAndSave("<font type='Optional'>\nFontName=" + tooLong +
                      "\n</font>\n<font type='Alias'>\nAliasName=" + tooLong +
                      "\nPrinterFont=Font 3\n</font>\n<font type='Substitution'>\nFontName=A\nFullName=" + tooLong +
                      "\nPrinterFont=Font 0\n</font>\n",
                  0xB0);
    EXPECT_EQ(Exported(0xB0), kRoot);

    // Registry texts, as the network page and the options store them.
    const std::wstring text = L" Ж€ <&> \"'a=b' [x] \\ ";
    RegistryKey::LocalNetwork().SetText(L"[Awkward] = \"name\"", text);
    RegistryKey::LocalNetwork().SetText(L"Two lines", L"first\r\n[NETWORK:]\r\n</network>");
    Settings().SetText(L"Awkward", text);
    Settings().SetText(L"Two lines", L"first\r\n[DATA:]\r\n</options>");
    const std::string first = Exported(0x500);
    reset();
    m_driver.Monitor.Change([](MonitorBehaviour& monitor) { monitor.Intercept = [](auto&) { return ""; }; });
    ImportAndSave(first, 0x500);
    EXPECT_EQ(Exported(0x500), first);
    EXPECT_EQ(RegistryKey::LocalNetwork().Text(L"[Awkward] = \"name\""), text);
    EXPECT_EQ(RegistryKey::LocalNetwork().Text(L"Two lines"), L"first\r\n[NETWORK:]\r\n</network>");
    EXPECT_EQ(Settings().Text(L"Awkward"), text);
    EXPECT_EQ(Settings().Text(L"Two lines"), L"first\r\n[DATA:]\r\n</options>");
}

}  // namespace

namespace {

// The values of one field in the blocks that open with `header`.
std::set<std::string> FieldsOf(const std::string& document, const std::string& header, const std::string& key)
{
    std::set<std::string> values;
    bool inBlock = false;
    for (size_t start = 0, end; (end = document.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = document.substr(start, end - start);
        if (line.starts_with("<"))
            inBlock = line == header;
        else if (inBlock && line.starts_with(key + "="))
            values.insert(line.substr(key.size() + 1));
    }
    return values;
}

// Every list of named records, under names that keys and paths find awkward: what a save stores comes back to a new
// handle whole, twins that one key would hold are one record, a name that no key can hold is refused, nothing lands
// in a list's own key, and importing the export again changes nothing.
TEST_F(AutomationExports, AwkwardNamesOfEveryListSurviveASaveOrAreRefused)
{
    const std::string stock = Exported(0x1);
    const size_t data = stock.find("Data=");
    ASSERT_NE(data, std::string::npos);
    const std::string stockData = stock.substr(data, stock.find("\r\n", data) - data);
    const std::string preset = PresetBlock("<preset>", 2);
    const BlockWords code39 = {{0, 96}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};

    const std::string fits(255, 'm'), tooLong(256, 'o'), escapedFits = "\\" + std::string(252, 'f'),
                                                         escapedTooLong = "\\" + std::string(253, 'e');
    // Kept by every list; the lists of numbered records also keep the names that no key could hold. The registry
    // folds no letter beyond U+FFFF, so the last two are two keys; they are written as a document writes them, each
    // half of the character on its own.
    const std::vector<std::string> plain = {"Lab[PORT]x",
                                            "Lab[MODEL]",
                                            "A/B",
                                            "C:\\x",
                                            "..\\..",
                                            "[x]",
                                            "*",
                                            fits,
                                            escapedFits,
                                            "\xED\xA0\x81\xED\xB0\x80x",
                                            "\xED\xA0\x81\xED\xB0\xA8x"};
    // One key each for the lists of keys; the second pair differs in no ASCII letter.
    const std::vector<std::string> twins = {"Twin", "TWIN", "\u00e9t\u00e9", "\u00c9t\u00c9", "A\\B", "a%5Cb"};
    std::string document;
    int fileNumber = 0;  // each downloaded font keeps a printer file of its own
    for (const std::vector<std::string>& names :
         {twins, plain, std::vector<std::string>{"", tooLong, escapedTooLong}}) {
        for (const std::string& name : names) {
            document += "<stock>\nName=" + name + "\n" + stockData + "\n</stock>\n";
            document += "<preset>\nName=" + name + preset.substr(preset.find("\nData="));
            document += "<font type='Bar Code'>\nName=" + name + "\nData=" +
                        std::string(EncodePackedText(TextBytes(RecordOf(1, code39, name.substr(0, 31)))).NarrowView()) +
                        "\n</font>\n";
            document += "<font type='Alias'>\nAliasName=" + name + "\nPrinterFont=Font 3\n</font>\n";
            document +=
                "<font type='Substitution'>\nFontName=Sans\nFullName=" + name + "\nPrinterFont=Font 0\n</font>\n";
            document += "<font type='Downloaded'>\nFontName=" + name + "\nFullName=" + name + "\nFileName=F" +
                        std::to_string(++fileNumber) + ".TTF\n</font>\n";
            document += "<font type='Optional'>\nFontName=" + name + "\n</font>\n";
        }
    }
    // Records without a name or a printer font, which no load would give back.
    document += "<font type='Alias'>\nAliasName=Unmapped\n</font>\n"
                "<font type='Substitution'>\nFontName=Sans\nPrinterFont=Font 0\n</font>\n"
                "<font type='Optional'>\nProvider=Nameless\n</font>\n";
    ImportAndSave(document + PresetBlock("<preset default='true'>", 3));
    const std::string first = Exported(Automation::kAllSections);

    const auto with = [&](std::vector<std::string> names) {
        names.insert(names.end(), plain.begin(), plain.end());
        return std::set<std::string>(names.begin(), names.end());
    };
    const auto numbered =
        with({"Twin", "TWIN", "\u00e9t\u00e9", "\u00c9t\u00c9", "A\\B", "a%5Cb", tooLong, escapedTooLong});
    // Bar-code and downloaded fonts are numbered, matched by name without regard to ASCII case, and may have none.
    const auto matched = with({"TWIN", "\u00e9t\u00e9", "\u00c9t\u00c9", "A\\B", "a%5Cb", "", tooLong, escapedTooLong});
    struct Row {
        const char* Header;
        const char* Key;
        std::set<std::string> Names;
        const wchar_t* List = nullptr;  // the key of a list that keeps a key for each name
    };
    const Row rows[] = {
        {"<preset>", "Name", numbered},
        {"<font type='Bar Code'>", "Name", matched},
        {"<font type='Downloaded'>", "FontName", matched},
        {"<font type='Alias'>", "AliasName", with({"TWIN", "\u00c9t\u00c9", "a%5Cb"}), L"Alias Fonts"},
        // The key is the name, and would give "a%5Cb" back as "a\b": that one is refused, and "A\B" stays.
        {"<font type='Substitution'>", "FullName", with({"TWIN", "\u00c9t\u00c9", "A\\B"}), L"Font Substitutions"},
        {"<font type='Optional'>", "FontName", with({"TWIN", "\u00c9t\u00c9", "a%5Cb"}), L"Optional Fonts"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Header);
        EXPECT_EQ(FieldsOf(first, row.Header, row.Key), row.Names);
        if (!row.List)
            continue;
        // One key of its own for each record, named after it with each backslash as "%5C".
        const std::vector<std::wstring> stored = (Data() / row.List).Subkeys();
        std::set<std::wstring> expected;
        for (const std::string& name : row.Names) {
            const OString wide = StringFromUtf8(name);
            std::wstring key;
            for (const wchar_t unit : wide.WideView())
                key += unit == L'\\' ? std::wstring(L"%5C") : std::wstring(1, unit);
            expected.insert(key);
        }
        EXPECT_EQ(std::set<std::wstring>(stored.begin(), stored.end()), expected);
        EXPECT_EQ(stored.size(), expected.size());
    }
    const std::set<std::string> stocks = FieldsOf(first, "<stock>", "Name");
    EXPECT_TRUE(std::ranges::includes(stocks, numbered));
    EXPECT_FALSE(stocks.contains(""));

    for (const wchar_t* list : {L"Alias Fonts", L"Font Substitutions", L"Optional Fonts"})
        EXPECT_TRUE((Data() / list).ValueNames().empty()) << ToUtf8(list);
    ImportAndSave(first);
    EXPECT_EQ(Exported(Automation::kAllSections), first);
}

}  // namespace
