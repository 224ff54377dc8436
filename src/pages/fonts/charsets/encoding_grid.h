// A character grid that shows an encoding table and lets the user replace the character of a right-clicked cell.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "foundation/string.h"
#include "pages/fonts/charsets/character_set_file.h"
#include "platform/win32.h"
#include "toolkit/character_grid.h"
#include "toolkit/menu.h"

#include <optional>

class prtpage;

class EncodingGrid : public UCharacterGrid {
public:
    enum class Modification { Cancelled, Unchanged, Changed };

    // Draws the cells in that font, whatever its height.
    void UseFont(LOGFONTW font);

    // Takes the table, filled up to its whole size. Every cell becomes unselected.
    void SetTable(CharacterTable table);
    [[nodiscard]] const CharacterTable& GetTable() const { return m_table; }

    void SetSelection(const CodeSelection& selection);
    [[nodiscard]] CodeSelection GetSelection() const;

    // For the grid's kRightButtonDown: notes the cell and opens the menu's first sub-menu.
    void ShowContextMenu(const NMHDR& notification, UMenu& menu);
    // Asks for the noted cell's new character. Cancelled, without asking, when the click lay on no cell.
    [[nodiscard]] Modification ModifyClickedCharacter(const prtpage& page);

private:
    struct Position {
        int Row, Column;
    };

    CharacterTable m_table;
    std::optional<Position> m_clickedCell;
};
