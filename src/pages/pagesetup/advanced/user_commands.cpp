// The User Commands page.
#include "pages/pagesetup/advanced/user_commands.h"

#include "core/common_ids.h"
#include "core/shared_words_ids.h"
#include "foundation/control_characters.h"
#include "foundation/crc32.h"
#include "pages/pagesetup/advanced/command_highlighting.h"
#include "pages/pagesetup/advanced/user_commands_ids.h"
#include "toolkit/file_dialog.h"

#include <string_view>
#include <utility>

namespace {

struct CommandSlot {
    unsigned NameId;
    int TextIndex;
};

// In the order in which they are sent.
constexpr CommandSlot kCommandSlots[] = {
    {IDS_START_OF_JOB, 0},
    {IDS_START_OF_PAGE, 2},
    {IDS_END_OF_PAGE, 3},
    {IDS_END_OF_JOB, 1},
};

constexpr std::string_view kFunctionCharacters = "^~!_/\\";
constexpr uint8_t kDeleteCharacter = 127;

}  // namespace

void ppAdvanced::Init()
{
    prtpage::Init();
    m_settings.Open(GetRegistry());
    m_slots.Attach(this, IDC_COMMAND_SLOTS);
    m_editor.Attach(this, IDC_COMMAND_TEXT);
    m_editor.SetLimitText(FamilyDevModeBlock::kTextSize - 1);
    m_functionCharacters.Attach(this, IDC_FUNCTION_CHARACTER);
    m_insert.Attach(this, IDC_INSERT);
    m_insertMenu.Attach(GetLocale()->LoadMenu("*:ADVANCED/USER_COMMANDS/INSERT"), true);
    m_insert.SetMenu(m_insertMenu.GetSubMenu(0), UPopButton::Placement::Right);

    for (int index = 0; index < FamilyDevModeBlock::kTextCount; ++index)
        m_commands[index] = OString(GetPrivatePart()->GetText(index));
    m_functionCharacter = m_settings.GetFunctionCharacter();
}

void ppAdvanced::UpdateControls(bool all)
{
    if (m_functionCharacters.NeedsFilling())
        FillLists();
    if (std::exchange(m_reloadEditor, false) || all) {
        m_editor.SetText(SelectedCommand());
        m_editor.SetSel(0, 0);
        m_rehighlight = true;
    }
    if (std::exchange(m_rehighlight, false))
        HighlightUserCommand(m_editor, m_functionCharacter);
    m_insert.Enable(m_functionCharacter != 0);
    m_functionCharacters.Enable(!IsRestricted());
}

void ppAdvanced::FillLists()
{
    for (const CommandSlot& slot : kCommandSlots)
        m_slots.AddString(slot.NameId, slot.TextIndex);
    m_slots.SetCurSel(0);

    m_functionCharacters.AddString(IDS_NONE, '\0');
    for (const char character : kFunctionCharacters)
        m_functionCharacters.AddString(OString(" ") + character, character);
    m_functionCharacters.SelectData(m_functionCharacter);
}

CommandResult ppAdvanced::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_COMMAND_TEXT)
        return OnEditorNotification(code);

    if (id == IDC_COMMAND_SLOTS && code == LBN_SELCHANGE) {
        m_reloadEditor = true;
    } else if (id == IDC_FUNCTION_CHARACTER && code == CBN_SELCHANGE) {
        // The list is greyed for a restricted user, which does not stop a sent selection.
        if (IsRestricted())
            return kHandled;
        m_functionCharacter = m_functionCharacters.GetSelectedData();
        m_rehighlight = true;
    } else if (id >= IDM_INSERT_CONTROL && id <= IDM_INSERT_DEL) {
        InsertControlCharacter(id == IDM_INSERT_DEL ? kDeleteCharacter : id - IDM_INSERT_CONTROL);
    } else if (id == IDM_INSERT_FILE) {
        InsertFile();
    } else {
        return kNotHandled;
    }
    return kHandled;
}

// A rich edit also sends EN_UPDATE when it merely paints, and not at all while it is hidden; EN_CHANGE means an edit.
CommandResult ppAdvanced::OnEditorNotification(int code)
{
    if (code != EN_CHANGE || IsRefreshing())
        return kNotHandled;
    SelectedCommand() = m_editor.GetText();
    m_rehighlight = true;
    return kHandled;
}

CommandResult ppAdvanced::OnNotify(int id, UINT code, NMHDR&)
{
    if (id != IDC_COMMAND_TEXT || code != EN_PROTECTED)
        return kNotHandled;
    SetMessageResult(FALSE);  // the edit may go ahead
    return kHandled;
}

void ppAdvanced::InsertControlCharacter(uint8_t code)
{
    m_editor.ReplaceSel(OString(m_functionCharacter) + "<" + ControlCharacterName(code) + ">");
    const CHARRANGE behindInsertion = m_editor.ExGetSel();
    m_editor.SetFocus();
    m_editor.ExSetSel(behindInsertion);
}

void ppAdvanced::InsertFile()
{
    UFileDialog dialog(this);
    dialog.SetHistoryName(IDS_HISTORY_PRINTER_FILES);
    dialog.AddFilter(IDS_FILTER_PRINTER_FILES, "*.prn");
    dialog.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    if (!dialog.Show(UFileDialog::Mode::Open))
        return;
    SelectedCommand() = OString(m_functionCharacter) + "?" + dialog.GetFileNames()[0];
    m_reloadEditor = true;
}

void ppAdvanced::Apply()
{
    // The last field's spare bytes tell which preset the settings came from; a command that fills them wins.
    FamilyDevModeBlock& block = *GetPrivatePart();
    const uint32_t presetNameChecksum = block.GetNameChecksum();
    for (int index = 0; index < FamilyDevModeBlock::kTextCount; ++index)
        block.SetText(m_commands[index].NarrowView(), index);
    block.SetNameChecksum(presetNameChecksum);
    m_settings.SetFunctionCharacter(m_functionCharacter);
    if (!m_settings.Save())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    prtpage::Apply();
}

uint32_t ppAdvanced::GetStateChecksum()
{
    OCrc32 crc;
    for (const OString& command : m_commands)
        crc.Add(command);
    crc.Add(m_functionCharacter);
    return crc.GetValue();
}
