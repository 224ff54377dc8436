// Builds and shows the driver's own property sheets.
#include "core/page/prop_sheet.h"

#include "core/page/activation_context.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "services/module.h"

#include <cstddef>
#include <utility>

namespace {

// The size that all versions of the common controls accept.
constexpr DWORD kPlainSheetPageSize = offsetof(PROPSHEETPAGEW, hActCtx);
static_assert(kPlainSheetPageSize == 88);

}  // namespace

UniqueSheetPage CreateSheetPage(prtui& owner, const OString& templateKey, DLGPROC procedure)
{
    PROPSHEETPAGEW page{};
    page.dwSize = kPlainSheetPageSize;
    page.dwFlags = PSP_DLGINDIRECT | PSP_HASHELP;
    page.hInstance = GetModuleInstance();
    page.pResource = owner.GetLocale().LoadDialogTemplate(templateKey);
    page.pfnDlgProc = procedure;
    page.lParam = reinterpret_cast<LPARAM>(&owner);
    return UniqueSheetPage(page.pResource ? CreatePropertySheetPageInContext(page) : nullptr);
}

void prtPropSheet::AddPage(const OString& templateKey, DLGPROC procedure)
{
    if (UniqueSheetPage page = CreateSheetPage(m_owner, templateKey, procedure))
        m_pages.push_back(std::move(page));
}

void prtPropSheet::AddPage(const PageEntry& page)
{
    AddPage(page.TemplateKey, page.Procedure);
}

int prtPropSheet::Show(HWND parent)
{
    std::vector<HPROPSHEETPAGE> pages;
    for (UniqueSheetPage& page : std::exchange(m_pages, {}))
        pages.push_back(page.Release());
    if (pages.empty())
        return IDCANCEL;

    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = m_flags;
    header.hwndParent = parent;
    header.hInstance = GetModuleInstance();
    header.pszCaption = m_title.WideStr();
    header.nPages = static_cast<UINT>(pages.size());
    header.phpage = pages.data();

    const ActivationContextGuard context;
    return PropertySheetW(&header) > 0 ? IDOK : IDCANCEL;
}
