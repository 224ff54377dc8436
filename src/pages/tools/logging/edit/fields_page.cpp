// Adds, renames, removes and moves the fields of a log.
#include "pages/tools/logging/edit/fields_page.h"

#include "core/page/column_widths.h"
#include "core/page/context_menu.h"
#include "core/shared_words_ids.h"
#include "foundation/crc32.h"
#include "pages/tools/logging/edit/field_catalogue.h"
#include "pages/tools/logging/edit/field_dialogs.h"
#include "pages/tools/logging/edit/fields_ids.h"
#include "pages/tools/logging/log_names.h"
#include "services/file.h"

namespace {

// Edits a copy of the log's fields in m_rows and hands it to the shared log when the page is
// applied. Commands change m_rows first and then the list control, while dragging goes the other
// way: the list moves its own row and TakeRowsFromList copies the result back. Both must keep the
// same order, because the selected list index is used directly on m_rows. Validate asks before an
// existing log file is given up, and m_fileToDelete carries that consent to StoreFields.
constexpr char kFieldColumnWidths[] = "UserSettings:Edit Log Fields/Column Widths";
constexpr int kCaptionWidth = 80;
constexpr int kContentsWidth = 200;

enum FieldColumn { kCaptionColumn, kContentsColumn };

}  // namespace

void ppLoggingEdit_Fields::Init()
{
    prtpage::Init();
    m_menu.Attach(GetLocale()->LoadMenu("*:TOOLS/LOGGING/LOG_FIELDS/CONTEXT"), true);
    m_list.Attach(this, IDC_LOG_FIELDS);
    m_list.InsertColumn(IDS_NAME, kCaptionWidth);
    m_list.InsertColumn(IDS_LOG_FIELD_COLUMN, kContentsWidth);
    m_list.SetFullRowSelect();
    m_list.SetSingleSelection();
    LoadColumnWidths(m_list, GetRegistry(), kFieldColumnWidths);

    for (const logField& field : GetLog().GetFields()) {
        // Fields whose Order is 0 or less are not part of the log and stay off the list. The rest
        // keep the order in which GetFields returns them, as nothing is sorted here.
        if (field.Order > 0)
            m_rows.Add(FieldRow::Of(field.Name, field.Key, field.Parameters));
    }
    // The baseline for Validate and Apply. Edits that the user has undone by hand compare equal to
    // it and count as no change.
    m_savedRows = m_rows;
}

void ppLoggingEdit_Fields::UpdateControls(bool all)
{
    if (all)
        FillList();
    EnableButtons();
}

void ppLoggingEdit_Fields::FillList()
{
    m_list.DeleteAllItems();
    for (int index = 0; index < m_rows.GetCount(); ++index)
        InsertListRow(index);
}

// Cell by cell, since a caption may be empty or hold a tab.
void ppLoggingEdit_Fields::InsertListRow(int index)
{
    m_list.InsertItem(index, "");
    m_list.SetItemText(index, kCaptionColumn, m_rows[index].Caption);
    m_list.SetItemText(index, kContentsColumn, m_rows[index].Contents);
}

// Rebuilds m_rows after a drag, when only the control knows the new order. This works because the
// two columns together hold the whole of a FieldRow.
void ppLoggingEdit_Fields::TakeRowsFromList()
{
    m_rows.RemoveAll();
    for (int index = 0; index < m_list.GetItemCount(); ++index)
        m_rows.Add({m_list.GetItemText(index, kCaptionColumn), m_list.GetItemText(index, kContentsColumn)});
}

void ppLoggingEdit_Fields::EnableButtons()
{
    EnableControl(IDC_ADD_FIELD, CanAdd());
    EnableControl(IDC_REMOVE_FIELD, CanRemove());
}

