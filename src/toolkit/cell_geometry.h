// Divides a rectangle into the cells of a character grid, alike for painting and for hit testing.
#pragma once

#include "platform/win32.h"

#include <optional>

struct CellPosition {
    int Row;
    int Column;
};

class CellGeometry {
public:
    CellGeometry(const RECT& area, int columns, int rows);

    // True when there are no rows or columns, or less than a pixel for each.
    [[nodiscard]] bool IsEmpty() const { return m_cellWidth < 1 || m_cellHeight < 1; }
    // Not for an empty geometry.
    [[nodiscard]] RECT GetCellRect(CellPosition cell) const;
    // An edge that two cells share belongs to the earlier one.
    [[nodiscard]] std::optional<CellPosition> FindCell(POINT point) const;

private:
    RECT m_area;
    int m_columns;
    int m_rows;
    int m_cellWidth;
    int m_cellHeight;
};
