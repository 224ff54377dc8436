// The base of every property page and dialog. A page overrides what it needs and is opened through PageProc:
//
//     class ppRename : public prtpage {
//         void Init() override;                    // prtpage::Init() first, then attach the controls
//         void UpdateControls(bool all) override;  // settings -> controls
//         CommandResult OnCommand(int id, int code, LPARAM) override;  // controls -> settings
//         UEdit m_name;
//     };
//
//     const auto published = NamedObjects().Publish("Font", font);  // the dialog finds it there
//     if (RunModalDialog("*:FONTS/^RENAME", PageProc<ppRename>) == IDOK) ...
//
// core/dialogs/string_request.cpp is a short, complete example.
#pragma once

#include "core/named_objects.h"
#include "core/page/prtlocale.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"
#include "settings/printer_registry.h"
#include "stock/dev_mode_buffer.h"
#include "toolkit/dialog.h"
#include "toolkit/locale_string.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>

class PrinterModel;
class prtui;
struct PageEntry;

// What OnCommand and OnNotify answer.
enum class CommandResult {
    kHandled,    // the state may have changed: UpdateControls(false) runs and the sheet's Apply button follows
    kNoRefresh,  // dealt with, but the controls and the sheet are to be left alone
    kNotHandled,
};

// The codes of QuerySiblings.
namespace SiblingQuery {
inline constexpr WPARAM kRefresh = 7000;  // RefreshControls(value != 0)
inline constexpr WPARAM kRefreshAll = 7001;
inline constexpr WPARAM kMessage = 7002;  // OnSiblingMessage(value)
}  // namespace SiblingQuery

// The bits of AreKeysDown.
namespace ModifierKey {
inline constexpr unsigned kShift = 0x1;
inline constexpr unsigned kAlt = 0x2;
inline constexpr unsigned kControl = 0x4;
}  // namespace ModifierKey

// A page belongs to its window and goes with it. Whatever a handler throws is shown in a message box; the page stays.
class prtpage : public UDialog {
public:
    using enum CommandResult;
    using Factory = std::unique_ptr<prtpage> (*)();

    prtpage() = default;
    // Stands for a window that is not ours (null will do), so that actions can run over it. It gets no messages.
    prtpage(prtui& owner, HWND window);

    // The two halves of PageProc: give the window a new page, and hand a message to the window's page.
    static void Attach(HWND window, Factory createPage);
    static INT_PTR CALLBACK WinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // ---- The owner and the settings

    [[nodiscard]] prtui& GetOwner() const { return *m_owner; }
    [[nodiscard]] prtlocale* GetLocale() const override;
    [[nodiscard]] PrinterModel& GetModel() const;
    [[nodiscard]] OString GetPrinterName() const;
    [[nodiscard]] bool IsRestricted() const;
    [[nodiscard]] bool IsUpdateMode() const;
    // The owner's objects for the dialogs that are open, or about to be.
    [[nodiscard]] NamedObjectMap& NamedObjects() const;

    // These three are bound by prtpage::Init. The device mode is the owner's own, not a copy.
    [[nodiscard]] PrinterRegistry& GetRegistry() { return m_registry; }
    [[nodiscard]] DevModeBuffer& GetDevMode() { return m_devMode; }
    // Null when the device mode was not made for this model.
    [[nodiscard]] FamilyDevModeBlock* GetPrivatePart() const { return m_privatePart; }

    // ActionFlag bits.
    [[nodiscard]] unsigned GetActionFlags(int action);
    // Runs an available action, after turning away a restricted user or connecting first if its flags say so.
    void DoAction(int action);

    // ---- Refreshing, and the sheet

