// The bar-code and RFID font editors, worked from the Fonts page and judged by the records that they store.
#include "core/common_ids.h"
#include "pages/fonts/barcode/barcode_editor_ids.h"
#include "pages/fonts/barcode/data_font_editor_ids.h"
#include "pages/fonts/barcode/symbology_page_ids.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/fonts_page_fixture.h"
#include "pages/fonts/rfid/rfid_editor_ids.h"

#include <map>

namespace {

// The 16-bit words of a record's block, by their offsets in the block.
using BlockWords = std::map<int, int>;

class DataFontEditors : public FontsPageFixture {
protected:
    static constexpr int kBlockOffset = 72;

    void Start()
    {
        m_driver.AddPrinter(kLabel1);
        Stored(L"Data Fonts").Delete();
        Reopen();
    }

    void Reopen()
    {
        m_ui.reset();
        m_ui.emplace([this] { m_driver.ShowProperties(kLabel1.Name); });
        m_sheet = FontsPage(*m_ui);
    }

    OpenDialog Open(int command)
    {
        m_sheet->Command(command);
        return m_ui->WaitForDialog(IDC_DATA_FONT_ADJUSTMENT);
    }

    OpenDialog Modify(const std::wstring& name)
    {
        m_sheet->Select(IDC_FONT_LIST, name);
        return Open(IDM_MODIFY_FONT);
    }

    // The editor's code-page list has the id of the check-digit box, so the options are addressed by themselves.
    OpenDialog OptionsOf(const OpenDialog& editor) { return {*m_ui, GetParent(editor.Control(IDC_OPTIONS_GROUP))}; }

    OpenDialog ChooseSymbology(const OpenDialog& editor, const std::wstring& name)
    {
        editor.Select(IDC_SYMBOLOGY, name);
        return OptionsOf(editor);
    }

    static void Accept(const OpenDialog& dialog)
    {
        dialog.Click(IDOK);
        dialog.WaitUntilClosed();
    }

    // Accepts the editor and applies the sheet.
    std::string Store(const OpenDialog& editor, const std::wstring& name)
    {
        Accept(editor);
        m_sheet->Click(kApplyButton);
        return StoredFonts()[name];
    }

    static std::map<std::wstring, std::string> StoredFonts()
    {
        std::map<std::wstring, std::string> fonts;
        for (const std::wstring& index : Stored(L"Data Fonts").Subkeys()) {
            const RegistryKey key = Stored(L"Data Fonts") / index;
            fonts[key.Text(L"Name").value()] = key.Binary(L"Data").value();
        }
        return fonts;
    }

    static int WordAt(const std::string& record, int offset) { return RecordFrom<uint16_t>(record.substr(offset)); }

    static void ExpectWords(const std::string& record, const BlockWords& expected)
    {
        BlockWords found;
        for (const auto& [offset, value] : expected)
            found[offset] = WordAt(record, kBlockOffset + offset);
        EXPECT_EQ(found, expected);
    }

