// The file manager, on the printer's drives and on real files.
#include "pages/tools/tools_page_test.h"

#include "common/import_redirection.h"
#include "pages/tools/files/entry_names.h"
#include "pages/tools/files/file_retrieval.h"
#include "pages/tools/files/storage_sizes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <shlobj.h>
#include <string_view>

namespace {

namespace fs = std::filesystem;

enum FileCommand {
    kDelete = 40051,
    kRename,
    kCopy,
    kRetrieve,
    kAdd,
    kNewDirectory,
    kIconView = 40059,
    kRefresh = 40065,
    kProperties = 40067,
    kCut = 40069,
    kPaste = 40071,
    kSelectAll = 40073,
};

constexpr int kFileList = 877;
constexpr int kLocation = 875;
constexpr int kRequestedName = 878;

// The paths of all files below the folder, relative to it.
std::set<std::string> FilesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(entry.path().lexically_relative(folder).generic_string());
    }
    return files;
}

// The port monitor asks for the printer's status whenever it likes.
std::string WithoutStatusQueries(std::string received)
{
    constexpr std::string_view kStatusQuery = "\x1B!?";
    for (size_t at; (at = received.find(kStatusQuery)) != received.npos;)
        received.erase(at, kStatusQuery.size());
    return received;
}

class FileManager : public ToolsPageTest {
protected:
    static void Open(const OpenDialog& dialog, const std::wstring& row)
    {
        dialog.Select(kFileList, row);
        dialog.PressKey(kFileList, VK_RETURN);
    }

    static void WaitForRows(const OpenDialog& dialog, const Texts& rows)
    {
        WaitUntil([&] { return dialog.Items(kFileList) == rows; }, "the rows");
    }

    static void AlsoSelect(const OpenDialog& dialog, int row)
    {
        const LVITEMW selected{.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
        dialog.Send(kFileList, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&selected));
    }
};

TEST_F(FileManager, ListsAddsAndDeletesThePrintersFiles)
{
    Printer().StoreFile('F', "SHIP.BAS", "x");
    Printer().StoreFile('F', "ARIAL.TTF", "x");
    const std::string picture("\0\r\n\x1A\xFF\"", 6);
    WriteBytes(ScratchFolder() / "LOGO.PCX", picture);

    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 1023, kFileList);
    EXPECT_EQ(dialog.Items(kFileList), (Texts{L"E: (Memory Card)", L"F: (Flash Memory)", L"R: (Main Memory)"}));
    dialog.Select(kFileList, L"F: (Flash Memory)");
    dialog.Command(kRetrieve);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(188));
    Open(ui.WaitForDialog(kFileList), L"F: (Flash Memory)");
    WaitForRows(dialog, {L"[..]", L"ARIAL.TTF", L"SHIP.BAS"});

    dialog.Command(kAdd);
    ui.ChooseFile(ScratchFolder() / "LOGO.PCX");
    WaitForRows(dialog, {L"[..]", L"ARIAL.TTF", L"LOGO.PCX", L"SHIP.BAS"});
    EXPECT_EQ(Printer().File('F', "LOGO.PCX"), picture);

    dialog.Select(kFileList, L"SHIP.BAS");
    EXPECT_EQ(dialog.Text(kLocation), L"F:\\SHIP.BAS");
    EXPECT_EQ(EnabledCommands(ui, dialog, 831, {kDelete, kRename, kRetrieve, kAdd, kNewDirectory, kProperties}),
              (std::vector<int>{kDelete, kAdd, kProperties}));
    dialog.PressKey(kFileList, VK_DELETE);
    EXPECT_NE(ui.AnswerMessageBox(IDYES).find(L"SHIP.BAS"), std::wstring::npos);
    WaitForRows(dialog, {L"[..]", L"ARIAL.TTF", L"LOGO.PCX"});

    dialog.Command(kSelectAll);
    dialog.Command(kDelete);
    ui.AnswerMessageBox(IDYES);
    WaitForRows(dialog, {L"[..]"});
    WaitUntil(
        [&] {
            return WithoutStatusQueries(Printer().Received())
                .ends_with("KILL F,\"*\"\r\nDIAGNOSTIC REPORT FFILELIST\r\n");
        },
        "one deletion of all, then the new list");
}

