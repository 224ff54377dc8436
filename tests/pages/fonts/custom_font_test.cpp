// Custom fonts: their dialog, and the character sets that are made in it.
#include "character_grid_actions.h"
#include "fonts_page_fixture.h"
#include "pages/fonts/charsets/character_set_ids.h"
#include "pages/fonts/charsets/custom_font_ids.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/list/optional_font_dialog_ids.h"
#include "pages/fonts/substitution/screen_font_dialog_ids.h"
#include "services/key_names.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Works the dialogs for custom fonts and their character sets as a user would, then checks what
// the registry holds. The helpers form a chain: NewFont or EditFont opens a font's dialog from the
// fonts page, OpenSets opens the set dialog from there, and GridActions changes characters in its
// grid. Dialogs are closed from the innermost outwards. Changes to fonts and sets reach the
// registry with OK or Apply on the sheet, so the tests call AcceptSheet, which also waits for the
// session to end, before they read the stored keys.
class CustomFont : public FontsPageFixture {
protected:
    // The entry that the set list shows while changes have no name yet. It ends like the name of a
    // saved set, so filters on " [Other]" let it through too.
    static constexpr const wchar_t* kUnsavedSet = L"Untitled [Other]";

    CustomFont() { m_driver.AddPrinter(kLabel1); }

    // Fills in a custom-font dialog that something else has opened, and leaves it open. NewFont
    // opens it from the fonts page; the optional-font tests open it through a provider's setup
    // button and call this directly.
    static OpenDialog Describe(UiSession& ui, const std::wstring& name, int typeButton)
    {
        const OpenDialog dialog = ui.WaitForDialog(IDC_CUSTOM_NAME);
        dialog.Type(IDC_CUSTOM_NAME, name);
        dialog.Type(IDC_CUSTOM_FILE_NAME, L"shelf.fnt");
        dialog.SetCheck(typeButton, true);
        return dialog;
    }

    static OpenDialog NewFont(UiSession& ui, const std::wstring& name, int typeButton = IDC_CUSTOM_TRUETYPE)
    {
        FontsPage(ui).Command(IDM_NEW_CUSTOM_FONT);
        return Describe(ui, name, typeButton);
    }

    static OpenDialog EditFont(UiSession& ui, const std::wstring& name)
    {
        const OpenDialog page = FontsPage(ui);
        // The command works on the selected font, so the selection has to come first.
        page.Select(IDC_FONT_LIST, name);
        page.Command(IDM_MODIFY_FONT);
        return ui.WaitForDialog(IDC_CUSTOM_NAME);
    }

    static OpenDialog OpenSets(UiSession& ui, const OpenDialog& font)
    {
        font.Click(IDC_CUSTOM_EDIT_CHARSET);
        return ui.WaitForDialog(IDC_SET_GRID);
    }

    // Answers the question about unsaved changes.
    static OpenDialog NameSet(UiSession& ui, const std::wstring& name)
    {
        ui.AnswerMessageBox(IDYES);
        const OpenDialog naming = ui.WaitForDialog(IDC_NEW_SET_NAME);
        // Without a name there is nothing to accept, so OK must wait for the typing below.
        EXPECT_FALSE(naming.IsEnabled(IDOK));
        naming.Type(IDC_NEW_SET_NAME, name);
        naming.Click(IDOK);
        // Returned without waiting for it to close: a name that is taken raises a question first,
        // and then the caller has to answer it.
        return naming;
    }

    static void UseFile(UiSession& ui, const OpenDialog& sets, int command, const std::wstring& name)
    {
        sets.Command(command);
        ui.ChooseFile(ScratchFolder() / (name + L".scs"));
        // The entry changes to the file's name once the command is done. This suits only files
        // that raise no question, since nothing here would answer one.
        WaitUntil([&] { return sets.Text(IDC_SET_ENTRY) == name + L" [Other]"; }, "the file's set");
    }

    static void Close(const OpenDialog& dialog, int button = IDOK)
    {
        dialog.Click(button);
        dialog.WaitUntilClosed();
    }

    static void AcceptSheet(UiSession& ui)
    {
        ui.WaitForDialog(IDC_FONT_LIST).Click(IDOK);
        // Waits for the session to end, so that what is read from the registry afterwards is
        // final.
        ui.Join();
    }

    static RegistryKey StoredFont(const std::wstring& name) { return Stored(L"Optional Fonts") / name; }
    static Texts StoredSets() { return Stored(L"Custom Character Sets").Subkeys(); }
    // The sets that the dialog lists after the predefined ones.
    static Texts OwnSets(const OpenDialog& sets)
    {
        Texts own = sets.Items(IDC_SET_ENTRY);
        std::erase_if(own, [](const std::wstring& set) { return !set.ends_with(L" [Other]"); });
        return own;
    }
    // Reads the font's or set's table as 256 UTF-16 units, 512 bytes, indexed by character code. A
    // key without the table fails the test through value().
    static wchar_t StoredCharacter(const RegistryKey& key, int code)
    {
        return RecordFrom<std::array<wchar_t, 256>>(key.Binary(L"Encoding Table").value())[code];
    }
};

