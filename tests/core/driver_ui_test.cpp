// The driver UI object as its pages use it: applying, connecting, presets, and the family's storage rules.
#include "core/prtui.h"

#include "comm/monitor_interface.h"
#include "common/import_redirection.h"
#include "core/common_ids.h"
#include "core/exports_test.h"
#include "core/page/prtpage.h"
#include "core/settings_document.h"
#include "core/status_monitor.h"
#include "family/extui.h"
#include "services/stored_lock.h"
#include "support/connected_printer_test.h"
#include "support/deny_writes.h"
#include "support/held_settings_lock.h"
#include "support/registry_faults.h"

#include <atomic>
#include <map>
#include <thread>

namespace {

class DriverUI : public ConnectedPrinterTest {
protected:
    DriverUI() : ConnectedPrinterTest(MonitorInterface) {}

    prtui& Open(const PrinterSetup& printer = kLabel1, uint32_t flags = 0)
    {
        m_ui.reset();
        if (!IsPrinterInstalled(printer.Name))
            Install(printer);
        m_ui = CreateDriverUI();
        m_ui->OpenByName(printer.Name, nullptr, flags);
        return *m_ui;
    }

    std::wstring Text(unsigned id, const wchar_t* port = L"") const
    {
        OString text = m_ui->LoadString(id);
        text.Replace("%s", port);
        return text.WideStr();
    }

    static RegistryKey Data() { return RegistryKey::PrinterData(kLabel1.Name); }

