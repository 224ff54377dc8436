// The font settings sheet: which fonts applications are offered, and the order of the encodings.
#include "pages/fonts/fonts_page_fixture.h"
#include "pages/fonts/settings/encoding_ids.h"
#include "pages/fonts/settings/font_settings_ids.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using namespace std::string_literals;

// Shared steps for opening and closing the sheet. One UI session serves a whole test, so a test
// can close the sheet and open it again to see what was kept.
class FontSettings : public FontsPageFixture {
protected:
    // The session starts on the first call, so the printer must have been added by then; later
    // calls send the options command again to the property window already open. The wait looks for
    // a control of the Resident Fonts page, and only then is the requested page selected.
    OpenDialog Open(const std::wstring& page)
    {
        if (!m_ui)
            m_ui.emplace([this] { m_driver.ShowProperties(kLabel1.Name); });
        FontsPage(*m_ui).Command(IDM_FONT_OPTIONS);
        const OpenDialog sheet = m_ui->WaitForDialog(IDC_SCALABLE_ENABLED);
        sheet.SelectPage(page);
        return sheet;
    }

    static void Close(const OpenDialog& sheet, int button)
    {
        sheet.Click(button);
        sheet.WaitUntilClosed();
    }

    static RegistryKey Fonts() { return Settings() / L"Fonts"; }

    // Empty until the first Open, because the printer and any changed model data have to be in
    // place before the properties are shown.
    std::optional<UiSession> m_ui;
};

TEST_F(FontSettings, ResidentFlagsDependOnOneAnotherAndKeepTheirValues)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = Open(L"Resident Fonts");
    EXPECT_EQ(sheet.PageTitles(), (Texts{L"Resident Fonts", L"Downloaded Fonts", L"Utility Fonts", L"Encodings"}));
    // Ticking the box fills in the default list and enables Apply. Cancel must then leave the
    // registry without a value, not with a default one.
    sheet.Click(IDC_SCALABLE_USE_PERCENTAGES);
    EXPECT_TRUE(sheet.IsEnabled(kApplyButton));
    EXPECT_EQ(sheet.Text(IDC_SCALABLE_PERCENTAGES), L"50,75,150,200");
    Close(sheet, IDCANCEL);
    EXPECT_FALSE(Fonts().Get(L"Scalable: Enumerate Percentages"));

    sheet = Open(L"Resident Fonts");
    sheet.Click(IDC_SCALABLE_USE_PERCENTAGES);
    // Pairs of typed text and its cleaned form. Numbers are limited to 5 through 800, so 3 becomes
    // 5 and 99999999999, too large for 32 bits, becomes 800. In the last pair the entries are
    // sorted, the second 75 is dropped and "x12x5" contributes only 12.
    const std::pair<std::wstring, std::wstring> lists[] = {
        {L"none", L""}, {L"3, 99999999999", L"5,800"}, {L"200;75 x12x5 ,75", L"12,75,200"}};
    for (const auto& [typed, shown] : lists) {
        sheet.Type(IDC_SCALABLE_PERCENTAGES, typed);
        EXPECT_EQ(sheet.Text(IDC_SCALABLE_PERCENTAGES), typed);
        // The list is cleaned when the focus leaves the box, not while typing, so the text is
        // compared once before and once after this step.
        sheet.Focus(IDC_BITMAP_ENABLED);
        EXPECT_EQ(sheet.Text(IDC_SCALABLE_PERCENTAGES), shown);
    }

    // This click switches scalable fonts off and the next one lists bitmap fonts as scalable. The
    // options depending on them must then look disabled and cleared, and the percentages empty.
    sheet.Click(IDC_SCALABLE_ENABLED);
    sheet.Click(IDC_BITMAP_AS_SCALABLE);
    for (const int id :
         {IDC_SCALABLE_WIDTHS, IDC_SCALABLE_USE_PERCENTAGES, IDC_BITMAP_MAGNIFICATIONS, IDC_BITMAP_WIDTHS})
        EXPECT_FALSE(sheet.IsEnabled(id) || sheet.IsChecked(id)) << id;
    EXPECT_EQ(sheet.Text(IDC_SCALABLE_PERCENTAGES), L"");
    Close(sheet, IDOK);

    // What the sheet hides is still stored: the last cleaned list and the dependent flags keep
    // their values, so switching the main option on again can bring them back.
    EXPECT_EQ(Fonts().Text(L"Scalable: Percentages"), L"12,75,200");
    const std::map<std::wstring, bool> flags{
        {L"Scalable: Enabled", false},
        {L"Scalable: Enumerate Condensed & Expanded", true},
        {L"Scalable: Enumerate Percentages", true},
        {L"Bitmap: Enabled", true},
        {L"Bitmap: Enumerate as Scalable", true},
        {L"Bitmap: Enumerate Magnifications", true},
        {L"Bitmap: Enumerate Condensed & Expanded", true},
        {L"Multiple Character Sets: List Separately", false},
    };
    for (const auto& [name, value] : flags)
        EXPECT_EQ(Fonts().Flag(name), value) << ToUtf8(name);
}