TEST_F(CustomFont, RefusesUnusableNamesAndStoresNumbersWithinTheirLimits)
{
    UiSession ui = OpenProperties();
    // Blanks alone count as no name. The dialog stays open after the message, so the same one is
    // corrected step by step.
    OpenDialog font = NewFont(ui, L"  ");
    font.Click(IDOK);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(4453));
    // The blanks around the name must be dropped: the font is looked up as "Shelf" below.
    font.Type(IDC_CUSTOM_NAME, L" Shelf ");
    font.Type(IDC_CUSTOM_FILE_NAME, L"a b.ttf");
    font.Click(IDOK);
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(4451));

    font.Type(IDC_CUSTOM_FILE_NAME, L"shelf.ttf");
    font.Select(IDC_CUSTOM_CHARSET, L"Greek");
    font.Select(IDC_CUSTOM_LOCATION, L"Memory Card");
    font.Click(IDC_CUSTOM_CHOOSE_SCREEN_FONT);
    const OpenDialog screenFont = ui.WaitForDialog(IDC_SCREEN_FONT_FACE);
    screenFont.Select(IDC_SCREEN_FONT_FACE, L"Liberation Serif");
    screenFont.Select(IDC_SCREEN_FONT_STYLE, L"Bold");
    screenFont.Select(IDC_SCREEN_FONT_ZOOM, L"50%");
    Close(screenFont);
    EXPECT_EQ(font.Text(IDC_CUSTOM_SCREEN_FONT), L"Liberation Serif Bold");
    font.Type(IDC_CUSTOM_HORIZONTAL, L"1%");
    font.Command(IDOK);  // as Enter does, without leaving the field
    font.WaitUntilClosed();

    font = NewFont(ui, L"Tiny", IDC_CUSTOM_TRUETYPE);
    font.Type(IDC_CUSTOM_HORIZONTAL, L"80");
    font.Click(IDC_CUSTOM_BITMAP);
    // Choosing the bitmap type puts the horizontal ratio back to 100%, whatever was typed for the
    // other type.
    EXPECT_EQ(font.Text(IDC_CUSTOM_HORIZONTAL), L"100%");
    font.Type(IDC_CUSTOM_SIZE, L"100");
    // Moving the focus away makes the field apply its limit, here cutting 100 to 72.
    font.Focus(IDC_CUSTOM_NAME);
    EXPECT_EQ(font.Text(IDC_CUSTOM_SIZE), L"72");
    font.Type(IDC_CUSTOM_SIZE, L"2");
    // Again without leaving the field, so that the lower limit has to be applied by OK itself.
    font.Command(IDOK);
    AcceptSheet(ui);

    const RegistryKey shelf = StoredFont(L"Shelf");
    EXPECT_EQ(shelf.Text(L"File Name"), L"SHELF.TTF");
    EXPECT_EQ(shelf.Text(L"Character Set"), L"Greek");
    EXPECT_EQ(shelf.Text(L"Screen Font"), L"Liberation Serif");
    // Widths are fractions of 0x10000: 50% is 0x8000, and 1638 is 2.5%, the limit to which the
    // typed 1% was raised, as 1% would be 655. Greek gives code page 1253 and Bold the weight 700.
    const std::pair<const wchar_t*, DWORD> numbers[] = {
        {L"Type", 1},     {L"Category", 1},           {L"Code Page", 1253},        {L"Location", 2},
        {L"Weight", 700}, {L"Nominal Width", 0x8000}, {L"Horizontal Ratio", 1638},
    };
    for (const auto& [name, number] : numbers)
        EXPECT_EQ(shelf.Number(name), number) << ToUtf8(name);
    EXPECT_EQ(StoredFont(L"Tiny").Number(L"Base Size"), 30u);
    // No set was edited for this font, yet its table is stored: code 0x80 is the euro sign in code
    // page 1252.
    EXPECT_EQ(StoredCharacter(StoredFont(L"Tiny"), 0x80), L'\u20AC');
}

TEST_F(CustomFont, AsksBeforeTakingTheNameOfAnotherFont)
{
    UiSession ui = OpenProperties();
    Close(NewFont(ui, L"AB"));
    Close(NewFont(ui, L"A*"));
    // Accepting a font under its own name must ask nothing; a question would keep the dialog from
    // closing.
    Close(EditFont(ui, L"AB"));

    // Through the optional-font dialog nothing is replaced until that is accepted too.
    FontsPage(ui).Command(IDM_NEW_OPTIONAL_FONT);
    const OpenDialog optional = ui.WaitForDialog(IDC_PROVIDERS);
    // The last provider is the entry whose setup button opens the custom-font dialog.
    optional.Select(IDC_PROVIDERS, static_cast<int>(optional.Items(IDC_PROVIDERS).size()) - 1);
    optional.Click(IDC_OPTIONAL_SETUP);
    // The name "AB" is taken, but the question is due when the optional-font dialog is accepted,
    // and that one is cancelled.
    Close(Describe(ui, L"AB", IDC_CUSTOM_TRUETYPE));
    Close(optional, IDCANCEL);

    const OpenDialog font = EditFont(ui, L"A*");
    // Differs from "AB" in case alone, which the registry does not tell apart in key names.
    font.Type(IDC_CUSTOM_NAME, L"ab");
    font.Click(IDOK);
    EXPECT_EQ(ui.AnswerMessageBox(IDCANCEL), LocaleText(1330));
    // Cancel left the dialog open with its name, so a second OK asks again.
    font.Click(IDOK);
    ui.AnswerMessageBox(IDOK);
    AcceptSheet(ui);
    // One key is left: "A*" was renamed and took the place of "AB", in the new spelling.
    EXPECT_EQ(Stored(L"Optional Fonts").Subkeys(), Texts{L"ab"});
}

