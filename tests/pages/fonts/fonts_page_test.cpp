// The Fonts page: its rows, details, menus and commands, and the optional-font dialog.
#include "common/open_menu.h"
#include "fonts/datafonts/data_font_record.h"
#include "fonts/downloaded/font_download_record.h"
#include "fonts_page_fixture.h"
#include "pages/fonts/barcode/data_font_editor_ids.h"
#include "pages/fonts/charsets/custom_font_ids.h"
#include "pages/fonts/download/download_storage_ids.h"
#include "pages/fonts/list/optional_font_dialog_ids.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "pages/fonts/substitution/screen_font_dialog_ids.h"
#include "services/key_names.h"
#include "support/deny_writes.h"
#include "support/test_files.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

class FontsPageList : public FontsPageFixture {
protected:
    static constexpr int kMetricsEscape = 11035;
    static constexpr int kTagTypesEscape = 12005;

    FontsPageList() { m_driver.AddPrinter(kLabel1); }

    static RegistryKey ViewSettings() { return RegistryKey::User() / L"Printers" / kLabel1.Name / L"Settings\\Fonts"; }

    template <typename Block>
    static void StoreDataFont(const std::wstring& key, const std::wstring& name, DataFontKind kind, const Block& block)
    {
        DataFontHeader header{};
        header.Kind = kind;
        header.Resolution = 200;
        (Stored(L"Data Fonts") / key).SetText(L"Name", name);
        (Stored(L"Data Fonts") / key).SetBinary(L"Data", BytesOf(header) + BytesOf(block));
    }

    static void StoreCode128Font(const std::wstring& name)
    {
        LinearBarCodeBlock block{};
        block.Size = sizeof block;
        block.Symbology = 3;
        block.ModuleWidth = 3;
        StoreDataFont(L"0001", name, DataFontKind::LinearBarCode, block);
    }

    static void StoreEpcClass1Font(const std::wstring& name)
    {
        RfidBlock block{};
        block.Size = sizeof block;
        block.TagType = 0x1000;
        StoreDataFont(L"0002", name, DataFontKind::Rfid, block);
    }

    static void StoreCustomFont(const std::wstring& key, const std::wstring& name)
    {
        const RegistryKey font = Stored(L"Optional Fonts") / key;
        font.SetText(L"Name", name);
        font.SetText(L"Provider", L"Us");
        font.SetNumber(L"Type", kBitmap);
        font.SetNumber(L"Category", 1);
        font.SetText(L"Character Set", L"Western");
        font.SetText(L"File Name", L"OWN.VF1");
        font.SetNumber(L"Location", 1);
        font.SetText(L"Screen Font", L"Courier");
        font.SetNumber(L"Code Page", 1252);
        font.SetNumber(L"Source Code Page", 1252);
        font.SetNumber(L"Weight", FW_BOLD);
        font.SetNumber(L"Base Size", 105);
        for (const wchar_t* ratio : {L"Nominal Width", L"Horizontal Ratio", L"Vertical Ratio"})
            font.SetNumber(ratio, 0x8000);
    }

    static std::wstring DetailsOf(const OpenDialog& page, const std::wstring& row)
    {
        page.Select(IDC_FONT_LIST, row);
        return page.Text(IDC_FONT_DETAILS);
    }

    static void SelectAll(UiSession& ui, const OpenDialog& page)
    {
        ui.Perform(
            [list = page.Control(IDC_FONT_LIST)] { ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED); });
    }
};

