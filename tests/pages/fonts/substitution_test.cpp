// The substitution and alias dialogs.
#include "common/picture.h"
#include "common/text.h"
#include "fonts_page_fixture.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "support/test_files.h"

#include <algorithm>

namespace {

class FontMapping : public FontsPageFixture {
protected:
    using Origin = DeviceFont::Origin;

    static constexpr DWORD kWholeRatio = 0x10000;

    FontMapping() { m_driver.AddPrinter(kLabel1); }

    void GivePrinter(std::vector<DeviceFont> fonts)
    {
        m_driver.Rendering.SetDeviceFonts(kLabel1.Name, std::move(fonts));
    }

    static RegistryKey Substitution(const std::wstring& name) { return Stored(L"Font Substitutions") / name; }

    static OpenDialog Run(UiSession& ui, const OpenDialog& page, int command)
    {
        page.Command(command);
        return ui.WaitForDialog(IDC_PRINTER_FONT);
    }

    static OpenDialog Edit(UiSession& ui, const OpenDialog& page, const std::wstring& row)
    {
        page.Select(IDC_FONT_LIST, row);
        return Run(ui, page, IDM_MODIFY_FONT);
    }

    static OpenDialog Proportions(UiSession& ui, const OpenDialog& dialog)
    {
        dialog.Click(IDC_PROPORTIONS);
        return ui.WaitForDialog(IDC_HORIZONTAL_RATIO);
    }

    // A scalable printer font with the family and all character sets of a Windows face.
    static DeviceFont TwinOf(const std::wstring& face)
    {
        DeviceFont twin{.Face = L"Twin", .CharSets = {}};
        LOGFONTW pattern{.lfCharSet = DEFAULT_CHARSET};
        face.copy(pattern.lfFaceName, face.size());
        const auto note = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) {
            auto& twin = *reinterpret_cast<DeviceFont*>(context);
            twin.PitchAndFamily = font->lfPitchAndFamily;
            twin.CharSets.push_back(font->lfCharSet);
            return TRUE;
        };
        EnumFontFamiliesExW(ScopedWindowDC().Get(), &pattern, note, reinterpret_cast<LPARAM>(&twin), 0);
        return twin;
    }
};

TEST_F(FontMapping, ProposesThePrinterFontWithTheLowestPenalty)
{
    // Each is worse than the one before it.
    std::vector<DeviceFont> fonts(9, TwinOf(L"Liberation Serif"));
    fonts[1].Widening = 2;
    fonts[2].BitmapHeight = fonts[3].BitmapHeight = 24;
    fonts[3].Widening = 2;
    fonts[4].PitchAndFamily = FF_SCRIPT;
    std::erase(fonts[5].CharSets, ANSI_CHARSET);
    std::erase(fonts[6].CharSets, GREEK_CHARSET);
    fonts[7].Kind = Origin::BarCode;
    fonts[8].Kind = Origin{};
    for (size_t rank = 0; rank < fonts.size(); ++rank)
        fonts[rank].Face = L"Rank " + std::to_wstring(rank);

    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    for (; fonts.size() > 1; fonts.erase(fonts.begin())) {
        GivePrinter(fonts);
        const OpenDialog dialog = Run(ui, page, IDM_NEW_SUBSTITUTION);
        dialog.Select(IDC_REPLACED_FACE, L"Liberation Serif");
        EXPECT_EQ(dialog.Text(IDC_PRINTER_FONT), fonts.front().Face);
        dialog.Click(IDCANCEL);
    }
    EXPECT_TRUE(Rows(page).empty());
}

TEST_F(FontMapping, StoresANewSubstitutionWithItsStyleAndMeasuredRatio)
{
    // Every character of Liberation Mono is 0.6 em wide.
    GivePrinter({{.Face = L"Norvik Narrow", .WidthPercent = 30}});
    for (const int button : {IDCANCEL, IDOK}) {
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        const OpenDialog dialog = Run(ui, page, IDM_NEW_SUBSTITUTION);
        EXPECT_EQ(dialog.Text(IDC_REPLACED_FACE), L"Arial");
        EXPECT_EQ(dialog.Text(IDC_PRINTER_FONT), L"Norvik Narrow");

        dialog.Type(IDC_REPLACED_FACE, L" liberation MONO ");
        EXPECT_EQ(dialog.Items(IDC_REPLACED_STYLE), (Texts{L"Regular", L"Italic", L"Bold", L"Bold Italic"}));
        dialog.Select(IDC_REPLACED_STYLE, L"Bold Italic");
        dialog.Click(IDOK);
        EXPECT_EQ(Rows(page), Texts{L"Liberation Mono Bold Italic|Substitution|Narrow"});
        EXPECT_TRUE(page.IsEnabled(kApplyButton));
        page.Click(button);
        ui.Join();
        EXPECT_EQ(Stored(L"Font Substitutions").Subkeys().size(), button == IDOK ? 1u : 0u);
    }

    const RegistryKey stored = Substitution(L"Liberation Mono Bold Italic");
    EXPECT_EQ(stored.Text(L"Source Name"), L"Liberation Mono");
    EXPECT_EQ(stored.Text(L"Target Name"), L"Norvik Narrow");
    EXPECT_EQ(stored.Number(L"Weight"), 700u);
    EXPECT_EQ(stored.Flag(L"Italic"), true);
    EXPECT_NEAR(stored.Number(L"Scale X").value_or(0), 2 * kWholeRatio, kWholeRatio / 50);
    EXPECT_EQ(stored.Number(L"Scale Y"), kWholeRatio);
}