// A font is stored in a key named after it: names that give one key are one name, and a name that no key holds is
// refused.
TEST_F(CustomFont, TakesOnlyANameThatAKeyHoldsAndAsksForAnotherFontsKey)
{
    const std::wstring longest(kMaxKeyNameLength, L'n');
    const std::wstring capitals(kMaxKeyNameLength, L'N');
    // One name to try: what is typed, what the field then holds, and what OK leads to. A Message
    // of 0 means that the dialog must close without a question; StaysOpen means that it is still
    // there after the answer and gets cancelled.
    struct Case {
        std::wstring Typed, Shown;
        int Message = 0;  // shown after OK, and answered
        int Answer = IDOK;
        bool StaysOpen = false;
    };
    // A backslash separates keys in a path, so a key name holds it as "%5C", three characters for
    // one. A backslash and max - 3 letters give a key of just the longest length; one letter more
    // is refused, though the typed name is still shorter than the limit. Plain text beyond the
    // limit is cut by the field instead.
    const Case cases[] = {
        {L"", L"", IDS_MISSING_NAMES, IDOK, true},
        {longest + L'n', longest},
        {L'\\' + longest.substr(3), L'\\' + longest.substr(3)},
        {L'\\' + longest.substr(2), L'\\' + longest.substr(2), IDS_FONT_NAME_TOO_LONG, IDOK, true},
        {L"a%5cb", L"a%5cb", IDS_REPLACE_FONT, IDCANCEL, true},
        {L"\u00c9t\u00c9", L"\u00c9t\u00c9", IDS_REPLACE_FONT, IDCANCEL, true},  // differs in no ASCII letter
        {L"\U00010428x", L"\U00010428x"},  // the registry folds no letter beyond U+FFFF
        {capitals, capitals, IDS_REPLACE_FONT, IDOK},
    };

    UiSession ui = OpenProperties();
    // The fonts that the cases run into: "a%5cb" gives the key of the first, and the accented
    // capitals that of the second. The third shows that letters beyond U+FFFF differing in case
    // stay two names.
    for (const wchar_t* name : {L"A\\B", L"\u00e9t\u00e9", L"\U00010400x"})
        Close(NewFont(ui, name));
    for (const Case& each : cases) {
        SCOPED_TRACE(ToUtf8(each.Typed));
        const OpenDialog font = NewFont(ui, each.Typed);
        // Checked before OK, so that a cut made while typing is not mistaken for one made on
        // accepting.
        EXPECT_EQ(font.Text(IDC_CUSTOM_NAME), each.Shown);
        font.Click(IDOK);
        if (each.Message) {
            if (each.Message == IDS_FONT_NAME_TOO_LONG)
                SaveScreenshot(ui.WaitForMessageBox().Window(), "custom-font-name-too-long");
            EXPECT_EQ(ui.AnswerMessageBox(each.Answer), LocaleText(each.Message));
        }
        if (each.StaysOpen)
            Close(font, IDCANCEL);
        else
            font.WaitUntilClosed();
    }
    AcceptSheet(ui);
    Texts stored = Stored(L"Optional Fonts").Subkeys();
    // The order in which the registry lists its keys is not under test. The expected names are in
    // the order of their UTF-16 units.
    std::ranges::sort(stored);
    // The refused and cancelled names left no key, and the capitals replaced the font with the
    // same letters in lower case.
    EXPECT_EQ(stored, (Texts{L"%5C" + longest.substr(3), L"A%5CB", capitals, L"\u00e9t\u00e9", L"\U00010400x",
                             L"\U00010428x"}));
    // Names belong in subkeys; the parent key itself must stay without values.
    EXPECT_EQ(Stored(L"Optional Fonts").ValueNames(), Texts());
}

// The optional-font dialog treats a font whose name gives another's key as that font.
TEST_F(CustomFont, IsOfferedOrAddedAsAnOptionalFontOnlyInPlaceOfItsTwin)
{
    UiSession ui = OpenProperties();
    Close(NewFont(ui, L"SERIF BOLD"));
    Close(NewFont(ui, L"A\\B"));

    FontsPage(ui).Command(IDM_NEW_OPTIONAL_FONT);
    const OpenDialog optional = ui.WaitForDialog(IDC_PROVIDERS);
    optional.Select(IDC_PROVIDERS, L"Norvik Font Card");
    // The custom font "SERIF BOLD" holds the key that this font would get, so the provider must
    // not offer it.
    EXPECT_EQ(std::ranges::count(optional.Items(IDC_PROVIDER_FONTS), L"Serif Bold"), 0);
    optional.Select(IDC_PROVIDERS, static_cast<int>(optional.Items(IDC_PROVIDERS).size()) - 1);
    optional.Click(IDC_OPTIONAL_SETUP);
    // The name gives the key of "A\B", but the setup dialog closes without a question; that comes
    // with OK on the optional-font dialog.
    Close(Describe(ui, L"a%5cb", IDC_CUSTOM_TRUETYPE));
    optional.Click(IDOK);
    EXPECT_EQ(ui.AnswerMessageBox(IDCANCEL), LocaleText(IDS_REPLACE_FONT));
    // The cancelled question left the dialog as it was, so OK asks once more.
    optional.Click(IDOK);
    ui.AnswerMessageBox(IDOK);
    optional.WaitUntilClosed();
    AcceptSheet(ui);
    Texts stored = Stored(L"Optional Fonts").Subkeys();
    std::ranges::sort(stored);
    // The key now has the spelling of the font that took the place, "a%5cb" and no longer "A%5CB".
    EXPECT_EQ(stored, (Texts{L"SERIF BOLD", L"a%5cb"}));
}

