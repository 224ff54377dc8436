// Downloading fonts: the download dialog, with its storage and subset dialogs, from the Fonts page to the printer.
#include "character_grid_actions.h"
#include "common/import_redirection.h"
#include "fonts/downloaded/font_download_record.h"
#include "fonts_page_fixture.h"
#include "pages/fonts/download/download_font_ids.h"
#include "pages/fonts/download/download_storage_ids.h"
#include "pages/fonts/download/download_subset_ids.h"
#include "support/test_files.h"

#include <algorithm>
#include <atomic>
#include <cwctype>

class DownloadFont : public FontsPageFixture {
protected:
    static OpenDialog OpenDownload(UiSession& ui, int kindButton)
    {
        FontsPage(ui).Command(IDM_NEW_DOWNLOADED_FONT);
        const OpenDialog dialog = ui.WaitForDialog(IDC_DOWNLOAD_FACE);
        dialog.SetCheck(kindButton, true);
        dialog.Select(IDC_DOWNLOAD_FACE, L"Liberation Sans");
        return dialog;
    }

    static OpenDialog OpenSubset(UiSession& ui, const OpenDialog& download)
    {
        download.Click(IDC_DOWNLOAD_SUBSET);
        return ui.WaitForDialog(IDC_SUBSET_GRID);
    }

    // Loads a character-set file into the subset dialog and waits until the list is named after it.
    static void LoadSubset(UiSession& ui, const OpenDialog& subset, const std::filesystem::path& path)
    {
        subset.Command(IDM_LOAD_SUBSET);
        ui.ChooseFile(path);
        WaitUntil([&] { return subset.Text(IDC_SUBSET_LIST) == path.stem().wstring(); }, "the loaded set");
    }

    // Writes a set file for code page 1252 that is only its header and so holds no selection.
    static std::filesystem::path WriteSetFileWithoutSelection(const wchar_t* name)
    {
        const auto path = ScratchFolder() / name;
        WriteBytes(path, std::string("PCP1\x0A\x00\xE4\x04\x07\x00", 10));
        return path;
    }

    static void Close(const OpenDialog& dialog, int button)
    {
        dialog.Click(button);
        dialog.WaitUntilClosed();
    }

    // Presses OK, and returns when the font is listed.
    static void Send(UiSession& ui, const OpenDialog& download)
    {
        Close(download, IDOK);
        const OpenDialog page = ui.WaitForDialog(IDC_FONT_LIST);
        WaitUntil([&] { return page.Selection(IDC_FONT_LIST) >= 0; }, "the new font");
    }

    std::string SentCodes(GlyphOrientation orientation = GlyphOrientation::Upright)
    {
        std::string codes;
        for (const std::string& packet : m_driver.Rendering.EscapeInputs(15013)) {
            if (const auto glyph = RecordFrom<GlyphHeader>(packet); glyph.Orientation == orientation)
                codes += static_cast<char>(glyph.Code);
        }
        return codes;
    }

    FontDownloadRecord LastRecord()
    {
        return RecordFrom<FontDownloadRecord>(m_driver.Rendering.EscapeInputs(15011).back());
    }

    LabelPrinter& Printer() { return m_driver.Printers[kLabel1.Name]; }
};

