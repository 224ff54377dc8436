// The page on which the user ticks the kinds of event that an event log records.
#pragma once

#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/list_view.h"
#include "toolkit/menu.h"

#include <cstdint>

class ppLoggingEdit_EventSelect : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;

private:
    CommandResult OnItemChanged(const NMLISTVIEW& change);
    CommandResult ShowMenu();
    [[nodiscard]] uint32_t GetCheckedEvents() const;

    UListView_Data<uint32_t> m_events;  // a row's data is its LogEvent bit
    UMenu m_menu;
};
