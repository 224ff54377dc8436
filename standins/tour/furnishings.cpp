// Gives a printer something to show. What the pages can make is made in them; the rest is stored directly.
#include "tour/furnishings.h"

#include "common/text.h"
#include "driver/sample_content.h"
#include "pages/fonts/barcode/barcode_editor_ids.h"
#include "pages/fonts/list/fonts_page_ids.h"
#include "pages/fonts/rfid/rfid_editor_ids.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets_ids.h"
#include "tour/guide.h"

namespace {

// Makes the fonts in the driver's own editors and ends by confirming the sheet. Nothing happens if
// there is no Fonts page.
void CreateFonts(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Properties, "");
    const std::optional<OpenDialog> page = guide.TurnTo(L"Fonts");
    if (!page)
        return;
    // Opens the editor with a menu command, waits for the given control, lets the caller fill in
    // the fields and confirms. A command that is not offered is passed over.
    const auto create = [&](int command, int control, const Guide::Steps& describe) {
        if (!guide.Choose(*page, IDC_FONT_MENU, command))
            return;
        guide.Enter(control, [&](const OpenDialog& editor) {
            describe(editor);
            Guide::Close(editor, IDOK);
        });
    };
    // Both start as Code 128; TurnFontIntoCodablock later finds the first by its name and changes
    // it.
    for (const wchar_t* name : {Furnishing::kCodablockFont, Furnishing::kBarCodeFont}) {
        create(IDM_NEW_BAR_CODE_FONT, IDC_SYMBOLOGY, [=](const OpenDialog& editor) {
            editor.Type(IDC_BAR_CODE_FONT_NAME, name);
            editor.Select(IDC_SYMBOLOGY, L"Code 128");
        });
    }
    create(IDM_NEW_RFID_FONT, IDC_RFID_TAG_TYPE, [](const OpenDialog& editor) {
        editor.Type(IDC_RFID_FONT_NAME, Furnishing::kRfidFont);
        editor.Select(IDC_RFID_TAG_TYPE, L"EPC Gen 2 Class 1");
        editor.Select(IDC_RFID_VARIANT, L"Trade item (SGTIN-96)");
    });
    create(IDM_NEW_SUBSTITUTION, IDC_PRINTER_FONT,
           [](const OpenDialog& editor) { editor.Select(IDC_REPLACED_FACE, Furnishing::kSubstitutedFont); });
    page->Click(IDOK);
    // Waits for the sheet to finish, because AddFonts goes on to change the stored fonts directly.
    guide.Ui().Join();
}

// The editor shows a stored Codablock font, but does not offer the symbology.
void TurnFontIntoCodablock(const PrinterSetup& printer)
{
    constexpr size_t kSymbologyOffset = 104;
    constexpr uint16_t kCodablock = 27;
    const RegistryKey fonts = RegistryKey::PrinterData(printer.Name) / L"Data Fonts";
    for (const std::wstring& index : fonts.Subkeys()) {
        const RegistryKey font = fonts / index;
        // Overwrites two bytes, at 104 and 105, with two others, so the data keeps its length and
        // everything after them stays in place. The font must have data that reaches that far:
        // replace throws if the offset lies beyond the end.
        if (font.Text(L"Name") == Furnishing::kCodablockFont)
            font.SetBinary(L"Data",
                           font.Binary(L"Data")->replace(kSymbologyOffset, sizeof kCodablock, BytesOf(kCodablock)));
    }
}

// The page shows stored aliases, but makes no new ones.
void StoreAlias(const PrinterSetup& printer)
{
    // The alias's name is both the name of its key and its source name. VisitMapping reaches it
    // through the font list by the same constant.
    const RegistryKey alias = RegistryKey::PrinterData(printer.Name) / L"Alias Fonts" / Furnishing::kAlias;
    alias.SetText(L"Source Name", Furnishing::kAlias);
    alias.SetText(L"Target Name", L"Norvik OCR-B");
}

}  // namespace

void Furnishing::AddPreset(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Preferences, "");
    const OpenDialog sheet = guide.TurnTo(L"Page Setup").value();
    // Picks the first stock that begins with this text, before the presets are opened. If there is
    // none, the preset is made all the same.
    Guide::Pick(sheet, IDC_STOCK, L"4 x 6 in Shipping");
    sheet.Click(IDC_MANAGE_PRESETS);
    guide.Enter(IDC_PRESET_LIST, [](const OpenDialog& presets) {
        // The new preset has to exist before its name and description can be typed.
        presets.Click(IDC_NEW_PRESET);
        presets.Type(IDC_PRESET_NAME, kPreset);
        presets.Type(IDC_PRESET_DESCRIPTION, L"Shipping labels for the packing benches.");
        Guide::Close(presets, IDOK);
    });
    // The inner dialog is already closed by now; this confirms the sheet itself, and Join waits
    // until it is done.
    sheet.Click(IDOK);
    guide.Ui().Join();
}

void Furnishing::AddFonts(const Tour& tour)
{
    // The order matters: the bar code font must be stored before its symbology can be replaced.
    CreateFonts(tour);
    TurnFontIntoCodablock(tour.Printer);
    StoreAlias(tour.Printer);
}

void Furnishing::AddFiles(const Tour& tour)
{
    StoreSampleContent(tour.Driver, tour.Printer.Name);
    // Does not mind a folder that already exists, so the tour can be repeated.
    std::filesystem::create_directories(RecordingsFolder());
    for (const char* name : {"Order 10482.prn", "Order 10483.prn", "Shelf prices.prn"})
        WriteBytes(RecordingsFolder() / name, "CLS\r\nPRINT 1\r\n");
}

std::filesystem::path Furnishing::RecordingsFolder()
{
    return L"C:\\Label Recordings";
}