// To the printer "*" is every file of the drive, so a file that its listing names so cannot be deleted alone.
TEST_F(FileManager, DeletesAllFilesOnlyWhenAllAreChosen)
{
    Printer().StoreFile('F', "*", "x");
    Printer().StoreFile('F', "LOGO.PCX", "x");
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 1023, kFileList);
    Open(dialog, L"F: (Flash Memory)");
    WaitForRows(dialog, {L"[..]", L"*", L"LOGO.PCX"});

    dialog.Select(kFileList, L"*");
    dialog.Command(kDelete);
    ui.AnswerMessageBox(IDYES);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190));
    EXPECT_EQ(Printer().File('F', "LOGO.PCX"), "x");
    EXPECT_EQ(WithoutStatusQueries(Printer().Received()).find("KILL"), std::string::npos);
}

TEST_F(FileManager, ReturnsToTheDrivesWhenThePrinterDoesNotAnswer)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenAction(ui, 1023, kFileList);
    const Texts drives = dialog.Items(kFileList);
    Printer().SetSwitchedOn(false);
    Open(dialog, drives[0]);
    ui.AnswerMessageBox(IDCANCEL);  // the query's own
    EXPECT_EQ(ui.AnswerMessageBox(IDCANCEL), LocaleText(186));
    WaitForRows(dialog, drives);
    EXPECT_EQ(dialog.Text(kLocation), L"");

    Printer().SetSwitchedOn(true);
    Open(dialog, drives[0]);
    WaitForRows(dialog, {L"[..]"});
}

// The dialog shows the scratch folder, through this computer's file system.
class HostFileManager : public FileManager {
protected:
    HostFileManager()
    {
        fs::create_directories(m_root / "tree" / "sub" / "deep");
        fs::create_directories(m_root / "out");
        for (const char* file : {"tree/same.txt", "tree/sub/same.txt", "tree/sub/deep/same.txt", "b.txt"})
            WriteBytes(m_root / file, file);
        WriteBytes(m_root / "a1.pcx", std::string(1536, 'a'));
    }

    OpenDialog OpenRoot(UiSession& ui)
    {
        auto keysDown = REDIRECT_IMPORT(m_driver.Module(), GetAsyncKeyState, [](auto, int) { return SHORT{-1}; });
        const OpenDialog dialog = OpenAction(ui, 1023, kFileList);
        keysDown.reset();

        const Texts drives = dialog.Items(kFileList);
        Open(dialog,
             *std::ranges::find_if(drives, [&](auto& row) { return row.starts_with(m_root.root_name().c_str()); }));
        for (const fs::path& name : m_root.relative_path())
            Open(dialog, name);
        return dialog;
    }

    static void EnterName(UiSession& ui, const std::wstring& proposed, const std::wstring& name)
    {
        const OpenDialog request = ui.WaitForDialog(kRequestedName);
        EXPECT_EQ(request.Text(kRequestedName), proposed);
        request.Type(kRequestedName, name);
        request.Click(IDOK);
    }

    const fs::path m_root = ScratchFolder() / "files";
};

TEST_F(HostFileManager, SortsBothWaysAndStoresItsLayoutOnlyOnOk)
{
    const RegistryKey stored = UserSettings() / L"Manage Printer Files";
    UiSession ui = OpenProperties();
    OpenDialog dialog = OpenRoot(ui);
    const Texts byName{L"[..]", L"out", L"tree", L"a1.pcx", L"b.txt"};
    EXPECT_EQ(dialog.Items(kFileList), byName);
    EXPECT_EQ((Texts{dialog.Cell(kFileList, 1, 1), dialog.Cell(kFileList, 3, 1), dialog.Cell(kFileList, 4, 1)}),
              (Texts{L"", L"2 KB", L"1 KB"}));

    ClickColumn(ui, dialog, kFileList, 0);
    EXPECT_EQ(dialog.Items(kFileList), (Texts{L"[..]", L"b.txt", L"a1.pcx", L"tree", L"out"}));
    ClickColumn(ui, dialog, kFileList, 0);
    EXPECT_EQ(dialog.Items(kFileList), byName);
    dialog.Click(IDCANCEL);
    EXPECT_FALSE(stored.Exists());

    dialog = OpenRoot(ui);
    ClickColumn(ui, dialog, kFileList, 1);
    EXPECT_EQ(dialog.Items(kFileList), (Texts{L"[..]", L"out", L"tree", L"b.txt", L"a1.pcx"}));
    ClickColumn(ui, dialog, kFileList, 1);
    dialog.Send(kFileList, LVM_SETCOLUMNWIDTH, 0, 200);
    dialog.Command(kIconView);
    dialog.Click(IDOK);
    EXPECT_EQ(stored.Binary(L"File Column Widths"), BytesOf(std::array{200, 80}));
    EXPECT_EQ(stored.Binary(L"Disk Column Widths"), BytesOf(std::array{190, 80, 80, 80}));
    EXPECT_EQ(stored.Number(L"File Sort Column"), static_cast<DWORD>(-2));
    EXPECT_EQ(stored.Number(L"View Style"), 0u);
}