    std::optional<UiSession> m_ui;
    std::optional<OpenDialog> m_sheet;
};

using BarCodeEditor = DataFontEditors;
using RfidEditor = DataFontEditors;

TEST_F(BarCodeEditor, StoresTheSettingsThatEverySymbologyHas)
{
    Start();
    OpenDialog editor = Open(IDM_NEW_BAR_CODE_FONT);
    EXPECT_EQ(editor.Text(IDC_BAR_CODE_FONT_NAME), LocaleText(1615));
    EXPECT_EQ(editor.Items(IDC_SYMBOLOGY).size(), 37u);
    EXPECT_EQ(editor.Items(IDC_MODULE_WIDTH).size(), 50u);

    editor.Select(IDC_MODULE_WIDTH, 0);
    EXPECT_EQ(editor.Items(IDC_BAR_RATIO), (Texts{L"Automatic", L"2.0 : 1", L"3.0 : 1"}));
    editor.Select(IDC_MODULE_WIDTH, 3);
    EXPECT_EQ(editor.Items(IDC_BAR_RATIO).size(), 8u);
    editor.Select(IDC_BAR_RATIO, L"2.3 : 1");
    editor.Select(IDC_MODULE_WIDTH, 1);
    EXPECT_EQ(editor.Text(IDC_BAR_RATIO), L"2.0 : 1");  // the stored ratio stays

    editor.Type(IDC_BAR_CODE_FONT_NAME, L" \"Shelf\" label");
    editor.Select(IDC_HUMAN_READABLE, L"Above the bars");
    EXPECT_EQ(editor.Text(IDC_BAR_CODE_FONT_NAME), L"Shelf label");
    editor.Select(IDC_BAR_CODE_ORIENTATION, 3);
    editor.Select(IDC_DATA_FONT_ADJUSTMENT, 0);
    editor.Select(IDC_DATA_FONT_CODE_PAGE, L"Cyrillic (OEM 866)");
    editor.Click(IDC_DATA_FONT_OPTION);
    OptionsOf(editor).Click(IDC_CHECK_DIGIT);

    const std::string record = Store(editor, L"Shelf label");
    ASSERT_EQ(record.size(), 168u);
    EXPECT_EQ(WordAt(record, 2), 0x10000 - 20);
    EXPECT_EQ(static_cast<uint8_t>(record[7]), RUSSIAN_CHARSET);
    EXPECT_EQ(WordAt(record, 48), 203);
    EXPECT_EQ(RecordFrom<uint32_t>(record.substr(52)), 0x80000002);
    EXPECT_EQ(WordAt(record, 56), 866);
    ExpectWords(record, {{32, 0}, {34, 2}, {42, 2}, {44, 30}, {46, 3}, {48, 1}, {50, 1}, {52, 1}, {54, 1}});

    Reopen();
    editor = Modify(L"Shelf label");
    EXPECT_EQ(editor.Selection(IDC_DATA_FONT_ADJUSTMENT), 0);
    EXPECT_EQ(editor.Selection(IDC_BAR_CODE_ORIENTATION), 3);
    EXPECT_EQ(editor.Text(IDC_DATA_FONT_CODE_PAGE), L"Cyrillic (OEM 866)");
    ChooseSymbology(editor, L"MaxiCode");
    EXPECT_FALSE(editor.IsEnabled(IDC_MODULE_WIDTH) || editor.IsEnabled(IDC_BAR_RATIO) ||
                 editor.IsEnabled(IDC_HUMAN_READABLE));
    EXPECT_EQ(editor.Selection(IDC_MODULE_WIDTH), 6);  // 35 mils
    editor.Click(IDCANCEL);
    editor.WaitUntilClosed();
    Accept(*m_sheet);
    EXPECT_EQ(StoredFonts()[L"Shelf label"], record);
}

// The options are a page of their own inside the editor; F1 there must open the editor's help, and only once.
TEST_F(BarCodeEditor, OpensItsHelpOnceFromAmongTheOptions)
{
    Start();
    const OpenDialog editor = Open(IDM_NEW_BAR_CODE_FONT);
    const HWND checkBox = OptionsOf(editor).Control(IDC_CHECK_DIGIT);
    HELPINFO help{.cbSize = sizeof help, .iContextType = HELPINFO_WINDOW, .iCtrlId = IDC_CHECK_DIGIT};
    help.hItemHandle = checkBox;
    m_ui->Perform([&] { SendMessageW(checkBox, WM_HELP, 0, reinterpret_cast<LPARAM>(&help)); });

    std::vector<std::wstring> helpOpened;
    for (const SideEffects::Program& program : m_sideEffects.Programs()) {
        if (program.Application.ends_with(L"\\hh.exe"))
            helpOpened.push_back(program.CommandLine.substr(program.CommandLine.find(L"::")));
    }
    EXPECT_EQ(helpOpened, std::vector<std::wstring>{L"::/base/BarCode_Font_Edit.html\""});
}

TEST_F(BarCodeEditor, SwapsTheOptionsAndKeepsAztecConsistent)
{
    Start();
    const OpenDialog editor = Open(IDM_NEW_BAR_CODE_FONT);
    const OpenDialog code39 = OptionsOf(editor);
    EXPECT_EQ(code39.Title(), LocaleText(IDS_FIRST_SYMBOLOGY) + L" options");
    const OpenDialog pdf417 = ChooseSymbology(editor, L"PDF417");
    EXPECT_FALSE(code39.IsOpen());
    EXPECT_EQ(pdf417.Text(IDC_PDF417_ROW_HEIGHT), L"3 X");
    const OpenDialog aztec = ChooseSymbology(editor, L"Aztec");
    EXPECT_FALSE(pdf417.IsOpen());

    // The indices of these lists are their values.
    const struct {
        int List, Choice;
        std::vector<int> CorrectionLayersType;
    } steps[] = {
        {IDC_AZTEC_LAYERS, 4, {0, 4, 1}},      {IDC_AZTEC_SYMBOL_TYPE, 2, {0, 4, 2}},
        {IDC_AZTEC_LAYERS, 3, {0, 3, 1}},      {IDC_AZTEC_SYMBOL_TYPE, 2, {0, 5, 2}},
        {IDC_AZTEC_LAYERS, 4, {0, 4, 2}},      {IDC_AZTEC_CORRECTION, 23, {23, 0, 0}},
        {IDC_AZTEC_SYMBOL_TYPE, 1, {0, 1, 1}}, {IDC_AZTEC_SYMBOL_TYPE, 0, {0, 0, 0}},
        {IDC_AZTEC_LAYERS, 10, {0, 10, 2}},
    };
    for (const auto& step : steps) {
        aztec.Select(step.List, step.Choice);
        EXPECT_EQ((std::vector{aztec.Selection(IDC_AZTEC_CORRECTION), aztec.Selection(IDC_AZTEC_LAYERS),
                               aztec.Selection(IDC_AZTEC_SYMBOL_TYPE)}),
                  step.CorrectionLayersType);
    }
    aztec.Click(IDC_AZTEC_INVERSE);
    ExpectWords(Store(editor, LocaleText(1615)), {{6, 29}, {46, 0}, {48, 10}, {50, 2}, {52, 1}});
}

TEST_F(BarCodeEditor, StoresEachOptionInItsWord)
{
    Start();
    const std::wstring click;
    const struct {
        std::wstring Symbology;
        std::vector<std::pair<int, std::wstring>> Actions;
        BlockWords Words;
    } cases[] = {
        {L"Codabar", {{2013, L"c"}, {2015, L"d"}}, {{56, 99}, {58, 100}}},
        {L"Code 128", {{2010, L"Code set C"}, {2011, click}}, {{56, 233}, {58, 0}, {92, 0x105}}},
        {L"EAN-13", {{2018, L"5 digits"}}, {{68, 5}}},
        {L"Japan Post", {{349, L"High priority"}}, {{88, 1}}},
        {L"PDF417",
         {{2102, L"5"}, {2100, click}, {2103, L"30"}, {2101, L"7 X"}},
         {{46, 5}, {48, 1}, {50, 30}, {54, 7}}},
        {L"MicroPDF417", {{554, L"3"}, {553, L"44"}, {554, L"1"}, {2101, L"4 X"}}, {{50, 1}, {52, 11}, {54, 4}}},
        {L"Code 16K", {{557, L"20 X"}}, {{46, 20}}},
        {L"Code 49", {{558, L"9 X"}}, {{46, 9}}},
        {L"Code One", {{555, L"T16"}}, {{46, 12}}},
        {L"MaxiCode", {{2201, LocaleText(1703)}, {2203, click}}, {{46, 6}, {48, 0}, {50, 1}}},
        {L"QR Code",
         {{2401, L"1"}, {2404, L"None"}, {2408, LocaleText(1823)}, {2406, L"Kanji"}},
         {{46, 1}, {48, 8}, {50, 'H'}, {52, 'K'}}},
        {L"Data Matrix", {{2308, click}, {2301, L"Macro 06"}, {2306, click}}, {{46, 200}, {50, 0x106}, {52, 1}}},
        {L"Data Matrix", {{2308, click}, {2307, L"ECC 080"}, {2303, LocaleText(1755)}}, {{46, 80}, {48, 5}, {50, 6}}},
        {L"GS1 Composite", {{665, L"Expanded"}, {655, L"22"}, {665, L"UPC-E"}}, {{46, 19}, {50, 22}}},
    };
    Accept(Open(IDM_NEW_BAR_CODE_FONT));
    for (const auto& [symbology, actions, words] : cases) {
        SCOPED_TRACE(ToUtf8(symbology));
        const OpenDialog editor = Modify(LocaleText(1615));
        const OpenDialog options =
            editor.Text(IDC_SYMBOLOGY) == symbology ? OptionsOf(editor) : ChooseSymbology(editor, symbology);
        for (const auto& [id, item] : actions)
            item == click ? options.Click(id) : options.Select(id, item);
        ExpectWords(Store(editor, LocaleText(1615)), words);
    }
}

TEST_F(BarCodeEditor, OffersOnlyTheOptionsThatTheSymbologyLeavesOpen)
{
    Start();
    const OpenDialog editor = Open(IDM_NEW_BAR_CODE_FONT);
    const struct {
        int Symbology;
        bool Enabled, Checked, Visible;
    } checkDigits[] = {
        {1, true, false, true},    // Code 39: the user's choice
        {2, false, true, true},    // Code 93: always
        {6, false, true, true},    // MSI, on a model that requires it
        {23, false, false, false}  // FIM: never
    };
    for (const auto& [symbology, enabled, checked, visible] : checkDigits) {
        const OpenDialog options = ChooseSymbology(editor, LocaleText(IDS_FIRST_SYMBOLOGY + symbology));
        EXPECT_EQ((std::vector{options.IsEnabled(IDC_CHECK_DIGIT), options.IsChecked(IDC_CHECK_DIGIT),
                               options.IsVisible(IDC_CHECK_DIGIT)}),
                  (std::vector{enabled, checked, visible}))
            << symbology;
    }

    // ECC 200 takes a function code; the older levels take a data format instead.
    const OpenDialog dataMatrix = ChooseSymbology(editor, L"Data Matrix");
    const auto enabled = [&] {
        return std::vector{dataMatrix.IsEnabled(IDC_DATA_MATRIX_USE_FUNCTION),
                           dataMatrix.IsEnabled(IDC_DATA_MATRIX_FORMAT),
                           dataMatrix.IsEnabled(IDC_DATA_MATRIX_FORMAT_LABEL)};
    };
    EXPECT_EQ(enabled(), (std::vector{true, false, false}));
    dataMatrix.Select(IDC_DATA_MATRIX_CORRECTION, L"ECC 050");
    EXPECT_EQ(enabled(), (std::vector{false, true, true}));
    EXPECT_FALSE(dataMatrix.IsEnabled(IDC_DATA_MATRIX_FUNCTION));
    EXPECT_EQ(dataMatrix.Selection(IDC_DATA_MATRIX_FORMAT), 0);
    dataMatrix.Select(IDC_DATA_MATRIX_CORRECTION, L"ECC 200");
    EXPECT_EQ(enabled(), (std::vector{true, false, false}));
    EXPECT_EQ(dataMatrix.Selection(IDC_DATA_MATRIX_FORMAT), -1);
}

TEST_F(BarCodeEditor, ReplacesWhatThePrinterCannotChooseByItself)
{
    AppendModelData("BarCode.d", "[KEVO2]\r\nPDF417.CorrectionLevel=Manual\r\nPDF417.Columns=Manual\r\n"
                                 "QRCode.Mode=Manual\r\nQRCode.Mask=Auto\r\nMicroPDF417.Size=Manual\r\n"
                                 "DataMatrix.Size=Manual\r\nCode128.Encoding=Auto\r\nAztec=false");
    Start();
    const OpenDialog editor = Open(IDM_NEW_BAR_CODE_FONT);
    EXPECT_EQ(editor.Items(IDC_SYMBOLOGY).size(), 35u);  // without Aztec and Data Matrix

    OpenDialog options = ChooseSymbology(editor, L"Code 128");
    EXPECT_EQ(options.Items(IDC_CODE128_MODE), Texts{L"Automatic"});
    EXPECT_FALSE(options.IsEnabled(IDC_CODE128_MODE) || options.IsEnabled(IDC_CHECK_DIGIT));
    EXPECT_TRUE(options.IsChecked(IDC_CHECK_DIGIT));

    options = ChooseSymbology(editor, L"PDF417");
    EXPECT_EQ(options.Text(IDC_PDF417_CORRECTION) + options.Text(IDC_PDF417_COLUMNS), L"21");
    options = ChooseSymbology(editor, L"MicroPDF417");
    EXPECT_EQ(options.Text(IDC_MICRO_PDF417_COLUMNS) + options.Text(IDC_MICRO_PDF417_ROWS), L"28");

    options = ChooseSymbology(editor, L"QR Code");
    EXPECT_FALSE(options.IsEnabled(IDC_QR_MASK));
    ExpectWords(Store(editor, LocaleText(1615)), {{48, 9}, {52, 'A'}});
}

TEST_F(BarCodeEditor, KeepsTheGuardBarLengthUntilItIsTyped)
{
    Start();
    OpenDialog editor = Open(IDM_NEW_BAR_CODE_FONT);
    ChooseSymbology(editor, L"UPC-A").Type(IDC_GUARD_BAR, L"0.064 in");  // 13 dots, shown as 0.06 in
    editor.Focus(IDC_SYMBOLOGY);
    ExpectWords(Store(editor, LocaleText(1615)), {{28, 13}});

    editor = Modify(LocaleText(1615));
    editor.Select(IDC_BAR_CODE_ORIENTATION, 1);
    ExpectWords(Store(editor, LocaleText(1615)), {{28, 13}, {46, 1}});

    editor = Modify(LocaleText(1615));
    editor.Type(IDC_GUARD_BAR, L"900 in");
    ExpectWords(Store(editor, LocaleText(1615)), {{28, 9999}, {30, 0}});
}

TEST_F(BarCodeEditor, AsksBeforeItTakesTheNameOfAnotherFont)
{
    Start();
    OpenDialog editor = Open(IDM_NEW_RFID_FONT);
    editor.Type(IDC_RFID_FONT_NAME, L"Pallet");
    Accept(editor);
    editor = Open(IDM_NEW_BAR_CODE_FONT);
    ChooseSymbology(editor, L"Telepen");
    Accept(editor);

    editor = Open(IDM_NEW_BAR_CODE_FONT);
    EXPECT_EQ(editor.Text(IDC_SYMBOLOGY), L"Telepen");  // a copy of the selected font
    editor.Type(IDC_BAR_CODE_FONT_NAME, L"PALLET");
    editor.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDCANCEL), LocaleText(IDS_REPLACE_FONT));
    EXPECT_TRUE(editor.IsOpen());
    editor.Click(IDOK);
    m_ui->AnswerMessageBox(IDOK);
    editor.WaitUntilClosed();
    Accept(*m_sheet);

    auto fonts = StoredFonts();
    EXPECT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[L"PALLET"].size(), 168u);
}

