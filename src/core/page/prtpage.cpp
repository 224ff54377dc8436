// A page's life and its messages: the property-sheet protocol, commands, refreshing and the modified state.
#include "core/page/prtpage.h"

#include "core/actions.h"
#include "core/common_ids.h"
#include "core/page/scoped_flag.h"
#include "core/prtui.h"
#include "foundation/crc32.h"
#include "model/printer_model.h"
#include "services/exception_handler.h"
#include "stock/dev_mode_parts.h"
#include "stock/family_dev_mode_block.h"

namespace {

// Null both for a device mode without a trailer and for one whose trailer belongs to another
// model. The block is looked up only after that test.
FamilyDevModeBlock* FindPrivatePart(DEVMODEW* devMode, const PrinterModel& model)
{
    const DevModeTrailer* trailer = FamilyDevModeBlock::FindTrailer(devMode);
    return trailer && trailer->IsForModel(model) ? FamilyDevModeBlock::Find(devMode) : nullptr;
}

}  // namespace

// Sets neither m_self nor DWLP_USER, so the page belongs to its creator and not to the window.
// Init does not run either: the registry and device mode stay unbound, and GetPrivatePart gives
// null.
prtpage::prtpage(prtui& owner, HWND window) : m_owner(&owner)
{
    SetHandle(window);
}

void prtpage::Attach(HWND window, Factory createPage)
{
    OExceptionHandler("prtpage::Attach", kReportInMessageBox).Run([&] {
        const std::shared_ptr<prtpage> page = createPage();
        // The page holds a share of itself until WM_DESTROY. Without it, the page would be deleted
        // when this function returns, and DWLP_USER would point at freed memory.
        page->m_self = page;
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(page.get()));
        // Later messages go straight to WinProc. The WM_INITDIALOG in hand is passed on by
        // PageProc after this call. If the factory throws, DWLP_USER is not set and WinProc
        // answers FALSE.
        SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&WinProc));
    });
}

INT_PTR CALLBACK prtpage::WinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunGuarded("prtpage::WinProc", kReportInMessageBox, INT_PTR{FALSE}, [&]() -> INT_PTR {
        const auto* attached = reinterpret_cast<prtpage*>(GetWindowLongPtrW(window, DWLP_USER));
        // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG, and WM_NCDESTROY
        // after the page has gone.
        if (!attached)
            return FALSE;

        // A handler may destroy its own window; the page must last until that handler has returned.
        const std::shared_ptr<prtpage> page = attached->m_self;
        const INT_PTR result = page->DlgProc(window, message, wParam, lParam);
        // DlgProc has run OnDestroy by now. Clearing DWLP_USER keeps later messages from a deleted
        // page, and the local share keeps the page alive to the end of this call.
        if (message == WM_DESTROY) {
            SetWindowLongPtrW(window, DWLP_USER, 0);
            page->m_self.reset();
        }
        return result;
    });
}

INT_PTR prtpage::DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A guard inside that of WinProc: when a handler throws, this one answers FALSE, and WinProc
    // still goes on to release the page on WM_DESTROY.
    return RunGuarded("prtpage::DlgProc", kReportInMessageBox, INT_PTR{FALSE}, [&]() -> INT_PTR {
        SetHandle(window);
        return PreTranslateMessage(window, message, wParam, lParam) ? Dispatch(message, wParam, lParam) : FALSE;
    });
}

INT_PTR prtpage::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: Start(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)); return TRUE;
    case WM_COMMAND: return DispatchCommand(LOWORD(wParam), HIWORD(wParam), lParam);
    case WM_NOTIFY: return DispatchNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CLOSE: return HandleClose();
    case WM_TIMER: OnTimer(LOWORD(wParam)); break;
    case WM_HELP: ShowHelp(); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTEISCHANGING:
    case WM_PALETTECHANGED: OnPaletteMessage(message, wParam, lParam); break;
    // The answer has to be FALSE, since a property sheet stops passing the query on at the first
    // page that returns something else.
    case PSM_QUERYSIBLINGS: HandleSiblingQuery(wParam, lParam); break;
    }
    return FALSE;
}