TEST_F(CustomFont, StoresAChangedCharacterInItsSetAndItsTableUnlessCancelled)
{
    UiSession ui = OpenProperties();
    // The first round names a set but cancels the font, and the second keeps both. Only "Euro" may
    // be stored, so a set made in a cancelled font dialog has to vanish with it.
    for (const auto& [setName, button] : {std::pair{L"Dropped", IDCANCEL}, {L"Euro", IDOK}}) {
        const OpenDialog font = NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP);
        font.Select(IDC_CUSTOM_CHARSET, L"Western (OEM 850)");
        const OpenDialog sets = OpenSets(ui, font);
        GridActions(ui, sets, IDC_SET_GRID).ChangeCharacter('$', L"20AC");
        EXPECT_EQ(sets.Text(IDC_SET_ENTRY), kUnsavedSet);
        // Choosing the entry that is already current must neither ask about the changes nor lose
        // them; the second change is added to the first.
        sets.Select(IDC_SET_ENTRY, kUnsavedSet);
        GridActions(ui, sets, IDC_SET_GRID).ChangeCharacter(0xFF, L"2030");
        sets.Click(IDOK);
        NameSet(ui, setName);
        sets.WaitUntilClosed();
        EXPECT_EQ(font.Text(IDC_CUSTOM_CHARSET), setName + std::wstring(L" [Other]"));
        Close(font, button);
    }
    EXPECT_EQ(EditFont(ui, L"Shelf").Text(IDC_CUSTOM_CHARSET), L"Euro [Other]");
    // Finds the dialog that EditFont has just opened and accepts it unchanged.
    Close(ui.WaitForDialog(IDC_CUSTOM_NAME));
    AcceptSheet(ui);

    EXPECT_EQ(StoredSets(), Texts{L"Euro [Other]"});
    // A set of the user's own has no code page to print in, so 0 is stored. The page it was made
    // from stays as the source.
    EXPECT_EQ(StoredFont(L"Shelf").Number(L"Code Page"), 0u);
    // The table is stored twice, with the font and with the set, and both must hold the two
    // changes. Code 0x80 was not touched and still gives the character of code page 850.
    for (const RegistryKey& key : {StoredFont(L"Shelf"), Stored(L"Custom Character Sets") / L"Euro [Other]"}) {
        EXPECT_EQ(key.Number(L"Source Code Page"), 850u);
        EXPECT_EQ(StoredCharacter(key, '$'), L'\u20AC');
        EXPECT_EQ(StoredCharacter(key, 0x80), L'\u00C7');
        EXPECT_EQ(StoredCharacter(key, 0xFF), L'\u2030');
    }
}

// A set is stored in a key named after it with " [Other]": names that give one key are one name, and the name of the
// key must fit.
TEST_F(CustomFont, AsksBeforeASetTakesTheKeyOfAnotherAndRefusesANameThatNoKeyHolds)
{
    // The suffix is part of the key name, so a set's own name has 8 characters fewer than a key
    // may have.
    const int longest = kMaxKeyNameLength - static_cast<int>(std::wstring_view(L" [Other]").size());
    // The backslash counts three times in the key, so 3 + (longest - 3) just fits, although the
    // typed name is two characters shorter than the longest one.
    const std::wstring longestEscaped = L'\\' + std::wstring(longest - 3, L'n');
    UiSession ui = OpenProperties();
    // Gives the naming dialog for a changed set of a new font.
    const auto changeSet = [&](const std::wstring& fontName, const std::wstring& sign) {
        const OpenDialog font = NewFont(ui, fontName, IDC_CUSTOM_BITMAP);
        const OpenDialog sets = OpenSets(ui, font);
        GridActions(ui, sets, IDC_SET_GRID).ChangeCharacter('$', sign);
        sets.Click(IDOK);
        ui.AnswerMessageBox(IDYES);
        return std::tuple(font, sets, ui.WaitForDialog(IDC_NEW_SET_NAME));
    };
    // One OK in the naming dialog closes that and the set dialog beneath it. The font's entry has
    // to be read before its own dialog is closed.
    const auto finish = [&](const std::tuple<OpenDialog, OpenDialog, OpenDialog>& dialogs) {
        const auto& [font, sets, naming] = dialogs;
        naming.WaitUntilClosed();
        sets.WaitUntilClosed();
        const std::wstring chosen = font.Text(IDC_CUSTOM_CHARSET);
        Close(font);
        return chosen;
    };
    const auto answerReplace = [&](int answer) {
        // The question names the set as it was typed, "euro", and not as it is stored, "Euro".
        std::wstring question = LocaleText(IDS_REPLACE_SET_QUESTION);
        EXPECT_EQ(ui.AnswerMessageBox(answer), question.replace(question.find(L"%1"), 2, L"euro"));
    };

    auto dialogs = changeSet(L"One", L"20AC");
    std::get<2>(dialogs).Type(IDC_NEW_SET_NAME, L"Euro");
    std::get<2>(dialogs).Click(IDOK);
    EXPECT_EQ(finish(dialogs), L"Euro [Other]");

    dialogs = changeSet(L"Two", L"00A3");
    // A reference into the tuple: once dialogs is assigned again below, it stands for the third
    // font's naming dialog.
    const OpenDialog& naming = std::get<2>(dialogs);
    naming.Type(IDC_NEW_SET_NAME, std::wstring(longest + 1, L'n'));
    EXPECT_EQ(naming.Text(IDC_NEW_SET_NAME), std::wstring(longest, L'n'));
    // One character more than fits as a key, but short enough for the field, so the refusal must
    // come from OK.
    naming.Type(IDC_NEW_SET_NAME, longestEscaped + L'n');
    naming.Click(IDOK);
    SaveScreenshot(ui.WaitForMessageBox().Window(), "set-name-too-long");
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_SET_NAME_TOO_LONG));
    naming.Type(IDC_NEW_SET_NAME, L"euro");
    naming.Click(IDOK);
    // No returns to the naming dialog, where another name can be typed.
    answerReplace(IDNO);
    naming.Type(IDC_NEW_SET_NAME, longestEscaped);
    naming.Click(IDOK);
    EXPECT_EQ(finish(dialogs), longestEscaped + L" [Other]");

    dialogs = changeSet(L"Three", L"00A5");
    std::get<2>(dialogs).Type(IDC_NEW_SET_NAME, L"euro");
    std::get<2>(dialogs).Click(IDOK);
    answerReplace(IDYES);
    EXPECT_EQ(finish(dialogs), L"euro [Other]");
    AcceptSheet(ui);

    const RegistryKey sets = Stored(L"Custom Character Sets");
    Texts stored = sets.Subkeys();
    std::ranges::sort(stored);
    // "Euro" is gone: the set saved as "euro" took over its key and the spelling with it.
    EXPECT_EQ(stored, (Texts{L"%5C" + longestEscaped.substr(1) + L" [Other]", L"euro [Other]"}));
    EXPECT_EQ(sets.ValueNames(), Texts());
    EXPECT_EQ(StoredCharacter(sets / L"euro [Other]", '$'), L'\u00A5');
    // The first font keeps the table that it was given, and names the set that took its set's place.
    EXPECT_EQ(StoredFont(L"One").Text(L"Character Set"), L"Euro [Other]");
    EXPECT_EQ(StoredCharacter(StoredFont(L"One"), '$'), L'\u20AC');
}

