// A table of characters with hexadecimal headings, whose cells can be selected with the mouse.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"
#include "toolkit/cell_geometry.h"
#include "toolkit/color.h"
#include "toolkit/control.h"

#include <cstdint>
#include <span>
#include <vector>

// What the grid's WM_NOTIFY messages point to.
struct UCharacterGridNotify {
    static constexpr wchar_t kNoCell = 0xFFFF;

    NMHDR Header;
    wchar_t Character;  // kNoCell when the point is on no cell; 0 when a coordinate is negative
    int32_t Selected;
    uint32_t Keys;        // MK_ flags
    POINT Point;          // client coordinates
    int32_t Row, Column;  // -1 when the point is on no cell
};

// The template has an owner-drawn button (CHARACTER_GRID). A cell's index is its character code in the font shown.
// The setters draw nothing: call Invalidate after them.
class UCharacterGrid : public UControl {
public:
    enum class SelectionMode {
        Range = 1,   // a click selects one cell, Shift or dragging a run of them, Ctrl toggles
        Toggle = 2,  // a click toggles a cell; Shift or dragging gives a run of cells its state
        None = 3,
    };

    // Bits of the notification mask.
    static constexpr unsigned kReportLeftDown = 0x01;
    static constexpr unsigned kReportLeftUp = 0x02;
    static constexpr unsigned kReportRightButton = 0x04;  // down and up, and kRepaint with them
    static constexpr unsigned kReportMouseMove = 0x10;

    // WM_NOTIFY codes.
    static constexpr UINT kLeftButtonDown = 0x1402;
    static constexpr UINT kLeftButtonUp = 0x1403;
    static constexpr UINT kRightButtonDown = 0x1404;
    static constexpr UINT kRightButtonUp = 0x1405;
    static constexpr UINT kMouseMove = 0x1406;
    static constexpr UINT kRepaint = 0x1407;

    // Shows the cells 0x20 to 0xFF, 16 to a row, with headings, in SelectionMode::Range, and reports nothing.
    UCharacterGrid();

    void SetSelectionMode(SelectionMode mode) { m_mode = mode; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    void SetNotifyMask(unsigned mask) { m_notifyMask = mask; }
    void SetShowHeadings(bool show) { m_showHeadings = show; }
    void SetCellRange(int first, int last);
    void SetColumnCount(int columns) { m_columns = columns; }

    // One character for each index from 0, where 0 draws nothing. Every cell becomes unselected.
    void SetCharacters(std::span<const wchar_t> characters);
    // One entry for each index.
    [[nodiscard]] std::vector<bool> GetSelectedStates() const;
    // -1 when there is no such cell.
    [[nodiscard]] int GetCellIndex(int row, int column) const;
    // These ignore a cell that does not exist.
    void SetCellSelected(int index, bool selected);
    void SetCellChar(int row, int column, wchar_t character);

    void SetTextColor(UColor color) { m_textColor = color; }
    void SetBackgroundColor(UColor color) { m_background = color; }
    void SetSelectedTextColor(UColor color) { m_selectedTextColor = color; }
    void SetSelectedBackgroundColor(UColor color) { m_selectedBackground = color; }
    // Sets both fonts.
    void SetFonts(const LOGFONTW& font);
    void SetCellFont(const LOGFONTW& font);
    void SetHeadingFont(const LOGFONTW& font);

    // The size in pixels that the cell font asks for.
    [[nodiscard]] SIZE GetIdealSize() const;

protected:
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMouseMove(unsigned keys, POINT client) override;
    bool OnLButtonDown(unsigned keys, POINT client) override;
    bool OnLButtonUp(unsigned keys, POINT client) override;
    bool OnRButtonDown(unsigned keys, POINT client) override;
    bool OnRButtonUp(unsigned keys, POINT client) override;

private:
    struct Cell {
        wchar_t Character;
        bool Selected = false;
        bool NeedsPaint = true;
    };

    [[nodiscard]] bool IsCell(int index) const;
    [[nodiscard]] int GetRowCount() const;
    [[nodiscard]] CellGeometry GetGeometry() const;
    [[nodiscard]] int HitTest(POINT client) const;
    void Notify(unsigned maskBit, UINT code, unsigned keys, POINT client) const;

    [[nodiscard]] bool CanSelect() const;
    void ToggleCell(int index);
    void SelectFromAnchor();
    // Toggles the current cell, or selects from the anchor to it, and paints what changed.
    void SelectCurrentCell(bool toggle);

    [[nodiscard]] RECT PaintHeadings(HDC dc, const RECT& area) const;
    void PaintChangedCells(HDC dc);
    void PaintCell(HDC dc, const RECT& rect, const Cell& cell) const;

    std::vector<Cell> m_cells;
    bool m_showHeadings = true;
    bool m_readOnly = false;
    SelectionMode m_mode = SelectionMode::Range;
    unsigned m_notifyMask = 0;
    int m_firstCell = 0x20;
    int m_lastCell = 0xFF;
    int m_columns = 16;
    UniqueFont m_cellFont;
    UniqueFont m_headingFont;
    RECT m_cellArea{};  // as of the last full paint
    int m_currentCell = -1;
    int m_anchorCell = 0;  // where the last plain click was
    COLORREF m_background = UColor::kWhite;
    COLORREF m_textColor = UColor::kBlack;
    COLORREF m_selectedBackground = UColor::kBlack;
    COLORREF m_selectedTextColor = UColor::kWhite;
};
