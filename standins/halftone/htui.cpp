// Stands in for Windows' htui.dll, which Wine lacks: two plain dialogs for the values that the driver reads back.
#include "htui_ids.h"
#include "platform/halftone.h"
#include "platform/win32.h"

#include <algorithm>

// The linker puts this symbol at the DLL's load address, so its address doubles as the module
// handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// ReadGamma forces typed values into this range, whose upper end still fits the WORD that receives
// them.
constexpr int kMinGamma = 2500;
constexpr int kMaxGamma = 65000;

// By HT_PATSIZE_ code.
constexpr const wchar_t* kPatternNames[] = {
    L"2 x 2",   L"2 x 2 enhanced",   L"4 x 4",   L"4 x 4 enhanced",   L"6 x 6",     L"6 x 6 enhanced",
    L"8 x 8",   L"8 x 8 enhanced",   L"10 x 10", L"10 x 10 enhanced", L"12 x 12",   L"12 x 12 enhanced",
    L"14 x 14", L"14 x 14 enhanced", L"16 x 16", L"16 x 16 enhanced", L"Supercell", L"Supercell enhanced",
};

void ShowNumber(HWND dialog, int id, int value)
{
    // TRUE shows the value as signed, which a negative brightness or contrast needs.
    SetDlgItemInt(dialog, id, value, TRUE);
}

int ReadNumber(HWND dialog, int id, int minimum, int maximum)
{
    // Text that is not a number reads as 0 and is then clamped, so an emptied gamma field gives
    // 2500.
    return std::clamp(static_cast<int>(GetDlgItemInt(dialog, id, nullptr, TRUE)), minimum, maximum);
}

void ShowGammas(HWND dialog, int red, int green, int blue)
{
    ShowNumber(dialog, IDC_RED_GAMMA, red);
    ShowNumber(dialog, IDC_GREEN_GAMMA, green);
    ShowNumber(dialog, IDC_BLUE_GAMMA, blue);
}

WORD ReadGamma(HWND dialog, int id)
{
    return static_cast<WORD>(ReadNumber(dialog, id, kMinGamma, kMaxGamma));
}

// Works on the caller's own structure through a reference. Only OK writes to it, so Cancel leaves
// it as it was.
struct ColorDialog {
    const wchar_t* DeviceName;
    COLORADJUSTMENT& Adjustment;
    bool MayUpdate;

    void Init(HWND dialog) const
    {
        ShowNumber(dialog, IDC_BRIGHTNESS, Adjustment.caBrightness);
        ShowNumber(dialog, IDC_CONTRAST, Adjustment.caContrast);
        CheckDlgButton(dialog, IDC_NEGATIVE, Adjustment.caFlags & CA_NEGATIVE ? BST_CHECKED : BST_UNCHECKED);
        ShowGammas(dialog, Adjustment.caRedGamma, Adjustment.caGreenGamma, Adjustment.caBlueGamma);
        EnableWindow(GetDlgItem(dialog, IDOK), MayUpdate);
    }

    void OnCommand(HWND dialog, int id) const
    {
        if (id != IDOK)
            return;
        Adjustment.caBrightness = static_cast<SHORT>(ReadNumber(dialog, IDC_BRIGHTNESS, COLOR_ADJ_MIN, COLOR_ADJ_MAX));
        Adjustment.caContrast = static_cast<SHORT>(ReadNumber(dialog, IDC_CONTRAST, COLOR_ADJ_MIN, COLOR_ADJ_MAX));
        // Clears and sets this one bit; the other flags keep the caller's values.
        Adjustment.caFlags &= ~CA_NEGATIVE;
        if (IsDlgButtonChecked(dialog, IDC_NEGATIVE))
            Adjustment.caFlags |= CA_NEGATIVE;
        Adjustment.caRedGamma = ReadGamma(dialog, IDC_RED_GAMMA);
        Adjustment.caGreenGamma = ReadGamma(dialog, IDC_GREEN_GAMMA);
        Adjustment.caBlueGamma = ReadGamma(dialog, IDC_BLUE_GAMMA);
    }
};

