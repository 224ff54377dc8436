// The message hook that waits for the system's General page, and that page's subclass.
#include "core/properties_window_hook.h"

#include "core/prtui.h"
#include "core/window_names.h"
#include "foundation/lock.h"
#include "logging/printer_test_context.h"
#include "platform/handles.h"
#include "services/exception_handler.h"
#include "services/module.h"
#include "toolkit/named_window.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Controls of the system's pages.
constexpr int kGeneralPageControl = 3001;
constexpr int kTestPageButton = 3007;
constexpr int kOtherPageFirstControl = 3227;
constexpr int kOtherPageSecondControl = 3228;

// Holds copies of what it needs: the hook runs on any thread, and the page may outlive the owner.
struct WaitingHook {
    UniqueHook Handle;
    const prtui* Owner;  // compared, never used
    OString PrinterName;
    bool StartsAtAboutPage;
};

// The hook also brings this library into other processes, where none waits.
OCriticalSection g_lock;
std::optional<WaitingHook> g_waitingHook;

// Dropping the result removes the hook.
std::optional<WaitingHook> TakeWaitingHook()
{
    const OScopedLock lock(g_lock);
    return std::exchange(g_waitingHook, std::nullopt);
}

// ---- The subclass of the General page, which owns this record through DWLP_USER

struct GeneralPage {
    OString PrinterName;
    LONG_PTR SystemProcedure = 0;
    LONG_PTR SystemData = 0;
};

INT_PTR CALLBACK PropertiesPageSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void Subclass(HWND window, std::unique_ptr<GeneralPage> page)
{
    page->SystemProcedure = GetWindowLongPtrW(window, DWLP_DLGPROC);
    page->SystemData = GetWindowLongPtrW(window, DWLP_USER);
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(page.release()));
    SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&PropertiesPageSubclassProc));
}

INT_PTR CALLBACK PropertiesPageSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto record = reinterpret_cast<GeneralPage*>(GetWindowLongPtrW(window, DWLP_USER));
    if (message == WM_COMMAND && wParam == MAKEWPARAM(kTestPageButton, BN_CLICKED)) {
        RunInFrame(__func__, kReportInMessageBox, [&](PrinterEventLog&) {
            PrinterTestContext::PrintTestPage(OString(record->PrinterName), TestPageKind::Pattern);
        });
        return FALSE;
    }

    // The system's procedure finds its own data in DWLP_USER, so the subclass steps aside for the call.
    std::unique_ptr<GeneralPage> page(record);
    SetWindowLongPtrW(window, DWLP_USER, page->SystemData);
    SetWindowLongPtrW(window, DWLP_DLGPROC, page->SystemProcedure);
    const LRESULT result =
        CallWindowProcW(reinterpret_cast<WNDPROC>(page->SystemProcedure), window, message, wParam, lParam);
    if (message != WM_NCDESTROY && IsWindow(window))
        Subclass(window, std::move(page));
    return result;
}

// ---- The hook

void SelectLastPage(HWND sheet)
{
    const int pageCount = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
    PostMessageW(sheet, PSM_SETCURSEL, pageCount - 1, 0);
}

void TakeOverGeneralPage(HWND window)
{
    std::optional<WaitingHook> hook = TakeWaitingHook();
    if (!hook)
        return;
    hook->Handle.Reset();

    Subclass(window, std::make_unique<GeneralPage>(GeneralPage{hook->PrinterName}));
    const HWND sheet = GetParent(window);
    RegisterNamedWindow(PropertiesWindowName(hook->PrinterName), sheet);
    if (hook->StartsAtAboutPage)
        SelectLastPage(sheet);
}

// Whether the window is the control `id` of a page that also has the control `siblingId`.
bool IsControlBeside(HWND window, int id, int siblingId)
{
    const HWND page = GetParent(window);
    return page && GetDlgItem(page, id) == window && GetDlgItem(page, siblingId);
}

void Inspect(const CWPSTRUCT& sent)
{
    if (sent.message == WM_SETTEXT && IsControlBeside(sent.hwnd, kGeneralPageControl, kTestPageButton)) {
        RunInFrame("PropertiesWindowHookProc", kReportToEventLog,
                   [&](PrinterEventLog&) { TakeOverGeneralPage(GetParent(sent.hwnd)); });
    } else if (sent.message == BM_SETCHECK &&
               (IsControlBeside(sent.hwnd, kOtherPageFirstControl, kOtherPageSecondControl) ||
                IsControlBeside(sent.hwnd, kOtherPageSecondControl, kOtherPageFirstControl))) {
        // The window opened at another page.
        TakeWaitingHook();
    }
}

LRESULT CALLBACK PropertiesWindowHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0)
        Inspect(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool InstallPropertiesWindowHook(const prtui& owner)
{
    WaitingHook hook{{}, &owner, owner.GetPrinterName(), owner.IsAboutPageDefault()};

    const OScopedLock lock(g_lock);
    if (g_waitingHook)
        return true;
    hook.Handle.Reset(SetWindowsHookExW(WH_CALLWNDPROC, PropertiesWindowHookProc, GetModuleInstance(), 0));
    if (hook.Handle)
        g_waitingHook = std::move(hook);
    return g_waitingHook.has_value();
}

void RemovePropertiesWindowHook(const prtui& owner)
{
    const OScopedLock lock(g_lock);
    if (g_waitingHook && g_waitingHook->Owner == &owner)
        g_waitingHook.reset();
}
