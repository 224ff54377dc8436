// Selecting, painting and notifying in the character grid.
#include "toolkit/character_grid.h"

#include "common/picture.h"
#include "foundation/geometry.h"
#include "toolkit/test_dialog.h"

#include <numeric>

namespace {

// Drives a character grid with sent mouse messages and checks the selection, the pixels and the
// notifications that follow. The fixture sizes the window so that a character code maps to a pixel
// by plain arithmetic, and the mouse and colour helpers share that mapping. Characters equal their
// cell codes here, so the selected cells can be read back as a string. The notification handler is
// installed last in the constructor, and a test that wants reports sets a notify mask first.
class CharacterGrid : public DialogTest {
protected:
    // With headings, 17 by 15 cells of 20 pixels.
    static constexpr int kCellSize = 20;

    CharacterGrid()
    {
        SetWindowPos(m_grid.GetHandle(), nullptr, 0, 0, 17 * kCellSize, 15 * kCellSize, SWP_NOMOVE | SWP_NOZORDER);
        std::vector<wchar_t> characters(256);
        std::iota(characters.begin(), characters.end(), 0);
        m_grid.SetCharacters(characters);
        Repaint();
        // The cast relies on the NMHDR being the first member of the larger notification
        // structure.
        m_onNotify = [this](const NMHDR& header) {
            m_reports.push_back(reinterpret_cast<const UCharacterGridNotify&>(header));
        };
    }

    // Two pixels inside the cell's top left corner. 'A' is 65, so column 1 and row 4 give (42,
    // 62): the heading column adds a cell, while the two rows below 0x20, less the heading row,
    // take one off.
    static OPoint CornerOf(int code) { return {(code % 16 + 1) * kCellSize + 2, (code / 16 - 1) * kCellSize + 2}; }

    void Mouse(UINT message, int code, unsigned keys = 0)
    {
        m_grid.Send(message, keys, MAKELPARAM(CornerOf(code).x, CornerOf(code).y));
    }

    void Click(int code, unsigned keys = 0)
    {
        Mouse(WM_LBUTTONDOWN, code, keys | MK_LBUTTON);
        Mouse(WM_LBUTTONUP, code, keys);
    }

