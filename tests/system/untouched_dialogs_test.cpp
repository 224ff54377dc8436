// Every dialog that opens from a page, closed with OK as it opened, gives the sheet back the device mode that it was
// given and stores nothing.
#include "common/import_redirection.h"
#include "core/actions.h"
#include "core/dialogs/about_ids.h"
#include "family/pages/installed_features_ids.h"
#include "family/pages/printer_options_ids.h"
#include "pages/driver/administration/administration_ids.h"
#include "pages/driver/development/control_page_ids.h"
#include "pages/driver/network/network_settings_ids.h"
#include "pages/driver/network/setup_connection_ids.h"
#include "pages/driver/report/information_ids.h"
#include "pages/driver/status/status_page_ids.h"
#include "pages/driver/status/window_options_ids.h"
#include "pages/fonts/barcode/barcode_editor_ids.h"
#include "pages/fonts/charsets/custom_font_ids.h"
#include "pages/fonts/download/download_font_ids.h"
#include "pages/fonts/download/download_storage_ids.h"
#include "pages/fonts/download/download_subset_ids.h"
#include "pages/fonts/list/fonts_page_ids.h"
#include "pages/fonts/rfid/rfid_editor_ids.h"
#include "pages/fonts/settings/encoding_ids.h"
#include "pages/fonts/settings/font_settings_ids.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "pages/fonts/substitution/screen_font_dialog_ids.h"
#include "pages/pagesetup/advanced/printing_position_ids.h"
#include "pages/pagesetup/graphics/color_adjustment_ids.h"
#include "pages/pagesetup/graphics/color_setup_ids.h"
#include "pages/pagesetup/graphics/dithering_setup_ids.h"
#include "pages/pagesetup/graphics/graphics_ids.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets_ids.h"
#include "pages/pagesetup/paper/stock_editor_ids.h"
#include "pages/tools/cache/cache_settings_ids.h"
#include "pages/tools/files/file_properties_ids.h"
#include "pages/tools/files/manage_files_ids.h"
#include "pages/tools/logging/log_file_ids.h"
#include "pages/tools/logging/logging_ids.h"
#include "pages/tools/logging/wizard/wizard_ids.h"
#include "pages/tools/tools_page_ids.h"
#include "support/driver_test.h"
#include "tour/furnishings.h"
#include "tour/guide.h"

#include <algorithm>
#include <map>