TEST_F(DownloadFont, SendsOnlyTheChosenSubsetSavesAtOnceAndDeletesFromThePrinter)
{
    m_driver.AddPrinter(kLabel1);
    {
        UiSession ui = OpenProperties();
        const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
        EXPECT_EQ(download.Text(IDC_DOWNLOAD_CODE_PAGE), L"Western (ANSI 1252)");
        download.Select(IDC_DOWNLOAD_CODE_PAGE, L"Cyrillic (ANSI 1251)");
        const OpenDialog subset = OpenSubset(ui, download);
        EXPECT_EQ(GridActions(ui, subset, IDC_SUBSET_GRID).CharacterAt(0xC6), L"\u0416");
        subset.Select(IDC_SUBSET_LIST, L"Numbers");
        Close(subset, IDOK);
        EXPECT_EQ(download.Text(IDC_DOWNLOAD_CODE_PAGE), L"Numbers");
        Send(ui, download);
    }
    EXPECT_EQ(SentCodes(), " ,-.0123456789");
    EXPECT_EQ(SentCodes(GlyphOrientation::Rotated), " ,-.0123456789");
    std::string glyphs;
    for (const std::string& packet : m_driver.Rendering.EscapeInputs(15013))
        glyphs += packet;
    EXPECT_EQ(Printer().File('R', "LIBER12R.VF1"), glyphs);

    // The sheet was cancelled.
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    ASSERT_EQ(page.Items(IDC_FONT_LIST).size(), 1u);
    page.Select(IDC_FONT_LIST, 0);
    page.Command(IDM_DELETE_FONTS);
    ui.AnswerMessageBox(IDOK);
    WaitUntil([&] { return page.Selection(IDC_FONT_LIST) < 0; }, "the deletion");
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments().back(), L"Delete Font");
    EXPECT_EQ(static_cast<int>(LastRecord().Command), 3);
    EXPECT_TRUE(Printer().FileNames('R').empty());
}

TEST_F(DownloadFont, StoresATrueTypeFileUnderTheChosenNameAndRemembersTheLocation)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE);
    EXPECT_EQ(download.Items(IDC_DOWNLOAD_STYLE), (Texts{L"Regular", L"Italic", L"Bold", L"Bold Italic"}));
    EXPECT_EQ(download.Items(IDC_DOWNLOAD_CODE_PAGE), Texts{L"Unicode"});
    EXPECT_FALSE(download.IsEnabled(IDC_DOWNLOAD_SUBSET));
    EXPECT_FALSE(download.IsVisible(IDC_DOWNLOAD_SIZE));
    download.Type(IDC_DOWNLOAD_STYLE, L"bold italic");

    download.Click(IDC_DOWNLOAD_STORAGE);
    const OpenDialog storage = ui.WaitForDialog(IDC_STORAGE_FILE_NAME);
    EXPECT_EQ(storage.Text(IDC_STORAGE_FILE_NAME), L"LIBERABI.TTF");
    EXPECT_FALSE(storage.IsEnabled(IDC_STORAGE_FILE_ID));
    storage.Type(IDC_STORAGE_FILE_NAME, L"two words");
    EXPECT_FALSE(storage.IsEnabled(IDOK));
    storage.Type(IDC_STORAGE_FILE_NAME, L"price");
    EXPECT_EQ(storage.Text(IDC_STORAGE_FILE_NAME), L"price");
    storage.Select(IDC_STORAGE_LOCATION, L"Flash Memory");
    EXPECT_EQ(storage.Text(IDC_STORAGE_FILE_NAME), L"PRICE.TTF");
    Close(storage, IDOK);
    Send(ui, download);

    const std::string file = Printer().File('F', "PRICE.TTF").value();
    EXPECT_EQ(file.size(), LastRecord().DataSize);
    EXPECT_TRUE(file.starts_with(std::string("\0\1\0\0", 4)));
    EXPECT_STREQ(LastRecord().FullName, L"Liberation Sans Bold Italic");
    EXPECT_EQ(OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE).Text(IDC_DOWNLOAD_LOCATION), L"Flash Memory");
}

// The printer keeps one file for names that differ only in letter case, as a settings document may spell them.
TEST_F(DownloadFont, ProposesNoFileNameThatAListedFontHoldsInOtherLetters)
{
    m_driver.AddPrinter(kLabel1);
    FontDownloadRecord info{};
    std::string("liberabi.ttf").copy(info.FileName, sizeof info.FileName);
    const RegistryKey fonts = Stored(L"Downloaded Fonts");
    fonts.SetNumber(L"Downloaded Font Total", 1);
    fonts.SetNumber(L"Downloaded Font 01: Type", 1);
    fonts.SetBinary(L"Downloaded Font 01: FontInfo", BytesOf(info));
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE);
    download.Type(IDC_DOWNLOAD_STYLE, L"bold italic");

    download.Click(IDC_DOWNLOAD_STORAGE);
    EXPECT_EQ(ui.WaitForDialog(IDC_STORAGE_FILE_NAME).Text(IDC_STORAGE_FILE_NAME), L"LIBERBI2.TTF");
}

