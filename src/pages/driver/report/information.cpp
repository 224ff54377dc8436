// Building a report and showing its panels.
#include "pages/driver/report/information.h"

#include "pages/driver/report/information_ids.h"

namespace {

// Keeps a list of text panels and shows one at a time in a single text control below the tabs.
// BuildAndShow drives this in a fixed order: build the report, bring m_current into range, lay out
// the tabs if needed, display the current panel. A tab's index is also its panel's index in
// m_panels, and m_current is that shared number. While another panel is shown, a panel's selection
// and scroll position wait in its own View.
constexpr int kTextInset = 6;  // pixels between the tab control's display area and the text

}  // namespace

void ppInformation::SetTitle(const ULocaleString& title) const
{
    SetWindowTextW(GetHandle(), title.Resolve(this).WideStr());
}

void ppInformation::AddPanel(const ULocaleString& title)
{
    m_panels.push_back({.Title = title.Resolve(this)});
    // Only marks the layout as out of date; the tabs are filled once, in UpdateLayout, after the
    // whole report is built.
    if (!m_panels.back().Title.IsEmpty())
        m_layoutNeeded = true;
}

void ppInformation::SetTabStop(int points)
{
    // Replaces the panel's whole list of stops with this one. A panel must exist already.
    m_panels.back().TabStops = {points};
}

void ppInformation::AddHeading(const ULocaleString& text)
{
    m_panels.back().AddHeading(text.Resolve(this));
}

void ppInformation::AddLine(const ULocaleString& text)
{
    m_panels.back().Lines.Add(text.Resolve(this));
}

void ppInformation::AddLabelValue(const ULocaleString& label, const ULocaleString& value)
{
    m_panels.back().AddLabelValue(label.Resolve(this), value.Resolve(this));
}

void ppInformation::AddLabelValueIfAny(const ULocaleString& label, const OString& value)
{
    if (!value.IsEmpty())
        AddLabelValue(label, value);
}

void ppInformation::Init()
{
    prtpage::Init();
    m_tabs.Attach(this, IDC_REPORT_TABS);
    m_text.Attach(this, IDC_REPORT_TEXT);
    m_text.SetSelectOnEntry(false);
    // Makes the first build place the text control even if no panel has a title.
    m_layoutNeeded = true;
}

void ppInformation::UpdateControls(bool all)
{
    // The window is shown only after a successful build, since a failed one has already ended the
    // dialog.
    if (all && BuildAndShow())
        ShowWindow(GetHandle(), SW_SHOW);
}

CommandResult ppInformation::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDC_SAVE_REPORT: SaveReport(); return kHandled;
    case IDC_REBUILD_REPORT: BuildAndShow(); return kHandled;
    default: return kNotHandled;
    }
}

CommandResult ppInformation::OnNotify(int id, UINT code, NMHDR&)
{
    if (id != IDC_REPORT_TABS || code != TCN_SELCHANGE)
        return kNotHandled;
    SwitchPanel();
    return kHandled;
}

bool ppInformation::BuildAndShow()
{
    if (!BuildReport()) {
        EndDialog(IDCANCEL);
        return false;
    }
    // A rebuilt report keeps the chosen tab if it still exists. With m_current at 5 and only 4
    // panels left, the first one is shown.
    if (!HasCurrentPanel())
        m_current = 0;
    UpdateLayout();
    // Starts from an empty view, because positions in the old text mean nothing in the new one.
    ShowPanel({});
    return true;
}

void ppInformation::SwitchPanel()
{
    // With no tab selected the control answers -1, which becomes a huge size_t and fails the range
    // check below.
    const auto chosen = static_cast<size_t>(m_tabs.Send(TCM_GETCURSEL));
    if (!HasCurrentPanel() || chosen >= m_panels.size())
        return;
    // Must happen before m_current changes: the control still shows the old panel's text.
    m_panels[m_current].View = m_text.GetViewState();
    m_current = chosen;
    ShowPanel(m_panels[m_current].View);
}

void ppInformation::ShowPanel(const PanelViewState& view)
{
    if (HasCurrentPanel())
        m_text.Display(m_panels[m_current], view);
}

void ppInformation::UpdateLayout()
{
    if (!m_layoutNeeded)
        return;
    // Tabs first, because the display area that PlaceText asks for can depend on how many rows
    // they take.
    FillTabs();
    PlaceText();
    m_layoutNeeded = false;
}

void ppInformation::FillTabs()
{
    m_tabs.Send(TCM_DELETEALLITEMS);
    for (size_t index = 0; index < m_panels.size(); ++index) {
        const TCITEMW item{.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(m_panels[index].Title.WideStr())};
        m_tabs.Send(TCM_INSERTITEMW, index, &item);
    }
    // This message sends no TCN_SELCHANGE, so SwitchPanel does not run while the tabs are being
    // filled.
    m_tabs.Send(TCM_SETCURSEL, m_current);
}

// The text goes on top of the tab control, which would otherwise paint over it.
void ppInformation::PlaceText()
{
    RECT area{};
    GetWindowRect(m_tabs.GetHandle(), &area);
    // Turns screen coordinates into the dialog's own, which SetWindowPos expects for a child; the
    // rectangle counts as two points.
    MapWindowPoints(HWND_DESKTOP, GetHandle(), reinterpret_cast<POINT*>(&area), 2);
    // FALSE asks for the display area that belongs to a given window rectangle, not the other way
    // round.
    m_tabs.Send(TCM_ADJUSTRECT, FALSE, &area);
    InflateRect(&area, -kTextInset, -kTextInset);
    SetWindowPos(m_text.GetHandle(), HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOACTIVATE);
}