    std::unique_ptr<prtui> m_ui;
};

TEST_F(DriverUI, ReportsTheResultThroughTheThirdPageFromTheEnd)
{
    using Results = decltype(RecordingSheet::Results);
    const std::pair<int, Results> cases[] = {{5, {{3, 1}, {3, 0}}}, {2, {{1, 1}, {1, 0}}}, {0, {}}};
    for (const auto& [pageCount, expected] : cases) {
        RecordingSheet sheet;
        sheet.PageCount = pageCount;
        Open().InitDocumentSheet(sheet.Info);
        m_ui->Apply(nullptr);
        m_ui->SetSheetResult();
        EXPECT_EQ(sheet.Results, expected);
    }

    RecordingSheet device;
    Open(kLabel1, OpenFlag::kDeviceSheet).InitDocumentSheet(device.Info);
    m_ui->Apply(nullptr);
    EXPECT_TRUE(device.Results.empty());
}

TEST_F(DriverUI, SharesTheUsersDefaultsButNotADocumentsLayout)
{
    Install(kLabel1);
    (Data() / L"Settings").SetFlag(L"Share Settings Between Users", true);
    const auto applyThenReopen = [&](uint32_t flags, short copies, const char* command) {
        DevModeBuffer devMode(Open(kLabel1, flags).GetDevMode());
        devMode.SetCopies(copies);
        devMode.GetFamilyBlock()->SetText(command, 0);
        m_ui->Apply(nullptr);
        const DevModeBuffer reopened(Open().GetDevMode());
        return std::pair(int{reopened.GetCopies()}, std::string(reopened.GetFamilyBlock()->GetText(0)));
    };
    EXPECT_EQ(applyThenReopen(0, 2, "A"), std::pair(1, std::string()));
    (Data() / L"Settings").SetFlag(L"Share Settings Between Documents", true);
    EXPECT_EQ(applyThenReopen(0, 3, "B"), std::pair(1, std::string("B")));
    EXPECT_EQ(applyThenReopen(DM_UPDATE, 4, "C"), std::pair(4, std::string("C")));
}

TEST_F(DriverUI, UndoesARestrictedUsersChangeOnlyWhileSettingsAreShared)
{
    Install(kLabel1);
    (Data() / L"Security").SetNumber(L"Local Access Level", 4);
    Open().GetDevMode()->dmCopies = 2;
    m_ui->Apply(nullptr);

    (Data() / L"Settings").SetFlag(L"Share Settings Between Users", true);
    m_ui->GetDevMode()->dmCopies = 3;
    std::vector<std::tuple<UINT, WPARAM, LPARAM>> posted;
    const auto watch = REDIRECT_IMPORT(GetModuleHandleW(nullptr), PostMessageW,
                                       [&](auto original, HWND window, UINT message, WPARAM code, LPARAM value) {
                                           if (window)
                                               return original(window, message, code, value);
                                           posted.emplace_back(message, code, value);
                                           return TRUE;
                                       });
    UiSession ui([&] { m_ui->Apply(nullptr); });
    const std::wstring message = ui.AnswerMessageBox(IDOK);
    ui.Join();
    EXPECT_EQ(message, Text(2195));
    EXPECT_EQ(m_ui->GetDevMode()->dmCopies, 2);
    EXPECT_EQ(posted, (decltype(posted){{PSM_QUERYSIBLINGS, 7000, 1}}));
}

TEST_F(DriverUI, TellsWhyItCannotConnect)
{
    struct Case {
        const PrinterSetup& Printer;
        const char* PortType;
        bool Bidirectional, Disconnected;
        DWORD Error;
    };
    const Case cases[] = {
        {kLabel1, "USB", true, false, 0},
        {kLabel1, "COM", true, true, 0x20000001},
        {kLabel2, "LPT", true, false, 0x20000002},
        {kLabel1, "FILE", false, false, 0x20000002},
        {kLabelWithoutBidi, "COM", true, false, 0x20000003},
        {kLabel1, "TCP/IP", false, false, 0x20000004},
    };
    for (const Case& row : cases) {
        m_monitor.Change([&](MonitorBehaviour& monitor) {
            monitor.PortType = row.PortType;
            monitor.IsBidirectional = row.Bidirectional;
            monitor.IsDisconnected = row.Disconnected;
        });
        const bool connected = Open(row.Printer).Connect();
        EXPECT_EQ(GetLastError(), row.Error);
        EXPECT_EQ(connected, row.Error == 0);
    }
}

TEST_F(DriverUI, RetriesAConnectionForAsLongAsTheUserAsks)
{
    m_monitor.Change([](MonitorBehaviour& monitor) {
        monitor.PortType = "LPT";
        monitor.IsBidirectional = false;
    });
    Open();
    const std::wstring expected = Text(528, L"COM1:") + L"  " + Text(529) + L"\r\n\r\nMore";
    bool connected = false;
    UiSession ui([&] { connected = m_ui->ConnectWithRetry(UWindow(), "More"); });
    EXPECT_EQ(ui.AnswerMessageBox(IDRETRY), expected);
    const OpenDialog again = ui.WaitForMessageBox();
    m_monitor.Change([](MonitorBehaviour& monitor) { monitor.IsBidirectional = true; });
    again.Click(IDRETRY);
    ui.Join();
    EXPECT_TRUE(connected);
}

TEST_F(DriverUI, AsksUntilTheNetworkAnswersOrIsSwitchedOff)
{
    Install(kServersLabel);
    m_monitor.Change([](MonitorBehaviour& monitor) { monitor.OverNetwork = MonitorBehaviour::Network::ClosesEarly; });
    UiSession ui([&] { Open(kServersLabel); });
    const OpenDialog first = ui.WaitForDialog(783);
    first.Click(783);
    first.WaitUntilClosed();
    ui.WaitForDialog(774).Click(774);
    ui.Join();
    EXPECT_FALSE(m_ui->GetPortMonitorState().GetNetworkCommunication());
}

// For a printer of this computer, only administrators may switch it off.
TEST_F(DriverUI, SaysSoWhenTheNetworkCannotBeSwitchedOff)
{
    Install(kServersLabel);
    m_monitor.Change([](MonitorBehaviour& monitor) { monitor.OverNetwork = MonitorBehaviour::Network::ClosesEarly; });
    {
        const auto readOnly = DenyWrites((RegistryKey::Machine() / L"Network\\@localhost").Path());
        UiSession ui([&] { Open(kServersLabel); });
        ui.WaitForDialog(774).Click(774);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), Text(IDS_ACCESS_DENIED));
        ui.Join();
        EXPECT_TRUE(m_ui->GetPortMonitorState().GetNetworkCommunication());
    }
    UiSession closing([&] { m_ui.reset(); });
    closing.WaitForDialog(774).Click(774);  // the check at closing asks again
    closing.Join();
}