// A download overwrites the printer's file of its name and location, and deleting either font would remove it.
TEST_F(DownloadFont, RefusesAFileNameThatAnotherFontKeepsInTheSameLocation)
{
    constexpr uint32_t kMainMemory = 1;  // a storage location of the family
    m_driver.AddPrinter(kLabel1);
    FontDownloadRecord info{.Location = kMainMemory};
    std::wstring(L"Liberation Serif").copy(info.FullName, std::size(info.FullName));
    std::string("PRICE.TTF").copy(info.FileName, sizeof info.FileName);
    const RegistryKey fonts = Stored(L"Downloaded Fonts");
    fonts.SetNumber(L"Downloaded Font Total", 1);
    fonts.SetNumber(L"Downloaded Font 01: Type", 1);
    fonts.SetBinary(L"Downloaded Font 01: FontInfo", BytesOf(info));
    const RegistryKey optional = Stored(L"Optional Fonts") / L"Serif";
    optional.SetText(L"Name", L"Serif");
    optional.SetText(L"File Name", L"SERIF.TTF");
    optional.SetNumber(L"Location", kMainMemory);
    Printer().StoreFile('R', "PRICE.TTF", "the listed font");

    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE);
    download.Click(IDC_DOWNLOAD_STORAGE);
    OpenDialog storage = ui.WaitForDialog(IDC_STORAGE_FILE_NAME);
    storage.Select(IDC_STORAGE_LOCATION, L"Main Memory");
    const std::wstring ownName = storage.Text(IDC_STORAGE_FILE_NAME);
    const std::pair<const wchar_t*, const wchar_t*> taken[] = {
        {L"price", L"The downloaded font Liberation Serif is already stored in this location as PRICE.TTF,"},
        {L" Serif.ttf", L"The optional font Serif is already stored in this location as SERIF.TTF,"},
    };
    for (const auto& [typed, message] : taken) {
        storage.Type(IDC_STORAGE_FILE_NAME, typed);
        storage.Click(IDOK);
        if (typed == taken[0].first)
            SaveScreenshot(ui.WaitForMessageBox().Window(), "download-storage-file-name-in-use");
        EXPECT_TRUE(ui.AnswerMessageBox(IDOK).starts_with(message)) << typed;
        EXPECT_TRUE(storage.IsOpen());
    }
    SaveScreenshot(storage.Window(), "download-storage-after-refusal");

    // The font's own name, in other letters, is its own; another location has files of its own.
    std::wstring lowerName = ownName;
    std::ranges::transform(lowerName, lowerName.begin(), towlower);
    storage.Type(IDC_STORAGE_FILE_NAME, lowerName);
    Close(storage, IDOK);
    download.Click(IDC_DOWNLOAD_STORAGE);
    storage = ui.WaitForDialog(IDC_STORAGE_FILE_NAME);
    EXPECT_EQ(storage.Text(IDC_STORAGE_FILE_NAME), ownName);
    storage.Select(IDC_STORAGE_LOCATION, L"Flash Memory");
    storage.Type(IDC_STORAGE_FILE_NAME, L"price");
    Close(storage, IDOK);
    Send(ui, download);
    EXPECT_TRUE(Printer().File('F', "PRICE.TTF").has_value());
    EXPECT_EQ(Printer().File('R', "PRICE.TTF"), "the listed font");
}