TEST_F(FontSettings, StoresTheDownloadedAndUtilitySettings)
{
    m_driver.AddPrinter(kLabel1);
    // Written before the sheet opens, so it is part of the initial state. The closest-size rule is
    // still the one checked, although magnifications are not allowed.
    Fonts().SetFlag(L"Downloaded: Allow Magnifications", false);
    const OpenDialog sheet = Open(L"Downloaded Fonts");
    EXPECT_TRUE(sheet.IsChecked(IDC_USE_CLOSEST_SIZE));
    // The three choices are stored as two flags, magnifications and closest: exact sizes give
    // false and false, magnifications true and false, closest size true and true. Apply writes
    // them while the sheet stays open.
    for (const int rule : {IDC_USE_EXACT_SIZES, IDC_USE_MAGNIFICATIONS, IDC_USE_CLOSEST_SIZE}) {
        sheet.Click(rule);
        sheet.Click(kApplyButton);
        EXPECT_EQ(Fonts().Flag(L"Downloaded: Allow Magnifications"), rule != IDC_USE_EXACT_SIZES);
        EXPECT_EQ(Fonts().Flag(L"Downloaded: Always Use Closest"), rule == IDC_USE_CLOSEST_SIZE);
    }
    sheet.Click(IDC_DOWNLOADED_ENABLED);
    sheet.Click(IDC_DOWNLOADED_AS_PRINTER_FONTS);
    EXPECT_FALSE(sheet.IsEnabled(IDC_USE_CLOSEST_SIZE));

    sheet.SelectPage(L"Utility Fonts");
    sheet.Click(IDC_UTILITY_DRIVER_COMMANDS);
    sheet.Click(IDC_OFFICE_COMPATIBILITY);
    sheet.Click(IDC_UTILITY_ENABLED);
    // The data fonts box looks cleared once utility fonts are off, yet its flag is stored as true
    // below.
    EXPECT_FALSE(sheet.IsChecked(IDC_UTILITY_DATA_FONTS));
    Close(sheet, IDOK);

    EXPECT_EQ(Fonts().Flag(L"Downloaded: Enabled"), false);
    EXPECT_EQ(Fonts().Flag(L"Downloaded: List as Printer Fonts"), true);
    EXPECT_EQ(Fonts().Flag(L"Utility: Enabled"), false);
    EXPECT_EQ(Fonts().Flag(L"Utility: Data Fonts"), true);
    EXPECT_EQ(Fonts().Flag(L"Utility: Driver Commands"), true);
    EXPECT_EQ((Settings() / L"Data Fonts").Flag(L"Office Compatibility"), false);
}