    // Calls UpdateControls, unless that is running already.
    void RefreshControls(bool all);
    // True during UpdateControls: a notification then comes from the page's own writing, not from the user.
    [[nodiscard]] bool IsRefreshing() const { return m_refreshing; }
    [[nodiscard]] bool IsInSheet() const { return m_inSheet; }
    // Enables or disables the sheet's Apply button, once the page has been active.
    void ReportModified(bool modified) const;
    // Sends a SiblingQuery code to every page of the sheet that has been shown, this one included.
    void QuerySiblings(WPARAM code, LPARAM value) const;
    void RefreshSiblings() const { QuerySiblings(SiblingQuery::kRefresh, true); }
    void NotifySiblings(LPARAM value) const { QuerySiblings(SiblingQuery::kMessage, value); }
    // The answer to the notification in hand. It counts when OnNotify then returns kHandled.
    void SetMessageResult(LRESULT result) const;

    void SetTimer(UINT id, UINT milliseconds) const;
    void KillTimer(UINT id) const;
    // Whether all these ModifierKey keys are held down now.
    [[nodiscard]] static bool AreKeysDown(unsigned mask);

    // ---- Other windows, over this one

    // Gives the dialog's result. IDCANCEL, which a missing template gives too, restores the device mode.
    int RunModalDialog(const OString& templateKey, DLGPROC procedure) const;
    int RunModalDialog(const PageEntry& dialog) const;
    // Null when the template or the procedure is missing.
    [[nodiscard]] HWND CreateModelessDialog(const OString& templateKey, DLGPROC procedure) const;
    // Ends this modal dialog at once, without Validate, Apply or Reset.
    void EndDialog(int result) const;
    // Asks for one line of text. False, with the value unchanged, when the user cancels.
    [[nodiscard]] bool RequestString(const ULocaleString& title, const ULocaleString& prompt, OString& value) const;
    int MessageBox(const ULocaleString& text, const ULocaleString& caption, UINT flags) const;
    // Opens the help file at a topic such as "/base/Fonts.html", or at its start for an empty one.
    void ShowHelpTopic(const OString& topic) const;
    // Opens the file in its program, or in Notepad when it has none.
    static void OpenDocument(const OString& path);

    // ---- Controls by id, for those that need no object. A missing control gives false, 0 or an empty text.

    bool ShowControl(int id, bool show) const;
    bool EnableControl(int id, bool enable) const;
    // The controls in window order from `firstId` to `stopId` (0: the ends), except OK, Cancel and Help.
    void EnableControls(bool enable, int firstId = 0, int stopId = 0) const;

    [[nodiscard]] OString GetControlText(int id) const;
    // As much as fits, with a nul. Returns the length copied.
    int GetControlTextBuffer(int id, std::span<wchar_t> buffer) const;
    bool SetControlText(int id, const ULocaleString& text) const;
    // The decimal number at the start of the first 15 characters.
    [[nodiscard]] int GetControlInt(int id) const;
    bool SetTextLimit(int id, int characters) const;
    // Sets an edit field and the up-down control whose id is the field's with UEdit::kSpinIdBit.
    bool SetSpinInt(int id, int value) const;

    bool SetCheck(int id, int state) const;
    [[nodiscard]] bool IsChecked(int id) const;

    bool ClearComboBox(int id) const;
    bool SetComboSelection(int id, int index) const;
    bool AddComboItem(int id, const ULocaleString& text, int data) const;
    // 0 when nothing is selected.
    [[nodiscard]] LRESULT GetComboSelectedData(int id) const;
    // False, with the selection unchanged, when no item has the data.
    bool SelectComboByData(int id, unsigned data) const;

    // Both return the previous setting.
    LRESULT SetProgressRange(int id, WORD minimum, WORD maximum) const;
    LRESULT SetProgressPos(int id, WORD position) const;

    // For a "prtbitmap" control. With `transparent`, the colour of the top-left pixel is left out.
    bool SetControlBitmap(int id, UniqueBitmap bitmap, bool transparent) const;
    bool SetControlColor(int id, COLORREF color) const;

    // ---- Texts. Lengths are in micrometres and are written in the user's unit, with its name; see prtlocale.

