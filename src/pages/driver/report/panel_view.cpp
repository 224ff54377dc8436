// Filling, formatting and scrolling the report's text.
#include "pages/driver/report/panel_view.h"

#include "toolkit/dialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shows a panel in three stages: MakeDisplayText strips the tags from the lines and notes where
// they stood, Display puts the bare text into the control, and FormatBetweenTags then formats the
// ranges between the noted positions. Selection and scrolling come last, since formatting moves
// the selection. GetViewState takes the same two values back out, so that a later Display can
// restore them.
constexpr int kPanelLeftMargin = 2;  // pixels
// Upper limit for ScrollTo, so that it ends even if the position keeps changing without reaching
// the target.
constexpr int kScrollAttempts = 11;

struct DisplayText {
    std::wstring Text;
    std::vector<int> BoldTags;  // positions as the control counts them
    std::vector<int> ItalicTags;
};

// Tag positions must match the control's count, not the string's. With "ab" on the first line and
// a tag at the start of the second, the string already holds 4 characters, less 1 for the line
// break, so the tag is noted at 3.
DisplayText MakeDisplayText(const OStringArray& lines)
{
    DisplayText display;
    for (int index = 0; index < lines.GetCount(); ++index) {
        if (index > 0)
            display.Text += L"\r\n";
        for (const LinePiece& piece : SplitPanelLine(lines[index].WideView())) {
            // The control counts each line break as one character.
            const int position = static_cast<int>(display.Text.size()) - index;
            using enum LinePiece::Kind;
            switch (piece.Is) {
            case Text:
            case Tab: display.Text += piece.Source; break;
            case BoldOn:
            // Opening and closing tags go into the same list; which one a position stands for
            // follows from its place in the list alone.
            case BoldOff: display.BoldTags.push_back(position); break;
            case ItalicOn:
            case ItalicOff: display.ItalicTags.push_back(position); break;
            }
        }
    }
    return display;
}

// CFE_BOLD, CFE_ITALIC or neither.
CHARFORMATW MakeEmphasis(DWORD effect)
{
    // Both effects are in the mask, so 0 takes both off, and setting one removes the other.
    return {.cbSize = sizeof(CHARFORMATW), .dwMask = CFM_BOLD | CFM_ITALIC, .dwEffects = effect};
}

}  // namespace

void PanelView::Display(const TextPanel& panel, const PanelViewState& view)
{
    const DisplayText display = MakeDisplayText(panel.Lines);

    // Hides the steps in between: without this the user would see the text being selected,
    // formatted and scrolled.
    Send(WM_SETREDRAW, FALSE);
    SetText(OString(display.Text));
    SetCharFormat(MakeEmphasis(0), SCF_ALL);  // new text takes on the look of what it replaces
    FormatBetweenTags(display.BoldTags, CFE_BOLD);
    FormatBetweenTags(display.ItalicTags, CFE_ITALIC);
    SetTabStops(panel.TabStops);
    SetLeftMargin(kPanelLeftMargin);
    UseDialogTypeface();

    // Has to follow the formatting, which uses the selection for its ranges. Scrolling comes after
    // it, because selecting may move the text itself.
    ExSetSel(view.Selection);
    if (view.ScrollPosition)
        ScrollTo(*view.ScrollPosition);
    Send(WM_SETREDRAW, TRUE);
    RedrawWindow(GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);  // the scroll bar too
}

PanelViewState PanelView::GetViewState() const
{
    return {ExGetSel(), GetScrollPosition()};
}

void PanelView::FormatBetweenTags(std::span<const int> tagPositions, DWORD effect)
{
    // Takes the positions in pairs: of 3, 8 and 12 it formats 3 to 8 and skips 12. Adding 1 to the
    // index, rather than taking 1 from the size, keeps an empty list from wrapping around.
    for (size_t first = 0; first + 1 < tagPositions.size(); first += 2) {
        SetSelection(tagPositions[first], tagPositions[first + 1]);
        SetCharFormat(MakeEmphasis(effect), SCF_SELECTION);
    }
}

void PanelView::UseDialogTypeface()
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(GetDialog()->GetHandle(), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    // A dialog that uses the system font may answer WM_GETFONT with null; the text then keeps its
    // typeface.
    if (!GetObjectW(font, sizeof description, &description))
        return;
    // Only the typeface is in the mask, so size, bold and italics stay as they are.
    CHARFORMATW format{.cbSize = sizeof format, .dwMask = CFM_FACE};
    std::ranges::copy(description.lfFaceName, format.szFaceName);
    SetCharFormat(format, SCF_ALL);
}

std::optional<int> PanelView::GetScrollPosition() const
{
    SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_POS};
    if (!GetScrollInfo(GetHandle(), SB_VERT, &bar))
        return std::nullopt;
    return bar.nPos;
}

// The control lays its text out bit by bit, so one request may not get all the way.
void PanelView::ScrollTo(int target)
{
    const SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_POS | SIF_TRACKPOS, .nPos = target, .nTrackPos = target};
    std::optional<int> previous;
    for (int attempt = 0; attempt < kScrollAttempts; ++attempt) {
        SetScrollInfo(GetHandle(), SB_VERT, &bar, TRUE);
        // The message carries just 16 bits of the position; the scroll bar set above holds the
        // whole target.
        Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, target));
        const std::optional<int> reached = GetScrollPosition();
        // Also stops when an attempt gets no further than the one before. For a target of 900,
        // reaching 400, 700 and 700 ends the loop at the third attempt.
        if (!reached || reached == target || reached == previous)
            return;
        previous = reached;
    }
}