// Exported and imported sets are named after their files, and replace a set of that name as an equal name would.
TEST_F(CustomFont, NamesASetAfterItsFileOnlyWhenAKeyHoldsThatName)
{
    UiSession ui = OpenProperties();
    const OpenDialog font = NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP);
    const OpenDialog sets = OpenSets(ui, font);
    const GridActions grid(ui, sets, IDC_SET_GRID);
    grid.ChangeCharacter('A', L"42");
    // Leaving a set with unsaved changes raises the question that NameSet answers.
    sets.Select(IDC_SET_ENTRY, 0);
    NameSet(ui, L"A\\B").WaitUntilClosed();
    sets.Select(IDC_SET_ENTRY, L"A\\B [Other]");
    // The file's name gives the same key as "A\B". That is the set being shown, so it is renamed
    // without a question.
    UseFile(ui, sets, IDM_EXPORT_SET, L"a%5cb");
    const auto customEntries = [&] {
        Texts entries = sets.Items(IDC_SET_ENTRY);
        std::erase_if(entries, [](const std::wstring& entry) { return !entry.ends_with(L" [Other]"); });
        return entries;
    };
    // The old name must be gone and not listed beside the new one.
    EXPECT_EQ(customEntries(), Texts{L"a%5cb [Other]"});

    // Unsaved changes outlast a file that cannot name a set, which is written all the same.
    grid.ChangeCharacter('A', L"43");
    // With the suffix of 8 characters this is one more than a key name may have. The empty title
    // is the other extreme, a file called just ".scs".
    const std::wstring tooLong(kMaxKeyNameLength - 7, L'n');
    for (const std::wstring& title : {tooLong, std::wstring()}) {
        sets.Command(IDM_EXPORT_SET);
        ui.ChooseFile(ScratchFolder() / (title + L".scs"));
        if (title.empty())
            SaveScreenshot(ui.WaitForMessageBox().Window(), "set-file-name-unusable");
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_FILE_CANNOT_NAME_SET));
        EXPECT_TRUE(std::filesystem::exists(ScratchFolder() / (title + L".scs")));
        EXPECT_EQ(sets.Text(IDC_SET_ENTRY), kUnsavedSet);
    }
    sets.Command(IDM_IMPORT_SET);
    // Importing would drop the unsaved changes, so that is asked first; No goes on without saving
    // them.
    ui.AnswerMessageBox(IDNO);
    ui.ChooseFile(ScratchFolder() / L".scs");  // the open dialog finds no file whose path is as long as the other
    EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_FILE_CANNOT_NAME_SET));
    // The filter would also let the untitled entry through, so this shows too that the dropped
    // changes have left the list.
    EXPECT_EQ(customEntries(), Texts{L"a%5cb [Other]"});

    Close(sets);
    Close(font);
    AcceptSheet(ui);
    EXPECT_EQ(StoredSets(), Texts{L"a%5cb [Other]"});
    // The saved change, 0x42, is what remains; the later 0x43 was never given a name.
    EXPECT_EQ(StoredCharacter(Stored(L"Custom Character Sets") / L"a%5cb [Other]", 'A'), L'B');
}

// An exported set that would take another set's place does so only when the user agrees; the file is written anyway.
TEST_F(CustomFont, AsksBeforeAnExportedSetReplacesAnotherSet)
{
    UiSession ui = OpenProperties();
    const OpenDialog font = NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP);
    const OpenDialog sets = OpenSets(ui, font);
    const GridActions grid(ui, sets, IDC_SET_GRID);
    // Each file in a folder of its own, so that none is overwritten.
    const auto exportTo = [&](const std::wstring& folder, const std::wstring& title) {
        const std::filesystem::path file = ScratchFolder() / folder / (title + L".scs");
        std::filesystem::create_directories(file.parent_path());
        sets.Command(IDM_EXPORT_SET);
        ui.ChooseFile(file);
        return file;
    };
    grid.ChangeCharacter('A', L"42");
    // Exporting gives the unsaved changes a name, so no separate question about saving follows.
    exportTo(L"first", L"Mine");
    // The shown set, exported under its own name, asks nothing.
    exportTo(L"again", L"MINE");
    // No message marks the end of this export, so the entry with the new spelling is waited for.
    WaitUntil([&] { return sets.Text(IDC_SET_ENTRY) == L"MINE [Other]"; }, "the file's set");
    // The first entry is a predefined set. Exported as "mine" it differs from the saved set, which
    // has B in the place of A.
    const std::wstring codePage = sets.Items(IDC_SET_ENTRY).front();

    std::wstring question = LocaleText(IDS_REPLACE_SET_QUESTION);
    question.replace(question.find(L"%1"), 2, L"mine");
    // No comes first, while the other set still stands; after Yes there would be nothing left to
    // ask about.
    for (const int answer : {IDNO, IDYES}) {
        sets.Select(IDC_SET_ENTRY, codePage);
        const std::filesystem::path file = exportTo(answer == IDNO ? L"kept" : L"replaced", L"mine");
        if (answer == IDNO)
            SaveScreenshot(ui.WaitForMessageBox().Window(), "exported-set-replaces-another");
        EXPECT_EQ(ui.AnswerMessageBox(answer), question);
        EXPECT_TRUE(std::filesystem::exists(file));
        if (answer == IDNO) {
            // The file was written, but the dialog goes on showing the set that was exported and
            // takes no new name for it.
            EXPECT_EQ(sets.Text(IDC_SET_ENTRY), codePage);
        }
    }
    EXPECT_EQ(sets.Text(IDC_SET_ENTRY), L"mine [Other]");
    // The replaced set had B here. The A proves that the contents were exchanged and not just the
    // name.
    EXPECT_EQ(grid.CharacterAt('A'), L"A");
    Close(sets);
    Close(font);
    AcceptSheet(ui);
    EXPECT_EQ(StoredSets(), Texts{L"mine [Other]"});
    EXPECT_EQ(StoredCharacter(Stored(L"Custom Character Sets") / L"mine [Other]", 'A'), L'A');
}