TEST_F(DataFontEditors, OnlyShowTheirFontsToARestrictedUser)
{
    Start();
    Accept(Open(IDM_NEW_BAR_CODE_FONT));
    Store(Open(IDM_NEW_RFID_FONT), {});
    RestrictUser();
    Reopen();

    OpenDialog editor = Modify(LocaleText(1615));
    EXPECT_FALSE(editor.IsEnabled(IDC_SYMBOLOGY) || editor.IsEnabled(IDC_BAR_CODE_FONT_NAME) ||
                 OptionsOf(editor).IsEnabled(IDC_CHECK_DIGIT));
    Accept(editor);
    editor = Modify(LocaleText(1616));
    EXPECT_FALSE(editor.IsEnabled(IDC_RFID_TAG_TYPE) || editor.IsEnabled(IDC_RFID_WRITE_PROTECT));
    Accept(editor);
    EXPECT_FALSE(m_sheet->IsEnabled(kApplyButton));
}

TEST_F(RfidEditor, OffersWhatTheModelAndTheRendererHaveInCommon)
{
    Start();
    const OpenDialog editor = Open(IDM_NEW_RFID_FONT);
    EXPECT_EQ(editor.Items(IDC_RFID_TAG_TYPE),
              (Texts{L"EPC Class 0+", L"EPC Class 1", L"EPC Gen 2 Class 1", L"UCODE EPC 1.19", L"ISO 15693",
                     L"ISO 15693 I-Code", L"ISO 15693 Tag-it", L"Mifare UltraLight", L"I-Code 1", L"Tag-it"}));
    EXPECT_TRUE(editor.IsChecked(IDC_DATA_FONT_OPTION) && !editor.IsEnabled(IDC_DATA_FONT_OPTION));

    editor.Select(IDC_RFID_TAG_TYPE, L"Mifare UltraLight");
    EXPECT_EQ(editor.Items(IDC_RFID_VARIANT), Texts{LocaleText(3152)});
    EXPECT_FALSE(editor.IsEnabled(IDC_RFID_VARIANT) || editor.IsVisible(IDC_RFID_VARIANT_NAME) ||
                 editor.IsEnabled(IDC_RFID_WRITE_PROTECT));
    EXPECT_EQ(editor.Text(IDC_RFID_START_BLOCK), L"4");
    editor.Type(IDC_RFID_START_BLOCK, L"1");
    editor.Focus(IDC_RFID_MODE);
    EXPECT_EQ(editor.Text(IDC_RFID_START_BLOCK), L"4");

    editor.Select(IDC_RFID_TAG_TYPE, L"EPC Gen 2 Class 1");
    EXPECT_EQ(editor.Text(IDC_RFID_START_BLOCK), L"2");
    EXPECT_EQ(editor.Items(IDC_RFID_MODE).size(), 3u);
    editor.Select(IDC_RFID_VARIANT, L"Trade item (SGTIN-96)");
    EXPECT_EQ(editor.Text(IDC_RFID_MODE), LocaleText(3102));
    EXPECT_EQ(editor.Text(IDC_RFID_VARIANT_NAME), L"8,3,3,24,20,38");
    EXPECT_TRUE(GetWindowLongW(editor.Control(IDC_RFID_VARIANT_NAME), GWL_STYLE) & ES_READONLY);

    editor.Select(IDC_RFID_VARIANT, LocaleText(IDS_OTHER));
    editor.Type(IDC_RFID_VARIANT_NAME, L"8,88");
    editor.Select(IDC_RFID_MODE, LocaleText(3103));
    editor.Select(IDC_RFID_SEGMENT, LocaleText(3158));
    editor.Click(IDC_RFID_WRITE_PROTECT);
    editor.Type(IDC_RFID_START_BLOCK, L"65540");
    editor.Command(IDOK);  // as Enter does, without leaving the field
    editor.WaitUntilClosed();
    Accept(*m_sheet);

    const std::string record = StoredFonts()[LocaleText(1616)];
    ASSERT_EQ(record.size(), 228u);
    ExpectWords(record, {{12, 0}, {14, 2}, {16, 3}, {18, 1}, {20, 31}, {22, 0x400}, {24, 0}});
    EXPECT_STREQ(record.c_str() + kBlockOffset + 28, "8,88");
}

TEST_F(RfidEditor, UsesOnlyWhatLiesInsideTheRenderersReplies)
{
    const auto answer = [this](int escape, std::string reply) {
        m_driver.Rendering.SetEscapeHandler(escape, [reply](const std::wstring&, std::string_view) { return reply; });
    };
    const uint16_t variants[] = {0, 0, 0, 0, 900, 0, 257, 36, 999, 0, 0, 0, 258, 999, 36, 0, 0, 0};
    answer(12005, "short");
    answer(12006, BytesOf(variants) + "Kept" + '\0');
    Start();

    const OpenDialog editor = Open(IDM_NEW_RFID_FONT);
    EXPECT_FALSE(editor.IsEnabled(IDC_RFID_TAG_TYPE));
    EXPECT_EQ(editor.Items(IDC_RFID_VARIANT), (Texts{L"Kept", LocaleText(IDS_OTHER)}));
    for (const std::string& input : m_driver.Rendering.EscapeInputs(12006))
        EXPECT_EQ(input.size(), 4u);
}

}  // namespace