// A dialog outside a sheet gets its owner in a record of the same shape whose size is 0.
void prtpage::Start(const PROPSHEETPAGEW* sheetPage)
{
    if (sheetPage) {
        m_owner = reinterpret_cast<prtui*>(sheetPage->lParam);
        m_inSheet = sheetPage->dwSize != 0;
    }
    Init();
    // Taken after Init, which binds the settings, but before the controls are filled. If
    // UpdateControls alters a setting, the page therefore counts as modified.
    if (m_inSheet)
        m_savedChecksum = GetStateChecksum();
    if (m_privatePart)
        RefreshControls(true);
}

void prtpage::Init()
{
    m_registry.Attach(GetModel().GetPrinterName());
    m_devMode.Attach(m_owner->GetDevMode());
    m_privatePart = FindPrivatePart(m_devMode.Get(), GetModel());
    if (!m_privatePart)
        EnableControls(false);
}

INT_PTR prtpage::DispatchCommand(int id, int code, LPARAM parameter)
{
    const bool wasStandardButton = code == BN_CLICKED && HandleStandardButton(id);
    if (!wasStandardButton && OnCommand(id, code, parameter) != kHandled)
        return TRUE;
    FinishChange();
    return FALSE;
}

// True means that the click was dealt with, even when Validate or QueryCancel kept the dialog
// open. OnCommand does not see it then, but the refresh still follows.
bool prtpage::HandleStandardButton(int id)
{
    switch (id) {
    case IDOK:
        if (Validate()) {
            // Apply comes before the dialog is ended, so that the settings are complete when its
            // opener gets IDOK.
            Apply();
            EndDialog(IDOK);
        }
        return true;
    case IDCANCEL:
        if (QueryCancel()) {
            Reset();
            EndDialog(IDCANCEL);
        }
        return true;
    case IDHELP: ShowHelp(); return true;
    default: return false;
    }
}

INT_PTR prtpage::DispatchNotify(NMHDR& header)
{
    // The sheet's own notifications are tried first, and OnNotify gets only what they leave.
    // Unless one of them handles it, FALSE leaves the notification to Windows.
    if (!HandleSheetNotification(header) && OnNotify(static_cast<int>(header.idFrom), header.code, header) != kHandled)
        return FALSE;

    // Every message that the refresh causes clears the dialog's result.
    const LRESULT result = GetWindowLongPtrW(GetHandle(), DWLP_MSGRESULT);
    FinishChange();
    // TRUE makes Windows read the answer from DWLP_MSGRESULT, so it is put back after the last
    // message that the refresh sends.
    SetMessageResult(result);
    return TRUE;
}

bool prtpage::HandleSheetNotification(const NMHDR& header)
{
    bool refused = false;
    switch (header.code) {
    case PSN_SETACTIVE:
        m_sheetWindow = header.hwndFrom;
        OnSetActive();
        break;
    // OnKillActive is not asked when Validate has already refused.
    case PSN_KILLACTIVE: refused = !Validate() || !OnKillActive(); break;
    case PSN_APPLY:
    case PSN_WIZFINISH:
        if (m_privatePart)
            Apply();
        break;
    case PSN_RESET:
        if (m_privatePart)
            Reset();
        break;
    case PSN_HELP: ShowHelp(); break;
    default: return false;
    }
    // For PSN_KILLACTIVE a nonzero result keeps the page active. The other notifications always
    // get 0, which lets the sheet go ahead; for PSN_APPLY that is PSNRET_NOERROR.
    SetMessageResult(refused);
    return true;
}

void prtpage::HandleSiblingQuery(WPARAM code, LPARAM value)
{
    switch (code) {
    case SiblingQuery::kRefresh: RefreshControls(value != 0); break;
    case SiblingQuery::kRefreshAll: RefreshControls(true); break;
    case SiblingQuery::kMessage: OnSiblingMessage(value); break;
    }
}