// A stored font may read one code page and print another, a pair that the list does not offer.
TEST_F(CustomFont, ShowsTheSystemCodePageForAPairOfCodePagesThatIsNotListed)
{
    {
        // This session has to end before the key is changed below, so that its own saving cannot
        // overwrite the pair.
        UiSession ui = OpenProperties();
        Close(NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP));
        AcceptSheet(ui);
    }
    // Reads 1252 and prints 850. The dialog offers no such entry, so the pair is written straight
    // to the registry.
    StoredFont(L"Shelf").SetNumber(L"Code Page", 850);
    StoredFont(L"Shelf").SetNumber(L"Source Code Page", 1252);

    UiSession ui = OpenProperties();
    const OpenDialog font = EditFont(ui, L"Shelf");
    EXPECT_EQ(font.Text(IDC_CUSTOM_CHARSET), L"Western (ANSI 1252)");
    Close(font);
    AcceptSheet(ui);
    // Accepting the dialog untouched stores what it showed, so the unlisted pair is replaced by
    // 1252 for both.
    EXPECT_EQ(StoredFont(L"Shelf").Number(L"Code Page"), 1252u);
    EXPECT_EQ(StoredFont(L"Shelf").Number(L"Source Code Page"), 1252u);
}

TEST_F(CustomFont, ExportsImportsReplacesAndDeletesSets)
{
    UiSession ui = OpenProperties();
    const OpenDialog font = NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP);
    OpenDialog sets = OpenSets(ui, font);
    sets.Click(IDC_MANAGE_SETS);
    const OpenMenu menu = ui.WaitForMenu();
    // A predefined set is current, and such a set cannot be deleted.
    EXPECT_FALSE(menu.IsEnabled(IDM_DELETE_SET));
    menu.Dismiss();
    UseFile(ui, sets, IDM_EXPORT_SET, L"AB");
    // 10 bytes of header and 160 words: codes 0 to 31 and 128 to 255 are written, while 32 to 127
    // stand for themselves and are left out.
    EXPECT_EQ(ReadBytes(ScratchFolder() / L"AB.scs").size(), 330u);
    UseFile(ui, sets, IDM_EXPORT_SET, L"CD");
    Close(sets);

    // An unchanged set moves to the end of the list, and is still the one that the font gets.
    sets = OpenSets(ui, font);
    UseFile(ui, sets, IDM_IMPORT_SET, L"AB");
    Close(sets);
    EXPECT_EQ(font.Text(IDC_CUSTOM_CHARSET), L"AB [Other]");

    sets = OpenSets(ui, font);
    const GridActions grid(ui, sets, IDC_SET_GRID);
    grid.ChangeCharacter('A', L"42");
    sets.Select(IDC_SET_ENTRY, L"CD [Other]");
    // The changes to "AB" are saved as a new set, "A*". The switch that raised the question then
    // goes through, so the grid shows "CD", where A is still A.
    NameSet(ui, L"A*").WaitUntilClosed();
    EXPECT_EQ(grid.CharacterAt('A'), L"A");

    grid.ChangeCharacter('A', L"43");
    sets.Select(IDC_SET_ENTRY, L"A* [Other]");
    // The suffix is typed along and must not be doubled: the name means the set "CD", so the
    // replace question appears. No keeps the naming dialog open for a second try.
    const OpenDialog naming = NameSet(ui, L"CD [Other]");
    ui.AnswerMessageBox(IDNO);
    naming.Click(IDOK);
    ui.AnswerMessageBox(IDYES);
    naming.WaitUntilClosed();
    // The list has moved on to "A*", whose B was set before.
    EXPECT_EQ(grid.CharacterAt('A'), L"B");
    sets.Command(IDM_DELETE_SET);
    ui.AnswerMessageBox(IDYES);
    // After the deletion the font's own set is current again, not the next one in the list.
    EXPECT_EQ(sets.Text(IDC_SET_ENTRY), L"AB [Other]");

    // Changes that are not saved leave the entry that was current at first.
    grid.ChangeCharacter('A', L"44");
    sets.Click(IDOK);
    ui.AnswerMessageBox(IDNO);
    sets.WaitUntilClosed();
    Close(font);
    AcceptSheet(ui);
    EXPECT_EQ(StoredSets(), (Texts{L"AB [Other]", L"CD [Other]"}));
    // The dropped 0x44 must not show here: the font keeps the table of "AB" as it was imported.
    EXPECT_EQ(StoredCharacter(StoredFont(L"Shelf"), 'A'), L'A');
    EXPECT_EQ(StoredCharacter(Stored(L"Custom Character Sets") / L"CD [Other]", 'A'), L'C');
}