TEST_F(DriverUI, EndsTheNetworkCheckWhenItHasNoDialog)
{
    ArchiveEntries archive = ReadArchive("base");
    archive.erase("base-r[enu].dll");
    WriteArchive("base", archive);
    m_monitor.Change([](MonitorBehaviour& monitor) { monitor.OverNetwork = MonitorBehaviour::Network::ClosesEarly; });
    EXPECT_TRUE(Open(kServersLabel).GetPortMonitorState().GetNetworkCommunication());
}

TEST_F(DriverUI, EndsTheNetworkCheckWhereNobodyCouldSeeItsDialog)
{
    Install(kServersLabel);
    m_monitor.Change([](MonitorBehaviour& monitor) { monitor.OverNetwork = MonitorBehaviour::Network::ClosesEarly; });
    UiSession ui([&] {
        const HWINSTA interactive = GetProcessWindowStation();
        const UniqueResource<HWINSTA, CloseWindowStation> service(
            CreateWindowStationW(L"Service", 0, WINSTA_ALL_ACCESS, nullptr));
        ASSERT_TRUE(SetProcessWindowStation(service.Get()));
        EXPECT_TRUE(Open(kServersLabel).GetPortMonitorState().GetNetworkCommunication());
        m_ui.reset();
        SetProcessWindowStation(interactive);
    });
    ui.Join();
}

TEST_F(DriverUI, UpdatesThePrintServerOnClosingUnlessBlocked)
{
    Open(kServersLabel).GetModel().GetPrinterRegistry().SetDWord("Settings:Changed", 1);
    m_ui->BlockUpdates();
    m_ui->SaveSettings();
    m_ui.reset();
    EXPECT_TRUE(m_monitor.MessagesWith("action='update'").empty());

    Open(kServersLabel).GetModel().GetPrinterRegistry().SetDWord("Settings:Changed", 2);
    m_ui.reset();
    EXPECT_NE(m_monitor.SharedSettings().find("\"Changed\"=dword:00000002"), std::string::npos);
}

TEST_F(DriverUI, PutsTheBuiltInPresetsFirst)
{
    Open().GetPresetList().Append(std::make_unique<Preset>())->SetName("A");
    m_ui->GetDevMode()->dmCopies = 2;
    m_ui->AddBuiltInPresets();
    std::vector<std::pair<std::wstring, int>> presets;
    for (const Preset& preset : m_ui->GetPresetList())
        presets.emplace_back(preset.GetName().WideStr(), preset.GetDevMode().GetCopies());
    EXPECT_EQ(presets, (decltype(presets){{Text(4102), 2}, {Text(4103), 1}, {L"A", 1}}));
}

TEST_F(DriverUI, CountsWhatADocumentHoldsAndNothingOfAFailedExport)
{
    const OString path = (ScratchFolder() / "all.sds").wstring();
    EXPECT_EQ(ImportDefaultSettings(Open(), SettingsSection::kAll).Stocks, 8);
    for (const SettingsDocumentCounts& counts : {ExportDriverSettings(*m_ui, path, SettingsSection::kAll).value(),
                                                 ImportDriverSettings(*m_ui, path, SettingsSection::kAll)}) {
        EXPECT_EQ(counts.Stocks, 8);
        EXPECT_EQ(counts.Presets, 0);
        EXPECT_TRUE(counts.Options && counts.DefaultPreset && counts.Network);
    }
    EXPECT_FALSE(ExportDriverSettings(*m_ui, path + "\\not a folder", SettingsSection::kAll));

    WriteBytes(path.WideStr(), "<security>\n</security>\n<preset default='true'>\n</preset>\n");
    const SettingsDocumentCounts counts = ImportDriverSettings(*m_ui, path, SettingsSection::kAll);
    EXPECT_FALSE(counts.Network || counts.DefaultPreset);
}

