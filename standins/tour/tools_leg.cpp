// The Tools page, the dialogs behind its menus, and the cache.
#include "common/import_redirection.h"
#include "core/actions.h"
#include "core/dialogs/query_progress_ids.h"
#include "core/dialogs/string_request_ids.h"
#include "family/pages/delete_file_ids.h"
#include "family/pages/installed_features_ids.h"
#include "family/pages/printer_options_ids.h"
#include "pages/tools/cache/cache_settings_ids.h"
#include "pages/tools/cache/manage_cache_ids.h"
#include "pages/tools/command/send_printer_command_ids.h"
#include "pages/tools/files/file_properties_ids.h"
#include "pages/tools/files/manage_files_ids.h"
#include "pages/tools/tools_page_ids.h"
#include "tour/guide.h"
#include "tour/legs.h"

#include <algorithm>

namespace {

// Opens what the Tools page offers: its menus, the dialogs that their commands lead to, and the
// cache. TourTools chooses each action through ChooseAction and enters the dialog only when that
// returns true, so disabled commands are passed by. Two visits also change the surroundings for a
// while, one by making the port monitor hold requests and one by making the driver see pressed
// keys. Both undo this before the next visit starts.
bool ChooseAction(Guide& guide, const OpenDialog& page, int button, int action)
{
    constexpr int kActionItemPrefix = 0x7000;
    // A menu item's identifier is the action's number with the prefix's bits added, so action 5
    // would be command 0x7005. This holds as long as the action's number leaves those bits clear.
    return guide.Choose(page, button, kActionItemPrefix | action);
}

// Affects each later request through this monitor until it is called again with false, so the
// calls come in pairs.
void HoldRequests(PortMonitor& monitor, bool hold)
{
    monitor.Change([=](MonitorBehaviour& behaviour) { behaviour.HoldsRequests = hold; });
}

void VisitSendCommand(Guide& guide, PortMonitor& monitor)
{
    guide.Enter(IDC_COMMAND, [&](const OpenDialog& dialog) {
        dialog.Type(IDC_COMMAND, L"~!F^M^J");
        guide.Show("send-command", dialog);
        if (!Guide::Press(dialog, IDC_SEND_AND_RECEIVE))
            return;
        // The printer may answer or not, so the wait accepts either sign: a message box, or the
        // reply field becoming visible. Without a reply the visit ends at the message, as the
        // second request would show nothing new.
        const auto isOutcome = [](const OpenDialog& open) { return open.IsMessageBox() || open.IsVisible(IDC_REPLY); };
        if (guide.Ui().WaitFor(isOutcome, "the printer's reply").IsMessageBox())
            return guide.ShowMessage("send-command-without-reply", IDOK);
        guide.Show("send-command-with-reply", dialog);

        // Keeps the second request unanswered, so that the progress dialog stays up long enough to
        // be shown.
        HoldRequests(monitor, true);
        dialog.Click(IDC_SEND_AND_RECEIVE);
        guide.Enter(IDC_PROGRESS_BAR, [&](const OpenDialog& progress) {
            // A dialog that has closed counts as started too. Otherwise the wait would go on for a
            // text that can no longer appear.
            const auto hasStarted = [&] { return !progress.IsOpen() || !progress.Text(IDC_PROGRESS_TEXT).empty(); };
            WaitUntil(hasStarted, "the first request's progress");
            guide.Show("query-progress", progress);
            Guide::Close(progress, IDC_CANCEL_QUERY);
        });
        // Follows the cancellation, so the reply cannot close the progress dialog early. Left out,
        // it would leave the file manager's requests held as well.
        HoldRequests(monitor, false);
    });
}

void VisitPrinterFile(Guide& guide, const OpenDialog& files)
{
    guide.Show("files-list-without-selection", guide.RightClick(files, IDC_FILES_LIST));
    files.Select(IDC_FILES_LIST, L"LOGO.PCX");
    guide.Show("files-on-a-drive", files);
    guide.Show("files-list-with-selection", guide.RightClick(files, IDC_FILES_LIST));
    guide.ShowMenu("files-file", files, IDC_FILES_FILE_MENU);
    guide.ShowMenu("files-edit", files, IDC_FILES_EDIT_MENU);
    guide.ShowMenu("files-view", files, IDC_FILES_VIEW_MENU);
    guide.ShowMenu("files-drive", files, IDC_FILES_DRIVE_MENU);
    // Both commands act on the file selected above. The deletion is answered with No.
    if (guide.Choose(files, IDC_FILES_FILE_MENU, IDM_FILE_PROPERTIES))
        guide.Visit("files-file-properties", IDC_FILE_NAME);
    if (guide.Choose(files, IDC_FILES_FILE_MENU, IDM_DELETE_FILES))
        guide.ShowMessage("files-delete", IDNO);
}

void VisitFileManager(Guide& guide)
{
    guide.Enter(IDC_FILES_LIST, [&](const OpenDialog& files) {
        // Without a drive F: there is nothing more to see, and Enter cancels the dialog.
        if (!Guide::Pick(files, IDC_FILES_LIST, L"F:"))
            return;
        guide.Show("files-drives", files);
        guide.Show("files-list-with-drive", guide.RightClick(files, IDC_FILES_LIST));
        if (guide.Choose(files, IDC_FILES_FILE_MENU, IDM_FILE_PROPERTIES))
            guide.Visit("files-drive-properties", IDC_DISK_NAME);

        files.PressKey(IDC_FILES_LIST, VK_RETURN);
        // Return opens the drive, but its files may arrive later. VisitPrinterFile selects
        // LOGO.PCX by name, so it must be in the list first.
        WaitUntil([&] { return std::ranges::count(files.Items(IDC_FILES_LIST), L"LOGO.PCX") != 0; }, "the files");
        VisitPrinterFile(guide, guide.Ui().WaitForDialog(IDC_FILES_LIST));
    });
}

// The printer's drives cannot rename files. With the modifier keys held, the dialog shows this computer's, which can.
void VisitComputersFiles(Guide& guide, const OpenDialog& page, HMODULE driver)
{
    // Must be in force before the action is chosen, since the keys decide whose files the dialog
    // shows. Each key reads as pressed here.
    auto keysDown = REDIRECT_IMPORT(driver, GetAsyncKeyState, [](auto, int) { return SHORT{-1}; });
    if (!ChooseAction(guide, page, IDC_ACTION_COMMANDS, Action::kManageFiles))
        return;
    guide.Enter(IDC_FILES_LIST, [&](const OpenDialog& files) {
        // The dialog has opened for this computer, so the keys can be released before real key
        // presses such as Return follow.
        keysDown.reset();
        Guide::Pick(files, IDC_FILES_LIST, L"C:");
        files.PressKey(IDC_FILES_LIST, VK_RETURN);
        files.Select(IDC_FILES_LIST, L"users");
        guide.Show("files-on-this-computer", files);
        guide.Show("files-list-with-folder", guide.RightClick(files, IDC_FILES_LIST));
        guide.Choose(files, IDC_FILES_FILE_MENU, IDM_NEW_DIRECTORY);
        // Visit cancels the request after its stop, so the name is shown but not confirmed.
        guide.Visit("files-new-folder", IDC_REQUEST_VALUE,
                    [](const OpenDialog& request) { request.Type(IDC_REQUEST_VALUE, L"Label Formats"); });
    });
}

void VisitCache(Guide& guide)
{
    guide.Enter(IDC_CACHE_SIZE, [&](const OpenDialog& sheet) {
        guide.Show("cache-settings", sheet);
        sheet.SelectPage(L"Cache Contents");
        // Shown before anything is selected, then again after the first object is, because the
        // menu depends on the selection.
        guide.Show("cache-list-without-selection", guide.RightClick(sheet, IDC_CACHE_OBJECTS));
        sheet.Select(IDC_CACHE_OBJECTS, 0);
        guide.Show("cache-contents", sheet);
        guide.Show("cache-list-with-selection", guide.RightClick(sheet, IDC_CACHE_OBJECTS));
        guide.ShowMenu("cache-object", sheet, IDC_CACHE_OBJECT_MENU);
        guide.ShowMenu("cache-view", sheet, IDC_CACHE_VIEW_MENU);
        guide.ShowMenu("cache-sort", sheet, IDC_CACHE_SORT_MENU);
    });
}

}  // namespace