TEST_F(CustomFont, KeepsUnsavedChangesWhenTheirExportFails)
{
    UiSession ui = OpenProperties();
    const OpenDialog sets = OpenSets(ui, NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP));
    const GridActions grid(ui, sets, IDC_SET_GRID);
    grid.ChangeCharacter('A', L"42");

    const auto path = ScratchFolder() / L"Busy.scs";
    // Opened with no sharing and held until the test ends, so that the export can choose the file
    // but not write it.
    const UniqueHandle lock(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    sets.Command(IDM_EXPORT_SET);
    ui.ChooseFile(path);
    // Answers the file dialog, which asks about overwriting because the lock has already created
    // the file.
    ui.AnswerMessageBox(IDYES);
    EXPECT_TRUE(ui.AnswerMessageBox(IDOK).starts_with(L"Sharing violation"));
    // The changes count as saved only once the file is written, so the untitled entry and the
    // changed character must both still be there.
    EXPECT_EQ(sets.Text(IDC_SET_ENTRY), kUnsavedSet);
    EXPECT_EQ(grid.CharacterAt('A'), L"B");
}

TEST_F(CustomFont, TakesACharacterAsItselfOrAsANumberInEitherBase)
{
    UiSession ui = OpenProperties();
    const OpenDialog sets = OpenSets(ui, NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP));
    const GridActions grid(ui, sets, IDC_SET_GRID);
    const OpenDialog editor = grid.OpenCharacter('A');
    EXPECT_EQ(editor.Text(IDC_CHARACTER_CODE), L"0041");

    // The x is no hexadecimal digit and is left out, which leaves E9. Leaving the field then fills
    // the code up to four digits and shows its character.
    editor.Type(IDC_CHARACTER_CODE, L"ex9");
    editor.Focus(IDC_CHARACTER);
    EXPECT_EQ(editor.Text(IDC_CHARACTER), L"\u00E9");
    EXPECT_EQ(editor.Text(IDC_CHARACTER_CODE), L"00e9");
    editor.Click(IDC_DECIMAL);
    // The second click on the chosen base must change nothing: 233 must not be read and converted
    // again.
    editor.Click(IDC_DECIMAL);
    EXPECT_EQ(editor.Text(IDC_CHARACTER_CODE), L"233");
    editor.Type(IDC_CHARACTER, L"z");
    EXPECT_EQ(editor.Text(IDC_CHARACTER_CODE), L"122");
    editor.Click(IDC_HEXADECIMAL);
    EXPECT_EQ(editor.Text(IDC_CHARACTER_CODE), L"007A");

    editor.Type(IDC_CHARACTER_CODE, L"");
    // An empty code shows no character, but OK then takes the last one that was given, z, and not
    // the A from the start.
    EXPECT_EQ(editor.Text(IDC_CHARACTER), L"");
    Close(editor);
    EXPECT_EQ(grid.CharacterAt('A'), L"z");
}

TEST_F(CustomFont, OffersTheFirstListedScreenFontInPlaceOfOneThatIsGone)
{
    // Written by hand, because the dialog would not let a font be chosen that is not installed.
    const RegistryKey stored = StoredFont(L"Shelf");
    stored.SetText(L"Name", L"Shelf");
    stored.SetNumber(L"Type", 1);
    stored.SetNumber(L"Category", 1);
    stored.SetNumber(L"Code Page", 1252);
    stored.SetText(L"File Name", L"SHELF.TTF");
    stored.SetText(L"Screen Font", L"Withdrawn Sans");
    stored.SetNumber(L"Weight", 400);

    UiSession ui = OpenProperties();
    const OpenDialog font = EditFont(ui, L"Shelf");
    font.Click(IDC_CUSTOM_CHOOSE_SCREEN_FONT);
    const OpenDialog screenFont = ui.WaitForDialog(IDC_SCREEN_FONT_FACE);
    const std::wstring firstFace = screenFont.Items(IDC_SCREEN_FONT_FACE).at(0);
    // The missing font cannot be selected in the list, so the first face stands in for it.
    // Accepting both dialogs stores that face.
    EXPECT_EQ(screenFont.Text(IDC_SCREEN_FONT_FACE), firstFace);
    Close(screenFont);
    Close(font);
    AcceptSheet(ui);
    EXPECT_EQ(stored.Text(L"Screen Font"), firstFace);
}

TEST_F(CustomFont, IsOnlyShownToARestrictedUser)
{
    {
        // The font has to be stored while the user may still do so; the restriction starts after
        // this session has ended.
        UiSession ui = OpenProperties();
        Close(NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP));
        AcceptSheet(ui);
    }
    RestrictUser();
    UiSession ui = OpenProperties();
    const OpenDialog font = EditFont(ui, L"Shelf");
    EXPECT_EQ(font.Text(IDC_CUSTOM_FILE_NAME), L"SHELF.FNT");
    // One control of each kind: a text field, a type button, the way to the sets and a number.
    for (const int id : {IDC_CUSTOM_NAME, IDC_CUSTOM_TRUETYPE, IDC_CUSTOM_EDIT_CHARSET, IDC_CUSTOM_SIZE})
        EXPECT_FALSE(font.IsEnabled(id)) << id;
    Close(font);
    // OK on a dialog that only shows the font must not count as a change to the sheet.
    EXPECT_FALSE(ui.WaitForDialog(IDC_FONT_LIST).IsEnabled(kApplyButton));
}

// Stores the font "Shelf" with the sets "AB [Other]" and "CD [Other]", whose deletion the tests below try.
class CustomFontSets : public CustomFont {
protected:
    static RegistryKey Sets() { return Stored(L"Custom Character Sets"); }