TEST_F(FontsPageList, ShowsTheColumnsAndDetailsOfEveryKind)
{
    StoreAlias(L"Alias", L"Norvik - Sans 12");
    StoreCode128Font(L"Bars");
    StoreCustomFont(L"Custom", L"Custom");
    StoreDownloadedFont(L"Dots", kBitmap, kMissing);
    StoreSubstitution(L"Times", L"Other Serif");
    StoreEpcClass1Font(L"Tag");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    EXPECT_EQ(Rows(page), (Texts{L"Alias|Alias|Sans 12", L"Bars|Bar code|Code 128", L"Custom|Optional|",
                                 L"Dots 12.5 (150%)|Downloaded|Missing from the printer", L"Tag|RFID|EPC Class 1",
                                 L"Times|Substitution|Other Serif"}));
    EXPECT_EQ(page.Text(IDC_FONT_DETAILS), L"Fonts listed:\t6");
    EXPECT_TRUE(m_driver.Rendering.EscapeInputs(kMetricsEscape).empty());

    EXPECT_EQ(DetailsOf(page, L"Alias"), L"Type:\tAlias\r\nPrinter font:\tNorvik - Sans 12\r\nOffered as:\tBitmap\r\n"
                                         L"Nominal width:\t100%\r\nHorizontal ratio:\t100%\r\nVertical ratio:\t100%");
    EXPECT_TRUE(DetailsOf(page, L"Bars")
                    .starts_with(L"Type:\tBar code\r\nBar code type:\tCode 128\r\nNarrow bar width:\t15.0 "));
    EXPECT_TRUE(page.Text(IDC_FONT_DETAILS).ends_with(L"\r\nCode page:\t1252"));
    EXPECT_EQ(
        DetailsOf(page, L"Custom"),
        L"Type:\tOptional\r\nProvider:\tUs\r\nFormat:\tBitmap\r\nCharacter set:\tWestern\r\n"
        L"Size in points:\t10.5\r\nFile name:\tOWN.VF1\r\nStored in:\tMain Memory\r\nScreen font:\tCourier Bold\r\n"
        L"Nominal width:\t50%\r\nHorizontal ratio:\t50%\r\nVertical ratio:\t50%");
    EXPECT_EQ(DetailsOf(page, L"Dots 12.5 (150%)"), L"Type:\tDownloaded (Bitmap)\r\nStored in:\t" + LocaleText(7430) +
                                                        L"\r\nFile name:\tFONT.TTF\r\nSize in bytes:\t4096");
    EXPECT_TRUE(DetailsOf(page, L"Tag").starts_with(L"Type:\tRFID\r\nTag type:\tEPC Class 1\r\nCharacter set:\t"));
    EXPECT_EQ(DetailsOf(page, L"Times"),
              L"Type:\tSubstitution\r\nPrinted with:\tOther Serif\r\nHorizontal ratio:\t100%\r\nVertical ratio:\t100%");
    SelectAll(ui, page);
    EXPECT_EQ(page.Text(IDC_FONT_DETAILS), L"Fonts selected:\t6");
    EXPECT_FALSE(page.IsEnabled(kApplyButton));
}

TEST_F(FontsPageList, SortsByTheClickedColumnAndKeepsTheViewOnlyAfterOk)
{
    StoreSubstitution(L"apple", L"Z");
    StoreSubstitution(L"Cherry", L"Y");
    StoreAlias(L"Banana", L"Z");
    m_driver.Rendering.SetDeviceFonts(
        kLabel1.Name, {{L"Norvik Mono", 24}, {.Face = L"Sent*", .Kind = DeviceFont::Origin::Downloaded}});

    for (const int button : {IDCANCEL, IDOK}) {
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        EXPECT_EQ(page.Items(IDC_FONT_LIST), (Texts{L"apple", L"Banana", L"Cherry"}));
        NotifyFromList(ui, page, LVN_COLUMNCLICK, 1);
        EXPECT_EQ(page.Items(IDC_FONT_LIST), (Texts{L"Banana", L"apple", L"Cherry"}));
        NotifyFromList(ui, page, LVN_COLUMNCLICK, 2);
        EXPECT_EQ(page.Items(IDC_FONT_LIST), (Texts{L"Cherry", L"apple", L"Banana"}));
        NotifyFromList(ui, page, LVN_COLUMNCLICK, 2);
        DropDown(ui, page, IDC_VIEW_MENU).Choose(IDM_SHOW_RESIDENT_FONTS);
        EXPECT_EQ(page.Items(IDC_FONT_LIST), (Texts{L"Banana", L"apple", L"Cherry", L"Mono"}));
        EXPECT_EQ(DetailsOf(page, L"Mono"), L"Type:\tResident Bitmap");
        page.Click(button);
        ui.Join();
    }

    EXPECT_EQ(ViewSettings().Number(L"View Type"), 127u);
    EXPECT_EQ(ViewSettings().Number(L"Sort Column"), 3u);
    EXPECT_EQ(ViewSettings().Flag(L"Sort Reverse"), true);
    EXPECT_EQ(ViewSettings().Binary(L"Column Widths"), BytesOf(std::array{140, 80, 130}));
    UiSession ui = OpenProperties();
    EXPECT_EQ(FontsPage(ui).Items(IDC_FONT_LIST), (Texts{L"Banana", L"apple", L"Cherry", L"Mono"}));
}