// A document is outside text, and its file names reach the printer's commands when a font is downloaded or deleted.
// A file that two fonts kept would be overwritten by the download of one and removed with either.
TEST_F(DriverUI, ImportsOnlyFontsWhosePrinterFilesTheFamilyAllowsAndNoOtherFontKeeps)
{
    constexpr uint32_t kFonts = SettingsSection::kDownloadedFonts | SettingsSection::kOptionalFonts;
    const OString path = (ScratchFolder() / "fonts.sds").wstring();
    const auto import = [&](const std::string& document) {
        WriteBytes(path.WideStr(), document);
        return ImportDriverSettings(*m_ui, path, kFonts);
    };
    Open();
    ASSERT_EQ(
        import("<font type='Optional'>\nFontName=Card\nFileName=CARD.TTF\nLocation=00000000\n</font>\n").OptionalFonts,
        1);

    struct Row {
        const char* FullName;
        const char* FileName;
        const char* Location;
        bool Taken;
        const char* Other = "";  // lines of further fields
    };
    // Each in turn, after the fonts above it.
    const Row rows[] = {
        {"Star", "*", "00000000", false},
        {"Quote", "A\",9,x.TTF", "00000000", false},
        {"Line", "B.TTF\rKILL \"*\"", "00000000", false},
        {"Blank", " C.TTF", "00000000", false},
        {"Card", "card.ttf", "00000000", false},  // the optional font's
        {"Card", "CARD.TTF", "00000001", true},   // in another location
        {"One", "one.ttf", "00000000", true},
        {"Two", "ONE.TTF", "00000000", false},  // One's
        {"ONE", "ONE.TTF", "00000000", true},   // One itself, in its place
        {"Id", "ID.TTF", "00000000", false, "FileID=X\rKILL \"*\"\n"},
        {"Path", "PATH.TTF", "00000000", false, "FilePath=X\"\n"},
        {"Late", "late.ttf", "00000000", false},  // the file of an optional font further down
    };
    std::string document;
    int taken = 0;
    for (const Row& row : rows) {
        document += std::string("<font type='Downloaded'>\nFullName=") + row.FullName + "\nFileName=" + row.FileName +
                    "\nLocation=" + row.Location + "\n" + row.Other + "</font>\n";
        taken += row.Taken;
    }
    document += "<font type='Optional'>\nFontName=Bad\nFileName=*\n</font>\n"
                "<font type='Optional'>\nFontName=Fine\nFileName=FINE.VF1\n</font>\n"
                "<font type='Optional'>\nFontName=Late\nFileName=LATE.TTF\nLocation=00000000\n</font>\n";

    const SettingsDocumentCounts counts = import(document);
    EXPECT_EQ(counts.DownloadedFonts, taken);
    EXPECT_EQ(counts.OptionalFonts, 2);
    std::vector<std::string> fonts;
    for (const DownloadedFont& font : m_ui->GetDownloadedFontManager())
        fonts.push_back(std::string((font.GetFullName() + " " + font.GetFileName()).NarrowView()) + " " +
                        std::to_string(font.Info.Location));
    EXPECT_EQ(fonts, (std::vector<std::string>{"Card CARD.TTF 1", "ONE ONE.TTF 0"}));
    std::vector<std::string> optional;
    for (const OptionalFontInfo& font : m_ui->GetOptionalFonts())
        optional.push_back(std::string(font.Name.NarrowView()));
    EXPECT_EQ(optional, (std::vector<std::string>{"Card", "Fine", "Late"}));
}

TEST_F(DriverUI, OffersThePagesActionsByModelAndPort)
{
    const std::tuple<const PrinterSetup&, int, unsigned> cases[] = {
        {kLabel1, 1023, 0x23}, {kLabel3, 1023, 0},    {kLabel1, 1018, 0},           {kLabel3, 1018, 0x13},
        {kLabel1, 1027, 0x13}, {kLabel2, 1024, 0x13}, {kLabelWithoutBidi, 1027, 0}, {kServersLabel, 1027, 0x13},
    };
    for (const auto& [printer, action, flags] : cases) {
        prtpage page(Open(printer), nullptr);
        EXPECT_EQ(m_ui->GetActionFlags(page, action), flags) << action;
    }
    EXPECT_EQ(m_ui->GetActionName(1015), "");
    EXPECT_EQ(m_ui->GetActionName(1026), Text(2490));
}

TEST_F(DriverUI, OffersTheMemoryCardOnKevo2ModelsOnly)
{
    EXPECT_EQ(Open(kLabel2).GetStorageLocationOptions().Formats.LocationIDs, (OTypedArray<int>{1, 0}));
    FontDownloadOptions options;
    Open(kLabel1).QueryFontDownloadOptions(options);
    EXPECT_EQ(options.LocationIDs, (OTypedArray<int>{1, 0, 2}));
    EXPECT_EQ(options.LocationNames, (OStringArray{Text(7431), Text(7430), Text(7432)}));
}

