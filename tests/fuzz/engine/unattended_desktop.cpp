/*
 * Replaces window functions that the program and two system libraries import, so that modal
 * windows are opened modeless, worked by messages and destroyed before the call returns. Sheets go
 * to VisitSheet, which turns the pages and hands their controls to WorkControl; dialogs go to
 * VisitDialog. A click can open a further window and so enter either of them again, which
 * `m_depth` counts. All choices come from one generator, so they depend on the seed and on the
 * windows met before.
 */
#include "fuzz/engine/unattended_desktop.h"

#include "common/import_redirection.h"

#include <shellapi.h>
#include <shlobj.h>

#include <string>

namespace {

// Enough for a progress dialog to poll twice.
constexpr int kTimerTicks = 10;
constexpr WPARAM kFirstTimer = 1;
constexpr int kMostMessages = 2000;
constexpr unsigned kOneControlIn = 3;
constexpr int kItemsToOpen = 3;

// Bounded, since timers may never let the queue run empty.
void HandleWaitingMessages()
{
    MSG message;
    for (int count = 0; count < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count)
        DispatchMessageW(&message);
}

bool IsOfClass(HWND window, const wchar_t* name)
{
    // Stays empty when the window no longer exists, and then matches no class.
    wchar_t actual[MAX_PATH] = {};
    GetClassNameW(window, actual, std::size(actual));
    return _wcsicmp(actual, name) == 0;
}

std::vector<HWND> ControlsOf(HWND page)
{
    // Collected before any control is worked, since a click may destroy or reorder the children
    // while they are being walked. A handle that is gone by its turn fails the visibility check in
    // WorkControl.
    std::vector<HWND> controls;
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        controls.push_back(control);
    return controls;
}

void NotifyParent(HWND control, WORD code)
{
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

// As a double click would.
void OpenListItem(HWND list, int item)
{
    constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
    // Item -1 stands for all items, so this clears the old selection first.
    ListView_SetItemState(list, -1, 0, kChosen);
    ListView_SetItemState(list, item, kChosen, kChosen);
    HandleWaitingMessages();
    for (const UINT code : {static_cast<UINT>(NM_DBLCLK), static_cast<UINT>(LVN_ITEMACTIVATE)}) {
        NMITEMACTIVATE click{.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), code}, .iItem = item};
        SendMessageW(GetParent(list), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    }
}

}  // namespace

UnattendedDesktop::UnattendedDesktop(unsigned clickSeed)
    : m_sheetHost(LoadLibraryW(L"compstui.dll")), m_halftoneDialogs(LoadLibraryW(L"htui.dll")), m_random(clickSeed)
{
    RedirectModalWindows(GetModuleHandleW(nullptr));
    RefuseSystemWindows(GetModuleHandleW(nullptr));
}

void UnattendedDesktop::ShowDriverSheet(PFNPROPSHEETUI addPages, void* header) const
{
    // This function opens its sheet through its own library's import of PropertySheetW, which is
    // redirected as well, so the call returns once the sheet has been visited.
    const auto show = FindExport<decltype(CommonPropertySheetUIW)>(m_sheetHost.Get(), "CommonPropertySheetUIW");
    show(nullptr, addPages, reinterpret_cast<LPARAM>(header), nullptr);
}

void UnattendedDesktop::RedirectModalWindows(HMODULE program)
{
    const auto visitSheet = [this](auto, const PROPSHEETHEADERW* header) { return VisitSheet(*header); };
    m_redirections = {
        REDIRECT_IMPORT(m_sheetHost.Get(), PropertySheetW, visitSheet),
        REDIRECT_IMPORT(program, PropertySheetW,
                        [=](auto original, const PROPSHEETHEADERW* header) {
                            // VisitSheet's own call comes through here too; its sheet is modeless
                            // by then and goes to the original.
                            return header->dwFlags & PSH_MODELESS ? original(header) : visitSheet(original, header);
                        }),
        REDIRECT_IMPORT(program, DialogBoxIndirectParamW,
                        [this](auto, auto... arguments) {
                            VisitDialog(CreateDialogIndirectParamW(arguments...));
                            return IDCANCEL;
                        }),
        // A hook for all threads would reach into Wine's desktop process.
        REDIRECT_IMPORT(program, SetWindowsHookExW,
                        [](auto original, int kind, HOOKPROC hook, HINSTANCE, DWORD) {
                            // The hook now serves a thread of this process, and for that the
                            // system wants no module handle.
                            return original(kind, hook, nullptr, GetCurrentThreadId());
                        }),
    };
}

