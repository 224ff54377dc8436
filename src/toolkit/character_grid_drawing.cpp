// The fonts, the size and the painting of a character grid.
#include "toolkit/character_grid.h"

#include "foundation/geometry.h"
#include "toolkit/drawing.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr COLORREF kHeadingFace = RGB(112, 112, 112);
constexpr COLORREF kHeadingShadow = UColor::kBlack;
constexpr COLORREF kHeadingText = UColor::kWhite;

// The labels are those of 16 columns from code 0x20, whatever the grid shows; further headings stay blank.
constexpr std::wstring_view kColumnDigits = L"0123456789ABCDEF";
constexpr std::wstring_view kRowDigits = L"23456789ABCDEF";

constexpr int kTextInset = 3;
constexpr int kCellPadding = 5;

// Three quarters of the button face.
UColor GetGridColor()
{
    return UColor::Blend(UColor::System(COLOR_BTNFACE), 3, UColor::kBlack, 1);
}

// A face inside a one-pixel frame whose top and left differ from its bottom and right.
void PaintFramedBox(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight, COLORREF face)
{
    FillSolidRect(dc, rect, topLeft);
    FillSolidRect(dc, {rect.left + 1, rect.top + 1, rect.right, rect.bottom}, bottomRight);
    FillSolidRect(dc, {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, face);
}

void PaintLabel(HDC dc, const RECT& rect, std::wstring_view text, HFONT font, COLORREF color)
{
    const ScopedSelectObject selectedFont(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_CENTER);
    SetTextColor(dc, color);
    TextOutW(dc, rect.left + ORect(rect).GetWidth() / 2, rect.top + kTextInset, text.data(),
             static_cast<int>(text.size()));
}

std::wstring GetDigit(std::wstring_view digits, size_t index)
{
    return index < digits.size() ? std::wstring(1, digits[index]) : std::wstring();
}

int DivideRoundingUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

UCharacterGrid::UCharacterGrid()
{
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(ScopedWindowDC().Get(), OBJ_FONT), sizeof font, &font);
    SetFonts(font);
}

void UCharacterGrid::SetFonts(const LOGFONTW& font)
{
    SetCellFont(font);
    SetHeadingFont(font);
}

void UCharacterGrid::SetCellFont(const LOGFONTW& font)
{
    m_cellFont.Reset(CreateFontIndirectW(&font));
}

void UCharacterGrid::SetHeadingFont(const LOGFONTW& font)
{
    m_headingFont.Reset(CreateFontIndirectW(&font));
}

SIZE UCharacterGrid::GetIdealSize() const
{
    if (GetRowCount() == 0)
        return {};

    const ScopedWindowDC dc(GetHandle());
    const ScopedSelectObject selectedFont(dc.Get(), m_cellFont.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);

    const int headings = m_showHeadings ? 1 : 0;
    const int rows = GetRowCount() + headings;
    const int columns = DivideRoundingUp(m_lastCell - m_firstCell, rows) + headings;
    return {columns * (metrics.tmMaxCharWidth + metrics.tmOverhang + kCellPadding),
            rows * (metrics.tmHeight + metrics.tmExternalLeading + kCellPadding)};
}

bool UCharacterGrid::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    Notify(kReportRightButton, kRepaint, 0, {-1, -1});
    if (item.itemAction != ODA_DRAWENTIRE)
        return false;

    const int savedState = SaveDC(item.hDC);
    const ScopeExit restore([&] { RestoreDC(item.hDC, savedState); });
    for (Cell& cell : m_cells)
        cell.NeedsPaint = true;
    m_cellArea = m_showHeadings ? PaintHeadings(item.hDC, item.rcItem) : item.rcItem;
    PaintChangedCells(item.hDC);
    return true;
}

// Answers the area that is left for the cells.
RECT UCharacterGrid::PaintHeadings(HDC dc, const RECT& area) const
{
    const int rows = GetRowCount();
    const CellGeometry geometry(area, m_columns + 1, rows + 1);
    if (rows == 0 || geometry.IsEmpty())
        return {};

    const UColor highlight = UColor::Blend(kHeadingFace, 1, UColor::System(COLOR_BTNFACE), 1);
    const auto paintHeading = [&](CellPosition position, const std::wstring& label) {
        const RECT rect = geometry.GetCellRect(position);
        PaintFramedBox(dc, rect, highlight, kHeadingShadow, kHeadingFace);
        PaintLabel(dc, rect, label, m_headingFont.Get(), kHeadingText);
    };
    paintHeading({0, 0}, L"");
    for (int column = 0; column < m_columns; ++column)
        paintHeading({0, column + 1}, GetDigit(kColumnDigits, column));
    for (int row = 0; row < rows; ++row) {
        const std::wstring digit = GetDigit(kRowDigits, row);
        paintHeading({row + 1, 0}, digit.empty() ? digit : digit + L'0');
    }

    const RECT corner = geometry.GetCellRect({0, 0});
    return {corner.right, corner.bottom, area.right, area.bottom};
}

void UCharacterGrid::PaintChangedCells(HDC dc)
{
    const CellGeometry geometry = GetGeometry();
    if (geometry.IsEmpty())
        return;
    for (int row = 0, rows = GetRowCount(); row < rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const int index = GetCellIndex(row, column);
            if (index >= 0 && std::exchange(m_cells[index].NeedsPaint, false))
                PaintCell(dc, geometry.GetCellRect({row, column}), m_cells[index]);
        }
    }
}

void UCharacterGrid::PaintCell(HDC dc, const RECT& rect, const Cell& cell) const
{
    const COLORREF background = cell.Selected ? m_selectedBackground : m_background;
    PaintFramedBox(dc, rect, background, GetGridColor(), background);
    if (cell.Character != 0)
        PaintLabel(dc, rect, {&cell.Character, 1}, m_cellFont.Get(), cell.Selected ? m_selectedTextColor : m_textColor);
}