INT_PTR prtpage::HandleClose()
{
    OnClose();
    // For a window that is no child, FALSE leaves WM_CLOSE to the dialog manager, which turns it
    // into an IDCANCEL command.
    if (!(GetWindowLongW(GetHandle(), GWL_STYLE) & WS_CHILD))
        return FALSE;

    // Esc in a multi-line edit field closes the field's parent. Left to Windows, that would end just this page and
    // leave a hole in its sheet or dialog.
    PostMessageW(GetAncestor(GetHandle(), GA_ROOT), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
}

void prtpage::FinishChange()
{
    // Refreshing comes first, because UpdateControls may itself change settings, and the Apply
    // button has to reflect the final state.
    RefreshControls(false);
    ReportModified(IsModified());
}

void prtpage::RefreshControls(bool all)
{
    // Writing to a control can send notifications that lead back here through FinishChange.
    // Without this test the refresh would call itself again and again.
    if (m_refreshing)
        return;
    const ScopedFlag refreshing(m_refreshing);
    UpdateControls(all);
    DisableNotifyAll();
}

void prtpage::Apply()
{
    // Outside a sheet there is nothing to hand over: the page works on the owner's device mode
    // directly.
    if (!m_inSheet)
        return;
    m_owner->Apply(GetParent(GetHandle()));
    // Taken after the owner has applied, so that changes made on the way count as saved.
    // IsModified is then false, and the FinishChange that follows the notification disables the
    // Apply button.
    m_savedChecksum = GetStateChecksum();
}

void prtpage::Reset()
{
    m_owner->SetSheetResult();
}

bool prtpage::IsModified()
{
    return m_inSheet && GetStateChecksum() != m_savedChecksum;
}

uint32_t prtpage::GetStateChecksum()
{
    // Only the present bytes count, so a setting that is changed and then changed back leaves the
    // page unmodified.
    return m_inSheet ? Crc32(GetDevModeBytes(*m_owner->GetDevMode())) : 0;
}

void prtpage::ReportModified(bool modified) const
{
    if (m_sheetWindow)
        SendMessageW(m_sheetWindow, modified ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(GetHandle()), 0);
}

void prtpage::QuerySiblings(WPARAM code, LPARAM value) const
{
    // A sheet hands the message to its pages. A dialog outside a sheet sends it to itself, and
    // Dispatch treats it the same way, so the callers need not know which case they are in.
    SendMessageW(m_inSheet ? GetParent(GetHandle()) : GetHandle(), PSM_QUERYSIBLINGS, code, value);
}

void prtpage::SetMessageResult(LRESULT result) const
{
    SetWindowLongPtrW(GetHandle(), DWLP_MSGRESULT, result);
}

void prtpage::SetTimer(UINT id, UINT milliseconds) const
{
    ::SetTimer(GetHandle(), id, milliseconds, nullptr);
}

void prtpage::KillTimer(UINT id) const
{
    ::KillTimer(GetHandle(), id);
}

bool prtpage::AreKeysDown(unsigned mask)
{
    // A key that the mask does not name counts as satisfied, so a mask of 0 gives true and extra
    // keys do no harm. GetAsyncKeyState sets the top bit while a key is down, which makes its
    // result negative.
    const auto isSatisfied = [=](unsigned bit, int key) { return !(mask & bit) || GetAsyncKeyState(key) < 0; };
    return isSatisfied(ModifierKey::kShift, VK_SHIFT) && isSatisfied(ModifierKey::kAlt, VK_MENU) &&
           isSatisfied(ModifierKey::kControl, VK_CONTROL);
}

prtlocale* prtpage::GetLocale() const
{
    return &m_owner->GetLocale();
}

PrinterModel& prtpage::GetModel() const
{
    return m_owner->GetModel();
}

OString prtpage::GetPrinterName() const
{
    return m_owner->GetPrinterName();
}

bool prtpage::IsRestricted() const
{
    return m_owner->IsRestricted();
}

bool prtpage::IsUpdateMode() const
{
    return m_owner->IsUpdateMode();
}

NamedObjectMap& prtpage::NamedObjects() const
{
    return m_owner->NamedObjects();
}

unsigned prtpage::GetActionFlags(int action)
{
    return m_owner->GetActionFlags(*this, action);
}

void prtpage::DoAction(int action)
{
    const unsigned flags = GetActionFlags(action);
    // An action that is not available is dropped without a message.
    if (!(flags & ActionFlag::kAvailable))
        return;
    if ((flags & ActionFlag::kChangesSettings) && IsRestricted()) {
        MessageBox(IDS_ACCESS_DENIED, IDS_ACCESS_DENIED_CAPTION, MB_ICONERROR);
        return;
    }
    // Comes last, so that no connection is attempted for an action that is unavailable or denied.
    // Without a connection the action does not run.
    if ((flags & ActionFlag::kNeedsConnection) && !m_owner->ConnectWithRetry(*this))
        return;
    m_owner->DoAction(*this, action);
}