TEST_F(HostFileManager, CutsCopiesAndPastes)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Command(kNewDirectory);
    EnterName(ui, L"DIR1", L"new");
    WaitForRows(dialog, {L"[..]", L"new", L"out", L"tree", L"a1.pcx", L"b.txt"});

    dialog.Select(kFileList, L"a1.pcx");
    AlsoSelect(dialog, 5);
    dialog.Command(kCut);
    EXPECT_EQ(dialog.Send(kFileList, LVM_GETITEMSTATE, 5, LVIS_CUT), LVIS_CUT);
    EXPECT_EQ(EnabledCommands(ui, dialog, 669, {kCut, kPaste}), std::vector<int>{kCut});
    Open(dialog, L"new");
    dialog.Command(kPaste);
    EXPECT_EQ(dialog.Items(kFileList), (Texts{L"[..]", L"a1.pcx", L"b.txt"}));
    EXPECT_FALSE(fs::exists(m_root / "b.txt"));

    dialog.Select(kFileList, L"b.txt");
    RightClick(ui, dialog, kFileList).Choose(kCopy);
    dialog.Command(kPaste);
    EnterName(ui, L"b.txt2", L"c.txt");
    WaitForRows(dialog, {L"[..]", L"a1.pcx", L"b.txt", L"c.txt"});
    EXPECT_EQ(ReadBytes(m_root / "new" / "c.txt"), "b.txt");
    EXPECT_EQ(EnabledCommands(ui, dialog, 669, {kPaste}), std::vector<int>());

    // A copied file that has gone empties the clipboard.
    dialog.Select(kFileList, L"c.txt");
    dialog.Command(kCopy);
    fs::remove(m_root / "new" / "c.txt");
    dialog.Command(kRefresh);
    EXPECT_EQ(EnabledCommands(ui, dialog, 669, {kPaste}), std::vector<int>());
}

TEST_F(HostFileManager, APasteStopsAtTheFirstFailureAndKeepsTheClipboard)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Select(kFileList, L"a1.pcx");
    AlsoSelect(dialog, 4);
    dialog.Command(kCut);
    fs::remove(m_root / "a1.pcx");
    Open(dialog, L"out");
    dialog.Command(kPaste);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(191));
    EXPECT_TRUE(fs::is_empty(m_root / "out"));
    EXPECT_EQ(EnabledCommands(ui, ui.WaitForDialog(kFileList), 669, {kPaste}), std::vector<int>{kPaste});
}

TEST_F(HostFileManager, PastesWithoutReplacingAnotherFile)
{
    WriteBytes(m_root / "out" / "B.TXT", "other");
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Select(kFileList, L"b.txt");
    dialog.Command(kCopy);
    dialog.Command(kPaste);
    EnterName(ui, L"b.txt2", L"A1.pcx");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190));
    EXPECT_EQ(fs::file_size(m_root / "a1.pcx"), 1536u);
    // A name is no path: it would reach a file of another folder and replace it unasked.
    ui.WaitForDialog(kFileList).Command(kPaste);
    EnterName(ui, L"b.txt2", L"tree\\same.txt");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190));
    EXPECT_EQ(ReadBytes(m_root / "tree" / "same.txt"), "tree/same.txt");
    // Nor does a file go to a device.
    ui.WaitForDialog(kFileList).Command(kPaste);
    EnterName(ui, L"b.txt2", L"aux.dat");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190));

    // Several files stop at the first whose name is taken, and stay on the clipboard.
    ui.WaitForDialog(kFileList).Select(kFileList, L"a1.pcx");
    AlsoSelect(dialog, 4);
    dialog.Command(kCut);
    Open(dialog, L"out");
    dialog.Command(kPaste);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190));
    EXPECT_EQ(ReadBytes(m_root / "out" / "B.TXT"), "other");
    EXPECT_EQ(ReadBytes(m_root / "b.txt"), "b.txt");
    EXPECT_EQ(EnabledCommands(ui, ui.WaitForDialog(kFileList), 669, {kPaste}), std::vector<int>{kPaste});
}

