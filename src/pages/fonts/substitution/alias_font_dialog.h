// What the substitution and alias dialogs share: a record that maps onto one of the printer's fonts.
#pragma once

#include "core/page/prtpage.h"
#include "core/page_entries.h"
#include "fonts/alias/alias_font.h"
#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/string.h"
#include "toolkit/combo_box.h"

// Changes ObjectName::kAliasFont as the user works, so the opener hands over a copy and drops it after Cancel. To edit
// a listed font, the opener also publishes that font as ObjectName::kListedAliasFont: the name alone cannot tell it
// from another of the same name that a former writer left, which the dialog may delete.
class AliasFontDialog : public prtpage {
protected:
    void Init() override;

    // Runs a dialog that edits ObjectName::kAliasFontAdvanced.
    void EditProportions(const PageEntry& dialog);
    // Whether the record may take this name. Another font of its kind that has it is deleted if the user agrees.
    // False too while the record cannot be stored.
    [[nodiscard]] bool ClaimName(const OString& name);
    // OK stays grey while the record lacks its name or its printer font: stored, it would not be read back.
    void EnableOk() const;

    AliasFont* m_font = nullptr;
    FontEnumerationCache m_printerFonts;
    UComboBox m_printerFontList;

private:
    const AliasFont* m_listedFont = nullptr;  // what m_font is a copy of; null for a new font
};
