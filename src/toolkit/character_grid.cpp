// The cells of a character grid, their selection with the mouse, and the grid's notifications.
#include "toolkit/character_grid.h"

#include <algorithm>
#include <utility>

void UCharacterGrid::SetCellRange(int first, int last)
{
    m_firstCell = first;
    m_lastCell = last;
}

void UCharacterGrid::SetCharacters(std::span<const wchar_t> characters)
{
    m_cells.clear();
    for (const wchar_t character : characters)
        m_cells.push_back({character});
}

std::vector<bool> UCharacterGrid::GetSelectedStates() const
{
    std::vector<bool> states;
    states.reserve(m_cells.size());
    for (const Cell& cell : m_cells)
        states.push_back(cell.Selected);
    return states;
}

int UCharacterGrid::GetCellIndex(int row, int column) const
{
    const int index = m_columns * row + m_firstCell + column;
    return row >= 0 && column >= 0 && IsCell(index) ? index : -1;
}

void UCharacterGrid::SetCellSelected(int index, bool selected)
{
    if (!IsCell(index))
        return;
    Cell& cell = m_cells[index];
    cell.NeedsPaint = cell.Selected != selected;
    cell.Selected = selected;
}

void UCharacterGrid::SetCellChar(int row, int column, wchar_t character)
{
    if (const int index = GetCellIndex(row, column); index >= 0) {
        m_cells[index].Character = character;
        m_cells[index].NeedsPaint = true;
    }
}

bool UCharacterGrid::IsCell(int index) const
{
    return index >= 0 && index < std::ssize(m_cells);
}

int UCharacterGrid::GetRowCount() const
{
    return m_columns > 0 && m_lastCell >= m_firstCell ? (m_lastCell - m_firstCell) / m_columns + 1 : 0;
}

CellGeometry UCharacterGrid::GetGeometry() const
{
    return {m_cellArea, m_columns, GetRowCount()};
}

int UCharacterGrid::HitTest(POINT client) const
{
    const auto cell = GetGeometry().FindCell(client);
    return cell ? GetCellIndex(cell->Row, cell->Column) : -1;
}

void UCharacterGrid::Notify(unsigned maskBit, UINT code, unsigned keys, POINT client) const
{
    if (!(m_notifyMask & maskBit))
        return;

    UCharacterGridNotify record{
        .Header = {GetHandle(), static_cast<UINT_PTR>(GetId()), code},
        .Character = client.x < 0 || client.y < 0 ? L'\0' : UCharacterGridNotify::kNoCell,
        .Keys = keys,
        .Point = client,
        .Row = -1,
        .Column = -1,
    };
    if (const int index = HitTest(client); index >= 0) {
        record.Character = m_cells[index].Character;
        record.Selected = m_cells[index].Selected;
        record.Row = (index - m_firstCell) / m_columns;
        record.Column = (index - m_firstCell) % m_columns;
    }
    SendMessageW(GetParent(GetHandle()), WM_NOTIFY, record.Header.idFrom, reinterpret_cast<LPARAM>(&record));
}

bool UCharacterGrid::CanSelect() const
{
    return !m_readOnly && m_mode != SelectionMode::None;
}

void UCharacterGrid::ToggleCell(int index)
{
    SetCellSelected(index, !m_cells[index].Selected);
}

void UCharacterGrid::SelectCurrentCell(bool toggle)
{
    if (toggle)
        ToggleCell(m_currentCell);
    else
        SelectFromAnchor();
    PaintChangedCells(ScopedWindowDC(GetHandle()).Get());
}

void UCharacterGrid::SelectFromAnchor()
{
    const auto [low, high] = std::minmax(m_anchorCell, m_currentCell);
    if (m_mode == SelectionMode::Range) {
        const int end = m_firstCell + GetRowCount() * m_columns;
        for (int index = m_firstCell; index < end; ++index)
            SetCellSelected(index, low <= index && index <= high);
    } else {
        const bool selected = IsCell(m_anchorCell) && m_cells[m_anchorCell].Selected;
        for (int index = low; index <= high; ++index)
            SetCellSelected(index, selected);
    }
}

bool UCharacterGrid::OnLButtonDown(unsigned keys, POINT client)
{
    Notify(kReportLeftDown, kLeftButtonDown, keys, client);
    if (!CanSelect())
        return true;
    m_currentCell = HitTest(client);
    if (m_currentCell < 0)
        return true;

    SetCapture(GetHandle());
    const bool plainClick = !(keys & (MK_CONTROL | MK_SHIFT));
    if (plainClick)
        m_anchorCell = m_currentCell;
    SelectCurrentCell((keys & MK_CONTROL) || (plainClick && m_mode != SelectionMode::Range));
    return true;
}

bool UCharacterGrid::OnMouseMove(unsigned keys, POINT client)
{
    Notify(kReportMouseMove, kMouseMove, keys, client);
    if (!CanSelect() || !(keys & MK_LBUTTON) || GetCapture() != GetHandle())
        return true;
    const int previous = std::exchange(m_currentCell, HitTest(client));
    if (m_currentCell < 0 || m_currentCell == previous)
        return true;

    SelectCurrentCell((keys & MK_CONTROL) != 0);
    return true;
}

bool UCharacterGrid::OnLButtonUp(unsigned keys, POINT client)
{
    Notify(kReportLeftUp, kLeftButtonUp, keys, client);
    if (CanSelect())
        ReleaseCapture();
    return true;
}

bool UCharacterGrid::OnRButtonDown(unsigned keys, POINT client)
{
    Notify(kReportRightButton, kRightButtonDown, keys, client);
    return true;
}

bool UCharacterGrid::OnRButtonUp(unsigned keys, POINT client)
{
    Notify(kReportRightButton, kRightButtonUp, keys, client);
    return true;
}
