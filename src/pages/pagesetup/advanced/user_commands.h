// The User Commands page: the printer commands that go with every job, and the printer's function character.
#pragma once

#include "core/page/prtpage.h"
#include "settings/driver_settings.h"
#include "stock/family_dev_mode_block.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

#include <array>
#include <cstdint>

class ppAdvanced : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    uint32_t GetStateChecksum() override;
    void OnSetActive() override { m_reloadEditor = true; }
    const char* GetHelpTopic() const override { return "/base/Advanced.html"; }

    void FillLists();
    [[nodiscard]] OString& SelectedCommand() { return m_commands.at(m_slots.GetSelectedData()); }
    CommandResult OnEditorNotification(int code);
    void InsertControlCharacter(uint8_t code);
    void InsertFile();

    UListBox_Data<int> m_slots;  // each with the index of its text field
    UEdit m_editor;
    UComboBox_Data<char> m_functionCharacters;
    UMenu m_insertMenu;
    UPopButton m_insert;

    std::array<OString, FamilyDevModeBlock::kTextCount> m_commands;
    char m_functionCharacter = 0;
    bool m_reloadEditor = false;
    bool m_rehighlight = false;
    DriverSettings m_settings;
};
