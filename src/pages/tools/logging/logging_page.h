// The first page of the logging sheet: the printer's job logs, and the commands that make and change them.
#pragma once

#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/list_view.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

// Every command stores its result at once; the sheet's OK only keeps the column widths.
class ppLogging_Logging : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override { return 0; }

private:
    void FillList();
    void UpdateLogMenu();
    [[nodiscard]] bool CanExplore(const LogDefinition& log) const;
    // Empty without a selection.
    [[nodiscard]] OString GetSelectedName() const;

    // Does nothing without a selection.
    CommandResult RunOnSelectedLog(void (ppLogging_Logging::*command)(LogDefinition&));
    void EditLog(LogDefinition& log);
    void DeleteLog(LogDefinition& log);
    void RenameLog(LogDefinition& log);
    void ExploreLog(LogDefinition& log);
    CommandResult CreateLog();
    CommandResult AddLegacyLog();

    UMenu m_logMenu;
    UMenu m_toolsMenu;
    UPopButton m_logButton;
    UPopButton m_toolsButton;
    UListView_Data<int> m_list;  // a row's data is its index in m_names
    OStringArray m_names;
};
