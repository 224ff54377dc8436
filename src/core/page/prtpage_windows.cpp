// The windows that a page opens: dialogs, message boxes, help and documents.
#include "core/page/prtpage.h"

#include "core/dialogs/string_request.h"
#include "core/page/activation_context.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "services/command_line.h"
#include "services/module.h"

namespace {

// What WM_INITDIALOG carries to a dialog outside a sheet: a sheet page's record with only the owner filled in.
PROPSHEETPAGEW MakeDialogRecord(prtui& owner)
{
    PROPSHEETPAGEW record{};
    record.lParam = reinterpret_cast<LPARAM>(&owner);
    return record;
}

}  // namespace

int prtui::RunModalDialog(HWND parent, const OString& templateKey, DLGPROC procedure)
{
    const DLGTEMPLATE* dialogTemplate = GetLocale().LoadDialogTemplate(templateKey);
    if (!dialogTemplate)
        return IDCANCEL;

    DevModeBuffer devModeBefore;
    devModeBefore.Assign(GetDevMode());

    const PROPSHEETPAGEW record = MakeDialogRecord(*this);
    const ActivationContextGuard context;
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleInstance(), dialogTemplate, parent, procedure,
                                                   reinterpret_cast<LPARAM>(&record));
    if (result == IDCANCEL)
        devModeBefore.CopyTo(GetDevMode());
    return static_cast<int>(result);
}

int prtpage::RunModalDialog(const OString& templateKey, DLGPROC procedure) const
{
    return m_owner->RunModalDialog(GetHandle(), templateKey, procedure);
}

int prtpage::RunModalDialog(const PageEntry& dialog) const
{
    return RunModalDialog(dialog.TemplateKey, dialog.Procedure);
}

HWND prtpage::CreateModelessDialog(const OString& templateKey, DLGPROC procedure) const
{
    const DLGTEMPLATE* dialogTemplate = GetLocale()->LoadDialogTemplate(templateKey);
    if (!dialogTemplate || !procedure)
        return nullptr;

    const PROPSHEETPAGEW record = MakeDialogRecord(*m_owner);
    const ActivationContextGuard context;
    return CreateDialogIndirectParamW(GetModuleInstance(), dialogTemplate, GetHandle(), procedure,
                                      reinterpret_cast<LPARAM>(&record));
}

void prtpage::EndDialog(int result) const
{
    ::EndDialog(GetHandle(), result);
}

bool prtpage::RequestString(const ULocaleString& title, const ULocaleString& prompt, OString& value) const
{
    StringRequest request{title.Resolve(this), prompt.Resolve(this), value};
    const auto published = NamedObjects().Publish(ppStringRequest::kRequestName, request);
    if (RunModalDialog(ppStringRequest::kTemplate, PageProc<ppStringRequest>) != IDOK)
        return false;
    value = request.Value;
    return true;
}

int prtpage::MessageBox(const ULocaleString& text, const ULocaleString& caption, UINT flags) const
{
    return MessageBoxW(GetHandle(), text.Resolve(this).WideStr(), caption.Resolve(this).WideStr(), flags);
}

void prtpage::ShowHelp()
{
    if (const char* topic = GetHelpTopic())
        ShowHelpTopic(topic);
}

void prtpage::ShowHelpTopic(const OString& topic) const
{
    OString helpPage = GetLocale()->GetHelpFilePath();
    if (!topic.IsEmpty())
        helpPage += "::" + topic;
    RunSystemProgram(SystemPrograms::kHtmlHelp, QuoteArgument(helpPage), SW_SHOWNORMAL);
}

void prtpage::OpenDocument(const OString& path)
{
    const HINSTANCE result =
        ShellExecuteW(GetDesktopWindow(), L"open", path.WideStr(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) == SE_ERR_NOASSOC)
        RunSystemProgram(SystemPrograms::kNotepad, QuoteArgument(path), SW_SHOWNORMAL);
}