// The proposed names avoid only the files of downloaded fonts: capitals of the face, then the weight's letter.
TEST_F(DownloadFont, SendsNoProposedFileOverThatOfAnOptionalFont)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey optional = Stored(L"Optional Fonts") / L"Card Sans";
    optional.SetText(L"Name", L"Card Sans");
    optional.SetText(L"File Name", L"LIBERATR.TTF");
    optional.SetNumber(L"Location", 1);  // main memory
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE);
    download.Select(IDC_DOWNLOAD_STYLE, L"Regular");
    download.Select(IDC_DOWNLOAD_LOCATION, L"Main Memory");
    download.Click(IDOK);
    SaveScreenshot(ui.WaitForMessageBox().Window(), "download-font-file-name-in-use");
    EXPECT_TRUE(ui.AnswerMessageBox(IDOK).starts_with(
        L"The optional font Card Sans is already stored in this location as LIBERATR.TTF,"));
    EXPECT_TRUE(download.IsOpen());

    download.Select(IDC_DOWNLOAD_LOCATION, L"Flash Memory");
    Send(ui, download);
    EXPECT_TRUE(Printer().File('F', "LIBERATR.TTF").has_value());
    EXPECT_TRUE(Printer().FileNames('R').empty());
}

TEST_F(DownloadFont, LimitsSizeAndWidthOnAModelThatTakesOnlyBitmaps)
{
    AppendModelData("Font.d", "[KEVO2]\r\nDownload.TrueType=false");
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    FontsPage(ui).Command(IDM_NEW_DOWNLOADED_FONT);
    const OpenDialog download = ui.WaitForDialog(IDC_DOWNLOAD_FACE);
    EXPECT_TRUE(download.IsChecked(IDC_DOWNLOAD_BITMAP));
    EXPECT_FALSE(download.IsEnabled(IDC_DOWNLOAD_TRUETYPE));

    const std::tuple<int, const wchar_t*, const wchar_t*> cases[] = {
        {IDC_DOWNLOAD_SIZE, L"6600", L"360"}, {IDC_DOWNLOAD_SIZE, L".", L"2"},
        {IDC_DOWNLOAD_SIZE, L"8.25", L"8.3"}, {IDC_DOWNLOAD_SIZE, L"14.0", L"14"},
        {IDC_DOWNLOAD_SCALE, L"1%", L"2.5%"}, {IDC_DOWNLOAD_SCALE, L"5000", L"4000%"},
        {IDC_DOWNLOAD_SCALE, L"66", L"66%"},
    };
    for (const auto& [id, typed, shown] : cases) {
        download.Type(id, typed);
        download.Focus(IDC_DOWNLOAD_LOCATION);
        EXPECT_EQ(download.Text(id), shown);
    }

    // A face that is not installed has no styles, and must not cost the font its weight: "R" in the name.
    download.Click(IDC_DOWNLOAD_STORAGE);
    EXPECT_EQ(ui.WaitForDialog(IDC_STORAGE_FILE_NAME).Text(IDC_STORAGE_FILE_NAME), L"ARIAL14R.VF1");
}