    [[nodiscard]] OString FormatLength(int micrometres) const;
    [[nodiscard]] int ParseLength(const OString& text) const;
    [[nodiscard]] OString FormatLengthWithUnit(int dots, int dotsPerInch) const;
    [[nodiscard]] OString FormatResolution(int horizontalDpi, int verticalDpi) const;
    // Dots of the model's horizontal resolution.
    [[nodiscard]] int LengthToDots(int micrometres) const;
    [[nodiscard]] int DotsToLength(int dots) const;
    [[nodiscard]] int GetControlLengthDots(int id) const;
    bool SetControlLengthDots(int id, int dots) const;
    // The name of a GDI character set; empty for an unknown one.
    [[nodiscard]] OString GetValueText(BYTE charset) const;

    // Replaces "{R}" and "{T}" by the registered and trademark signs, and "{C}", "{C=2005}" or "{C=2005-2010}" by the
    // copyright sign and its years, which default to the library's. False, with the text unchanged, without a macro.
    bool ExpandSymbols(OString& text) const;
    void ExpandControlSymbols(HWND control) const;

protected:
    // An override calls this one first. A device mode of another model leaves the page disabled: it is then not
    // filled, applied or reset.
    virtual void Init();
    // `all`: fill everything, as after Init. Otherwise only bring up to date what a command may have changed.
    virtual void UpdateControls(bool /*all*/) {}
    // Every command but a click on OK, Cancel or Help. `parameter` is the control's window, or a slider's new value.
    virtual CommandResult OnCommand(int /*id*/, int /*code*/, LPARAM /*parameter*/) { return kNotHandled; }
    // Every notification but the sheet's PSN_ ones that have a function below.
    virtual CommandResult OnNotify(int /*id*/, UINT /*code*/, NMHDR& /*header*/) { return kNotHandled; }

    // Before a page is left and before a dialog's OK. False keeps it open; tell the user why.
    [[nodiscard]] virtual bool Validate() { return true; }
    // OK, Apply or Finish. In a sheet, this one has the owner apply and takes the present state as the saved one.
    virtual void Apply();
    // Before a dialog's Cancel. False keeps it open.
    [[nodiscard]] virtual bool QueryCancel() { return true; }
    // Cancel. This one tells the common property sheet.
    virtual void Reset();

    // In a sheet: whether the checksum differs from the one at Init or at the last Apply.
    [[nodiscard]] virtual bool IsModified();
    // In a sheet: the CRC-32 of the device mode. A page with more state continues it.
    [[nodiscard]] virtual uint32_t GetStateChecksum();

    virtual void OnSetActive() {}
    // After Validate. False keeps the page active.
    [[nodiscard]] virtual bool OnKillActive() { return true; }
    virtual void OnSiblingMessage(LPARAM /*value*/) {}
    virtual void OnTimer(UINT /*id*/) {}
    virtual void OnPaletteMessage(UINT /*message*/, WPARAM, LPARAM) {}
    virtual void OnClose() {}
    // The controls still exist.
    virtual void OnDestroy() {}

    // Null for a page without help.
    [[nodiscard]] virtual const char* GetHelpTopic() const { return nullptr; }
    virtual void ShowHelp();

private:
    INT_PTR DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Start(const PROPSHEETPAGEW* sheetPage);
    INT_PTR DispatchCommand(int id, int code, LPARAM parameter);
    bool HandleStandardButton(int id);
    INT_PTR DispatchNotify(NMHDR& header);
    bool HandleSheetNotification(const NMHDR& header);
    void HandleSiblingQuery(WPARAM code, LPARAM value);
    INT_PTR HandleClose();
    void FinishChange();
    [[nodiscard]] static OString ReadWindowText(HWND window);

    std::shared_ptr<prtpage> m_self;  // the window's share; each message in hand holds another
    prtui* m_owner = nullptr;
    bool m_inSheet = false;
    HWND m_sheetWindow = nullptr;  // known from the first activation on
    PrinterRegistry m_registry;
    DevModeBuffer m_devMode;
    FamilyDevModeBlock* m_privatePart = nullptr;
    uint32_t m_savedChecksum = 0;
    bool m_refreshing = false;
};

// The dialog procedure of a page class.
template <std::derived_from<prtpage> Page>
INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        prtpage::Attach(window, []() -> std::unique_ptr<prtpage> { return std::make_unique<Page>(); });
    return prtpage::WinProc(window, message, wParam, lParam);
}