TEST_F(FontsPageList, StoresTheFontsMadeInItsDialogsOnlyWhenTheSheetIsAccepted)
{
    const auto accept = [](const OpenDialog& dialog) {
        dialog.Click(IDOK);
        dialog.WaitUntilClosed();
    };
    Texts made;
    for (const int button : {IDCANCEL, IDOK}) {
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        for (const int command : {IDM_NEW_BAR_CODE_FONT, IDM_NEW_RFID_FONT}) {
            page.Command(command);
            accept(ui.WaitForDialog(IDC_DATA_FONT_ADJUSTMENT));
        }
        page.Command(IDM_NEW_CUSTOM_FONT);
        const OpenDialog custom = ui.WaitForDialog(IDC_CUSTOM_NAME);
        custom.Type(IDC_CUSTOM_NAME, L"Shelf");
        custom.Type(IDC_CUSTOM_FILE_NAME, L"shelf.fnt");
        accept(custom);

        made = Rows(page);
        EXPECT_EQ(made.size(), 3u);
        EXPECT_TRUE(page.IsEnabled(kApplyButton));
        page.Click(button);
        ui.Join();
        EXPECT_EQ(Stored(L"Data Fonts").Subkeys().size(), button == IDOK ? 2u : 0u);
        EXPECT_EQ(Stored(L"Optional Fonts").Subkeys().size(), button == IDOK ? 1u : 0u);
    }

    UiSession ui = OpenProperties();
    EXPECT_EQ(Rows(FontsPage(ui)), made);
}

TEST_F(FontsPageList, IgnoresRendererRepliesThatAreCutShortOrFail)
{
    StoreEpcClass1Font(L"Tag");
    const std::string tagList = "\0\0\0\0\0\0\0\0\2\0\0\0"s + "\0\x10\0\0\x14\0\0\0"s;  // promises two entries, has one
    struct Case {
        std::optional<std::string> Metrics, TagTypes;
        Texts Expected;
    };
    const Case cases[] = {
        {"\0\0\0\0\1\0\1"s, tagList + "EPC\0"s, {L"Mono|Resident|Bitmap", L"Tag|RFID|EPC"}},
        {"\0\0\0\0\1\0"s, tagList + "EPC", {L"Tag|RFID|"}},
        {"\0"s, tagList, {L"Tag|RFID|"}},
        {std::nullopt, std::nullopt, {L"Tag|RFID|"}},
    };

    m_driver.Rendering.SetDeviceFonts(kLabel1.Name, {{L"Mono"}});
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    for (const Case& each : cases) {
        m_driver.Rendering.SetEscapeHandler(kMetricsEscape, [each](auto&&...) { return each.Metrics; });
        m_driver.Rendering.SetEscapeHandler(kTagTypesEscape, [each](auto&&...) { return each.TagTypes; });
        page.Command(IDM_SHOW_RESIDENT_FONTS);
        EXPECT_EQ(Rows(page), each.Expected);
        page.Command(IDM_SHOW_RESIDENT_FONTS);
    }

    // The size is answered, and then the call for the reply fails.
    m_driver.Rendering.SetEscapeHandler(kMetricsEscape, [&](const std::wstring&, std::string_view font) {
        return font.empty() ? cases[0].Metrics : std::nullopt;
    });
    page.Command(IDM_SHOW_RESIDENT_FONTS);
    EXPECT_EQ(Rows(page), Texts{L"Tag|RFID|"});
}

TEST_F(FontsPageList, DeletesTheVeryFontsThatAreSelected)
{
    StoreCustomFont(L"1", L"AB");
    StoreCustomFont(L"2", L"A*");
    StoreCode128Font(L"Bars");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    page.Select(IDC_FONT_LIST, L"A*");
    page.PressKey(IDC_FONT_LIST, VK_DELETE);
    const OpenDialog question = ui.WaitForMessageBox();
    EXPECT_FALSE(IsWindowEnabled(page.Window()));
    question.Click(IDCANCEL);
    question.WaitUntilClosed();
    EXPECT_EQ(page.Items(IDC_FONT_LIST), (Texts{L"A*", L"AB", L"Bars"}));

    for (const wchar_t* name : {L"A*", L"Bars"}) {
        page.Select(IDC_FONT_LIST, name);
        page.PressKey(IDC_FONT_LIST, VK_DELETE);
        ui.AnswerMessageBox(IDOK);
    }
    EXPECT_EQ(page.Items(IDC_FONT_LIST), Texts{L"AB"});
    EXPECT_EQ(Stored(L"Data Fonts").Subkeys().size(), 1u);

    page.Click(kApplyButton);
    EXPECT_EQ(Stored(L"Optional Fonts").Subkeys(), Texts{L"AB"});
    EXPECT_TRUE(Stored(L"Data Fonts").Subkeys().empty());
    EXPECT_FALSE(page.IsEnabled(kApplyButton));
}