TEST_F(DownloadFont, NamesASelectionAfterItsPresetOrFile)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
    const OpenDialog subset = OpenSubset(ui, download);
    const GridActions grid(ui, subset, IDC_SUBSET_GRID);

    subset.Select(IDC_SUBSET_LIST, L"Capital letters");
    const Texts items = subset.Items(IDC_SUBSET_LIST);
    grid.Click('7');
    EXPECT_EQ(subset.Text(IDC_SUBSET_LIST), L"Custom selection");
    grid.Click('7');
    EXPECT_EQ(subset.Text(IDC_SUBSET_LIST), L"Capital letters");
    grid.TryToModifyHeading();
    EXPECT_EQ(subset.Items(IDC_SUBSET_LIST), items);

    subset.Select(IDC_SUBSET_LIST, L"Numbers");
    grid.Click('$');
    grid.ChangeCharacter('$', L"20AC");
    const auto path = ScratchFolder() / L"Euro.prices.scs";
    subset.Command(IDM_SAVE_SUBSET);
    ui.ChooseFile(path);
    WaitUntil([&] { return subset.Text(IDC_SUBSET_LIST) == L"Euro.prices"; }, "the saved subset");
    EXPECT_EQ(subset.Items(IDC_SUBSET_LIST).size(), items.size());
    const std::string saved = ReadBytes(path);
    EXPECT_EQ(saved.substr(0, 10), std::string("PCP1\x0A\x00\xE4\x04\x00\x10", 10));
    Close(subset, IDCANCEL);
    EXPECT_EQ(download.Text(IDC_DOWNLOAD_CODE_PAGE), L"Western (ANSI 1252)");

    const OpenDialog reopened = OpenSubset(ui, download);
    LoadSubset(ui, reopened, path);

    // Neither a short file nor a failed save changes anything.
    WriteBytes(ScratchFolder() / L"Short.scs", saved.substr(0, 100));
    reopened.Command(IDM_LOAD_SUBSET);
    ui.ChooseFile(ScratchFolder() / L"Short.scs");
    const UniqueHandle lock(
        CreateFileW((ScratchFolder() / L"Short.scs").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ui.WaitForDialog(IDC_SUBSET_GRID).Command(IDM_SAVE_SUBSET);
    ui.ChooseFile(ScratchFolder() / L"Short.scs");
    ui.AnswerMessageBox(IDYES);
    EXPECT_TRUE(ui.AnswerMessageBox(IDOK).starts_with(L"Sharing violation"));
    EXPECT_EQ(ui.WaitForDialog(IDC_SUBSET_GRID).Text(IDC_SUBSET_LIST), L"Euro.prices");

    EXPECT_EQ(GridActions(ui, reopened, IDC_SUBSET_GRID).CharacterAt('$'), L"\u20AC");
    Close(reopened, IDOK);
    Send(ui, download);
    EXPECT_EQ(SentCodes(), " $,-.0123456789");
}

TEST_F(DownloadFont, OffersEachPresetsCharacters)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::pair<const wchar_t*, std::string> presets[] = {
        {L"Numbers and symbols", " \"#$%()*+,-./0123456789:<=>"},
        {L"Capital letters and punctuation", " !\"#&'*,-.:;?" + capitals + "_`"},
        {L"Capital letters and numbers", " ,-.0123456789" + capitals},
        {L"Capital letters, numbers and symbols", " !\"#$%&'()*+,-./0123456789:;<=>?" + capitals + "_`"},
    };
    std::string expected;
    for (const auto& [name, codes] : presets) {
        const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
        const OpenDialog subset = OpenSubset(ui, download);
        subset.Select(IDC_SUBSET_LIST, name);
        Close(subset, IDOK);
        Send(ui, download);
        EXPECT_EQ(SentCodes(), expected += codes);
    }
    EXPECT_EQ(Printer().FileNames('R').size(), std::size(presets));
}

TEST_F(DownloadFont, AsksBeforeSendingAFileOfMoreThanTwoMegabytes)
{
    m_driver.AddPrinter(kLabel1);
    std::atomic<DWORD> fileSize = 0x200001;
    std::atomic<int> firstCharSet = -1;
    const auto redirection = REDIRECT_IMPORT(
        m_driver.Module(), GetFontData, [&](auto original, HDC dc, DWORD table, DWORD offset, void* data, DWORD size) {
            if (table != 0 || data)
                return original(dc, table, offset, data, size);
            LOGFONTW font{};
            GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(font), &font);
            int unset = -1;
            firstCharSet.compare_exchange_strong(unset, font.lfCharSet);
            return fileSize.load();
        });
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE);
    download.Click(IDOK);
    EXPECT_TRUE(ui.AnswerMessageBox(IDNO).starts_with(L"The font Liberation Sans takes 2048 KB."));
    EXPECT_TRUE(download.IsOpen());
    EXPECT_EQ(firstCharSet, DEFAULT_CHARSET);  // the face is installed in several

    fileSize = 0x200000;
    Close(download, IDOK);
}