    void Repaint() { RedrawWindow(m_grid.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    COLORREF ColorOf(int code) { return CaptureWindow(m_grid.GetHandle()).At(CornerOf(code).x, CornerOf(code).y); }

    std::string Selection()
    {
        std::string selected;
        for (int code = 0; const bool state : m_grid.GetSelectedStates()) {
            if (state)
                selected += static_cast<char>(code);
            ++code;
        }
        return selected;
    }

    Attached<UCharacterGrid> m_grid{this, IDC_GRID};
    std::vector<UCharacterGridNotify> m_reports;
};

TEST_F(CharacterGrid, SelectsRangesLikeAList)
{
    Click('x');
    Click('A');
    EXPECT_EQ(Selection(), "A");
    Click('C', MK_SHIFT);
    EXPECT_EQ(Selection(), "ABC");
    Click('B', MK_CONTROL);
    EXPECT_EQ(Selection(), "AC");
    // A selected cell has a black background and an unselected one a white one.
    EXPECT_EQ(ColorOf('A'), RGB(0, 0, 0));
    EXPECT_EQ(ColorOf('B'), RGB(255, 255, 255));
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(CharacterGrid, TogglesACellAndDragsItsStateAlong)
{
    m_grid.SetSelectionMode(UCharacterGrid::SelectionMode::Toggle);
    Click('x');
    Mouse(WM_LBUTTONDOWN, 'M', MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 'R', MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 'N', MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 'N');
    // The button went up at 'N', so this move must not extend the drag, even though its key state
    // still claims a held button. The earlier move back from 'R' to 'N' does not undo the cells
    // already passed.
    Mouse(WM_MOUSEMOVE, 'Z', MK_LBUTTON);
    EXPECT_EQ(Selection(), "MNOPQRx");
    Click('Q');
    // Shift applies the state left by the last click. 'Q' was just switched off, so 'O' to 'Q' go
    // off too.
    Click('O', MK_SHIFT);
    EXPECT_EQ(Selection(), "MNRx");
}

TEST_F(CharacterGrid, ReportsClicksThatSelectNothing)
{
    m_grid.SetReadOnly(true);
    m_grid.SetNotifyMask(UCharacterGrid::kReportLeftUp | UCharacterGrid::kReportRightButton);
    // Read-only blocks the mouse, not this call, which gives the right click a selected cell to
    // report.
    m_grid.SetCellSelected('K', true);
    Click('A');
    Mouse(WM_RBUTTONDOWN, 'K', MK_RBUTTON);
    // The point (3, 3) lies in the corner between the headings, so the report carries 0xFFFF and
    // -1 for row and column.
    m_grid.Send(WM_RBUTTONUP, 0, MAKELPARAM(3, 3));
    Repaint();
    EXPECT_EQ(Selection(), "K");

    using Report = std::tuple<UINT, int, int, int, int>;
    std::vector<Report> reports;
    for (const UCharacterGridNotify& report : m_reports)
        reports.emplace_back(report.Header.code, report.Character, report.Selected, report.Row, report.Column);
    EXPECT_EQ(reports, (std::vector<Report>{
                           {0x1403, 'A', 0, 2, 1},
                           {0x1404, 'K', 1, 2, 11},
                           {0x1405, 0xFFFF, 0, -1, -1},
                           {0x1407, 0, 0, -1, -1},
                       }));
}

TEST_F(CharacterGrid, HasNoCellAtANegativeOrExcessivePosition)
{
    EXPECT_EQ(m_grid.GetCellIndex(0, 0), 0x20);
    EXPECT_EQ(m_grid.GetCellIndex(13, 15), 0xFF);
    EXPECT_EQ(m_grid.GetCellIndex(14, 0), -1);
    EXPECT_EQ(m_grid.GetCellIndex(-1, -1), -1);

    const Picture before = CaptureWindow(m_grid.GetHandle());
    // Without a column check, row 1 and column -1 would address 0x20 + 16 - 1 = 0x2F, a cell that
    // exists. The unchanged picture shows that it was left alone.
    m_grid.SetCellChar(1, -1, L'W');
    Repaint();
    EXPECT_TRUE(CaptureWindow(m_grid.GetHandle()) == before);
    m_grid.SetCellChar(1, 1, L'W');
    Repaint();
    EXPECT_FALSE(CaptureWindow(m_grid.GetHandle()) == before);
}

TEST_F(CharacterGrid, ShowsALastCellThatStartsARow)
{
    const LONG height = m_grid.GetIdealSize().cy;
    // 0x20 to 0xF0 is 209 cells, 13 full rows and one cell over. The row count must round up to
    // 14, which keeps the ideal height as it was.
    m_grid.SetCellRange(0x20, 0xF0);
    Repaint();
    Click(0xF0);
    EXPECT_EQ(Selection(), "\xF0");
    EXPECT_EQ(m_grid.GetIdealSize().cy, height);
    m_grid.SetShowHeadings(false);
    EXPECT_EQ(m_grid.GetIdealSize().cy, height / 15 * 14);
}

TEST_F(CharacterGrid, DoesNothingWithoutRowsOrColumns)
{
    // Zero columns must not become a divisor, and a last cell of 0x1F, just before the first,
    // makes an empty range.
    for (const auto& [columns, last, headings] : {std::tuple{0, 0xFF, true}, {0, 0xFF, false}, {16, 0x1F, false}}) {
        m_grid.SetColumnCount(columns);
        m_grid.SetCellRange(0x20, last);
        m_grid.SetShowHeadings(headings);
        Repaint();
        Click('A');
        EXPECT_EQ(Selection(), "");
        EXPECT_EQ(m_grid.GetIdealSize().cy, 0);
    }
}

}  // namespace