TEST_F(FontsPageList, DeletesDownloadedFontsAtOnceAndTellsThePrinterOfThoseItMayHold)
{
    StoreDownloadedFont(L"Held", kTrueType, kNotVerified);
    StoreDownloadedFont(L"Lost", kTrueType, kMissing);
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    SelectAll(ui, page);
    page.Command(IDM_DELETE_FONTS);
    ui.AnswerMessageBox(IDOK);
    page.Click(IDCANCEL);
    ui.Join();

    EXPECT_EQ(DownloadedTotal(), 0u);
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), Texts{L"Delete Font"});
    const std::vector<std::string> records = m_driver.Rendering.EscapeInputs(kFontDownloadEscape);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(RecordFrom<uint16_t>(records[0]), 3);
    EXPECT_STREQ(RecordFrom<FontDownloadRecord>(records[0]).FullName, L"Held");
}

TEST_F(FontsPageList, SendsTheOtherFontsWhenSomeFailAndSaysSoOnce)
{
    StoreDownloadedFont(L"No Glyphs", kBitmap, kMissing);
    StoreDownloadedFont(L"Liberation Sans", kTrueType, kMissing);
    StoreDownloadedFont(L"None Either", kBitmap, kMissing);
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    DropDown(ui, page, IDC_TOOLS_MENU).Choose(IDM_DOWNLOAD_FONTS);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_DOWNLOAD_FAILED));
    EXPECT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_FALSE(m_driver.Rendering.EscapeInputs(kFontDataEscape).empty());
    EXPECT_EQ(Stored(L"Downloaded Fonts").Number(L"Downloaded Font 02: Status"), 0u);
}

// Two aliases whose names differ only in case, stored under keys of their own by an older writer, fit in one key only.
TEST_F(FontsPageList, SaysWhichFontsItCouldNotStore)
{
    for (const auto& [key, name] : {std::pair{L"First", L"Price"}, std::pair{L"Second", L"PRICE"}}) {
        (Stored(L"Alias Fonts") / key).SetText(L"Source Name", name);
        (Stored(L"Alias Fonts") / key).SetText(L"Target Name", L"Norvik Sans 8");
    }
    StoreDownloadedFont(L"Lost", kTrueType, kMissing);
    StoreCode128Font(L"Bars");
    const auto notStored = [this](int list) {
        std::wstring text = LocaleText(IDS_FONTS_NOT_SAVED);
        return text.replace(text.find(L"%s"), 2, LocaleText(list));
    };
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    {
        const auto readOnly = DenyWrites(Stored(L"Downloaded Fonts").Path());
        page.Select(IDC_FONT_LIST, L"Lost");
        page.Command(IDM_DELETE_FONTS);
        ui.AnswerMessageBox(IDOK);
        SaveScreenshot(ui.WaitForMessageBox().Window(), "fonts-page-downloaded-fonts-not-stored");
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_DOWNLOADED_FONTS_NOT_SAVED));
    }

    page.Select(IDC_FONT_LIST, L"Bars");
    page.Command(IDM_DELETE_FONTS);
    ui.AnswerMessageBox(IDOK);
    page.Click(kApplyButton);
    SaveScreenshot(ui.WaitForMessageBox().Window(), "fonts-page-fonts-not-stored");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), notStored(IDS_LIST_ALIAS_FONTS));
    // The alias that could not be stored keeps its key, as it was.
    EXPECT_EQ(Stored(L"Alias Fonts").Subkeys(), (Texts{L"Price", L"Second"}));
    EXPECT_EQ((Stored(L"Alias Fonts") / L"Second").Text(L"Source Name"), L"PRICE");
    EXPECT_TRUE(Stored(L"Alias Fonts").ValueNames().empty());
    EXPECT_TRUE(Stored(L"Data Fonts").Subkeys().empty());
}

