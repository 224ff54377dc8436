// The Fonts page, its editors and the font settings.
#include "pages/fonts/barcode/barcode_editor_ids.h"
#include "pages/fonts/charsets/character_set_ids.h"
#include "pages/fonts/charsets/custom_font_ids.h"
#include "pages/fonts/charsets/modify_character_ids.h"
#include "pages/fonts/download/download_font_ids.h"
#include "pages/fonts/download/download_storage_ids.h"
#include "pages/fonts/download/download_subset_ids.h"
#include "pages/fonts/list/fonts_page_ids.h"
#include "pages/fonts/list/optional_font_dialog_ids.h"
#include "pages/fonts/rfid/rfid_editor_ids.h"
#include "pages/fonts/settings/encoding_ids.h"
#include "pages/fonts/settings/font_settings_ids.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "pages/fonts/substitution/screen_font_dialog_ids.h"
#include "tour/furnishings.h"
#include "tour/guide.h"
#include "tour/legs.h"

namespace {

// One symbology for each set of options that the editor's list leads to.
constexpr const wchar_t* kSymbologies[] = {
    L"Code 39",     L"Code 128", L"Codabar",  L"EAN-13",  L"Japan Post",  L"Code 16K", L"Code 49",       L"PDF417",
    L"MicroPDF417", L"Code One", L"MaxiCode", L"QR Code", L"Data Matrix", L"Aztec",    L"GS1 Composite",
};

// The menu command works on the selected font, so the font is picked first, and the menu stays
// closed if it is not in the list. After true, an editor is on its way and the caller must enter
// it.
bool EditFont(Guide& guide, const OpenDialog& page, const std::wstring& name)
{
    return Guide::Pick(page, IDC_FONT_LIST, name) && guide.Choose(page, IDC_FONT_MENU, IDM_MODIFY_FONT);
}

void VisitFontList(Guide& guide, const OpenDialog& page)
{
    // Has to come before anything is picked, and TourFonts therefore calls this function first.
    guide.Show("list-without-selection", guide.RightClick(page, IDC_FONT_LIST));
    if (Guide::Pick(page, IDC_FONT_LIST, Furnishing::kBarCodeFont))
        guide.Show("list-with-selection", guide.RightClick(page, IDC_FONT_LIST));
    guide.Show("page", page);
    guide.ShowMenu("font", page, IDC_FONT_MENU);
    guide.ShowMenu("view", page, IDC_VIEW_MENU);
    guide.ShowMenu("manage", page, IDC_TOOLS_MENU);
    // The question is answered with Cancel, because the later visits still need the fonts.
    if (guide.Choose(page, IDC_FONT_MENU, IDM_DELETE_FONTS))
        guide.ShowMessage("delete", IDCANCEL);
}

void VisitDataFonts(Guide& guide, const OpenDialog& page)
{
    if (EditFont(guide, page, Furnishing::kBarCodeFont)) {
        guide.Enter(IDC_SYMBOLOGY, [&](const OpenDialog& editor) {
            guide.Show("bar-code", editor);
            // All symbologies are shown in the same editor, and those that its list lacks are
            // passed over. Enter then closes it with Cancel if it has that button, so the font is
            // not saved with the last one picked. "GS1 Composite" gives the name
            // "bar-code-gs1-composite".
            for (const wchar_t* symbology : kSymbologies) {
                if (Guide::Pick(editor, IDC_SYMBOLOGY, symbology))
                    guide.Show("bar-code-" + Guide::NameFrom(symbology), editor);
            }
        });
    }
    if (EditFont(guide, page, Furnishing::kCodablockFont))
        guide.Visit("bar-code-codablock", IDC_SYMBOLOGY);
    if (EditFont(guide, page, Furnishing::kRfidFont))
        guide.Visit("rfid", IDC_RFID_TAG_TYPE);
}

void VisitMapping(Guide& guide, const std::string& name)
{
    // The steps run before the dialog's own picture, so the proportions are shown and closed
    // first.
    guide.Visit(name, IDC_PRINTER_FONT, [&](const OpenDialog& mapping) {
        if (Guide::Press(mapping, IDC_PROPORTIONS))
            guide.Visit(name + "-proportions", IDC_HORIZONTAL_RATIO);
    });
}

void VisitSubset(Guide& guide)
{
    guide.Visit("download-characters", IDC_SUBSET_GRID, [&](const OpenDialog& subset) {
        subset.Select(IDC_SUBSET_LIST, L"Capital letters and numbers");
        guide.ShowMenu("download-characters-file", subset, IDC_SUBSET_FILE);
        // Showing a menu adds "-menu" to the name and dismisses the menu, which leaves the grid
        // free again.
        guide.Show("download-characters-cell", guide.RightClick(subset, IDC_SUBSET_GRID));
    });
}

// The face is chosen before the first picture. Both kinds of font are then tried in turn, so the
// storage and the characters are visited with the kind pressed last. A button that cannot be used
// costs only its own picture.
void VisitDownload(Guide& guide)
{
    guide.Enter(IDC_DOWNLOAD_FACE, [&](const OpenDialog& download) {
        download.Select(IDC_DOWNLOAD_FACE, Furnishing::kWindowsFont);
        if (Guide::Press(download, IDC_DOWNLOAD_TRUETYPE))
            guide.Show("download-truetype", download);
        if (Guide::Press(download, IDC_DOWNLOAD_BITMAP))
            guide.Show("download-bitmap", download);
        if (Guide::Press(download, IDC_DOWNLOAD_STORAGE))
            guide.Visit("download-storage", IDC_STORAGE_LOCATION);
        if (Guide::Press(download, IDC_DOWNLOAD_SUBSET))
            VisitSubset(guide);
    });
}

void VisitCharacterSets(Guide& guide)
{
    guide.Enter(IDC_SET_GRID, [&](const OpenDialog& sets) {
        guide.Show("character-set", sets);
        guide.ShowMenu("character-set-manage", sets, IDC_MANAGE_SETS);
        guide.Show("character-set-cell", guide.RightClick(sets, IDC_SET_GRID));
        // The picture has dismissed the first menu, so a second right click is needed to choose
        // from it.
        guide.RightClick(sets, IDC_SET_GRID).Choose(IDM_MODIFY_CHARACTER);
        guide.Enter(IDC_CHARACTER_CODE, [&](const OpenDialog& character) {
            // The hexadecimal Unicode value of the euro sign.
            character.Type(IDC_CHARACTER_CODE, L"20AC");
            guide.Show("character-set-change-character", character);
            // Closes with OK to keep the change, since the sets are about to be saved under a new
            // name.
            Guide::Close(character, IDOK);
        });

        // Only clicks, where Close would wait for ever: the dialog stays open behind the question
        // and the naming dialog, which are dealt with next.
        sets.Click(IDOK);
        guide.ShowMessage("character-set-save", IDYES);
        guide.Enter(IDC_NEW_SET_NAME, [&](const OpenDialog& naming) {
            naming.Type(IDC_NEW_SET_NAME, L"Prices in Euros");
            guide.Show("character-set-name", naming);
            Guide::Close(naming, IDOK);
        });
        // Returns only once the dialog has gone, so that Enter finds it closed and does not press
        // another button on it.
        sets.WaitUntilClosed();
    });
}

void VisitUserDefinedFont(Guide& guide)
{
    guide.Enter(IDC_CUSTOM_NAME, [&](const OpenDialog& font) {
        font.Type(IDC_CUSTOM_NAME, L"Shelf Price");
        font.Type(IDC_CUSTOM_DESCRIPTION, L"Large digits for shelf-edge labels");
        // Fill and Press pass over a control that is hidden or disabled, while Type expects the
        // field to be there. Their answers are ignored because the picture is worth taking either
        // way.
        Guide::Fill(font, IDC_CUSTOM_FILE_NAME, L"PRICE24.VF1");
        Guide::Press(font, IDC_CUSTOM_BITMAP);
        guide.Show("user-defined", font);
        font.Click(IDC_CUSTOM_CHOOSE_SCREEN_FONT);
        // The face is selected before the picture, as Visit runs its steps first. The chooser is
        // then closed without OK if it offers Cancel.
        guide.Visit("user-defined-screen-font", IDC_SCREEN_FONT_FACE,
                    [](const OpenDialog& chooser) { chooser.Select(IDC_SCREEN_FONT_FACE, Furnishing::kWindowsFont); });
        if (Guide::Press(font, IDC_CUSTOM_EDIT_CHARSET))
            VisitCharacterSets(guide);
    });
}

void VisitFontSettings(Guide& guide)
{
    guide.Enter(IDC_SCALABLE_ENABLED, [&](const OpenDialog& sheet) {
        guide.ShowAllPages("settings", sheet);
        // The list must be on the page where the round of pages ended, the last one. Leaving early
        // is no problem, since Enter closes the sheet after the steps however they return.
        if (!Guide::Pick(sheet, IDC_ENCODING_LIST, L"1252"))
            return;
        guide.Show("settings-encoding", guide.RightClick(sheet, IDC_ENCODING_LIST));
        guide.RightClick(sheet, IDC_ENCODING_LIST).Choose(IDM_ENCODING_PROPERTIES);
        guide.Visit("settings-encoding-properties", IDC_ENCODING_NAME);
    });
}

}  // namespace