TEST_F(FontSettings, OffersOnlyWhatTheModelCanDo)
{
    AppendModelData("Font.d", "[KEVO2]\r\nDownload.Bitmap=false");
    AppendModelData("Method.d", "[KEVO2]\r\nPrinterCommand.Font=false");
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Downloaded Fonts");
    // Without bitmap download the exact and magnified sizes are unavailable, which leaves the
    // closest size as the only rule.
    EXPECT_EQ((std::vector{sheet.IsEnabled(IDC_USE_EXACT_SIZES), sheet.IsEnabled(IDC_USE_MAGNIFICATIONS),
                           sheet.IsEnabled(IDC_USE_CLOSEST_SIZE)}),
              (std::vector{false, false, true}));
    sheet.SelectPage(L"Utility Fonts");
    EXPECT_FALSE(sheet.IsEnabled(IDC_UTILITY_PRINTER_COMMANDS));
    EXPECT_TRUE(sheet.IsEnabled(IDC_UTILITY_DRIVER_COMMANDS));
    Close(sheet, IDCANCEL);
}

TEST_F(FontSettings, LeavesOutTheDownloadedFontsInAnEditionWithoutThem)
{
    ArchiveEntries base = ReadArchive("base");
    base["OEM.d"] += "[CV]\r\nFeature.Fonts.Downloaded=false\r\n";
    WriteArchive("base", base);
    m_driver.AddPrinter(kLabel1);
    EXPECT_EQ(Open(L"Encodings").PageTitles(), (Texts{L"Resident Fonts", L"Utility Fonts", L"Encodings"}));
}

class Encodings : public FontSettings {
protected:
    // The value holds null-terminated names one after another, and an empty name ends it. For
    // "437\0JIS\0\0" the pointer advances by 4 characters twice and then stands on the final null.
    // A missing value makes value() throw, which fails the test.
    static Texts StoredOrder()
    {
        const std::string bytes = Fonts().Get(L"Encoding").value().Data;
        Texts order;
        for (auto* name = reinterpret_cast<const wchar_t*>(bytes.data()); *name; name += order.back().size() + 1)
            order.push_back(name);
        return order;
    }

    // The names are stored exactly as passed, so the caller supplies the null after each name and
    // the extra one at the end.
    static void StoreOrder(std::wstring_view names)
    {
        const std::string bytes(reinterpret_cast<const char*>(names.data()), names.size() * sizeof(wchar_t));
        Fonts().Set(L"Encoding", {REG_MULTI_SZ, bytes});
    }

    // Sends the list's parent the message the list itself would send. Everything after the header
    // stays zero, including the row, so the row meant has to be selected beforehand.
    void Notify(const OpenDialog& sheet, UINT code)
    {
        m_ui->Perform([list = sheet.Control(IDC_ENCODING_LIST), code] {
            NMLISTVIEW notification{};
            notification.hdr = {list, IDC_ENCODING_LIST, code};
            SendMessageW(GetParent(list), WM_NOTIFY, IDC_ENCODING_LIST, reinterpret_cast<LPARAM>(&notification));
        });
    }

    // Plays a whole drag: select the row, announce the drag, move over the first row and release
    // the button there.
    void DragToTop(const OpenDialog& sheet, int row)
    {
        sheet.Select(IDC_ENCODING_LIST, row);
        Notify(sheet, LVN_BEGINDRAG);
        m_ui->Perform([list = sheet.Control(IDC_ENCODING_LIST)] {
            // LVM_GETITEMRECT reads the kind of rectangle wanted from the left member before
            // overwriting it. The drop point is 2 pixels below the top edge of row 0.
            RECT top{LVIR_BOUNDS, 0, 0, 0};
            SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&top));
            SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, top.top + 2));
            SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(10, top.top + 2));
        });
    }

    static int HeightOf(HWND window)
    {
        RECT bounds;
        GetWindowRect(window, &bounds);
        return bounds.bottom - bounds.top;
    }
};