TEST_F(HostFileManager, RenamesWithoutReplacingAnotherFile)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Select(kFileList, L"b.txt");
    for (const wchar_t* taken : {L"A1.PCX", L"tree\\same.txt", L"tree/same.txt", L"nul.txt"}) {
        ui.WaitForDialog(kFileList).Command(kRename);
        EnterName(ui, L"b.txt", taken);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190)) << ToUtf8(taken);
    }
    EXPECT_EQ(ReadBytes(m_root / "tree" / "same.txt"), "tree/same.txt");

    // Wine accepts a change of case but leaves the name as it is, so the call is what can be checked.
    std::wstring movedTo;
    const auto watch =
        REDIRECT_IMPORT(m_driver.Module(), MoveFileExW, [&](auto original, LPCWSTR from, LPCWSTR to, DWORD flags) {
            movedTo = to;
            return original(from, to, flags);
        });
    ui.WaitForDialog(kFileList).Command(kRename);
    EnterName(ui, L"b.txt", L"B.txt");
    ui.WaitForDialog(kFileList).Select(kFileList, 4);
    EXPECT_EQ(movedTo, m_root / "B.txt");

    dialog.Command(kProperties);
    const OpenDialog sheet = ui.WaitForDialog(1176);
    EXPECT_EQ((Texts{sheet.Text(901), sheet.Text(900), sheet.Text(806)}), (Texts{L"Format", L"5 bytes", m_root}));
    for (const auto& [name, message] : {std::pair{L"a1.pcx.", 190}, {L"missing\\c.txt", 190}}) {
        ui.WaitForDialog(1176).Type(1176, name);
        sheet.Click(kApplyButton);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(message));
    }
    ui.WaitForDialog(1176).Type(1176, L"c.txt");
    sheet.Click(IDOK);
    WaitForRows(dialog, {L"[..]", L"out", L"tree", L"a1.pcx", L"c.txt"});
    EXPECT_EQ(ReadBytes(m_root / "c.txt"), "b.txt");
    EXPECT_EQ(fs::file_size(m_root / "a1.pcx"), 1536u);
}

TEST_F(HostFileManager, MakesAFolderOnlyUnderANameOfItsOwn)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    for (const wchar_t* name : {L"tree\\made", L"..\\made", L"TREE.", L"B.txt", L"con.txt", L"a?b"}) {
        dialog.Command(kNewDirectory);
        EnterName(ui, L"DIR1", name);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(190)) << ToUtf8(name);
        EXPECT_TRUE(ui.WaitForDialog(kFileList).Has(kFileList));
    }
    EXPECT_FALSE(fs::exists(m_root / "tree" / "made"));
    EXPECT_FALSE(fs::exists(ScratchFolder() / "made"));
    EXPECT_EQ(dialog.Items(kFileList), (Texts{L"[..]", L"out", L"tree", L"a1.pcx", L"b.txt"}));
}

TEST_F(HostFileManager, DeletingGoesOnAfterAFailureAndCanBeRetried)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Select(kFileList, L"out");
    AlsoSelect(dialog, 2);
    AlsoSelect(dialog, 4);
    dialog.Command(kDelete);
    EXPECT_NE(ui.AnswerMessageBox(IDYES).find(L" 3 "), std::wstring::npos);

    // The tree is not empty.
    EXPECT_EQ(ui.AnswerMessageBox(IDRETRY), LocaleText(187));
    EXPECT_EQ(ui.AnswerMessageBox(IDCANCEL), LocaleText(187));
    WaitForRows(dialog, {L"[..]", L"tree", L"a1.pcx"});
}