// Edits pAdjHTInfo in place. pDefHTInfo is only read, to refill the controls.
struct DeviceDialog {
    const wchar_t* DeviceName;
    DEVHTADJDATA& Data;

    static void Show(HWND dialog, const DEVHTINFO& info)
    {
        // The stored code is used directly as the list index, so the list must keep the order of
        // kPatternNames: code 4 selects "6 x 6".
        SendDlgItemMessageW(dialog, IDC_PATTERN, CB_SETCURSEL, info.HTPatternSize, 0);
        ShowGammas(dialog, info.ColorInfo.RedGamma, info.ColorInfo.GreenGamma, info.ColorInfo.BlueGamma);
    }

    void Init(HWND dialog) const
    {
        // The names have to be in the list before Show can select one of them.
        for (const wchar_t* name : kPatternNames)
            SendDlgItemMessageW(dialog, IDC_PATTERN, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        Show(dialog, *Data.pAdjHTInfo);
    }

    void OnCommand(HWND dialog, int id) const
    {
        // Refills the controls and nothing else. The data changes only if OK follows, so Cancel
        // still discards the defaults.
        if (id == IDC_DEFAULTS)
            Show(dialog, *Data.pDefHTInfo);
        if (id != IDOK)
            return;
        DEVHTINFO& info = *Data.pAdjHTInfo;
        // CB_ERR means that no entry is selected, as after a stored code beyond the end of the
        // list; the old code then stays.
        if (const LRESULT pattern = SendDlgItemMessageW(dialog, IDC_PATTERN, CB_GETCURSEL, 0, 0); pattern != CB_ERR)
            info.HTPatternSize = static_cast<DWORD>(pattern);
        info.ColorInfo.RedGamma = ReadGamma(dialog, IDC_RED_GAMMA);
        info.ColorInfo.GreenGamma = ReadGamma(dialog, IDC_GREEN_GAMMA);
        info.ColorInfo.BlueGamma = ReadGamma(dialog, IDC_BLUE_GAMMA);
    }
};

// Serves both dialog types, which must offer DeviceName, Init and OnCommand. The object's address
// arrives with WM_INITDIALOG and is kept in DWLP_USER, where later commands find it.
template <typename Dialog>
INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        const auto& dialog = *reinterpret_cast<const Dialog*>(lParam);
        SetDlgItemTextW(window, IDC_DEVICE_NAME, dialog.DeviceName);
        dialog.Init(window);
        return TRUE;
    }
    // BN_CLICKED is 0, so the IDCANCEL that the dialog manager sends for the Esc key passes this
    // test too.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return FALSE;

    const int id = LOWORD(wParam);
    reinterpret_cast<const Dialog*>(GetWindowLongPtrW(window, DWLP_USER))->OnCommand(window, id);
    // Ends with 1 for OK and 0 for Cancel, which the exported functions return. Other buttons
    // leave the dialog open.
    if (id == IDOK || id == IDCANCEL)
        EndDialog(window, id == IDOK);
    return TRUE;
}

// The call is modal, so the dialog object may be a temporary of the exported function: it lives
// until the window has closed.
template <typename Dialog>
LONG RunDialog(int templateId, const Dialog& dialog)
{
    return static_cast<LONG>(DialogBoxParamW(reinterpret_cast<HINSTANCE>(&__ImageBase), MAKEINTRESOURCEW(templateId),
                                             GetActiveWindow(), DialogProc<Dialog>, reinterpret_cast<LPARAM>(&dialog)));
}

}  // namespace

extern "C" __declspec(dllexport) LONG WINAPI HTUI_ColorAdjustmentW(const wchar_t* callerTitle, HANDLE, const wchar_t*,
                                                                   COLORADJUSTMENT* adjustment, BOOL, BOOL mayUpdate)
{
    return RunDialog(IDD_COLOR_ADJUSTMENT, ColorDialog{callerTitle, *adjustment, mayUpdate != FALSE});
}

extern "C" __declspec(dllexport) LONG WINAPI HTUI_DeviceColorAdjustmentW(const wchar_t* deviceName, DEVHTADJDATA* data)
{
    return RunDialog(IDD_DEVICE_ADJUSTMENT, DeviceDialog{deviceName, *data});
}