namespace {

// Opens a dialog from the one that is open; false where the printer does not offer the way.
using Way = std::function<bool(UiSession&, const OpenDialog&, HMODULE driver)>;

struct Door {
    Way Open;
    int Control;  // one of the dialog's controls, by which it is known
    int Close = IDOK;
};

struct Case {
    const char* Name;
    bool IsPreferences;
    const wchar_t* Page;
    std::vector<Door> Path;  // each dialog opens from the one before
    int Prepare = 0;         // a button of the page, pressed and accepted beforehand
    void (*Furnish)(const Tour&) = nullptr;
};

// On a sheet, turns to the page that shows the control.
bool Reach(const OpenDialog& dialog, int control)
{
    for (const std::wstring& title : dialog.PageTitles()) {
        if (dialog.IsVisible(control))
            break;
        dialog.SelectPage(title);
    }
    return dialog.IsVisible(control) && dialog.IsEnabled(control);
}

Way Button(int id)
{
    return [=](UiSession&, const OpenDialog& dialog, HMODULE) { return Reach(dialog, id) && Guide::Press(dialog, id); };
}

bool Choose(UiSession& ui, const OpenDialog& dialog, int button, int command)
{
    if (!Reach(dialog, button) || !Guide::Press(dialog, button))
        return false;
    const OpenMenu menu = ui.WaitForMenu();
    const bool offered = menu.IsEnabled(command);
    offered ? menu.Choose(command) : menu.Dismiss();
    return offered;
}

Way Command(int button, int command)
{
    return [=](UiSession& ui, const OpenDialog& dialog, HMODULE) { return Choose(ui, dialog, button, command); };
}

Way ToolsAction(int button, int action)
{
    constexpr int kActionItemPrefix = 0x7000;
    return Command(button, kActionItemPrefix | action);
}

Way ModifyFont(const wchar_t* name)
{
    return [=](UiSession& ui, const OpenDialog& page, HMODULE) {
        return Guide::Pick(page, IDC_FONT_LIST, name) && Choose(ui, page, IDC_FONT_MENU, IDM_MODIFY_FONT);
    };
}

// The character dialog belongs to bitmap fonts.
bool ChooseBitmapCharacters(UiSession&, const OpenDialog& download, HMODULE)
{
    download.Select(IDC_DOWNLOAD_FACE, Furnishing::kWindowsFont);
    return Guide::Press(download, IDC_DOWNLOAD_BITMAP) && Guide::Press(download, IDC_DOWNLOAD_SUBSET);
}

Way DoubleClickFirst(int list)
{
    return [=](UiSession&, const OpenDialog& dialog, HMODULE) {
        if (!Reach(dialog, list) || dialog.Items(list).empty())
            return false;
        dialog.DoubleClick(list, 0);
        return true;
    };
}

// The About page opens the development sheet while Ctrl, Shift and Alt are held; Wine forgets keys that a program
// presses.
bool OpenDevelopmentSheet(UiSession& ui, const OpenDialog& about, HMODULE driver)
{
    auto modifiersDown = REDIRECT_IMPORT(driver, GetAsyncKeyState, [](auto, int key) -> SHORT {
        return key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU ? -1 : 0;
    });
    about.Click(IDC_INFORMATION);
    (void)ui.WaitForDialog(IDC_DEVELOPMENT_SWITCHES);
    return true;
}

bool ChooseDrive(UiSession& ui, const OpenDialog& files, HMODULE)
{
    return Guide::Pick(files, IDC_FILES_LIST, L"F:") && Choose(ui, files, IDC_FILES_FILE_MENU, IDM_FILE_PROPERTIES);
}

bool ChooseFile(UiSession& ui, const OpenDialog& files, HMODULE)
{
    if (!Guide::Pick(files, IDC_FILES_LIST, L"F:"))
        return false;
    files.PressKey(IDC_FILES_LIST, VK_RETURN);
    WaitUntil([&] { return std::ranges::count(files.Items(IDC_FILES_LIST), L"LOGO.PCX") != 0; }, "the files");
    files.Select(IDC_FILES_LIST, L"LOGO.PCX");
    return Choose(ui, files, IDC_FILES_FILE_MENU, IDM_FILE_PROPERTIES);
}

constexpr wchar_t kLog[] = L"Shipments";

// A job log, made with the wizard, whose pages open when it finishes.
void AddLog(const Tour& tour)
{
    constexpr int kWizardNext = 0x3024;
    constexpr int kWizardFinish = 0x3025;
    UiSession ui([&] { tour.Driver.ShowProperties(tour.Printer.Name); });
    const OpenDialog sheet = ui.WaitForDialog();
    sheet.SelectPage(L"Tools");
    sheet.Click(IDC_LOGGING_OPTIONS);
    const OpenDialog logging = ui.WaitForDialog(IDC_LOGS);
    Choose(ui, logging, IDC_NEW_LOG_MENU, IDM_NEW_LOG);
    const OpenDialog wizard = ui.WaitForDialog(kWizardNext);
    wizard.Click(kWizardNext);
    wizard.Click(IDC_JOB_LOG);
    wizard.Type(IDC_NEW_LOG_NAME, kLog);
    wizard.Click(kWizardNext);
    wizard.Click(IDC_CSV_FORMAT);
    wizard.Click(kWizardNext);
    wizard.Click(kWizardFinish);
    wizard.WaitUntilClosed();
    const OpenDialog log = ui.WaitForDialog(IDC_LOG_DIRECTORY);
    log.Click(IDOK);
    log.WaitUntilClosed();
    logging.Click(IDOK);
    logging.WaitUntilClosed();
    sheet.Click(IDOK);
    ui.Join();
}

bool EditLog(UiSession& ui, const OpenDialog& logging, HMODULE)
{
    return Guide::Pick(logging, IDC_LOGS, kLog) && Choose(ui, logging, IDC_LOG_MENU, IDM_EDIT_LOG);
}

void PrintTo(const Case& tried, std::ostream* out)
{
    *out << tried.Name;
}

constexpr bool kPreferences = true;
constexpr bool kProperties = false;

// Left out, since their OK is there to write even when nothing was touched:
// - the new stock, new font, character set and log wizard dialogs, which add what they describe (the dialogs that open
//   from a new font are in the table, with the new font canceled);
// - the delete-file, send-command, new-folder and rename dialogs, whose OK is the deed itself.
const Case kCases[] = {
    {"StockEditor", kPreferences, L"Page Setup", {{Button(IDC_EDIT_STOCK), IDC_STOCK_WIDTH}}},
    {"Presets", kPreferences, L"Page Setup", {{Button(IDC_MANAGE_PRESETS), IDC_PRESET_LIST}}, 0, Furnishing::AddPreset},
    {"AdvancedSheet", kPreferences, L"Page Setup", {{Button(IDC_ADVANCED), IDC_HORIZONTAL_OFFSET}}},
    {"ColorSetup", kPreferences, L"Graphics", {{Button(IDC_COLOR_SETUP), IDC_INK_MODE}}},
    {"SystemDitheringSetup", kPreferences, L"Graphics", {{Button(IDC_DITHERING_SETUP), 0}}},
    {"SystemColorAdjustment", kPreferences, L"Graphics", {{Button(IDC_COLOR_ADJUSTMENT), 0}}},
    {"DitheringSetup",
     kPreferences,
     L"Graphics",
     {{Button(IDC_DITHERING_SETUP), IDC_DITHER_VARIANT}},
     IDC_DITHER_DIFFUSION},
    {"ColorAdjustment",
     kPreferences,
     L"Graphics",
     {{Button(IDC_COLOR_ADJUSTMENT), IDC_BRIGHTNESS}},
     IDC_DITHER_DIFFUSION},
    {"Information", kPreferences, L"About", {{Button(IDC_INFORMATION), IDC_REPORT_TABS}}},
    {"DevelopmentSheet", kPreferences, L"About", {{OpenDevelopmentSheet, IDC_DEVELOPMENT_SWITCHES}}},

    {"BarCodeEditor",
     kProperties,
     L"Fonts",
     {{ModifyFont(Furnishing::kBarCodeFont), IDC_SYMBOLOGY}},
     0,
     Furnishing::AddFonts},
    {"RfidEditor",
     kProperties,
     L"Fonts",
     {{ModifyFont(Furnishing::kRfidFont), IDC_RFID_TAG_TYPE}},
     0,
     Furnishing::AddFonts},
    {"SubstitutionProportions",
     kProperties,
     L"Fonts",
     {{ModifyFont(Furnishing::kSubstitutedFont), IDC_PRINTER_FONT}, {Button(IDC_PROPORTIONS), IDC_HORIZONTAL_RATIO}},
     0,
     Furnishing::AddFonts},
    {"AliasProportions",
     kProperties,
     L"Fonts",
     {{ModifyFont(Furnishing::kAlias), IDC_PRINTER_FONT}, {Button(IDC_PROPORTIONS), IDC_HORIZONTAL_RATIO}},
     0,
     Furnishing::AddFonts},
    {"DownloadStorage",
     kProperties,
     L"Fonts",
     {{Command(IDC_FONT_MENU, IDM_NEW_DOWNLOADED_FONT), IDC_DOWNLOAD_FACE, IDCANCEL},
      {Button(IDC_DOWNLOAD_STORAGE), IDC_STORAGE_LOCATION}}},
    {"DownloadCharacters",
     kProperties,
     L"Fonts",
     {{Command(IDC_FONT_MENU, IDM_NEW_DOWNLOADED_FONT), IDC_DOWNLOAD_FACE, IDCANCEL},
      {ChooseBitmapCharacters, IDC_SUBSET_GRID}}},
    {"CustomFontScreenFont",
     kProperties,
     L"Fonts",
     {{Command(IDC_FONT_MENU, IDM_NEW_CUSTOM_FONT), IDC_CUSTOM_NAME, IDCANCEL},
      {Button(IDC_CUSTOM_CHOOSE_SCREEN_FONT), IDC_SCREEN_FONT_FACE}}},
    {"FontSettingsAndEncoding",
     kProperties,
     L"Fonts",
     {{Command(IDC_TOOLS_MENU, IDM_FONT_OPTIONS), IDC_SCALABLE_ENABLED},
      {DoubleClickFirst(IDC_ENCODING_LIST), IDC_ENCODING_NAME}}},

    {"PrinterOptions",
     kProperties,
     L"Tools",
     {{ToolsAction(IDC_CONFIGURE_COMMANDS, Action::kPrinterOptions), IDC_KEEP_PAGE_SIZE}}},
    {"InstalledFeatures",
     kProperties,
     L"Tools",
     {{ToolsAction(IDC_CONFIGURE_COMMANDS, Action::kInstalledFeatures), IDC_KANJI_K}}},
    {"DriveProperties",
     kProperties,
     L"Tools",
     {{ToolsAction(IDC_ACTION_COMMANDS, Action::kManageFiles), IDC_FILES_LIST}, {ChooseDrive, IDC_DISK_NAME}},
     0,
     Furnishing::AddFiles},
    {"FileProperties",
     kProperties,
     L"Tools",
     {{ToolsAction(IDC_ACTION_COMMANDS, Action::kManageFiles), IDC_FILES_LIST}, {ChooseFile, IDC_FILE_NAME}},
     0,
     Furnishing::AddFiles},
    {"CacheSheet", kProperties, L"Tools", {{Button(IDC_MANAGE_CACHE), IDC_CACHE_SIZE}}, 0, Furnishing::AddFiles},
    {"LoggingSheet", kProperties, L"Tools", {{Button(IDC_LOGGING_OPTIONS), IDC_LOGS}}},
    {"JobLogSheet",
     kProperties,
     L"Tools",
     {{Button(IDC_LOGGING_OPTIONS), IDC_LOGS}, {EditLog, IDC_LOG_DIRECTORY}},
     0,
     AddLog},
    {"StatusWindowOptions",
     kProperties,
     L"Tools",
     {{Button(IDC_STATUS_MONITORING), IDC_MONITOR_OFF}, {Button(IDC_WINDOW_OPTIONS), IDC_ALWAYS_ON_TOP}}},
    {"AdministrationNetworkSetup",
     kProperties,
     L"Tools",
     {{Button(IDC_DRIVER_OPTIONS), IDC_SECTIONS}, {Button(IDC_NETWORK_SETUP), IDC_TCP_PORT}}},
};

// Every value under a key and its subkeys, by path and name.
using Stored = std::map<std::wstring, RegistryKey::Value>;

void Collect(const RegistryKey& key, Stored& stored)
{
    for (const std::wstring& name : key.ValueNames())
        stored.emplace(key.Path() + L'|' + name, key.Get(name).value());
    for (const std::wstring& subkey : key.Subkeys())
        Collect(key / subkey, stored);
}

// Left out is what the driver derives from the model data: applying a page of settings discards it on purpose.
Stored StoredSettings(const PrinterSetup& printer)
{
    const RegistryKey data = RegistryKey::PrinterData(printer.Name);
    Stored stored;
    Collect(RegistryKey(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" + printer.Name),
            stored);
    std::erase_if(stored, [&](const auto& value) { return value.first.starts_with((data / L"Model").Path() + L'|'); });
    Collect(RegistryKey::Machine(), stored);
    Collect(RegistryKey::User(), stored);
    return stored;
}

std::string Shown(const RegistryKey::Value& value)
{
    if (value.Type == REG_SZ)
        return ToUtf8(std::wstring(reinterpret_cast<const wchar_t*>(value.Data.data()), value.Data.size() / 2));
    constexpr size_t kShownBytes = 64;
    std::string hex;
    for (const unsigned char byte : value.Data.substr(0, kShownBytes)) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        hex += {kDigits[byte >> 4], kDigits[byte & 15], ' '};
    }
    return value.Data.size() > kShownBytes ? hex + "... " : hex;
}

// A dialog may store the values that it showed where none were stored yet, since OK writes every field; what was
// stored must stay.
std::vector<std::string> LostOrChanged(const Stored& before, const Stored& after)
{
    std::vector<std::string> changes;
    for (const auto& [name, value] : before) {
        if (const auto found = after.find(name); found == after.end())
            changes.push_back("removed " + ToUtf8(name));
        else if (found->second != value)
            changes.push_back("changed " + ToUtf8(name) + " from " + Shown(value) + "to " + Shown(found->second));
    }
    return changes;
}

// The offsets at which two device modes differ, with the bytes at each.
std::string DevModeDifferences(const std::string& before, const std::string& after)
{
    std::string differences = "sizes " + std::to_string(before.size()) + " and " + std::to_string(after.size());
    for (size_t offset = 0; offset < std::min(before.size(), after.size()); ++offset) {
        if (before[offset] != after[offset])
            differences += "; at " + std::to_string(offset) + ": " + std::to_string(uint8_t(before[offset])) + " to " +
                           std::to_string(uint8_t(after[offset]));
    }
    return differences;
}

class UntouchedDialogs : public DriverTest, public testing::WithParamInterface<Case> {
protected:
    UiSession Open(const PrinterSetup& printer, const std::string& devMode)
    {
        return GetParam().IsPreferences ? OpenPreferences(printer, devMode, DM_UPDATE) : OpenProperties(printer);
    }