TEST_F(FontsPageList, MarksAFontThatThePrinterLacksAsMissing)
{
    StoreDownloadedFont(L"Gone", kTrueType, kNotVerified);
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    EXPECT_EQ(Rows(page), Texts{L"Gone|Downloaded|"});

    DropDown(ui, page, IDC_TOOLS_MENU).Choose(IDM_READ_FONT_STATUS);
    WaitUntil([&] { return Rows(page) == Texts{L"Gone|Downloaded|Missing from the printer"}; }, "the new status");
    EXPECT_EQ(Stored(L"Downloaded Fonts").Number(L"Downloaded Font 01: Status"), DWORD{kMissing});
}

TEST_F(FontsPageList, RestrictedUserCanOnlyLook)
{
    StoreSubstitution(L"Liberation Sans", L"Norvik Sans 8");
    StoreAlias(L"Shelf", L"Norvik Sans 8");
    StoreDownloadedFont(L"Liberation Serif", kTrueType, kMissing);
    RestrictUser();
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    const Texts rows = Rows(page);

    page.Select(IDC_FONT_LIST, L"Shelf");
    const OpenMenu menu = DropDown(ui, page, IDC_FONT_MENU);
    EXPECT_TRUE(menu.IsEnabled(IDM_MODIFY_FONT));
    EXPECT_FALSE(menu.IsEnabled(IDM_DELETE_FONTS));
    EXPECT_FALSE(menu.IsEnabled(IDM_NEW_BAR_CODE_FONT));
    menu.Dismiss();

    for (const int command : {117, 118, 125, 126, 127, 129, 130, 167, 40030, 40040}) {
        page.Command(command);
        ASSERT_EQ(ui.Dialogs().size(), 1u) << command;
    }
    EXPECT_TRUE(m_driver.Rendering.FinishedDocuments().empty());

    for (const wchar_t* name : {L"Shelf", L"Liberation Sans"}) {
        page.Select(IDC_FONT_LIST, name);
        NotifyFromList(ui, page, LVN_ITEMACTIVATE);
        const OpenDialog dialog = ui.WaitForDialog(IDC_PRINTER_FONT);
        EXPECT_FALSE(dialog.IsEnabled(IDC_PRINTER_FONT));
        EXPECT_FALSE(dialog.IsEnabled(IDC_PROPORTIONS));
        dialog.Click(IDOK);
        dialog.WaitUntilClosed();
    }
    EXPECT_EQ(Rows(page), rows);
    EXPECT_FALSE(page.IsEnabled(kApplyButton));
}

TEST_F(FontsPageList, AddsTheChosenOptionalFontAndStoresItsGroup)
{
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    DropDown(ui, page, IDC_FONT_MENU).Choose(IDM_NEW_OPTIONAL_FONT);
    OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
    EXPECT_EQ(dialog.Items(IDC_PROVIDERS), (Texts{L"Norvik Font Card", L"Retail Font Pack", L"Other (user-defined)"}));

    dialog.Select(IDC_PROVIDERS, 2);
    EXPECT_FALSE(dialog.IsEnabled(IDOK));
    EXPECT_EQ(dialog.Text(IDC_OPTIONAL_DETAILS), LocaleText(IDS_CUSTOM_FONT_UNDEFINED));
    EXPECT_EQ(dialog.Text(IDC_OPTIONAL_SETUP), LocaleText(IDS_DEFINE_CUSTOM_FONT));

    dialog.Select(IDC_PROVIDERS, 0);
    dialog.Select(IDC_PROVIDER_FONTS, L"Serif Bold");
    EXPECT_EQ(dialog.Text(IDC_OPTIONAL_DETAILS),
              L"Description:\tBold serif face for product names\r\nType:\tScalable\r\nCharacter set:\tPan-European\r\n"
              L"File name:\tSERIFB.TTF\r\nStored in:\tMain Memory\r\n");
    dialog.Click(IDOK);
    dialog.WaitUntilClosed();
    EXPECT_EQ(Rows(page), Texts{L"Serif Bold|Optional|Bold serif face for product names"});
    EXPECT_EQ(page.Selection(IDC_FONT_LIST), 0);

    page.Command(IDM_NEW_OPTIONAL_FONT);
    dialog = ui.WaitForDialog(IDC_PROVIDERS);
    EXPECT_EQ(dialog.Items(IDC_PROVIDER_FONTS).size(), 2u);
    dialog.Click(IDCANCEL);
    page.Click(kApplyButton);

    EXPECT_EQ(Stored(L"Optional Fonts").Subkeys(), Texts{L"Serif Bold"});
    EXPECT_EQ((Stored(L"Optional Fonts") / L"Serif Bold").Text(L"Provider"), L"Norvik Font Card");
    const std::optional<RegistryKey::Value> groups = Settings().Get(L"Expansion Fonts");
    EXPECT_EQ(groups, (RegistryKey::Value{REG_MULTI_SZ, BytesOf(L"CardSerif\0")}));

    // The value is shared with the installed features, so it outlasts the last optional font.
    page.Select(IDC_FONT_LIST, 0);
    page.Command(IDM_DELETE_FONTS);
    ui.AnswerMessageBox(IDOK);
    page.Click(kApplyButton);
    EXPECT_TRUE(Stored(L"Optional Fonts").Subkeys().empty());
    EXPECT_EQ(Settings().Get(L"Expansion Fonts"), groups);
}

