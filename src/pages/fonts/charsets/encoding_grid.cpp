// A character grid that shows an encoding table and lets the user replace the character of a right-clicked cell.
#include "pages/fonts/charsets/encoding_grid.h"

#include "core/page/prtpage.h"
#include "fonts/gdi/font_enumeration.h"
#include "pages/fonts/charsets/modify_character.h"
#include "platform/handles.h"

#include <utility>
#include <vector>

namespace {

// Keeps an encoding table and the grid cells that show it in step, with the character code as the
// index of both. SetTable replaces both at once. A right click is handled in two calls:
// ShowContextMenu notes the cell and opens the menu, and ModifyClickedCharacter later edits the
// noted cell in the table and on the screen.
constexpr int kGridPointSize = 9;
constexpr int kGridPointsPerInch = 72;

}  // namespace

void EncodingGrid::UseFont(LOGFONTW font)
{
    const int pixelsPerInch = GetDeviceCaps(ScopedWindowDC(GetHandle()).Get(), LOGPIXELSY);
    LOGFONTW headingFont = MakeLogFont("Arial", ANSI_CHARSET, FW_NORMAL);
    // A negative height asks GDI for the height of the characters without internal leading: 9
    // points at 96 pixels per inch give -12.
    headingFont.lfHeight = font.lfHeight = -MulDiv(kGridPointSize, pixelsPerInch, kGridPointsPerInch);
    SetHeadingFont(headingFont);
    SetCellFont(font);
}

void EncodingGrid::SetTable(CharacterTable table)
{
    m_table = std::move(table);
    // The size is settled before the cells are copied, so that each cell has an entry in m_table
    // to index.
    m_table.SetSize(kEncodingTableSize);
    SetCharacters(std::vector<wchar_t>(m_table.begin(), m_table.end()));
    Invalidate();
}

void EncodingGrid::SetSelection(const CodeSelection& selection)
{
    for (int code = 0; code < kEncodingTableSize; ++code)
        SetCellSelected(code, selection[code]);
    Invalidate();
}

CodeSelection EncodingGrid::GetSelection() const
{
    CodeSelection selection;
    const std::vector<bool> states = GetSelectedStates();
    for (size_t code = 0; code < states.size(); ++code)
        selection[code] = states[code];
    return selection;
}

void EncodingGrid::ShowContextMenu(const NMHDR& notification, UMenu& menu)
{
    const auto& click = reinterpret_cast<const UCharacterGridNotify&>(notification);
    // A click outside the cells must also clear the cell noted earlier, or the next command would
    // modify that one.
    m_clickedCell = click.Row < 0 ? std::nullopt : std::optional(Position{click.Row, click.Column});

    // The notification holds client coordinates, but TrackPopup expects screen coordinates. The
    // chosen command goes to the dialog, not to the grid.
    POINT pointer = click.Point;
    ClientToScreen(GetHandle(), &pointer);
    if (const UMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopup(TPM_RIGHTBUTTON, pointer.x, pointer.y, GetDialog()->GetHandle());
}

EncodingGrid::Modification EncodingGrid::ModifyClickedCharacter(const prtpage& page)
{
    if (!m_clickedCell)
        return Modification::Cancelled;
    const auto [row, column] = *m_clickedCell;
    const int code = GetCellIndex(row, column);

    // The dialog edits this copy, so the table keeps the old character on Cancel and for the
    // comparison after OK.
    uint16_t character = m_table[code];
    const auto published = page.NamedObjects().Publish(ObjectName::kModifyCharacter, character);
    if (page.RunModalDialog(kModifyCharacterDialog) != IDOK)
        return Modification::Cancelled;
    if (character == m_table[code])
        return Modification::Unchanged;

    m_table[code] = character;
    SetCellChar(row, column, character);
    Invalidate();
    return Modification::Changed;
}
