// Stands in for Windows' compstui.dll, whose Wine version lacks the callback functions that the driver uses.
#include "platform/handles.h"
#include "platform/printer_driver.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

// The linker places this symbol at the start of the module that contains this code, so its address
// serves as the module handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

struct Sheet;

// A function that adds pages. The spooler's adds the driver's, so they form a tree.
struct Provider {
    // Parent is null for the provider that the caller of CommonPropertySheetUIW passes in, which
    // ends the climb in PassResultUp.
    Sheet* Owner;
    Provider* Parent;
    PFNPROPSHEETUI Function;
    PROPSHEETUI_INFO Info;

    // Info is kept from call to call, so what the function stores in it, such as Result, is there
    // at the next call and can be read in between. Callers here take a return value above zero as
    // success.
    LONG Call(WORD reason, LPARAM lParam)
    {
        Info.Reason = reason;
        return Function(&Info, lParam);
    }
};

struct Page {
    Provider* Parent;
    HPROPSHEETPAGE Handle;
};

// Addresses of the elements serve as handles outside, so both containers must be lists: a vector
// would move its elements as it grows and leave those handles dangling.
struct Sheet {
    std::list<Provider> Providers;
    std::list<Page> Pages;
};

LONG_PTR CALLBACK Callback(HANDLE caller, UINT function, LPARAM first, LPARAM second);

// The provider joins the list before its first call, because during that call it may use Callback
// to add pages and further providers. If the call fails, the result is null but the provider stays
// in the list, and so still gets the later calls.
Provider* AddProvider(Sheet& sheet, Provider* parent, PFNPROPSHEETUI function, LPARAM lParam)
{
    Provider& provider = sheet.Providers.emplace_back(Provider{&sheet, parent, function});
    // Filled in only now, since hComPropSheet needs the address that the provider has in the list.
    provider.Info = {.cbSize = sizeof(PROPSHEETUI_INFO),
                     .Version = PROPSHEETUI_INFO_VERSION,
                     .Flags = PSUIINFO_UNICODE,
                     .hComPropSheet = &provider,
                     .pfnComPropSheet = Callback,
                     .lParamInit = lParam};
    return provider.Call(PROPSHEETUI_REASON_INIT, lParam) > 0 ? &provider : nullptr;
}

// Takes only a page that already has a handle and is to go last. A null result reaches the
// provider as 0.
Page* InsertPage(Provider& provider, const INSERTPSUIPAGE_INFO& info)
{
    if (info.Type != PSUIPAGEINSERT_HPROPSHEETPAGE || info.Mode != INSPSUIPAGE_MODE_LAST_CHILD || !info.dwData1)
        return nullptr;
    return &provider.Owner->Pages.emplace_back(Page{&provider, reinterpret_cast<HPROPSHEETPAGE>(info.dwData1)});
}

// The handles are addresses of Page entries, the same that InsertPage returns and PassResultUp
// looks up, not the HPROPSHEETPAGE inside. With room for two and three pages in the sheet, it
// writes two and returns 2.
LONG_PTR CopyPageHandles(Sheet& sheet, HANDLE* handles, LONG_PTR capacity)
{
    LONG_PTR count = 0;
    for (auto page = sheet.Pages.begin(); page != sheet.Pages.end() && count < capacity; ++page)
        handles[count++] = &*page;
    return count;
}

// Tells the page's provider, and each provider above it what the one below made of it.
LONG_PTR PassResultUp(Sheet& sheet, HANDLE handle, LRESULT result)
{
    // Compares addresses without following the handle, so an unknown one ends in -1.
    const auto page = std::ranges::find(sheet.Pages, handle, [](Page& page) -> HANDLE { return &page; });
    if (page == sheet.Pages.end())
        return -1;

    // Counts the providers called, including one that stops the climb. For a page two levels down
    // the answer is 2, or 1 if the lower provider returns zero or less.
    LONG_PTR told = 0;
    for (Provider* provider = page->Parent; provider; provider = provider->Parent) {
        SETRESULT_INFO info{.cbSize = sizeof info, .hSetResult = handle, .Result = result};
        ++told;
        if (provider->Call(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&info)) <= 0)
            break;
        // To the next provider up, the one just called is the source, and the result is what that
        // one left in its Info.
        handle = provider;
        result = provider->Info.Result;
    }
    return told;
}

