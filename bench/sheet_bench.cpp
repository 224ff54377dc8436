// What a user waits for between asking for the printing preferences and seeing them.
#include "benches.h"

#include "common/ui_session.h"
#include "figures.h"

#include <array>
#include <functional>

namespace {

constexpr int kTimedSheets = 9;
constexpr int kEmptyPages = 5;

// A page template with no controls, of the size of the driver's pages.
struct EmptyPageTemplate {
    DLGTEMPLATE Template{WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT, 0, 0, 0, 0, 252, 218};
    WORD Menu = 0;
    WORD Class = 0;
    WORD Title = 0;
    WORD PointSize = 8;
    wchar_t Face[14] = L"MS Shell Dlg";
};

INT_PTR CALLBACK EmptyPageProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

void ShowEmptySheet()
{
    alignas(DWORD) static const EmptyPageTemplate page;
    std::array<PROPSHEETPAGEW, kEmptyPages> pages{};
    for (PROPSHEETPAGEW& each : pages) {
        each.dwSize = sizeof each;
        each.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        each.pResource = &page.Template;
        each.pszTitle = L"Empty";
        each.pfnDlgProc = EmptyPageProcedure;
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    header.pszCaption = L"Five empty pages";
    header.nPages = kEmptyPages;
    header.ppsp = pages.data();
    PropertySheetW(&header);
}

// From the call to the first page painted; then the sheet is cancelled.
double TimeToFirstPage(const std::function<void()>& show)
{
    return Median(kTimedSheets, [&] {
        const double start = NowMilliseconds();
        UiSession ui(show);
        const OpenDialog sheet = ui.WaitForDialog();
        WaitUntil([&] { return !GetUpdateRect(sheet.CurrentPage(), nullptr, FALSE); }, "the first page to be painted");
        const double painted = NowMilliseconds() - start;
        sheet.Click(IDCANCEL);
        ui.Join();
        return painted;
    });
}

}  // namespace

void BenchSheet(const std::wstring& printer)
{
    const double empty = TimeToFirstPage(ShowEmptySheet);
    const double preferences = TimeToFirstPage([&] { LoadedDriver::ShowPreferences(printer); });
    ReportRatio("document sheet, from the call to its first page painted", preferences, empty, 3);
}