void TourTools(const Tour& tour)
{
    Guide guide(tour, Guide::Start::Properties, "tools");
    const OpenDialog page = guide.TurnTo(L"Tools").value();
    guide.Show("page", page);
    guide.ShowMenu("print", page, IDC_PRINT_COMMANDS);
    guide.ShowMenu("action", page, IDC_ACTION_COMMANDS);
    guide.ShowMenu("configure", page, IDC_CONFIGURE_COMMANDS);

    if (ChooseAction(guide, page, IDC_CONFIGURE_COMMANDS, Action::kPrinterOptions))
        guide.Visit("printer-options", IDC_KEEP_PAGE_SIZE);
    if (ChooseAction(guide, page, IDC_CONFIGURE_COMMANDS, Action::kInstalledFeatures))
        guide.Visit("installed-features", IDC_KANJI_K);
    if (ChooseAction(guide, page, IDC_ACTION_COMMANDS, Action::kDeleteFile)) {
        guide.Enter(IDC_DELETE_FILE_NAME, [&](const OpenDialog& dialog) {
            dialog.Type(IDC_DELETE_FILE_NAME, L"FRAGILE.BMP");
            // The stop is made here with a valid name. The quoted name comes afterwards, only to
            // bring up the message, which is why this uses Enter and not Visit.
            guide.Show("delete-file", dialog);
            dialog.Type(IDC_DELETE_FILE_NAME, L"\"FRAGILE.BMP\"");
            dialog.Click(IDOK);
            guide.ShowMessage("delete-file-invalid-name", IDOK);
        });
    }
    if (ChooseAction(guide, page, IDC_ACTION_COMMANDS, Action::kSendCommand))
        VisitSendCommand(guide, tour.Driver.Monitor);
    if (ChooseAction(guide, page, IDC_ACTION_COMMANDS, Action::kManageFiles))
        VisitFileManager(guide);
    // Needs no check here: it chooses its action itself, after the keys are held.
    VisitComputersFiles(guide, page, tour.Driver.Module());
    if (Guide::Press(page, IDC_MANAGE_CACHE))
        VisitCache(guide);
}
