// The dialog in which the user chooses a custom bitmap font's character set, and makes and manages custom sets.
#pragma once

#include "core/page/prtpage.h"
#include "core/page_entries.h"
#include "fonts/charsets/custom_char_set_list.h"
#include "foundation/string.h"
#include "pages/fonts/charsets/character_set_entry.h"
#include "pages/fonts/charsets/character_set_picker.h"
#include "pages/fonts/charsets/encoding_grid.h"
#include "toolkit/combo_box.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

#include <cstdint>
#include <optional>

namespace ObjectName {
inline constexpr const char* kModifyCharacterSet = "ModifyCharacterSetInfo";  // a ModifyCharacterSetInfo
inline constexpr const char* kCustomCharSets = "CustomCharSetManager";        // a CustomCharSetList
}  // namespace ObjectName

struct ModifyCharacterSetInfo {
    // The font in which the characters are shown.
    OString FaceName;
    uint32_t Weight = FW_NORMAL;
    bool Italic = false;

    // In and out. At least one of the entries is a code page, and none is a double-byte one.
    CharacterSetEntries Entries;
    int Index = 0;  // of the chosen one
};

// Changes kModifyCharacterSet and kCustomCharSets on OK only.
extern const PageEntry kCharacterSetDialog;

class ppCharacterSet : public prtpage {
public:
    // The name under which a set is stored: the given one with " [Other]", unless it holds that already.
    [[nodiscard]] static OString MakeCustomName(const UDialog& dialog, const OString& name);
    // Whether a set can be stored under the name that MakeCustomName makes of this one: it is not empty, and its key
    // can hold it with the suffix and the escapes.
    [[nodiscard]] static bool CanStoreUnder(const UDialog& dialog, const OString& name);
    // The longest name that a key can hold with the suffix, when the name has nothing to escape; a name with a
    // backslash holds less.
    [[nodiscard]] static int GetLongestName(const UDialog& dialog);
    // True when the user wants the set that holds the stored form of the given name replaced.
    [[nodiscard]] static bool ConfirmReplaceSet(const prtpage& page, const OString& name);

private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Fonts_Download_Subset.html"; }

    void FillEntryList();
    void ShowCurrentEntry();

    void ChooseEntry();
    void ModifyCharacter();
    void ImportSet();
    void ExportSet();
    void DeleteSet();

    // Gives the name under which the user saved it. No set is pending afterwards.
    std::optional<OString> SavePendingSet();
    // The same, and makes the saved set or a substitute the current entry.
    void SettlePendingSet();
    // False, after telling the user, when no set can be named after the file.
    [[nodiscard]] bool CanNameSetAfter(const OString& title) const;
    // False when the user keeps another set that the exported one would replace.
    [[nodiscard]] bool MayExportOver(const OString& title) const;
    void AddSetFromFile(const OString& title, const CharacterSetFile& file);
    void StoreSet(const CustomCharSetInfo& set);
    void RemoveSet(const OString& name);
    void AddEntry(const OString& name, uint16_t sourceCodePage);
    void RemoveEntry(const OString& name);
    void PickCurrentEntry();
    [[nodiscard]] CharacterSetEntry GetCurrentEntry() const;

    EncodingGrid m_grid;
    UComboBox_Data<uint32_t> m_entryList;
    UMenu m_manageMenu;
    UMenu m_contextMenu;
    UPopButton m_manageButton;
    CharacterSetPicker m_picker{*this};

    ModifyCharacterSetInfo* m_request = nullptr;
    CustomCharSetList* m_callersSets = nullptr;
    CustomCharSetList m_sets;
    CharacterSetEntries m_entries;
    OString m_initialName;
    OString m_currentName;
    std::optional<CustomCharSetInfo> m_pendingSet;  // changes without a name yet; they are then the current entry
};