void UnattendedDesktop::RefuseSystemWindows(HMODULE program)
{
    // Adds to the list that RedirectModalWindows assigns as a whole, so it has to run second. The
    // handlers answer as if the user had cancelled or the call had failed.
    m_redirections.insert(m_redirections.end(),
                          {
                              REDIRECT_IMPORT(m_halftoneDialogs.Get(), DialogBoxParamW, [](auto...) { return 0; }),
                              REDIRECT_IMPORT(program, MessageBoxW, [](auto...) { return IDCANCEL; }),
                              REDIRECT_IMPORT(program, TrackPopupMenu, [](auto...) { return FALSE; }),
                              REDIRECT_IMPORT(program, GetOpenFileNameW, [](auto...) { return FALSE; }),
                              REDIRECT_IMPORT(program, GetSaveFileNameW, [](auto...) { return FALSE; }),
                              REDIRECT_IMPORT(program, ChooseColorW, [](auto...) { return FALSE; }),
                              REDIRECT_IMPORT(program, SHBrowseForFolderW, [](auto...) { return nullptr; }),
                              REDIRECT_IMPORT(program, ShellExecuteW, [](auto...) { return nullptr; }),
                              REDIRECT_IMPORT(program, CreateProcessW, [](auto...) { return FALSE; }),
                          });
}

INT_PTR UnattendedDesktop::VisitSheet(PROPSHEETHEADERW header)
{
    // Without this flag the call below would wait for a user, or be redirected back here without
    // end. The header is a copy, so the caller's flags stay as they were.
    header.dwFlags |= PSH_MODELESS;
    const auto sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
    // Only a sheet opened at depth 0 has its controls worked. One that a click or a dialog opens
    // just shows its pages and is applied, which keeps sheets from opening each other endlessly.
    const bool isOutermost = m_depth++ == 0;
    for (UINT page = 0; page < header.nPages; ++page) {
        PropSheet_SetCurSel(sheet, nullptr, page);
        HandleWaitingMessages();
        if (!isOutermost)
            continue;
        for (const HWND control : ControlsOf(PropSheet_GetCurrentPageHwnd(sheet)))
            WorkControl(control);
    }
    PropSheet_Apply(sheet);
    DestroyWindow(sheet);
    --m_depth;
    return IDOK;
}

void UnattendedDesktop::VisitDialog(HWND dialog)
{
    ++m_depth;
    ShowWindow(dialog, SW_SHOW);
    // Sent directly, so the dialog's timer code runs ten times without any waiting.
    for (int tick = 0; tick < kTimerTicks; ++tick)
        SendMessageW(dialog, WM_TIMER, kFirstTimer, 0);
    HandleWaitingMessages();
    DestroyWindow(dialog);
    --m_depth;
}

void UnattendedDesktop::WorkControl(HWND control)
{
    // Both numbers are drawn before the control is looked at, so a hidden one uses up as many as a
    // button and does not shift the choices for later controls.
    const unsigned choice = m_random();
    const bool isChosen = m_random() % kOneControlIn == 0;
    if (!IsWindowVisible(control) || !IsWindowEnabled(control))
        return;

    if (IsOfClass(control, WC_LISTVIEWW)) {
        // The count is asked for again each time, since opening an item may empty the list, and a
        // remainder by zero must not happen.
        for (int opened = 0; opened < kItemsToOpen && ListView_GetItemCount(control) > 0; ++opened)
            OpenListItem(control, m_random() % ListView_GetItemCount(control));
    } else if (isChosen && IsOfClass(control, WC_COMBOBOXW)) {
        if (const LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0); count > 0) {
            // Setting the selection by message does not notify the parent, so that follows by
            // hand. With a choice of 17 and 5 entries, entry 2 is selected.
            SendMessageW(control, CB_SETCURSEL, choice % count, 0);
            NotifyParent(control, CBN_SELCHANGE);
        }
    } else if (isChosen && IsOfClass(control, WC_BUTTONW)) {
        SendMessageW(control, BM_CLICK, 0, 0);
    }
    HandleWaitingMessages();
}