TEST_F(DriverUI, FollowsThePrintersFileNameRules)
{
    using enum DownloadedFontType;
    Open();
    const OString invalid = Text(4451);
    const OString length = "A file name must be 1 to 8 characters long.";
    // Kind None stands for CheckFileName. The outcome is the new name, or the message.
    const std::tuple<DownloadedFontType, const char*, OString> cases[] = {
        {TrueType, " abc ", "ABC.TTF"},  {TrueType, "arialr.ttf", "ARIALR.TTF"},
        {Bitmap, "a_1.TTF", "A_1.VF1"},  {TrueType, "a b", invalid},
        {TrueType, "abcdefghi", length}, {Bitmap, ".vf1", length},
        {None, "logo.pcx", "LOGO.PCX"},  {None, "logo", "LOGO"},
        {None, "logo.jpeg", invalid},    {None, "a.b.c", invalid},
        {None, "a.\"", invalid},         {None, "", invalid},
        {None, ".pcx", length},
    };
    for (const auto& [kind, name, outcome] : cases) {
        FontFileRecord file;
        file.Kind = kind;
        file.FileName = name;
        const bool accepted = kind == None ? m_ui->CheckFileName(file) : m_ui->MakeFontFileName(file);
        EXPECT_EQ(accepted ? file.FileName : file.MessageText, outcome) << name;
    }
}

// A printer whose drives hold given files; a drive that is left out cannot be listed.
class UIWithDrives : public extui {
public:
    std::map<OString, std::vector<FileProperties>> Drives;

private:
    struct Files : FileSystem {
        explicit Files(const UIWithDrives& owner) : Owner(owner) {}

        FileResult GetDrives(DiskInformation& drives) override
        {
            drives = {{.Name = "R:"}, {.Name = "F:"}};
            return FileResult::Success;
        }
        FileResult ListDirectory(const OString& path, FilePropertiesArray& listing) override
        {
            if (!Owner.Drives.contains(path))
                return FileResult::Failed;
            std::ranges::copy(Owner.Drives.at(path), std::back_inserter(listing.Entries));
            return FileResult::Success;
        }

        const UIWithDrives& Owner;
    };

    std::unique_ptr<FileSystem> CreatePrinterFileSystem() override { return std::make_unique<Files>(*this); }
};

TEST_F(DriverUI, MarksExactlyTheListedFontsPresentAndNoneAfterAFailedListing)
{
    using enum DownloadedFontStatus;
    UIWithDrives printer;
    printer.OpenByName(Install(kLabel1), nullptr, 0);
    for (const char* name : {"one.ttf", "TWO.VF1", "LOGO.PCX", "GONE.TTF"})
        printer.GetDownloadedFontManager().Append(std::make_unique<DownloadedFont>())->SetFileName(name);
    printer.SaveSettings();
    const auto statuses = [&] {
        std::vector<DownloadedFontStatus> all;
        for (const DownloadedFont& font : printer.GetDownloadedFontManager())
            all.push_back(font.Status);
        return all;
    };

    printer.Drives["R:"] = {{.Name = "ONE.TTF", .Type = FileType::TrueTypeFont, .Size = 900}};
    EXPECT_FALSE(printer.UpdateDownloadedFontStatus(UWindow()));
    EXPECT_EQ(statuses(), std::vector(4, NotVerified));

    printer.Drives["F:"] = {{.Name = "TWO.VF1", .Type = FileType::BitmapFont},
                            {.Name = "LOGO.PCX", .Type = FileType::Graphics}};
    EXPECT_TRUE(printer.UpdateDownloadedFontStatus(UWindow()));
    EXPECT_EQ(statuses(), (std::vector{Present, Present, NotPresent, NotPresent}));
    EXPECT_EQ(printer.GetDownloadedFontManager().GetHead()->Info.DataSize, 900u);
}

TEST(StatusMonitorCommandLine, KeepsThePathAndTheNameOneArgumentEach)
{
    EXPECT_EQ(MakeStatusMonitorArguments("C:\\d\\m.d64", "open", "\\\\host\\A B", true),
              R"(C:\d\m.d64,StatusMonitor open "\\host\A B")");
    EXPECT_EQ(MakeStatusMonitorArguments("C:\\my d\\m.d64", "OPEN", "4\" wide", false),
              R"("C:\my d\m.d64",StatusMonitor OPEN "4\" wide" -i)");
    EXPECT_EQ(MakeStatusMonitorArguments("m.d64", "hide", "\\\\host\\\" x", false),
              R"(m.d64,StatusMonitor hide "\\host\\\" x")");
}