TEST_F(HostFileManager, DescribesSeveralEntriesAndADrive)
{
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Select(kFileList, L"tree");
    AlsoSelect(dialog, 3);
    AlsoSelect(dialog, 4);
    dialog.Command(kProperties);
    OpenDialog sheet = ui.WaitForDialog(1176);
    EXPECT_EQ((Texts{sheet.Text(1176), sheet.Text(901), sheet.Text(900)}),
              (Texts{L"1 folder, 2 files", LocaleText(2327), LocaleText(140)}));
    const std::set<std::string> before = FilesBelow(m_root);
    sheet.Click(IDOK);
    EXPECT_EQ(FilesBelow(m_root), before);

    while (ui.WaitForDialog(kFileList).Items(kFileList).front() == L"[..]")
        Open(dialog, L"[..]");
    dialog.Select(kFileList, 0);
    dialog.Command(kProperties);
    sheet = ui.WaitForDialog(908);
    EXPECT_EQ(sheet.Text(890), dialog.Cell(kFileList, 0, 1));
    EXPECT_TRUE(sheet.Text(892).ends_with(L"B"));
}

TEST_F(HostFileManager, RetrievesATreeAndReportsWhatCouldNotBeWritten)
{
    const fs::path out = m_root / "out";
    const auto chooseOut = REDIRECT_IMPORT(m_driver.Module(), SHBrowseForFolderW,
                                           [&](auto, BROWSEINFOW*) { return ILCreateFromPathW(out.c_str()); });
    UiSession ui = OpenProperties();
    const OpenDialog dialog = OpenRoot(ui);
    dialog.Select(kFileList, L"tree");
    dialog.Command(kRetrieve);
    EXPECT_EQ(FilesBelow(out), (std::set<std::string>{"same.txt", "sub/same.txt", "sub/deep/same.txt"}));
    EXPECT_EQ(ReadBytes(out / "sub" / "same.txt"), "tree/sub/same.txt");

    // An empty folder finds a file in its way.
    fs::create_directory(m_root / "tree" / "empty");
    WriteBytes(out / "empty", "");
    dialog.Command(kRetrieve);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(187));

    // Two files find folders in their way.
    EmptyFolder(out);
    fs::create_directories(out / "a1.pcx");
    fs::create_directories(out / "tree" / "same.txt");
    AlsoSelect(ui.WaitForDialog(kFileList), 3);
    AlsoSelect(dialog, 4);
    dialog.Command(kRetrieve);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(187));
    EXPECT_EQ(FilesBelow(out), (std::set<std::string>{"b.txt", "tree/sub/same.txt", "tree/sub/deep/same.txt"}));

    ui.WaitForDialog(kFileList).Select(kFileList, L"b.txt");
    auto fullDisk = REDIRECT_IMPORT(m_driver.Module(), WriteFile, [](auto...) { return FALSE; });
    dialog.Command(kRetrieve);
    ui.ChooseFile(out / "lost.txt");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(187));
    fullDisk.reset();

    ui.WaitForDialog(kFileList).Command(kRetrieve);
    ui.ChooseFile(out / "saved.txt");
    ui.WaitForDialog(kFileList).Click(IDOK);
    EXPECT_EQ(ReadBytes(out / "saved.txt"), "b.txt");
    EXPECT_EQ((UserSettings() / L"Manage Printer Files").Text(L"Retrieve Directory"), out.wstring());
}

// A file system whose files hold their own paths below the drive, for a listing that names anything at all. Each of
// its folders holds one file, "inside".
class FileRetrievalNames : public testing::Test {
protected:
    using Contents = std::map<std::wstring, std::string>;

    // Retrieves the entries, the named ones as folders, into an empty folder, which must leave some out, and gives the
    // files of the scratch folder then, by their paths from the target.
    Contents Retrieve(std::initializer_list<const wchar_t*> names,
                      std::initializer_list<std::wstring_view> folders = {})
    {
        struct NamedFiles : FileSystem {
            FileResult ListDirectory(const OString&, FilePropertiesArray& listing) override
            {
                listing = {FolderCapability::kRead, {{"inside"}}};
                return FileResult::Success;
            }
            FileResult ReadWholeFile(const OString& path, Bytes& data) override
            {
                const std::string name = ToUtf8(path.WideView().substr(kDrive.size() + 1));
                data.assign(name.begin(), name.end());
                return FileResult::Success;
            }
        } files;
        std::vector<FileProperties> entries;
        for (const wchar_t* name : names) {
            const bool isFolder = std::ranges::find(folders, name) != folders.end();
            entries.push_back({name, isFolder ? EntryFlag::kDirectory : EntryFlag::kFile});
        }
        fs::remove_all(m_target);
        fs::create_directories(m_target);

        const prtpage page;
        EXPECT_FALSE(FileRetrieval(page, files).Run(OString(kDrive), m_target.c_str(), entries, true));

        Contents found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ScratchFolder())) {
            if (entry.is_regular_file())
                found.emplace(entry.path().lexically_relative(m_target).wstring(), ReadBytes(entry.path()));
        }
        return found;
    }

    static constexpr std::wstring_view kDrive = L"F:";
    const fs::path m_target = ScratchFolder() / "target";
};