// The caller is the hComPropSheet that AddProvider handed out, so it leads back to the provider
// and its sheet. Page counts and handles cover the whole sheet, not just the caller's own pages.
LONG_PTR CALLBACK Callback(HANDLE caller, UINT function, LPARAM first, LPARAM second)
{
    Provider& provider = *static_cast<Provider*>(caller);
    Sheet& sheet = *provider.Owner;
    switch (function) {
    case CPSFUNC_ADD_PFNPROPSHEETUIW:
        return reinterpret_cast<LONG_PTR>(
            AddProvider(sheet, &provider, reinterpret_cast<PFNPROPSHEETUI>(first), second));
    case CPSFUNC_GET_PAGECOUNT: return std::ssize(sheet.Pages);
    case CPSFUNC_SET_RESULT: return PassResultUp(sheet, reinterpret_cast<HANDLE>(first), second);
    case CPSFUNC_GET_HPSUIPAGES: return CopyPageHandles(sheet, reinterpret_cast<HANDLE*>(first), second);
    case CPSFUNC_INSERT_PSUIPAGEW:
        return reinterpret_cast<LONG_PTR>(InsertPage(provider, *reinterpret_cast<INSERTPSUIPAGE_INFO*>(second)));
    default: return 0;
    }
}

// Activates our manifest for the scope, whatever version of the common controls the program uses.
class CommonControls6 {
public:
    CommonControls6()
    {
        const ACTCTXW source{.cbSize = sizeof source,
                             .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                             .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID,
                             .hModule = reinterpret_cast<HMODULE>(&__ImageBase)};
        m_context.Reset(CreateActCtxW(&source));
        ActivateActCtx(m_context.Get(), &m_cookie);
    }
    // A copy would deactivate the same cookie a second time.
    CommonControls6(const CommonControls6&) = delete;
    CommonControls6& operator=(const CommonControls6&) = delete;
    // The body runs before the members are destroyed, so the context is deactivated before it is
    // released.
    ~CommonControls6() { DeactivateActCtx(0, m_cookie); }

private:
    UniqueResource<HANDLE, ReleaseActCtx> m_context;
    ULONG_PTR m_cookie = 0;
};

LONG Show(Sheet& sheet, HWND owner)
{
    if (sheet.Pages.empty())
        return ERR_CPSUI_NO_PROPSHEETPAGE;

    // The innermost provider, the driver, has the last word.
    PROPSHEETUI_INFO_HEADER info{.cbSize = sizeof info, .hWndParent = owner};
    // A parent enters the list before its function can add children, so parents are asked first
    // and a child can overwrite what they set.
    for (Provider& provider : sheet.Providers)
        provider.Call(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&info));

    std::vector<HPROPSHEETPAGE> pages;
    for (const Page& page : sheet.Pages)
        pages.push_back(page.Handle);

    PROPSHEETHEADERW header{.dwSize = sizeof header, .dwFlags = PSH_USEICONID, .hwndParent = info.hWndParent};
    header.dwFlags |=
        (info.Flags & PSUIHDRF_PROPTITLE ? PSH_PROPTITLE : 0) | (info.Flags & PSUIHDRF_NOAPPLYNOW ? PSH_NOAPPLYNOW : 0);
    header.hInstance = info.hInst;
    header.pszIcon = MAKEINTRESOURCEW(info.IconID);
    header.pszCaption = info.pTitle;
    header.nPages = static_cast<UINT>(pages.size());
    header.phpage = pages.data();

    // Must exist before the sheet is created and last until it closes, so that the controls of
    // every page are made under the manifest.
    const CommonControls6 commonControls;
    if (PropertySheetW(&header) < 0)
        return ERR_CPSUI_GETLASTERROR;
    // Wine's DocumentPropertiesW hands this value to the application as it is.
    return sheet.Providers.back().Info.Result == CPSUI_OK ? IDOK : IDCANCEL;
}

}  // namespace

LONG WINAPI CommonPropertySheetUIW(HWND owner, PFNPROPSHEETUI function, LPARAM lParam, DWORD* result)
{
    Sheet sheet;
    const LONG status = AddProvider(sheet, nullptr, function, lParam) ? Show(sheet, owner) : ERR_CPSUI_GETLASTERROR;
    // AddProvider puts its provider in the list even when it fails, so there is always a last one.
    if (result)
        *result = static_cast<DWORD>(sheet.Providers.back().Info.Result);
    // Goes backwards, so that children are destroyed before the parents that added them.
    for (auto provider = sheet.Providers.rbegin(); provider != sheet.Providers.rend(); ++provider)
        provider->Call(PROPSHEETUI_REASON_DESTROY, 0);
    return status;
}