TEST_F(DownloadFont, KeepsEveryPresetAndForgetsTheSubsetWithANewCodePage)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
    const Texts codePages = download.Items(IDC_DOWNLOAD_CODE_PAGE);
    EXPECT_FALSE(
        std::ranges::search(codePages, Texts{L"Greek (ANSI 1253)", L"Greek (OEM 737)", L"Greek (OEM 869)"}).empty());
    OpenDialog subset = OpenSubset(ui, download);
    subset.Select(IDC_SUBSET_LIST, L"Numbers");
    Close(subset, IDOK);

    subset = OpenSubset(ui, download);
    Texts items = subset.Items(IDC_SUBSET_LIST);
    GridActions(ui, subset, IDC_SUBSET_GRID).ChangeCharacter('0', L"D8");
    items.push_back(L"Custom selection");
    EXPECT_EQ(subset.Items(IDC_SUBSET_LIST), items);
    Close(subset, IDOK);
    EXPECT_EQ(download.Text(IDC_DOWNLOAD_CODE_PAGE), L"Custom selection");
    EXPECT_EQ(download.Items(IDC_DOWNLOAD_CODE_PAGE).size(), codePages.size() + 1);

    // The face has no glyph for code 127.
    download.Select(IDC_DOWNLOAD_CODE_PAGE, L"Greek (OEM 737)");
    EXPECT_EQ(download.Items(IDC_DOWNLOAD_CODE_PAGE), codePages);
    Send(ui, download);
    EXPECT_NE(SentCodes().find("|}~\x80\x81"), std::string::npos);
}

TEST_F(DownloadFont, StoresTheChosenBitmapFontAndRemembersTheKind)
{
    m_driver.AddPrinter(kLabel1);
    const RegistryKey lastChoices = RegistryKey::User() / L"Printers\\Label 1\\Settings";
    UiSession ui = OpenProperties();
    {
        const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
        download.Select(IDC_DOWNLOAD_STYLE, L"Bold Italic");
        download.Type(IDC_DOWNLOAD_SIZE, L"8.5");
        download.Select(IDC_DOWNLOAD_SCALE, L"150%");
        download.Select(IDC_DOWNLOAD_CODE_PAGE, L"Cyrillic (ANSI 1251)");
        Send(ui, download);
    }
    const RegistryKey fonts = Stored(L"Downloaded Fonts");
    EXPECT_EQ(fonts.Number(L"Downloaded Font Total"), 1u);
    EXPECT_EQ(fonts.Number(L"Downloaded Font 01: Type"), 2u);
    EXPECT_EQ(fonts.Text(L"Downloaded Font 01: Face Name"), L"Liberation Sans");
    EXPECT_EQ(fonts.Number(L"Downloaded Font 01: Weight"), 700u);
    EXPECT_EQ(fonts.Binary(L"Downloaded Font 01: Italic"), "\1");
    EXPECT_EQ(fonts.Binary(L"Downloaded Font 01: Character Set"), "\xCC");
    EXPECT_EQ(fonts.Number(L"Downloaded Font 01: Point Size"), 85u);
    EXPECT_EQ(fonts.Number(L"Downloaded Font 01: Scale Factor"), 0x18000u);
    const std::string table = fonts.Binary(L"Downloaded Font 01: Encoding Table").value_or("");
    ASSERT_EQ(table.size(), 512u);
    const auto entry = [&](int code) { return RecordFrom<uint16_t>(table.substr(code * 2, 2)); };
    EXPECT_EQ(entry(31), 0);
    EXPECT_EQ(entry('A'), 'A');
    EXPECT_EQ(entry(0xC6), 0x0416);

    const std::string info = fonts.Binary(L"Downloaded Font 01: FontInfo").value_or("");
    ASSERT_EQ(info.size(), 348u);
    EXPECT_EQ(lastChoices.Number(L"Downloaded Font Type"), 2u);
    EXPECT_EQ(lastChoices.Number(L"Downloaded Font Location"), RecordFrom<uint32_t>(info.substr(344)));

    // Cancel forgets the font and the choices made for it.
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_TRUETYPE);
    EXPECT_TRUE(download.IsChecked(IDC_DOWNLOAD_TRUETYPE));
    Close(download, IDCANCEL);
    EXPECT_EQ(lastChoices.Number(L"Downloaded Font Type"), 2u);
    EXPECT_EQ(fonts.Number(L"Downloaded Font Total"), 1u);
}