void ppLoggingEdit_Fields::ShowMenu()
{
    const int selected = m_list.GetSelectedIndex();
    m_menu.EnableItem(IDM_ADD_FIELD, CanAdd());
    m_menu.EnableItem(IDM_RENAME_FIELD, selected >= 0);
    m_menu.EnableItem(IDM_REMOVE_FIELD, CanRemove());
    for (const unsigned command : {IDM_FIELD_TO_TOP, IDM_FIELD_UP})
        m_menu.EnableItem(command, selected > 0);
    // The test for a selection is needed here: -1 for none would otherwise pass as being above the
    // last row. Of three rows, index 0 can only go down, 2 only up, and 1 both ways.
    for (const unsigned command : {IDM_FIELD_DOWN, IDM_FIELD_TO_BOTTOM})
        m_menu.EnableItem(command, selected >= 0 && selected < m_rows.GetCount() - 1);
    if (const UMenu* menu = m_menu.GetSubMenu(0))
        ShowContextMenu(*menu, GetHandle());
}

CommandResult ppLoggingEdit_Fields::OnCommand(int id, int code, LPARAM)
{
    // Menu choices arrive with code 0, which is also the value of BN_CLICKED, so buttons and menu
    // items both pass.
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDC_ADD_FIELD:
    case IDM_ADD_FIELD: AddField(); break;
    case IDC_REMOVE_FIELD:
    case IDM_REMOVE_FIELD: RemoveField(); break;
    case IDM_RENAME_FIELD: RenameField(); break;
    case IDM_FIELD_TO_TOP: MoveFieldTo(0); break;
    // No range check is needed here. With the first row selected the target is -1, which
    // MoveFieldTo ignores.
    case IDM_FIELD_UP: MoveFieldTo(m_list.GetSelectedIndex() - 1); break;
    case IDM_FIELD_DOWN: MoveFieldTo(m_list.GetSelectedIndex() + 1); break;
    case IDM_FIELD_TO_BOTTOM: MoveFieldTo(m_rows.GetCount() - 1); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppLoggingEdit_Fields::OnNotify(int id, UINT code, NMHDR&)
{
    if (id != IDC_LOG_FIELDS)
        return kNotHandled;
    switch (code) {
    case NM_CLICK:
    case LVN_ITEMCHANGED: EnableButtons(); return kNoRefresh;
    case NM_RCLICK: ShowMenu(); return kNoRefresh;
    case NM_DBLCLK: RenameField(); return kHandled;
    case UDragDropListView::kItemMoved: TakeRowsFromList(); return kHandled;
    default: return kNotHandled;
    }
}

bool ppLoggingEdit_Fields::CanAdd() const
{
    return m_rows.GetCount() != GetFieldLimit(GetLog().LogType);
}

bool ppLoggingEdit_Fields::CanRemove() const
{
    // The last remaining field cannot be removed, so a log keeps at least one.
    return m_list.GetSelectedIndex() >= 0 && m_rows.GetCount() > 1;
}

void ppLoggingEdit_Fields::AddField()
{
    FieldRow chosen;
    OStringArray captions = GetCaptions();
    OStringArray keys = GetKeys();
    const auto publishedChoice = NamedObjects().Publish(ObjectName::kFieldListEntry, chosen);
    const auto publishedCaptions = NamedObjects().Publish(ObjectName::kActiveFields, captions);
    const auto publishedKeys = NamedObjects().Publish(ObjectName::kActiveFieldData, keys);
    if (RunModalDialog("*:TOOLS/^LOGGING/FIELD_NEW", PageProc<ppLoggingEdit_FieldNew>) != IDOK)
        return;

    // A caption that is already listed has its row replaced in place, so the count and the order
    // stay. The index found fits m_rows because GetCaptions adds one caption per row, in row
    // order.
    if (const int sameCaption = captions.Find(chosen.Caption, false); sameCaption != kNotFound)
        m_rows[sameCaption] = chosen;
    else
        m_rows.Add(chosen);
    FillList();
}

void ppLoggingEdit_Fields::RenameField()
{
    const int selected = m_list.GetSelectedIndex();
    if (selected < 0)
        return;
    // The dialog works on this copy. The row changes only after OK with a caption that is not
    // empty, and its key stays as it was.
    OString caption = m_rows[selected].Caption;
    const auto published = NamedObjects().Publish(ObjectName::kFieldName, caption);
    if (RunModalDialog("*:TOOLS/^LOGGING/FIELD_RENAME", PageProc<ppLoggingEdit_FieldRename>) != IDOK ||
        caption.IsEmpty())
        return;
    m_rows[selected].Caption = caption;
    FillList();
}

void ppLoggingEdit_Fields::RemoveField()
{
    if (!CanRemove())
        return;
    m_rows.RemoveAt(m_list.GetSelectedIndex());
    FillList();
}

void ppLoggingEdit_Fields::MoveFieldTo(int target)
{
    const int source = m_list.GetSelectedIndex();
    if (!m_rows.IsValidIndex(source) || !m_rows.IsValidIndex(target))
        return;
    // Copied first, because RemoveAt destroys the original. The target is the row's final index:
    // moving A in A, B, C to 2 leaves B, C and inserts at 2, which gives B, C, A.
    const FieldRow row = m_rows[source];
    m_rows.RemoveAt(source);
    m_rows.InsertAt(target, row);
    // Repeats the same move in the control instead of refilling it, and selects the row again so
    // that the command can be repeated.
    m_list.DeleteItem(source);
    InsertListRow(target);
    m_list.SelectOnly(target);
}

// Keys and captions are paired by index in SetFields, so this and GetCaptions must walk the rows
// in the same order. Parameters are dropped: "StartTime (%c)" gives "StartTime".
OStringArray ppLoggingEdit_Fields::GetKeys() const
{
    OStringArray keys;
    for (const FieldRow& row : m_rows)
        keys.Add(row.GetKey());
    return keys;
}

OStringArray ppLoggingEdit_Fields::GetCaptions() const
{
    OStringArray captions;
    for (const FieldRow& row : m_rows)
        captions.Add(row.Caption);
    return captions;
}

OString ppLoggingEdit_Fields::FindLogFile() const
{
    const LogDefinition& log = GetLog();
    // Reachability is tested before the path is looked up. A server's local path could otherwise
    // match an unrelated file on this computer, which StoreFields would then delete.
    if (!log.WritesFile() || !CanReachDirectory(log))
        return {};
    const OString path = log.GetFilePath();
    return OFile::Exists(path) ? path : OString();
}

bool ppLoggingEdit_Fields::Validate()
{
    if (m_rows == m_savedRows)
        return true;
    const OString file = FindLogFile();
    // Consent already given for this same file is not asked for again.
    if (file.IsEmpty() || file == m_fileToDelete)
        return true;
    if (MessageBox(IDS_CONFIRM_DELETE_LOG_FILE, IDS_LOG_FIELDS_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return false;
    m_fileToDelete = file;
    return true;
}

void ppLoggingEdit_Fields::Apply()
{
    if (m_rows != m_savedRows)
        StoreFields();
    m_fileToDelete.Empty();
    SaveColumnWidths(m_list, GetRegistry(), kFieldColumnWidths);
    prtpage::Apply();
}

// The fields are saved before the file is deleted, so a failed save does not cost the user the old
// records.
void ppLoggingEdit_Fields::StoreFields()
{
    GetLog().SetFields(GetKeys(), GetCaptions());
    const bool stored = SaveLog(*this, GetLog());
    m_savedRows = m_rows;
    // Since the user agreed, the options page may have sent the log to another file; the old one can then stay.
    if (stored && !m_fileToDelete.IsEmpty() && m_fileToDelete == FindLogFile())
        OFile::Delete(m_fileToDelete);
}

uint32_t ppLoggingEdit_Fields::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(GetKeys());
    checksum.Add(GetCaptions());
    return checksum.GetValue();
}
