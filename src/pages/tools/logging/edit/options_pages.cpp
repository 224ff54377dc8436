// Edits the layout options of CSV logs and of linear-text logs.
#include "pages/tools/logging/edit/options_pages.h"

#include "core/page/scoped_flag.h"
#include "foundation/crc32.h"
#include "pages/tools/logging/edit/options_ids.h"
#include "pages/tools/logging/log_names.h"

// Adds the layout options of CSV and linear logs to the directory and naming controls of
// LogFilePage. Each page handles its own controls and passes other commands to the base. Edits go
// into the shared log at once, and Apply stores that log through SaveLog.
void ppLoggingEdit_OptionsCSV::UpdateControls(bool all)
{
    LogFilePage::UpdateControls(all);
    if (all)
        SetCheck(IDC_HEADER_RECORD, GetLog().IncludeHeaderRecord);
}

CommandResult ppLoggingEdit_OptionsCSV::OnCommand(int id, int code, LPARAM parameter)
{
    if (id != IDC_HEADER_RECORD || code != BN_CLICKED)
        return LogFilePage::OnCommand(id, code, parameter);
    GetLog().IncludeHeaderRecord = IsChecked(IDC_HEADER_RECORD);
    return kHandled;
}

void ppLoggingEdit_OptionsCSV::Apply()
{
    prtpage::Apply();
    SaveLog(*this, GetLog());
}

uint32_t ppLoggingEdit_OptionsCSV::GetStateChecksum()
{
    const LogDefinition& log = GetLog();
    OCrc32 checksum;
    checksum.Add(log.LoggingDirectory);
    checksum.Add(log.LogOrganization);
    checksum.Add(log.IncludeHeaderRecord);
    return checksum.GetValue();
}

void ppLoggingEdit_OptionsLinear::Init()
{
    LogFilePage::Init();
    m_dataOffset.Attach(this, IDC_DATA_OFFSET);
}

void ppLoggingEdit_OptionsLinear::UpdateControls(bool all)
{
    LogFilePage::UpdateControls(all);
    if (!all)
        return;
    SetCheck(IDC_PAD_NAME, GetLog().PadName);
    SetCheck(IDC_EMPTY_FIELDS, GetLog().DisplayEmptyFields);
    ShowDataOffset();
}

void ppLoggingEdit_OptionsLinear::ShowDataOffset()
{
    // SetText raises EN_UPDATE just as typing does. Without the flag, blanking the field would be
    // read back as a new DataOffset.
    const ScopedFlag showing(m_showingDataOffset);
    const LogDefinition& log = GetLog();
    // With PadName off the field is blank and disabled, but the log keeps its number. An offset of
    // 14 shows again when the box is ticked once more.
    m_dataOffset.SetText(log.PadName ? OString(log.DataOffset) : OString());
    m_dataOffset.Enable(log.PadName);
}

CommandResult ppLoggingEdit_OptionsLinear::OnCommand(int id, int code, LPARAM parameter)
{
    if (id == IDC_DATA_OFFSET)
        return OnDataOffsetEdit(code);
    if (id == IDC_PAD_NAME && code == BN_CLICKED) {
        GetLog().PadName = IsChecked(IDC_PAD_NAME);
        ShowDataOffset();
        return kHandled;
    }
    if (id == IDC_EMPTY_FIELDS && code == BN_CLICKED) {
        GetLog().DisplayEmptyFields = IsChecked(IDC_EMPTY_FIELDS);
        return kHandled;
    }
    return LogFilePage::OnCommand(id, code, parameter);
}

CommandResult ppLoggingEdit_OptionsLinear::OnDataOffsetEdit(int code)
{
    // Each edit reaches the log while the user types, so the value does not depend on the field
    // losing focus before Apply.
    if (code == EN_UPDATE && !m_showingDataOffset)
        GetLog().DataOffset = m_dataOffset.GetInt();
    return code == EN_KILLFOCUS ? kHandled : kNoRefresh;
}

void ppLoggingEdit_OptionsLinear::Apply()
{
    prtpage::Apply();
    SaveLog(*this, GetLog());
}

uint32_t ppLoggingEdit_OptionsLinear::GetStateChecksum()
{
    const LogDefinition& log = GetLog();
    OCrc32 checksum;
    // The path stands for both the directory and the naming, which the CSV page adds separately.
    checksum.Add(log.GetFilePath());
    checksum.Add(log.DataOffset);
    checksum.Add(log.PadName);
    checksum.Add(log.DisplayEmptyFields);
    return checksum.GetValue();
}