TEST_F(FontsPageList, SetsTheStorageOfAnOptionalFontBeforeAndAfterAddingIt)
{
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    page.Command(IDM_NEW_OPTIONAL_FONT);
    const OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
    dialog.Select(IDC_PROVIDER_FONTS, L"Serif");
    dialog.Click(IDC_OPTIONAL_SETUP);
    OpenDialog storage = ui.WaitForDialog(IDC_STORAGE_FILE_NAME);
    storage.Type(IDC_STORAGE_FILE_NAME, L"ROMAN.TTF");
    storage.Click(IDOK);
    EXPECT_NE(dialog.Text(IDC_OPTIONAL_DETAILS).find(L"ROMAN.TTF"), std::wstring::npos);
    dialog.Click(IDOK);

    for (const auto& [location, button] : {std::pair(0, IDOK), std::pair(2, IDCANCEL)}) {
        page.Command(IDM_MODIFY_FONT);
        storage = ui.WaitForDialog(IDC_STORAGE_FILE_NAME);
        storage.Select(IDC_STORAGE_LOCATION, LocaleText(7430 + location));
        storage.Click(button);
    }
    page.Click(kApplyButton);
    EXPECT_EQ((Stored(L"Optional Fonts") / L"Serif").Text(L"File Name"), L"ROMAN.TTF");
    EXPECT_EQ((Stored(L"Optional Fonts") / L"Serif").Number(L"Location"), 0u);
}

TEST_F(FontsPageList, ReplacesAnOptionalFontByACustomOneOfItsNameOnlyWithConsent)
{
    StoreCustomFont(L"Own", L"Own");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    for (const int button : {IDCANCEL, IDOK}) {
        page.Command(IDM_NEW_OPTIONAL_FONT);
        const OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
        dialog.Select(IDC_PROVIDERS, LocaleText(IDS_CUSTOM_PROVIDER_ENTRY));
        dialog.Click(IDC_OPTIONAL_SETUP);
        const OpenDialog custom = ui.WaitForDialog(IDC_CUSTOM_NAME);
        custom.Type(IDC_CUSTOM_NAME, L"OWN");
        custom.Type(IDC_CUSTOM_FILE_NAME, L"NEWER");
        custom.Click(IDOK);
        EXPECT_TRUE(dialog.Text(IDC_OPTIONAL_DETAILS).starts_with(L"Name:\tOWN\r\n"));
        dialog.Click(IDOK);
        ui.AnswerMessageBox(button);
        if (button == IDCANCEL)
            dialog.Click(IDCANCEL);
        dialog.WaitUntilClosed();
        EXPECT_EQ(page.Items(IDC_FONT_LIST), Texts{button == IDOK ? L"OWN" : L"Own"});
        EXPECT_EQ(page.IsEnabled(kApplyButton), button == IDOK);
    }
}