TEST_F(Encodings, StoresAChangedOrderAndForgetsARestoredOne)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = Open(L"Encodings");
    const Texts modelOrder = sheet.Items(IDC_ENCODING_LIST);
    // The steps below use row 2 and swap entries 1 and 2, so a shorter list would make them
    // meaningless.
    ASSERT_GT(modelOrder.size(), 3u);
    // Confirming an untouched list stores no order.
    Close(sheet, IDOK);
    EXPECT_FALSE(Fonts().Get(L"Encoding"));

    sheet = Open(L"Encodings");
    DragToTop(sheet, 2);
    Notify(sheet, NM_RCLICK);
    const OpenMenu menu = m_ui->WaitForMenu();
    // The dragged row is still selected and now stands first, so it cannot move any higher.
    EXPECT_FALSE(menu.IsEnabled(IDM_MOVE_ENCODING_UP) || menu.IsEnabled(IDM_MOVE_ENCODING_TO_TOP));
    menu.Choose(IDM_MOVE_ENCODING_DOWN);
    sheet.Click(IDC_SECOND_CODE_PAGE_RULE);
    Close(sheet, IDOK);
    Texts expected = modelOrder;
    // With A, B, C, D the drag gives C, A, B, D and moving down gives A, C, B, D, which is the
    // model's order with entries 1 and 2 exchanged.
    std::swap(expected[1], expected[2]);
    EXPECT_EQ(StoredOrder(), expected);
    EXPECT_EQ(Fonts().Number(L"Code Page Select Logic"), 1u);

    sheet = Open(L"Encodings");
    EXPECT_EQ(sheet.Items(IDC_ENCODING_LIST), expected);
    // Restoring also resets the code page rule. The move that follows starts from the model's
    // order, so its first encoding must end up last.
    sheet.Click(IDC_RESTORE_ENCODINGS);
    EXPECT_TRUE(sheet.IsChecked(IDC_FIRST_CODE_PAGE_RULE));
    sheet.Select(IDC_ENCODING_LIST, 0);
    sheet.Command(IDM_MOVE_ENCODING_TO_BOTTOM);
    Close(sheet, IDOK);
    EXPECT_EQ(StoredOrder().back(), modelOrder.front());

    sheet = Open(L"Encodings");
    sheet.Click(IDC_RESTORE_ENCODINGS);
    Close(sheet, IDOK);
    EXPECT_FALSE(Fonts().Get(L"Encoding"));
    EXPECT_EQ(Fonts().Number(L"Code Page Select Logic"), 0u);
}

TEST_F(Encodings, NamesThemAndFitsAStoredOrderToTheModel)
{
    const std::map<std::wstring, std::wstring> names{
        {L"437", L"Western (OEM)"},          {L"932", L"Japanese (ANSI, ShiftJIS)"},
        {L"iso-8859-5", L"Cyrillic (ISO)"},  {L"ISO-21", L"German (7-bit)"},
        {L"JIS", L"Japanese (JIS)"},         {L"UTF-8", L"UTF-8 (Unicode)"},
        {L"ISO-8859-12", L"Finnish old"},    {L"Private", L"Dingbats"},
        {L"GBK", L"Simplified Chinese GBK"},
    };
    // Words are joined with one blank, however many stand between them.
    std::string data = "[Standard]\r\nISO-8859-12.Description=finish  old \r\nPrivate.Description=Dingbats\r\n"
                       "GBK.Description= simplified  chinese   GBK\r\n";
    // These lines continue the [Standard] section begun above. 437 is expected in the list without
    // a line of its own here.
    for (const char* name : {"932", "UTF-8", "iso-8859-5", "ISO-21", "JIS", "ISO-8859-12", "Private", "GBK"})
        data += name + ".Classes=Latin\r\n"s;
    ArchiveEntries base = ReadArchive("base");
    base["Encodings.d"] += data;
    WriteArchive("base", base);
    m_driver.AddPrinter(kLabel1);
    // The s suffix keeps the embedded nulls. The model lacks the first name, so it is dropped and
    // JIS leads the list, followed by the encodings the stored value does not mention.
    StoreOrder(L"Withdrawn\0JIS\0\0"s);

    const OpenDialog sheet = Open(L"Encodings");
    const Texts listed = sheet.Items(IDC_ENCODING_LIST);
    for (const auto& [name, displayName] : names) {
        const auto row = std::ranges::find(listed, name) - listed.begin();
        EXPECT_EQ(sheet.Cell(IDC_ENCODING_LIST, static_cast<int>(row), 1), displayName);
    }
    EXPECT_EQ(listed.at(0), L"JIS");
    Close(sheet, IDOK);
    // Unlike an untouched model order, the fitted order is written back on OK, now without the
    // withdrawn name.
    EXPECT_EQ(StoredOrder(), listed);
}

