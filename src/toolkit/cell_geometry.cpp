// The edges of a character grid's cells.
#include "toolkit/cell_geometry.h"

#include "foundation/geometry.h"

#include <cstdlib>

namespace {

struct Extent {
    LONG Start;
    LONG End;
};

// Cells of a whole number of pixels leave some over; stretching every edge shares those out.
Extent GetExtent(Extent whole, int count, int cellSize, int index)
{
    const auto edge = [=](int n) {
        return MulDiv(cellSize * n + whole.Start, std::abs(whole.End - whole.Start), count * cellSize);
    };
    const LONG end = edge(index + 1);
    return {edge(index), end > whole.End ? whole.End - 1 : end};
}

}  // namespace

CellGeometry::CellGeometry(const RECT& area, int columns, int rows)
    : m_area(area), m_columns(columns), m_rows(rows),
      m_cellWidth(columns > 0 ? std::abs(ORect(area).GetWidth()) / columns : 0),
      m_cellHeight(rows > 0 ? std::abs(ORect(area).GetHeight()) / rows : 0)
{}

RECT CellGeometry::GetCellRect(CellPosition cell) const
{
    const Extent x = GetExtent({m_area.left, m_area.right}, m_columns, m_cellWidth, cell.Column);
    const Extent y = GetExtent({m_area.top, m_area.bottom}, m_rows, m_cellHeight, cell.Row);
    return {x.Start, y.Start, x.End, y.End};
}

std::optional<CellPosition> CellGeometry::FindCell(POINT point) const
{
    if (IsEmpty())
        return std::nullopt;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const RECT rect = GetCellRect({row, column});
            if (rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom)
                return CellPosition{row, column};
        }
    }
    return std::nullopt;
}