TEST_F(FontsPageList, ChoosesTheScreenFontOfTheVeryCustomFontThatIsEdited)
{
    StoreCustomFont(L"1", L"AB");
    StoreCustomFont(L"2", L"A*");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    page.Select(IDC_FONT_LIST, L"A*");
    page.Command(IDM_MODIFY_FONT);
    const OpenDialog custom = ui.WaitForDialog(IDC_CUSTOM_NAME);
    custom.Click(IDC_CUSTOM_CHOOSE_SCREEN_FONT);

    // The stored face is not a scalable one, so a listed face takes its place.
    const OpenDialog chooser = ui.WaitForDialog(IDC_SCREEN_FONT_FACE);
    EXPECT_GE(chooser.Selection(IDC_SCREEN_FONT_FACE), 0);
    EXPECT_EQ(chooser.Items(IDC_SCREEN_FONT_ZOOM).at(chooser.Selection(IDC_SCREEN_FONT_ZOOM)), L"50%");
    chooser.Type(IDC_SCREEN_FONT_ZOOM, L"0");
    chooser.Select(IDC_SCREEN_FONT_FACE, L"Liberation Serif");
    EXPECT_EQ(chooser.Text(IDC_SCREEN_FONT_ZOOM), L"2.5%");
    chooser.Select(IDC_SCREEN_FONT_STYLE, L"Italic");
    chooser.Type(IDC_SCREEN_FONT_ZOOM, L"66.7");
    chooser.Click(IDOK);
    custom.Click(IDOK);

    const std::wstring chosen = L"Screen font:\tLiberation Serif Italic\r\nNominal width:\t66.7%";
    EXPECT_NE(DetailsOf(page, L"A*").find(chosen), std::wstring::npos);
    EXPECT_EQ(DetailsOf(page, L"AB").find(chosen), std::wstring::npos);
}

// These change the model data, which must happen before the printer is added.
class FontsPageOfOtherModel : public FontsPageFixture {};

TEST_F(FontsPageOfOtherModel, OffersNoMoreThanTheModelHas)
{
    AppendModelData("Model.d", "[KEVO2]\r\nRFID=");
    AppendModelData("Font.d", "[KEVO2]\r\nDownload.TrueType=false\r\nDownload.Bitmap=false");
    m_driver.AddPrinter(kLabel1);
    StoreAlias(L"Shelf", L"Norvik Sans 8");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    const OpenMenu view = DropDown(ui, page, IDC_VIEW_MENU);
    EXPECT_FALSE(view.Has(IDM_SHOW_RFID_FONTS));
    EXPECT_FALSE(view.Has(IDM_SHOW_ALIASES));
    EXPECT_FALSE(view.IsEnabled(IDM_SHOW_DOWNLOADED_FONTS));
    EXPECT_FALSE(view.IsChecked(IDM_SHOW_DOWNLOADED_FONTS));
    EXPECT_TRUE(view.IsChecked(IDM_SHOW_BAR_CODE_FONTS));
    view.Choose(IDM_SHOW_RESIDENT_FONTS);

    NotifyFromList(ui, page, NM_RCLICK);
    const OpenMenu create = ui.WaitForMenu();
    EXPECT_FALSE(create.Has(IDM_NEW_RFID_FONT));
    EXPECT_FALSE(create.Has(IDM_NEW_ALIAS));
    EXPECT_FALSE(create.IsEnabled(IDM_NEW_DOWNLOADED_FONT));
    EXPECT_TRUE(create.IsEnabled(IDM_NEW_SUBSTITUTION));
    create.Dismiss();

    for (const auto& [row, isEditable] : {std::pair(L"Shelf", true), std::pair(L"OCR-A", false)}) {
        page.Select(IDC_FONT_LIST, row);
        NotifyFromList(ui, page, NM_RCLICK);
        const OpenMenu edit = ui.WaitForMenu();
        EXPECT_EQ(edit.IsEnabled(IDM_MODIFY_FONT), isEditable);
        EXPECT_EQ(edit.IsEnabled(IDM_DELETE_FONTS), isEditable);
        edit.Dismiss();
    }
}

