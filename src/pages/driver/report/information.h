// The base of a report dialog: a tab for each panel, and commands that save the report and build it again.
#pragma once

#include "core/page/prtpage.h"
#include "pages/driver/report/panel_view.h"
#include "pages/driver/report/text_panel.h"
#include "toolkit/control.h"
#include "toolkit/locale_string.h"

#include <vector>

class ppInformation : public prtpage {
public:
    // These write into the last panel, so one must have been added.
    void AddHeading(const ULocaleString& text);
    void AddLine(const ULocaleString& text);
    void AddLabelValue(const ULocaleString& label, const ULocaleString& value);
    // The same, but no line for an empty value.
    void AddLabelValueIfAny(const ULocaleString& label, const OString& value);

protected:
    // Clears the panels, sets the title and adds the panels anew. False, for no report, ends the dialog.
    [[nodiscard]] virtual bool BuildReport() { return false; }

    void SetTitle(const ULocaleString& title) const;
    void ClearPanels() { m_panels.clear(); }
    void AddPanel(const ULocaleString& title);
    // Where the values of the last panel start.
    void SetTabStop(int points);

    void Init() override;

private:
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    CommandResult OnNotify(int id, UINT code, NMHDR&) override;
    void OnDestroy() override { ClearPanels(); }

    // False when the dialog has ended instead.
    bool BuildAndShow();
    void SwitchPanel();
    void ShowPanel(const PanelViewState& view);
    void UpdateLayout();
    void FillTabs();
    void PlaceText();
    [[nodiscard]] bool HasCurrentPanel() const { return m_current < m_panels.size(); }

    void SaveReport();

    UControl m_tabs;
    PanelView m_text;
    std::vector<TextPanel> m_panels;
    size_t m_current = 0;
    bool m_layoutNeeded = false;
};