    // Presses OK and waits until the dialog has gone, which fails on a message in its way.
    static void Accept(UiSession& ui, const OpenDialog& dialog, int button)
    {
        dialog.Click(button);
        const auto isInTheWay = [&] {
            const std::vector<OpenDialog> open = ui.Dialogs();
            return std::ranges::any_of(
                open, [&](const OpenDialog& box) { return box.Window() != dialog.Window() && box.IsMessageBox(); });
        };
        WaitUntil([&] { return !dialog.IsOpen() || isInTheWay(); }, "the dialog to close");
        if (dialog.IsOpen())
            throw std::runtime_error("a message: " + ToUtf8(ui.WaitForMessageBox().Message()));
    }

    // The sheet opened and accepted once, with the page's button pressed: what the dialog is held against.
    std::string Prepared(const PrinterSetup& printer, const std::string& devMode)
    {
        UiSession ui = Open(printer, devMode);
        const OpenDialog sheet = ui.WaitForDialog();
        if (std::ranges::count(sheet.PageTitles(), GetParam().Page)) {
            sheet.SelectPage(GetParam().Page);
            if (GetParam().Prepare)
                Guide::Press(sheet, GetParam().Prepare);
        }
        sheet.Click(IDOK);
        ui.Join();
        return GetParam().IsPreferences ? m_accepted.value() : devMode;
    }