TEST_F(FontMapping, LimitsTypedRatiosAndMeasuresAgainOnRequest)
{
    GivePrinter({{.Face = L"No Width", .WidthPercent = 0}});
    StoreSubstitution(L"Liberation Sans", L"No Width");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    const OpenDialog dialog = Edit(ui, page, L"Liberation Sans");

    OpenDialog proportions = Proportions(ui, dialog);
    proportions.Type(IDC_HORIZONTAL_RATIO, L"150 %");
    proportions.Type(IDC_VERTICAL_RATIO, L"1");
    EXPECT_EQ(proportions.Text(IDC_HORIZONTAL_RATIO), L"150%");
    proportions.PressKey(IDC_VERTICAL_RATIO, VK_RETURN);
    proportions.WaitUntilClosed();

    proportions = Proportions(ui, dialog);
    proportions.Click(IDC_MEASURE_RATIO);
    EXPECT_EQ(proportions.Text(IDC_HORIZONTAL_RATIO), L"100%");
    EXPECT_EQ(proportions.Text(IDC_VERTICAL_RATIO), L"100%");
    proportions.Click(IDCANCEL);
    dialog.Click(IDOK);
    EXPECT_TRUE(page.Text(IDC_FONT_DETAILS).ends_with(L"Horizontal ratio:\t150%\r\nVertical ratio:\t2.5%"));
}

TEST_F(FontMapping, KeepsTheStyleOfAFaceThatIsNotInstalledAndOtherwiseTakesTheNearest)
{
    StoreSubstitution(L"Absent Semibold Italic", L"Norvik Sans 8");
    const RegistryKey stored = Substitution(L"Absent Semibold Italic");
    stored.SetText(L"Source Name", L"Absent");
    stored.SetNumber(L"Weight", FW_SEMIBOLD);
    stored.SetFlag(L"Italic", true);
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);

    Edit(ui, page, L"Absent Semibold Italic").Click(IDOK);
    EXPECT_EQ(page.Items(IDC_FONT_LIST), Texts{L"Absent Semibold Italic"});
    EXPECT_FALSE(page.IsEnabled(kApplyButton));

    const OpenDialog dialog = Edit(ui, page, L"Absent Semibold Italic");
    dialog.Select(IDC_REPLACED_FACE, L"Liberation Sans");
    dialog.Click(IDOK);
    EXPECT_EQ(page.Items(IDC_FONT_LIST), Texts{L"Liberation Sans Italic"});
}

TEST_F(FontMapping, AsksBeforeTakingTheNameOfAnotherFontOfItsKind)
{
    StoreSubstitution(L"Liberation Sans", L"Old");
    StoreAlias(L"Shelf", L"Old");
    StoreAlias(L"Price", L"Norvik Sans 8");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    const auto acceptAtSecondTry = [&](const OpenDialog& dialog) {
        for (const int answer : {IDCANCEL, IDOK}) {
            dialog.Click(IDOK);
            EXPECT_EQ(ui.AnswerMessageBox(answer), LocaleText(IDS_REPLACE_FONT));
        }
        dialog.WaitUntilClosed();
    };

    OpenDialog dialog = Edit(ui, page, L"Price");
    dialog.Type(IDC_ALIAS_NAME, L"SHELF");
    acceptAtSecondTry(dialog);

    dialog = Run(ui, page, IDM_NEW_SUBSTITUTION);
    dialog.Select(IDC_REPLACED_FACE, L"Liberation Sans");
    dialog.Select(IDC_PRINTER_FONT, L"Norvik OCR-A");
    acceptAtSecondTry(dialog);
    EXPECT_EQ(Rows(page), (Texts{L"Liberation Sans|Substitution|OCR-A", L"SHELF|Alias|Sans 8"}));

    dialog = Edit(ui, page, L"SHELF");
    dialog.Type(IDC_ALIAS_NAME, L"Liberation Sans");
    dialog.Click(IDOK);
    EXPECT_EQ(Rows(page), (Texts{L"Liberation Sans|Alias|Sans 8", L"Liberation Sans|Substitution|OCR-A"}));
}

