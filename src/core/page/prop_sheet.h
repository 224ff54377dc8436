// The modal property sheets that the driver opens itself, and the creation of pages for any sheet.
//
//     prtPropSheet sheet(GetOwner(), LoadString(IDS_ADVANCED_TITLE));
//     sheet.AddPage("*:ADVANCED/USER_COMMANDS", PageProc<ppUserCommands>);
//     if (sheet.Show(GetHandle()) == IDOK) ...
#pragma once

#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <vector>

class prtui;
struct PageEntry;

// A sheet takes its pages over: release a page that one has accepted.
using UniqueSheetPage = UniqueResource<HPROPSHEETPAGE, DestroyPropertySheetPage>;

// A page of the owner's, with a Help button. Empty when the owner's locale has no such template.
[[nodiscard]] UniqueSheetPage CreateSheetPage(prtui& owner, const OString& templateKey, DLGPROC procedure);

class prtPropSheet {
public:
    prtPropSheet(prtui& owner, const OString& title) : m_owner(owner), m_title(title) {}
    virtual ~prtPropSheet() = default;

    // PSH_ flags, such as PSH_WIZARD.
    void AddFlags(DWORD flags) { m_flags |= flags; }
    // A page without a template is left out.
    void AddPage(const OString& templateKey, DLGPROC procedure);
    void AddPage(const PageEntry& page);

    // IDOK when the user accepted the sheet, else IDCANCEL. Uses the pages up.
    int Show(HWND parent);

private:
    prtui& m_owner;
    OString m_title;
    DWORD m_flags = PSH_HASHELP;
    std::vector<UniqueSheetPage> m_pages;
};