TEST_F(FileRetrievalNames, NeverLeadOutOfTheTargetNorToADevice)
{
    for (const wchar_t* name : {L"..\\up", L"../up", L"a:stream", L"..", L". .", L"", L"NUL", L"nul.txt", L"COM1",
                                L"aux.dat", L"LPT9.x.y", L"con .", L"a<b", L"a?b", L"a*b", L"tab\tname"}) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_EQ(Retrieve({name, L"good"}), (Contents{{L"good", "good"}}));
    }
}

TEST_F(FileRetrievalNames, SkipALaterTwinOfAFile)
{
    EXPECT_EQ(
        Retrieve({L"A.TXT", L"a.txt", L"\u00C4.TXT", L"\u00E4.txt", L"b", L"b.", L"c", L"c ", L"d.x"}),
        (Contents{{L"A.TXT", "A.TXT"}, {L"\u00C4.TXT", "\xC3\x84.TXT"}, {L"b", "b"}, {L"c", "c"}, {L"d.x", "d.x"}}));
}

// On a volume with short names, the short name of a file written earlier opens that file again.
TEST_F(FileRetrievalNames, SkipALaterShortNameOfAFileWrittenEarlier)
{
    fs::create_directories(m_target);
    WriteBytes(m_target / "LONGFILENAME.TXT", "");
    std::wstring shortPath(MAX_PATH, L'\0');
    shortPath.resize(GetShortPathNameW((m_target / "LONGFILENAME.TXT").c_str(), shortPath.data(), MAX_PATH));
    const std::wstring shortName = fs::path(shortPath).filename().wstring();
    ASSERT_NE(shortName, L"LONGFILENAME.TXT");

    EXPECT_EQ(Retrieve({L"LONGFILENAME.TXT", shortName.c_str(), L"other"}),
              (Contents{{L"LONGFILENAME.TXT", "LONGFILENAME.TXT"}, {L"other", "other"}}));
}

TEST_F(FileRetrievalNames, SkipALaterTwinOfAFolder)
{
    EXPECT_EQ(Retrieve({L"Logs", L"logs.", L"LOGS"}, {L"Logs", L"logs."}),
              (Contents{{L"Logs\\inside", "Logs\\inside"}}));
}

TEST(SaveAs, ProposesOnlyANameThatAFileHereMayHave)
{
    const struct {
        const wchar_t* Entry;
        const wchar_t* Proposed;
    } cases[] = {
        {L"LOGO.PCX", L"LOGO.PCX"},
        {L"LOGO\\OLD", L"OLD"},
        {L"..\\..\\boot.ini", L"boot.ini"},
        {L"a/b.txt", L"b.txt"},
        {L"NUL", L""},
        {L"aux.dat", L""},
        {L"C:x", L""},
        {L"dir\\", L""},
    };
    for (const auto& [entry, proposed] : cases)
        EXPECT_EQ(ProposeHostFileName(entry).WideView(), proposed) << ToUtf8(entry);
}

TEST(StorageSizes, RoundAndAddWithoutWrapping)
{
    struct : ULocale {
        OString GetThousandSeparator() override { return ","; }
    } locale;
    for (const auto& [bytes, text] : {std::pair{0u, "0 KB"}, {1, "1 KB"}, {1535, "1 KB"}, {0xFFFFFF00, "4,194,304 KB"}})
        EXPECT_EQ(FormatFileSize(locale, bytes), text);
    for (const auto& [kilobytes, text] : {std::pair{1023u, "1,023 KB"},
                                          {1024, "1 MB"},
                                          {1048575, "1,024 MB"},
                                          {1048576, "1 GB"},
                                          {0xFFFFFFFE, "4,096 GB"}})
        EXPECT_EQ(FormatStorageSize(locale, kilobytes), text);
    EXPECT_EQ(AddSizes(0xFFFFFFFD, 1), 0xFFFFFFFE);
    EXPECT_EQ(AddSizes(0x80000000, 0x80000001), kUnknownSize);
}

}  // namespace
