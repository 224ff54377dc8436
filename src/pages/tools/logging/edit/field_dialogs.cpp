// Offers the fields that a log does not have yet, and asks for captions.
#include "pages/tools/logging/edit/field_dialogs.h"

#include "pages/tools/logging/edit/field_catalogue.h"
#include "pages/tools/logging/edit/field_row.h"
#include "pages/tools/logging/edit/fields_ids.h"

namespace {

constexpr int kOfferedKeyWidth = 100;
constexpr int kOfferedDescriptionWidth = 180;

// What a cell of the fields page can give back.
constexpr int kLongestCaption = 255;

}  // namespace

void ppLoggingEdit_FieldNew::Init()
{
    prtpage::Init();
    m_caption.Attach(this, IDC_FIELD_CAPTION);
    m_caption.SetLimitText(kLongestCaption);
    m_offers.Attach(this, IDC_OFFERED_FIELDS);
    m_offers.SetFullRowSelect();
    m_offers.SetSingleSelection();
    m_offers.InsertColumn("Type", kOfferedKeyWidth);
    m_offers.InsertColumn("Description", kOfferedDescriptionWidth);
}

void ppLoggingEdit_FieldNew::UpdateControls(bool all)
{
    if (!all)
        return;
    const OStringArray& keysInUse = *NamedObjects().Find<OStringArray>(ObjectName::kActiveFieldData);
    m_offers.DeleteAllItems();
    for (const auto& [key, description] : GetOfferedFields(GetLog().LogType)) {
        if (!keysInUse.Contains(key, false))
            m_offers.AddItem(OString(key) + '\t' + description);
    }
    m_offers.SetItemState(m_chosenRow, LVIS_FOCUSED, LVIS_FOCUSED);
    m_offers.SelectOnly(m_chosenRow);
    m_caption.SetText(GetChosenKey());
}

CommandResult ppLoggingEdit_FieldNew::OnNotify(int id, UINT code, NMHDR&)
{
    if (id != IDC_OFFERED_FIELDS)
        return kNotHandled;
    switch (code) {
    case LVN_ITEMCHANGED:
        if (const int row = m_offers.GetSelectedIndex(); row >= 0 && row != m_chosenRow)
            ChooseSelectedRow();
        break;
    case NM_CLICK: ChooseSelectedRow(); break;
    case NM_DBLCLK:
        ChooseSelectedRow();
        m_caption.SetText(GetChosenKey());
        ReturnChoice();
        EndDialog(GetChosenKey().IsEmpty() ? IDCANCEL : IDOK);
        break;
    default: return kNotHandled;
    }
    return kNoRefresh;
}

// Choosing a row discards a typed caption. A click beside the rows only brings the selection back.
void ppLoggingEdit_FieldNew::ChooseSelectedRow()
{
    const int row = m_offers.GetSelectedIndex();
    if (row < 0) {
        m_offers.SelectOnly(m_chosenRow);
        return;
    }
    m_chosenRow = row;
    m_caption.SetText(GetChosenKey());
}

OString ppLoggingEdit_FieldNew::GetCaption() const
{
    const OString typed = m_caption.GetText();
    return typed.IsEmpty() ? GetChosenKey() : typed;
}

bool ppLoggingEdit_FieldNew::Validate()
{
    if (GetChosenKey().IsEmpty()) {
        EndDialog(IDCANCEL);
        return false;
    }
    if (!NamedObjects().Find<OStringArray>(ObjectName::kActiveFields)->Contains(GetCaption()))
        return true;
    return MessageBox(IDS_CONFIRM_DUPLICATE_FIELD_CAPTION, IDS_LOG_FIELDS_CAPTION, MB_OKCANCEL | MB_ICONEXCLAMATION) ==
           IDOK;
}

void ppLoggingEdit_FieldNew::Apply()
{
    ReturnChoice();
    prtpage::Apply();
}

void ppLoggingEdit_FieldNew::ReturnChoice()
{
    const OString key = GetChosenKey();
    *NamedObjects().Find<FieldRow>(ObjectName::kFieldListEntry) =
        FieldRow::Of(GetCaption(), key, LogDefinition::DefaultFieldParameters(key));
}

void ppLoggingEdit_FieldRename::Init()
{
    prtpage::Init();
    m_fieldName = NamedObjects().Find<OString>(ObjectName::kFieldName);
    m_caption.Attach(this, IDC_FIELD_CAPTION);
    m_caption.SetLimitText(kLongestCaption);
}

void ppLoggingEdit_FieldRename::UpdateControls(bool all)
{
    if (all)
        m_caption.SetText(*m_fieldName);
}

void ppLoggingEdit_FieldRename::Apply()
{
    prtpage::Apply();
    *m_fieldName = m_caption.GetText();
}