TEST_F(FontMapping, AliasTakesAnUnstretchedTextFontAndTheProportionsThatSuitIt)
{
    GivePrinter({{L"Bitmap", 24},
                 {.Face = L"Scalable", .Kind = Origin::Downloaded},
                 {.Face = L"Wide Bitmap", .BitmapHeight = 24, .Widening = 2},
                 {.Face = L"Wide Scalable", .Widening = 2},
                 {.Face = L"Bars", .Kind = Origin::BarCode}});
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    const OpenDialog dialog = Run(ui, page, IDM_NEW_ALIAS);
    EXPECT_TRUE(std::ranges::is_permutation(dialog.Items(IDC_PRINTER_FONT), Texts{L"Bitmap", L"Scalable"}));
    EXPECT_EQ(dialog.Selection(IDC_PRINTER_FONT), 0);

    dialog.Select(IDC_PRINTER_FONT, L"Scalable");
    OpenDialog proportions = Proportions(ui, dialog);
    EXPECT_FALSE(proportions.IsEnabled(IDC_OFFER_AS_SCALABLE));
    EXPECT_FALSE(proportions.IsEnabled(IDC_HORIZONTAL_RATIO));
    proportions.Type(IDC_NOMINAL_WIDTH, L"80");
    proportions.Click(IDOK);

    dialog.Select(IDC_PRINTER_FONT, L"Bitmap");
    proportions = Proportions(ui, dialog);
    EXPECT_EQ(proportions.Text(IDC_NOMINAL_WIDTH), L"100%");
    EXPECT_FALSE(proportions.IsEnabled(IDC_NOMINAL_WIDTH));
    proportions.Click(IDC_OFFER_AS_SCALABLE);
    proportions.Type(IDC_NOMINAL_WIDTH, L"50");
    proportions.Type(IDC_VERTICAL_RATIO, L"9999");
    proportions.Click(IDOK);
    dialog.Click(IDOK);
    page.Click(kApplyButton);

    const RegistryKey stored = Stored(L"Alias Fonts") / LocaleText(IDS_NEW_ALIAS_NAME);
    EXPECT_EQ(stored.Text(L"Target Name"), L"Bitmap");
    EXPECT_EQ(stored.Number(L"Enumeration Method"), 1u);
    EXPECT_EQ(stored.Number(L"Nominal Width"), kWholeRatio / 2);
    EXPECT_EQ(stored.Number(L"Scale X"), kWholeRatio);
    EXPECT_EQ(stored.Number(L"Scale Y"), 40 * kWholeRatio);
}

TEST_F(FontMapping, AcceptsOnlyAMappingThatCanBeReadBack)
{
    GivePrinter({});
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    for (const int command : {IDM_NEW_SUBSTITUTION, IDM_NEW_ALIAS}) {
        const OpenDialog dialog = Run(ui, page, command);
        EXPECT_FALSE(dialog.IsEnabled(IDOK)) << command;
        dialog.Command(IDOK);  // as Enter does
        dialog.Click(IDCANCEL);
        dialog.WaitUntilClosed();
    }

    GivePrinter({{L"Bitmap", 24}});
    const OpenDialog alias = Run(ui, page, IDM_NEW_ALIAS);
    alias.Type(IDC_ALIAS_NAME, L"");
    EXPECT_FALSE(alias.IsEnabled(IDOK));
    alias.Command(IDOK);
    alias.Type(IDC_ALIAS_NAME, L"Price");
    alias.Click(IDOK);
    alias.WaitUntilClosed();
    page.Click(kApplyButton);
    EXPECT_EQ(Stored(L"Alias Fonts").Subkeys(), Texts{L"Price"});
    EXPECT_EQ(Stored(L"Font Substitutions").Subkeys(), Texts{});
}