void TourFonts(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Properties, "fonts");
    // A driver without a Fonts page skips the whole leg.
    const std::optional<OpenDialog> page = guide.TurnTo(L"Fonts");
    if (!page)
        return;
    VisitFontList(guide, *page);
    VisitDataFonts(guide, *page);
    // Each visit starts only if its command was offered, and closes its dialogs before it returns.
    // That matters because the next visit uses the same page, which is blocked while a dialog is
    // open over it.
    if (EditFont(guide, *page, Furnishing::kSubstitutedFont))
        VisitMapping(guide, "substitution");
    if (EditFont(guide, *page, Furnishing::kAlias))
        VisitMapping(guide, "alias");
    if (guide.Choose(*page, IDC_FONT_MENU, IDM_NEW_DOWNLOADED_FONT))
        VisitDownload(guide);
    if (guide.Choose(*page, IDC_FONT_MENU, IDM_NEW_OPTIONAL_FONT))
        guide.Visit("optional", IDC_PROVIDERS);
    if (guide.Choose(*page, IDC_FONT_MENU, IDM_NEW_CUSTOM_FONT))
        VisitUserDefinedFont(guide);
    if (guide.Choose(*page, IDC_TOOLS_MENU, IDM_FONT_OPTIONS))
        VisitFontSettings(guide);
    // Comes last because it changes what the list shows, and the earlier pictures are meant to be
    // without that.
    if (guide.Choose(*page, IDC_VIEW_MENU, IDM_SHOW_RESIDENT_FONTS) && Guide::Pick(*page, IDC_FONT_LIST, L"OCR-B"))
        guide.Show("page-with-resident-fonts", *page);
}
