// The least configuration library that the spooler accepts, for tests that link the code under test themselves.
// Its one page answers OK with two copies, so that the sheet host can be tested too.
#include "platform/printer_driver.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// AddPage sets both globals and PageProc reads them, so they serve one sheet at a time.
HANDLE g_page;
PROPSHEETUI_INFO* g_sheet;

void WriteDevMode(const DOCUMENTPROPERTYHEADER& header, short copies)
{
    *header.pdmOut = {.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof(DEVMODEW), .dmFields = DM_COPIES};
    // dmCopies sits in an unnamed union of DEVMODEW, so it is set apart from the initializer
    // above, which zeroes the fields it doesn't name.
    header.pdmOut->dmCopies = copies;
}

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM lParam)
{
    // Only WM_NOTIFY carries an NMHDR in lParam. Other messages give 0, which matches neither
    // code, as both are negative.
    const int code = message == WM_NOTIFY ? static_cast<int>(reinterpret_cast<NMHDR*>(lParam)->code) : 0;
    if (code == static_cast<int>(PSN_APPLY) || code == static_cast<int>(PSN_RESET)) {
        g_sheet->pfnComPropSheet(g_sheet->hComPropSheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(g_page),
                                 code == static_cast<int>(PSN_APPLY) ? CPSUI_OK : CPSUI_CANCEL);
    }
    return FALSE;
}

void AddPage(PROPSHEETUI_INFO& sheet)
{
    // The address of __ImageBase is this DLL's own module handle, so the template is looked up
    // here and not in the host program.
    PROPSHEETPAGEW page{.dwSize = sizeof page, .hInstance = reinterpret_cast<HINSTANCE>(&__ImageBase)};
    page.pszTemplate = L"PAGE";
    page.pfnDlgProc = PageProc;
    INSERTPSUIPAGE_INFO insertion{sizeof insertion, PSUIPAGEINSERT_HPROPSHEETPAGE, INSPSUIPAGE_MODE_LAST_CHILD,
                                  reinterpret_cast<ULONG_PTR>(CreatePropertySheetPageW(&page))};
    sheet.pfnComPropSheet(sheet.hComPropSheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&insertion));
    // The page must be inserted before its handle can be fetched. PageProc later passes that
    // handle along with the result.
    sheet.pfnComPropSheet(sheet.hComPropSheet, CPSFUNC_GET_HPSUIPAGES, reinterpret_cast<LPARAM>(&g_page), 1);
    g_sheet = &sheet;
}

}  // namespace

__declspec(dllexport) LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* sheet, LPARAM lParam)
{
    // Without a sheet, lParam itself is the header. With one, the header is in lParamInit, and
    // lParam depends on the reason.
    const auto& header = *reinterpret_cast<DOCUMENTPROPERTYHEADER*>(sheet ? sheet->lParamInit : lParam);
    if (!sheet) {
        if (!header.fMode || !header.pdmOut)
            return sizeof(DEVMODEW);
        WriteDevMode(header, 1);
    } else if (sheet->Reason == PROPSHEETUI_REASON_INIT) {
        AddPage(*sheet);
    } else if (sheet->Reason == PROPSHEETUI_REASON_SET_RESULT) {
        // PageProc's CPSFUNC_SET_RESULT arrives here. OK writes two copies, while Cancel leaves
        // the output as it was.
        sheet->Result = reinterpret_cast<SETRESULT_INFO*>(lParam)->Result;
        if (sheet->Result == CPSUI_OK)
            WriteDevMode(header, 2);
    }
    return 1;
}