    // Whether the printer offers each dialog on the way.
    bool OpenAndAccept(const PrinterSetup& printer, const std::string& devMode)
    {
        UiSession ui = Open(printer, devMode);
        const OpenDialog sheet = ui.WaitForDialog();
        if (!std::ranges::count(sheet.PageTitles(), GetParam().Page))
            return false;
        sheet.SelectPage(GetParam().Page);
        std::vector<std::pair<OpenDialog, int>> open;
        for (const Door& door : GetParam().Path) {
            const OpenDialog& from = open.empty() ? sheet : open.back().first;
            if (!door.Open(ui, from, m_driver.Module()))
                break;
            const OpenDialog dialog = ui.WaitFor(
                [&](const OpenDialog& shown) {
                    return shown.Window() != from.Window() && (!door.Control || shown.IsVisible(door.Control));
                },
                "a dialog with control " + std::to_string(door.Control));
            open.emplace_back(dialog, door.Close);
        }
        const bool reached = open.size() == GetParam().Path.size();
        for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog) {
            for (const std::wstring& title : dialog->first.PageTitles())
                dialog->first.SelectPage(title);
            Accept(ui, dialog->first, reached ? dialog->second : IDCANCEL);
        }
        sheet.Click(IDOK);
        ui.Join();
        return reached;
    }
};

TEST_P(UntouchedDialogs, GiveBackTheDeviceModeAndStoreNothing)
{
    const Case& tried = GetParam();
    bool isOffered = false;
    for (const PrinterSetup& printer : kSamplePrinters) {
        m_driver.AddPrinter(printer);
        if (tried.Furnish)
            tried.Furnish(Tour{m_driver, printer, [](const std::string&, HWND) {}});
        const std::string devMode = Prepared(printer, LoadedDriver::DefaultDevMode(printer.Name));
        const Stored before = StoredSettings(printer);
        m_accepted.reset();

        if (!OpenAndAccept(printer, devMode))
            continue;
        isOffered = true;
        if (tried.IsPreferences) {
            ASSERT_TRUE(m_accepted);
            EXPECT_TRUE(*m_accepted == devMode)
                << ToUtf8(printer.Name) << ": " << DevModeDifferences(devMode, *m_accepted);
        }
        for (const std::string& change : LostOrChanged(before, StoredSettings(printer)))
            ADD_FAILURE() << ToUtf8(printer.Name) << ": " << change;
    }
    EXPECT_TRUE(isOffered) << "no sample printer offers the way";
}

INSTANTIATE_TEST_SUITE_P(FromThePages, UntouchedDialogs, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