// A font of the model's list becomes the name of a key, which holds no more than 255 characters, each backslash
// stored as three.
TEST_F(FontsPageOfOtherModel, RefusesAnOptionalFontWhoseNameNoKeyCanHold)
{
    const std::string tooLong(kMaxKeyNameLength + 1, 'n'), tooLongOnceEscaped = "\\" + std::string(253, 'e');
    AppendModelData("Font.d", "[KEVO2]\r\n~FontOptions.Custom=false\r\n~FontOptions.Providers=NORVIK\r\n"
                              "~FontOptions.NORVIK=OptionalFont:Ours");
    AppendModelData("OptionalFont.d", "[Ours]\r\n" + tooLong + "=OptionalFont:Long\r\n" + tooLongOnceEscaped +
                                          "=OptionalFont:Escaped\r\nSerif=OptionalFont:Serif");
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    page.Command(IDM_NEW_OPTIONAL_FONT);
    const OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
    for (const std::string& name : {tooLong, tooLongOnceEscaped}) {
        dialog.Select(IDC_PROVIDER_FONTS, std::wstring(name.begin(), name.end()));
        dialog.Click(IDOK);
        SaveScreenshot(ui.WaitForMessageBox().Window(), "optional-font-dialog-name-too-long");
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_OPTIONAL_FONT_NAME_TOO_LONG)) << name.size();
        EXPECT_TRUE(dialog.IsOpen());
    }

    dialog.Select(IDC_PROVIDER_FONTS, L"Serif");
    dialog.Click(IDOK);
    dialog.WaitUntilClosed();
    page.Click(kApplyButton);
    EXPECT_EQ(Stored(L"Optional Fonts").Subkeys(), Texts{L"Serif"});
}

// An installed font takes the key of a model font whose name differs from it only in letter case, beyond ASCII too.
TEST_F(FontsPageOfOtherModel, OffersNoFontWhoseKeyAnInstalledFontHolds)
{
    AppendModelData("Font.d", "[KEVO2]\r\n~FontOptions.Custom=false\r\n~FontOptions.Providers=NORVIK\r\n"
                              "~FontOptions.NORVIK=OptionalFont:Ours");
    // Model data without a signature is in the ANSI code page: "\xE9" is e with an acute accent.
    AppendModelData("OptionalFont.d", "[Ours]\r\n\xE9t\xE9=OptionalFont:Summer\r\nSerif=OptionalFont:Serif");
    m_driver.AddPrinter(kLabel1);
    (Stored(L"Optional Fonts") / L"\u00c9t\u00c9").SetText(L"Name", L"\u00c9t\u00c9");
    UiSession ui = OpenProperties();

    FontsPage(ui).Command(IDM_NEW_OPTIONAL_FONT);
    const OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
    EXPECT_EQ(dialog.Items(IDC_PROVIDER_FONTS), Texts{L"Serif"});
    dialog.Click(IDCANCEL);
}

TEST_F(FontsPageOfOtherModel, PreselectsTheMakerAndAddsNothingOnceAllFontsAreTaken)
{
    AppendModelData("Font.d", "[KEVO2]\r\n~FontOptions.Custom=false\r\n~FontOptions.Providers=NORVIK,Acme\r\n"
                              "~FontOptions.NORVIK=OptionalFont:Ours\r\n~FontOptions.Acme=OptionalFont:Theirs");
    AppendModelData("OptionalFont.d", "[Ours]\r\nSerif=OptionalFont:Serif\r\n[Theirs]\r\nMono=OptionalFont:Mono 12\r\n"
                                      "[Serif]\r\nLocation=F");
    m_driver.AddPrinter(kLabel1);
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    for (const Texts& offered : {Texts{L"Serif"}, Texts{L"Mono"}}) {
        page.Command(IDM_NEW_OPTIONAL_FONT);
        const OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
        EXPECT_EQ(dialog.Items(IDC_PROVIDER_FONTS), offered);
        dialog.Click(IDOK);
    }
    const OpenMenu menu = DropDown(ui, page, IDC_FONT_MENU);
    EXPECT_FALSE(menu.IsEnabled(IDM_NEW_OPTIONAL_FONT));
    menu.Dismiss();

    page.Command(IDM_NEW_OPTIONAL_FONT);
    const OpenDialog dialog = ui.WaitForDialog(IDC_PROVIDERS);
    dialog.Click(IDC_OPTIONAL_SETUP);
    EXPECT_EQ(dialog.Text(IDC_OPTIONAL_DETAILS), L"");
    dialog.Click(IDOK);
    page.Click(kApplyButton);

    EXPECT_EQ(Stored(L"Optional Fonts").Subkeys(), (Texts{L"Mono", L"Serif"}));
    EXPECT_EQ((Stored(L"Optional Fonts") / L"Serif").Number(L"Location"), DWORD{'F'});
}

}  // namespace