// The registry takes names that differ in case, or in a backslash that is stored as "%5C", for one key, and holds no
// longer key names than 255 characters.
TEST_F(FontMapping, TakesAnAliasNameOnlyWhenItHasAKeyOfItsOwn)
{
    StoreAlias(L"Price", L"Norvik Sans 8");
    StoreAlias(L"\u00e9t\u00e9", L"Old");
    StoreAlias(L"\U00010400x", L"Old");
    const RegistryKey escaped = Stored(L"Alias Fonts") / L"A%5CB";
    escaped.SetText(L"Source Name", L"A\\B");
    escaped.SetText(L"Target Name", L"Old");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    OpenDialog dialog = Edit(ui, page, L"Price");

    // The first differs from its twin in no ASCII letter.
    for (const wchar_t* twin : {L"\u00c9t\u00c9", L"a%5cb"}) {
        dialog.Type(IDC_ALIAS_NAME, twin);
        dialog.Click(IDOK);
        EXPECT_EQ(ui.AnswerMessageBox(IDCANCEL), LocaleText(IDS_REPLACE_FONT)) << ToUtf8(twin);
    }
    // The registry folds no letter beyond U+FFFF, so this name has a key of its own.
    dialog.Type(IDC_ALIAS_NAME, L"\U00010428x");
    dialog.Click(IDOK);
    dialog.WaitUntilClosed();
    dialog = Edit(ui, page, L"\U00010428x");

    const std::wstring longest(255, L'n');
    dialog.Type(IDC_ALIAS_NAME, longest + L'n');
    EXPECT_EQ(dialog.Text(IDC_ALIAS_NAME), longest);
    SaveScreenshot(dialog.Window(), "alias-dialog-longest-name");

    dialog.Type(IDC_ALIAS_NAME, longest.substr(2) + L'\\');
    dialog.Click(IDOK);
    const OpenDialog refusal = ui.WaitForMessageBox();
    SaveScreenshot(refusal.Window(), "alias-dialog-name-too-long");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_FONT_NAME_TOO_LONG));
    EXPECT_TRUE(dialog.IsOpen());

    dialog.Type(IDC_ALIAS_NAME, longest.substr(3) + L'\\');
    dialog.Click(IDOK);
    dialog.WaitUntilClosed();
    page.Click(kApplyButton);
    const Texts stored = Stored(L"Alias Fonts").Subkeys();
    EXPECT_TRUE(std::ranges::is_permutation(
        stored, Texts{L"A%5CB", L"\u00e9t\u00e9", L"\U00010400x", longest.substr(3) + L"%5C"}));
}

// A substitution is named after its key, which gives each "%5C" back as a backslash.
TEST_F(FontMapping, RefusesAFullNameThatItsKeyWouldGiveBackChanged)
{
    StoreSubstitution(L"Absent%5CSans", L"Norvik Sans 8");
    UiSession ui = OpenProperties();
    const OpenDialog page = FontsPage(ui);
    const OpenDialog dialog = Edit(ui, page, L"Absent\\Sans");
    dialog.Click(IDOK);
    const OpenDialog refusal = ui.WaitForMessageBox();
    SaveScreenshot(refusal.Window(), "substitution-dialog-name-changed-by-key");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_FONT_NAME_CHANGED_BY_KEY));
    EXPECT_TRUE(dialog.IsOpen());

    dialog.Select(IDC_REPLACED_FACE, L"Liberation Sans");
    dialog.Click(IDOK);
    dialog.WaitUntilClosed();
    page.Click(kApplyButton);
    EXPECT_EQ(Stored(L"Font Substitutions").Subkeys(), Texts{L"Liberation Sans"});
}

// Another writer may have left two aliases of one name under keys of their own; the edited one is the one that stays.
TEST_F(FontMapping, KeepsTheEditedFontWhenItReplacesItsNamesake)
{
    for (const wchar_t* kept : {L"Price|Alias|Sans 8", L"Price|Alias|OCR-A"}) {
        Stored(L"Alias Fonts").Delete();
        for (const auto& [key, target] :
             {std::pair{L"First", L"Norvik Sans 8"}, std::pair{L"Second", L"Norvik OCR-A"}}) {
            (Stored(L"Alias Fonts") / key).SetText(L"Source Name", L"Price");
            (Stored(L"Alias Fonts") / key).SetText(L"Target Name", target);
        }
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        const Texts rows = Rows(page);
        page.Select(IDC_FONT_LIST, static_cast<int>(std::ranges::find(rows, kept) - rows.begin()));
        const OpenDialog dialog = Run(ui, page, IDM_MODIFY_FONT);
        dialog.Click(IDOK);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_REPLACE_FONT)) << kept;
        dialog.WaitUntilClosed();
        EXPECT_EQ(Rows(page), Texts{kept});
        page.Click(kApplyButton);
        EXPECT_EQ(Stored(L"Alias Fonts").Subkeys(), Texts{L"Price"});
    }
}

}  // namespace