TEST(CopyrightNotice, GivesItsFirstAndLastYear)
{
    const std::tuple<const char*, int, int> cases[] = {
        {"(C) 2003-2012 Corvane", 2003, 2012}, {"(C) 1999 Corvane", 1999, 1999}, {"Corvane", 0, 0}};
    for (const auto& [notice, first, last] : cases) {
        EXPECT_EQ(CopyrightYears::Parse(notice).First, first);
        EXPECT_EQ(CopyrightYears::Parse(notice).Last, last);
    }
}

// A list that the registry keeps, or that another program holds, is not reset: nothing of it goes, and the reset says
// so. Once the registry lets go, the reset succeeds.
TEST_F(DriverUI, AResetThatCannotTakeAListAwaySaysSoAndLosesNoneOfIt)
{
    Open();
    const struct {
        uint32_t Section;
        RegistryKey Key;
    } lists[] = {{SettingsSection::kStocks, RegistryKey::Machine() / L"Paper Sizes"},
                 {SettingsSection::kPresets, Data() / L"Presets"},
                 {SettingsSection::kDataFonts, Data() / L"Data Fonts"},
                 {SettingsSection::kAliasFonts, Data() / L"Alias Fonts"},
                 {SettingsSection::kSubstitutions, Data() / L"Font Substitutions"}};
    const auto fill = [](const RegistryKey& key) {
        key.SetText(L"Kept", L"kept");
        (key / L"Record").SetText(L"Kept", L"kept");
    };
    const auto kept = [](const RegistryKey& key) {
        return key.Text(L"Kept") == L"kept" && (key / L"Record").Text(L"Kept") == L"kept";
    };
    for (const auto& [section, key] : lists) {
        SCOPED_TRACE(ToUtf8(key.Path()));
        fill(key);
        {
            const auto refusal = RefuseChangesOfKey(L"HKEY_LOCAL_MACHINE\\" + key.Path());
            EXPECT_FALSE(ResetDriverSettings(*m_ui, section));
            EXPECT_TRUE(refusal->Met());
        }
        EXPECT_TRUE(kept(key));
        EXPECT_TRUE(ResetDriverSettings(*m_ui, section));
        EXPECT_FALSE(key.Text(L"Kept"));
    }

    const RegistryKey& dataFonts = lists[2].Key;
    fill(dataFonts);
    {
        const HeldSettingsLock held(m_ui->GetModel().GetPrinterRegistry(), "DATA:Data Fonts");
        EXPECT_FALSE(ResetDriverSettings(*m_ui, SettingsSection::kDataFonts));
    }
    EXPECT_TRUE(kept(dataFonts));
}

// A load that finds what a stopped save left has the list saved again, changed or not; when the registry refuses that
// save, saving says so, and once it lets go the leftover is cleared.
TEST_F(DriverUI, SavingAListSaysSoWhenWhatAStoppedSaveLeftCannotBeCleared)
{
    const struct {
        RegistryKey Key;
        const wchar_t* Leftover;  // past the stored entries
        bool (prtui::*Save)();
    } lists[] = {{Data() / L"Presets", L"Preset 90: Name", &prtui::SavePresets},
                 {RegistryKey::Machine() / L"Paper Sizes", L"Form 90: Name", &prtui::SaveStocks}};
    Open();
    for (const auto& [key, leftover, save] : lists) {
        SCOPED_TRACE(ToUtf8(key.Path()));
        key.SetText(leftover, L"Half");
        Open();
        std::ignore = m_ui->GetPresetList();
        std::ignore = m_ui->GetStockList();
        {
            const auto refusal = RefuseChangesOfKey(L"HKEY_LOCAL_MACHINE\\" + key.Path());
            EXPECT_FALSE((*m_ui.*save)());
            EXPECT_FALSE(m_ui->SaveSettings());
        }
        EXPECT_TRUE(key.Text(leftover));
        EXPECT_TRUE((*m_ui.*save)());
        EXPECT_FALSE(key.Text(leftover));
    }
}

}  // namespace
