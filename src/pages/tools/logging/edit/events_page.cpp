// Keeps a list of check boxes and a log's events filter in step.
#include "pages/tools/logging/edit/events_page.h"

#include "core/page/context_menu.h"
#include "foundation/crc32.h"
#include "pages/tools/logging/edit/events_ids.h"
#include "pages/tools/logging/log_names.h"

#include <bit>

namespace {

struct EventChoice {
    unsigned TextId;
    uint32_t Bit;
};

constexpr EventChoice kEventChoices[] = {
    {IDS_LOG_EVENT_ALL, LogEvent::kAll},
    {IDS_LOG_EVENT_WARNINGS, LogEvent::kWarnings},
    {IDS_LOG_EVENT_ERRORS, LogEvent::kErrors},
    {IDS_LOG_EVENT_JOB_STARTED, LogEvent::kJobStarted},
    {IDS_LOG_EVENT_JOB_ENDED, LogEvent::kJobEnded},
    {IDS_LOG_EVENT_PAGE_STARTED, LogEvent::kPageStarted},
    {IDS_LOG_EVENT_PAGE_ENDED, LogEvent::kPageEnded},
};

// What comes along when the user ticks a kind of event. "All" includes the kinds that this page does not know.
uint32_t EventsImpliedBy(uint32_t bit)
{
    switch (bit) {
    case LogEvent::kAll: return UINT32_MAX;
    case LogEvent::kWarnings: return LogEvent::kErrors;
    default: return 0;
    }
}

}  // namespace

void ppLoggingEdit_EventSelect::Init()
{
    prtpage::Init();
    m_events.Attach(this, IDC_EVENTS);
    m_events.SetCheckBoxes();
    m_menu.Attach(GetLocale()->LoadMenu("*:TOOLS/LOGGING/EVENTS/CONTEXT"), true);
}

void ppLoggingEdit_EventSelect::UpdateControls(bool all)
{
    if (all) {
        m_events.DeleteAllItems();
        for (const auto& [textId, bit] : kEventChoices)
            m_events.AddItem(textId, bit);
        m_events.Send(LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE);
    }
    for (int row = 0; row < m_events.GetItemCount(); ++row)
        m_events.SetCheck(row, GetLog().EventsFilter & m_events.GetItemData(row));
}

CommandResult ppLoggingEdit_EventSelect::OnCommand(int id, int, LPARAM)
{
    if (id != IDM_CHECK_ALL_EVENTS && id != IDM_CLEAR_ALL_EVENTS)
        return kNotHandled;
    // Each box that changes comes back through OnItemChanged, as if the user had clicked it.
    for (int row = 0; row < m_events.GetItemCount(); ++row)
        m_events.SetCheck(row, id == IDM_CHECK_ALL_EVENTS);
    return kNoRefresh;
}

CommandResult ppLoggingEdit_EventSelect::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id != IDC_EVENTS)
        return kNotHandled;
    switch (code) {
    case LVN_ITEMCHANGED: return OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
    case NM_RCLICK: return ShowMenu();
    default: return kNotHandled;
    }
}

CommandResult ppLoggingEdit_EventSelect::OnItemChanged(const NMLISTVIEW& change)
{
    const bool boxChanged =
        change.uChanged == LVIF_STATE && ((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK);
    if (IsRefreshing() || !boxChanged)
        return kNotHandled;

    uint32_t filter = GetCheckedEvents();
    if (m_events.GetCheck(change.iItem))
        filter |= EventsImpliedBy(m_events.GetItemData(change.iItem));
    GetLog().EventsFilter = filter;
    return kHandled;
}

CommandResult ppLoggingEdit_EventSelect::ShowMenu()
{
    const int checked = std::popcount(GetCheckedEvents());
    m_menu.EnableItem(IDM_CHECK_ALL_EVENTS, checked < m_events.GetItemCount());
    m_menu.EnableItem(IDM_CLEAR_ALL_EVENTS, checked > 0);
    if (const UMenu* menu = m_menu.GetSubMenu(0))
        ShowContextMenu(*menu, GetHandle());
    return kNoRefresh;
}

uint32_t ppLoggingEdit_EventSelect::GetCheckedEvents() const
{
    uint32_t events = 0;
    for (int row = 0; row < m_events.GetItemCount(); ++row) {
        if (m_events.GetCheck(row))
            events |= m_events.GetItemData(row);
    }
    return events;
}

void ppLoggingEdit_EventSelect::Apply()
{
    prtpage::Apply();
    SaveLog(*this, GetLog());
}

uint32_t ppLoggingEdit_EventSelect::GetStateChecksum()
{
    return Crc32(AsBytes(GetLog().EventsFilter));
}
