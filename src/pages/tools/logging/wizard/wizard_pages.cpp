// Asks for a new log's type, name, format and file.
#include "pages/tools/logging/wizard/wizard_pages.h"

#include "core/page/scoped_flag.h"
#include "pages/tools/logging/log_names.h"
#include "pages/tools/logging/wizard/wizard_ids.h"

namespace {

constexpr uint32_t kLinearDataOffset = 40;

// `buttons`: PSWIZB_ bits.
void SetWizardButtons(const prtpage& page, DWORD buttons)
{
    PostMessageW(GetParent(page.GetHandle()), PSM_SETWIZBUTTONS, 0, buttons);
}

}  // namespace

void ppLoggingWizard_Welcome::Init()
{
    prtpage::Init();
    GetLog().InitNew(MakeFileSafeName(GetPrinterName()));
}

void ppLoggingWizard_Welcome::OnSetActive()
{
    SetWizardButtons(*this, PSWIZB_NEXT);
}

// ---- Type and name

void ppLoggingWizard_LogType::Init()
{
    prtpage::Init();
    m_type.Attach(this);
    m_type.AddButton(IDC_JOB_LOG, LogKind::Jobs);
    m_type.AddButton(IDC_PAGE_LOG, LogKind::Pages);
    m_type.AddButton(IDC_EVENT_LOG, LogKind::Events);
    m_name.Attach(this, IDC_NEW_LOG_NAME);
    LimitLogNameField(m_name);
}

void ppLoggingWizard_LogType::UpdateControls(bool all)
{
    if (!all)
        return;
    m_type.SetValue(GetLog().LogType);
    ProposeName();
}

CommandResult ppLoggingWizard_LogType::OnCommand(int id, int code, LPARAM)
{
    switch (id) {
    case IDC_JOB_LOG:
    case IDC_PAGE_LOG:
    case IDC_EVENT_LOG: return code == BN_CLICKED ? SelectType() : kNotHandled;
    case IDC_NEW_LOG_NAME: return OnNameEdit(code);
    default: return kNotHandled;
    }
}

CommandResult ppLoggingWizard_LogType::SelectType()
{
    LogDefinition& log = GetLog();
    log.LogType = m_type.GetValue();
    if (log.LogType != LogKind::Events && log.Format == LogFormat::NoFile)
        log.Format = LogFormat::Csv;
    log.SetDefaultFields();
    ProposeName();
    return kHandled;
}

CommandResult ppLoggingWizard_LogType::OnNameEdit(int code)
{
    switch (code) {
    case EN_UPDATE: UpdateWizardButtons(); return kHandled;
    case EN_KILLFOCUS: TakeTypedName(); return kHandled;
    default: return kNotHandled;
    }
}

void ppLoggingWizard_LogType::ProposeName()
{
    GetLog().Name = GetLog().MakeUniqueLogName();
    m_name.SetText(GetLog().Name);
}

bool ppLoggingWizard_LogType::IsTypedNameUsable() const
{
    return IsUsableLogName(m_name.GetText());
}

bool ppLoggingWizard_LogType::TakeTypedName()
{
    const OString name = m_name.GetText();
    if (m_asking || !IsTypedNameUsable() || name == GetLog().Name)
        return true;

    const ScopedFlag asking(m_asking);
    if (!ConfirmReplacingLog(*this, name)) {
        m_name.SetText(GetLog().Name);
        return false;
    }
    GetLog().Name = name;
    return true;
}

void ppLoggingWizard_LogType::UpdateWizardButtons() const
{
    SetWizardButtons(*this, IsTypedNameUsable() ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

// ---- Format

void ppLoggingWizard_Format::Init()
{
    prtpage::Init();
    m_format.Attach(this);
    m_format.AddButton(IDC_CSV_FORMAT, LogFormat::Csv);
    m_format.AddButton(IDC_LINEAR_FORMAT, LogFormat::Linear);
    m_noFileButton = m_format.AddButton(IDC_NO_FILE_FORMAT, LogFormat::NoFile);
}

void ppLoggingWizard_Format::OnSetActive()
{
    SetWizardButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
}

// Runs at every activation too, when the type may have changed.
void ppLoggingWizard_Format::UpdateControls(bool)
{
    m_format.ShowButton(m_noFileButton, GetLog().LogType == LogKind::Events);
    m_format.SetValue(GetLog().Format);
}

CommandResult ppLoggingWizard_Format::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    LogDefinition& log = GetLog();
    switch (id) {
    case IDC_CSV_FORMAT: log.IncludeHeaderRecord = true; return SelectFormat(LogFormat::Csv);
    case IDC_LINEAR_FORMAT:
        log.DataOffset = kLinearDataOffset;
        log.PadName = true;
        log.DisplayEmptyFields = false;
        return SelectFormat(LogFormat::Linear);
    case IDC_NO_FILE_FORMAT: return SelectFormat(LogFormat::NoFile);
    default: return kNotHandled;
    }
}

CommandResult ppLoggingWizard_Format::SelectFormat(LogFormat format)
{
    GetLog().Format = format;
    GetLog().SetDefaultFields();
    SetWizardButtons(*this, PSWIZB_BACK | (GetLog().WritesFile() ? PSWIZB_NEXT : PSWIZB_FINISH));
    return kHandled;
}

// ---- File

void ppLoggingWizard_FileSetup::OnSetActive()
{
    SetWizardButtons(*this, PSWIZB_BACK | PSWIZB_FINISH);
    FillNamingChoices();
}