TEST_F(DownloadFont, OpensWithTheLastKindAndReplacesALocationThatIsNotOffered)
{
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
    const std::wstring usual = download.Text(IDC_DOWNLOAD_LOCATION);
    Close(download, IDCANCEL);

    const RegistryKey lastChoices = RegistryKey::User() / L"Printers\\Label 1\\Settings";
    lastChoices.SetNumber(L"Downloaded Font Type", 2);
    lastChoices.SetNumber(L"Downloaded Font Location", 12345);
    FontsPage(ui).Command(IDM_NEW_DOWNLOADED_FONT);
    download = ui.WaitForDialog(IDC_DOWNLOAD_FACE);
    EXPECT_TRUE(download.IsChecked(IDC_DOWNLOAD_BITMAP));
    EXPECT_TRUE(download.IsVisible(IDC_DOWNLOAD_SIZE));
    EXPECT_EQ(download.Text(IDC_DOWNLOAD_LOCATION), usual);
}

TEST_F(DownloadFont, SelectsEveryPrintableCodeOfASetFileThatHasNoSelection)
{
    m_driver.AddPrinter(kLabel1);
    const auto path = WriteSetFileWithoutSelection(L"Ascii.scs");
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
    const OpenDialog subset = OpenSubset(ui, download);
    subset.Select(IDC_SUBSET_LIST, L"Numbers");
    LoadSubset(ui, subset, path);
    Close(subset, IDOK);
    EXPECT_EQ(download.Text(IDC_DOWNLOAD_CODE_PAGE), L"Ascii");
    Send(ui, download);

    std::string ascii;
    for (char code = ' '; code < 0x7F; ++code)
        ascii += code;
    EXPECT_TRUE(SentCodes().starts_with(ascii)) << SentCodes();
    EXPECT_LE(SentCodes().size(), ascii.size() + 1);
}

TEST_F(DownloadFont, KeepsTheChosenCodePageWhenASubsetIsNamedLikeAnother)
{
    m_driver.AddPrinter(kLabel1);
    const auto path = WriteSetFileWithoutSelection(L"Cyrillic (ANSI 1251).scs");
    UiSession ui = OpenProperties();
    const OpenDialog download = OpenDownload(ui, IDC_DOWNLOAD_BITMAP);
    const Texts codePages = download.Items(IDC_DOWNLOAD_CODE_PAGE);
    const OpenDialog subset = OpenSubset(ui, download);
    LoadSubset(ui, subset, path);
    Close(subset, IDOK);
    EXPECT_EQ(download.Items(IDC_DOWNLOAD_CODE_PAGE), codePages);
    EXPECT_EQ(download.Text(IDC_DOWNLOAD_CODE_PAGE), L"Western (ANSI 1252)");
}

TEST_F(DownloadFont, OffersOnlyTrueTypeOnAModelThatTakesNoBitmaps)
{
    AppendModelData("Font.d", "[KEVO2]\r\nDownload.Bitmap=false");
    m_driver.AddPrinter(kLabel1);
    (RegistryKey::User() / L"Printers\\Label 1\\Settings").SetNumber(L"Downloaded Font Type", 2);
    UiSession ui = OpenProperties();
    FontsPage(ui).Command(IDM_NEW_DOWNLOADED_FONT);
    const OpenDialog download = ui.WaitForDialog(IDC_DOWNLOAD_FACE);
    EXPECT_TRUE(download.IsChecked(IDC_DOWNLOAD_TRUETYPE));
    EXPECT_FALSE(download.IsEnabled(IDC_DOWNLOAD_BITMAP));
    EXPECT_EQ(download.Items(IDC_DOWNLOAD_CODE_PAGE), Texts{L"Unicode"});

    // A face typed in another case is the listed one.
    download.Type(IDC_DOWNLOAD_FACE, L" liberation serif ");
    Send(ui, download);
    EXPECT_STREQ(LastRecord().FullName, L"Liberation Serif");
}