    void StoreTwoSets()
    {
        UiSession ui = OpenProperties();
        const OpenDialog font = NewFont(ui, L"Shelf", IDC_CUSTOM_BITMAP);
        const OpenDialog sets = OpenSets(ui, font);
        // An export is the shortest way to a named set: the file's name becomes the set's, and no
        // character needs changing.
        UseFile(ui, sets, IDM_EXPORT_SET, L"AB");
        UseFile(ui, sets, IDM_EXPORT_SET, L"CD");
        Close(sets);
        Close(font);
        AcceptSheet(ui);
        ASSERT_EQ(StoredSets(), (Texts{L"AB [Other]", L"CD [Other]"}));
    }

    // Deletes the set in the open sheet and leaves that sheet open. The registry keeps the set
    // until the caller presses Apply or OK, so a test can set up a refusal in between.
    static void DeleteSetAb(UiSession& ui)
    {
        const OpenDialog font = EditFont(ui, L"Shelf");
        const OpenDialog sets = OpenSets(ui, font);
        sets.Select(IDC_SET_ENTRY, L"AB [Other]");
        sets.Command(IDM_DELETE_SET);
        ui.AnswerMessageBox(IDYES);
        EXPECT_EQ(OwnSets(sets), Texts{L"CD [Other]"});
        Close(sets);
        Close(font);
    }

    // The message that the sheet shows when the character sets could not be saved, with the list's
    // name put in for "%s".
    std::wstring NotStored() const
    {
        std::wstring text = LocaleText(IDS_FONTS_NOT_SAVED);
        return text.replace(text.find(L"%s"), 2, LocaleText(IDS_LIST_CHARACTER_SETS));
    }

    // The sets that a sheet opened now lists.
    Texts FreshSets()
    {
        UiSession fresh = OpenProperties();
        const OpenDialog font = EditFont(fresh, L"Shelf");
        const OpenDialog sets = OpenSets(fresh, font);
        Texts listed = OwnSets(sets);
        Close(sets, IDCANCEL);
        Close(font, IDCANCEL);
        FontsPage(fresh).Click(IDCANCEL);
        fresh.Join();
        return listed;
    }
};

TEST_F(CustomFontSets, ASetWhoseKeyTheRegistryWillNotDeleteIsReportedAndStaysListed)
{
    StoreTwoSets();
    UiSession ui = OpenProperties();
    DeleteSetAb(ui);
    {
        // Renaming is refused along with deleting, so the key can leave its place neither way. The
        // refusal ends with this block, before the set is looked for and OK tries again.
        const auto refusal = RefuseChangesOfKey(L"HKEY_LOCAL_MACHINE\\" + (Sets() / L"AB [Other]").Path(),
                                                kDeleteKey | kRenameKey, m_driver.Module());
        FontsPage(ui).Click(kApplyButton);
        EXPECT_EQ(ui.AnswerMessageBox(IDOK), NotStored());
        // Without this the test would pass even if the save had not tried to touch the key.
        EXPECT_TRUE(refusal->Met());
    }
    EXPECT_EQ(FreshSets(), (Texts{L"AB [Other]", L"CD [Other]"}));

    // OK, with nothing refused, deletes it after all.
    AcceptSheet(ui);
    // The sheet must still remember the deletion after the failed Apply; otherwise OK would have
    // nothing left to do.
    EXPECT_EQ(StoredSets(), Texts{L"CD [Other]"});
}

TEST_F(CustomFontSets, ADeletionStoppedAtAnyChangeKeepsTheOtherSetAndOkFinishesIt)
{
    StoreTwoSets();
    // Two forms to compare with: the sets before the deletion, from which each round starts again,
    // and below the sets after a deletion that nothing stopped.
    const RegistrySnapshot stored = ValuesBelow(Sets());
    {
        UiSession ui = OpenProperties();
        DeleteSetAb(ui);
        AcceptSheet(ui);
    }
    const RegistrySnapshot deleted = ValuesBelow(Sets());

    int stops = 0;
    // Each round stops the save at another change. The returned flag tells whether the save got as
    // far as that point; a point behind its last change is not met.
    ForEachChangePoint(100, [&](int point) {
        SCOPED_TRACE("stopped at change " + std::to_string(point));
        Sets().Delete();
        // Puts both sets back value by value. A place is a subkey's path, empty for the key itself
        // or led by a separator that substr drops, and a value's name. Places without a value name
        // are skipped, as there is nothing to set.
        for (const auto& [place, value] : stored) {
            if (!place.second.empty())
                (place.first.empty() ? Sets() : Sets() / place.first.substr(1)).Set(place.second, value);
        }
        UiSession ui = OpenProperties();
        DeleteSetAb(ui);
        bool met = false;
        {
            const auto stop = StopChangesAt(point, m_driver.Module());
            FontsPage(ui).Click(kApplyButton);
            // Read before the stop is lifted at the end of this block. The checks and the OK below
            // must run without it.
            met = stop->Met();
        }
        // A stopped save may end in two ways: it reports the failure, or it says nothing and has
        // then stored exactly what an undisturbed one stores.
        if (const std::vector<OpenDialog> shown = ui.Dialogs(); !shown.empty() && shown.front().IsMessageBox())
            EXPECT_EQ(ui.AnswerMessageBox(IDOK), NotStored());
        else
            EXPECT_EQ(ValuesBelow(Sets()), deleted) << "a save that said nothing stored another form";

        const Texts fresh = FreshSets();
        // The deletion may have happened or not, but "CD" must be listed either way, and no
        // half-deleted set may appear.
        EXPECT_TRUE(fresh == (Texts{L"AB [Other]", L"CD [Other]"}) || fresh == Texts{L"CD [Other]"});

        AcceptSheet(ui);
        // Whatever state the stop left behind, OK has to lead to the same values as the
        // undisturbed deletion.
        EXPECT_EQ(ValuesBelow(Sets()), deleted) << "OK after the stop stored another form";
        stops += met;
        return met;
    });
    // A deletion takes several changes. Fewer stops would mean that the rounds hardly interrupted
    // anything.
    EXPECT_GT(stops, 1);
}