TEST_F(Encodings, PropertiesFitWhatTheRendererKnows)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Encodings");
    sheet.Select(IDC_ENCODING_LIST, L"1252");

    struct Layout {
        int Height, GridHeight;
        std::wstring Description;
    };
    // Opens the properties with a made-up renderer reply and returns the resulting layout. The
    // handler is set before the command, and the dialog is closed before returning so that the
    // next call waits for a new one.
    const auto show = [&](const std::string& description, int lastCharacter, uint16_t tableOffset = 6) {
        std::array<wchar_t, 256> table{};
        table.fill(0xFFFD);
        table[lastCharacter] = L'x';
        // The header takes 6 bytes and the table 512, so the table starts at 6 and the description
        // at 518.
        const uint16_t header[] = {0, 518, tableOffset};
        const std::string reply = BytesOf(header) + BytesOf(table) + description;
        // The reply is captured by value because the handler stays registered after this call
        // returns. Names other than 1252 get no answer.
        m_driver.Rendering.SetEscapeHandler(15014, [reply](const std::wstring&, std::string_view name) {
            return name == "1252\0"s ? std::optional(reply) : std::nullopt;
        });
        sheet.Command(IDM_ENCODING_PROPERTIES);
        const OpenDialog dialog = m_ui->WaitForDialog(IDC_ENCODING_NAME);
        EXPECT_EQ(dialog.Text(IDC_ENCODING_DISPLAY_NAME), L"Western (ANSI)");
        // A hidden table counts as height 0 and a hidden description as "-", which keeps it apart
        // from a visible but empty one.
        const Layout layout{HeightOf(dialog.Window()),
                            dialog.IsVisible(IDC_ENCODING_TABLE) ? HeightOf(dialog.Control(IDC_ENCODING_TABLE)) : 0,
                            dialog.IsVisible(IDC_ENCODING_DESCRIPTION) ? dialog.Text(IDC_ENCODING_DESCRIPTION) : L"-"};
        dialog.Click(IDOK);
        dialog.WaitUntilClosed();
        return layout;
    };

    const Layout ascii = show("Latin\0"s, 65);
    // The grid has 16 characters to a row and starts at 32. It reaches at least 127 even when the
    // last character is 65, so there are 6 rows plus the heading. Character 128 adds one row and
    // 255 adds eight.
    const int row = ascii.GridHeight / 7;  // with the heading
    EXPECT_EQ(ascii.Description, L"Latin");
    EXPECT_EQ(show("Latin\0"s, 128).GridHeight, ascii.GridHeight + row);
    EXPECT_EQ(show("Latin\0"s, 255).Height, ascii.Height + 8 * row);

    // A leading tilde hides the description, and the dialog closes up the space.
    const Layout hidden = show("~Latin\0"s, 65);
    EXPECT_EQ(hidden.Description, L"-");
    EXPECT_LT(hidden.Height, ascii.Height);

    // A table at offset 100 would end at byte 612, but the reply has only 530, and the description
    // lacks its final null. Both parts must disappear.
    const Layout damaged = show("Unterminated", 65, 100);
    EXPECT_EQ(damaged.Description, L"-");
    EXPECT_EQ(damaged.GridHeight, 0);
    // The dialog loses more than the height of the grid alone.
    EXPECT_LT(damaged.Height, hidden.Height - ascii.GridHeight);
}

}  // namespace
