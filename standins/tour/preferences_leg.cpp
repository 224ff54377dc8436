// The printing preferences, with the About page's report and development sheet.
#include "common/import_redirection.h"
#include "core/dialogs/about_ids.h"
#include "family/pages/stock_page_ids.h"
#include "pages/driver/development/control_page_ids.h"
#include "pages/driver/development/performance_page_ids.h"
#include "pages/driver/report/information_ids.h"
#include "pages/pagesetup/advanced/printing_position_ids.h"
#include "pages/pagesetup/advanced/user_commands_ids.h"
#include "pages/pagesetup/graphics/color_adjustment_ids.h"
#include "pages/pagesetup/graphics/color_setup_ids.h"
#include "pages/pagesetup/graphics/dithering_setup_ids.h"
#include "pages/pagesetup/graphics/graphics_ids.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets_ids.h"
#include "pages/pagesetup/paper/stock_editor_ids.h"
#include "tour/furnishings.h"
#include "tour/guide.h"
#include "tour/legs.h"

namespace {

// Walks the printing preferences, from Page Setup by way of Graphics and Stock to About. Some
// visits rely on the page that TourPreferences has selected, while VisitGraphics and
// VisitCutterSettings turn to their own. Ways in that a model may lack go through Press or Pick,
// which return false and let the visit pass by. Dialogs are filled in, shown and canceled by the
// guide, so a visit need not clean up after itself.
void VisitStocks(Guide& guide, const OpenDialog& sheet)
{
    if (Guide::Press(sheet, IDC_NEW_STOCK)) {
        guide.Visit("new-stock", IDC_STOCK_WIDTH, [&guide](const OpenDialog& editor) {
            editor.Type(IDC_STOCK_NAME, L"User");
            // "User" is refused with a message, and the editor stays open for the name and height
            // typed next. Visit makes its own stop after these steps, so the picture shows the
            // accepted values.
            editor.Click(IDOK);
            guide.ShowMessage("stock-name", IDOK);
            editor.Type(IDC_STOCK_NAME, L"4 x 3 in Pallet");
            editor.Type(IDC_STOCK_HEIGHT, L"3 in");
            editor.Focus(IDC_STOCK_NAME);
        });
    }
}

void VisitPresets(Guide& guide, const OpenDialog& sheet)
{
    if (Guide::Press(sheet, IDC_MANAGE_PRESETS)) {
        guide.Visit("presets", IDC_PRESET_LIST, [&guide](const OpenDialog& presets) {
            // The preset is there because this part of the tour is furnished with AddPreset.
            // Storing settings needs a selected one.
            presets.Select(IDC_PRESET_LIST, Furnishing::kPreset);
            presets.Click(IDC_STORE_SETTINGS);
            guide.ShowMessage("store-settings", IDCANCEL);
        });
    }
}

void VisitAdvancedOptions(Guide& guide, const OpenDialog& sheet)
{
    sheet.Click(IDC_ADVANCED);
    guide.Enter(IDC_HORIZONTAL_OFFSET, [&](const OpenDialog& advanced) {
        advanced.SelectPage(L"User Commands");
        Guide::Fill(advanced, IDC_COMMAND_TEXT, L"SET TEAR ON^<CR>^<LF>");
        if (Guide::Press(advanced, IDC_INSERT)) {
            const OpenMenu menu = guide.Ui().WaitForMenu();
            // The submenu comes first, since showing the outer menu dismisses it and would leave
            // nothing to open the submenu from.
            guide.Show("advanced-control-characters", menu.OpenSubmenu(0));
            guide.Show("advanced-insert", menu);
        }
        // Comes last so that the User Commands page is shown with the text typed above.
        guide.ShowAllPages("advanced", advanced);
    });
}

void VisitGraphics(Guide& guide)
{
    const OpenDialog sheet = guide.TurnTo(L"Graphics").value();
    guide.Show("graphics-preview", guide.RightClick(sheet, IDC_DITHER_PREVIEW));
    if (Guide::Press(sheet, IDC_COLOR_SETUP))
        guide.Visit("graphics-color-setup", IDC_INK_MODE);

    // With halftoning, the two buttons open dialogs of Windows.
    sheet.Click(IDC_DITHER_DIFFUSION);
    sheet.Click(IDC_DITHERING_SETUP);
    guide.Visit("graphics-dithering-setup", IDC_DITHER_VARIANT);
    sheet.Click(IDC_COLOR_ADJUSTMENT);
    guide.Visit("graphics-adjust-picture", IDC_BRIGHTNESS,
                [](const OpenDialog& adjustment) { adjustment.Slide(IDC_CONTRAST, 25); });
}

void VisitCutterSettings(Guide& guide)
{
    const OpenDialog sheet = guide.TurnTo(L"Stock").value();
    Guide::Pick(sheet, IDC_PRINT_METHOD, L"Thermal transfer");
    Guide::Pick(sheet, IDC_SENSOR, L"Labels with gaps");
    // The second Pick runs only if the first one found "Cut", and the stop is made only if both
    // did. A printer without a cutter thus adds no stop.
    if (Guide::Pick(sheet, IDC_POST_PRINT_ACTION, L"Cut") && Guide::Pick(sheet, IDC_CUT_MODE, L"After a number"))
        guide.Show("stock-with-cutter", sheet);
}

void VisitReport(Guide& guide, const OpenDialog& about)
{
    about.Click(IDC_INFORMATION);
    guide.Enter(IDC_REPORT_TABS, [&](const OpenDialog& report) {
        // One stop for each tab, named after its title: a tab called "Page Setup" would give
        // "information-page-setup".
        for (const std::wstring& tab : report.Items(IDC_REPORT_TABS)) {
            report.Select(IDC_REPORT_TABS, tab);
            guide.Show("information-" + Guide::NameFrom(tab), report);
        }
    });
}

void VisitDevelopmentOptions(Guide& guide, const OpenDialog& about, HMODULE driver)
{
    // Wine forgets keys that only a program has pressed.
    auto modifiersDown = REDIRECT_IMPORT(driver, GetAsyncKeyState, [](auto, int key) -> SHORT {
        return key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU ? -1 : 0;
    });
    about.Click(IDC_INFORMATION);
    guide.Enter(IDC_DEVELOPMENT_SWITCHES, [&](const OpenDialog& sheet) {
        // The sheet is open by now, so the keys are let go. Otherwise the driver would go on
        // seeing them held during the menus below.
        modifiersDown.reset();
        guide.ShowMenu("development-switches", sheet, IDC_DEVELOPMENT_SWITCHES);
        sheet.SelectPage(L"Performance");
        guide.ShowMenu("development-renderer", sheet, IDC_RENDERER_TESTS);
        guide.ShowMenu("development-printing", sheet, IDC_PRINTING_TESTS);
        guide.ShowMenu("development-tools", sheet, IDC_PERFORMANCE_TOOLS);
        // The menus are shown before anything is chosen from them. The two commands run next, and
        // the pages are shown after that.
        guide.Choose(sheet, IDC_RENDERER_TESTS, IDM_FIRST_RENDERER_TEST);
        guide.Choose(sheet, IDC_PRINTING_TESTS, IDM_TIME_CREATE_CONTEXT);
        guide.ShowAllPages("development", sheet);
    });
}

}  // namespace

void TourPreferences(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Preferences, "preferences");
    const OpenDialog sheet = guide.Ui().WaitForDialog();
    guide.ShowAllPages("", sheet);

    // The next three visits press buttons of this page and do not turn to it themselves.
    sheet.SelectPage(L"Page Setup");
    VisitStocks(guide, sheet);
    VisitPresets(guide, sheet);
    VisitAdvancedOptions(guide, sheet);
    VisitGraphics(guide);
    VisitCutterSettings(guide);

    sheet.SelectPage(L"About");
    VisitReport(guide, sheet);
    // The module is needed because the redirection applies to the driver's own imports, not to
    // those of this program.
    VisitDevelopmentOptions(guide, sheet, tour.Driver.Module());
}
