// The page that exports, imports and resets the sections of a printer's settings that the user ticks.
#pragma once

#include "core/page/prtpage.h"
#include "core/settings_document.h"
#include "fonts/datafonts/data_font_list.h"
#include "stock/preset_list.h"
#include "stock/stock_list.h"
#include "toolkit/list_view.h"
#include "toolkit/menu.h"

#include <cstdint>
#include <vector>

// Cancel gives the owner back its stocks, presets and data fonts. What an import or a reset has stored stays stored.
class ppAdministration : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    void Reset() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Advanced_Administration.html"; }

private:
    void TakeSnapshots();

    void FillSectionList();
    void LoadFilter();
    // These deal in SettingsSection bits.
    [[nodiscard]] uint32_t GetListedSections() const;
    [[nodiscard]] uint32_t GetCheckedSections() const;
    void CheckSections(uint32_t sections);
    CommandResult OnSectionChanged(const NMLISTVIEW& change);
    CommandResult ShowSectionMenu();

    void ExportSettings();
    void ImportSettings();
    void ResetSettings();
    void ShowSummary(const std::vector<SettingsDocumentCounts>& files, unsigned captionId) const;
    // Names the sections that an import read but could not store, if there are any.
    void ShowNotStored(const std::vector<SettingsDocumentCounts>& files) const;
    void ReloadImportedPages(const std::vector<SettingsDocumentCounts>& files) const;

    UListView_Data<uint32_t> m_sectionList;
    UMenu m_contextMenu;
    uint32_t m_filter = SettingsSection::kAll;

    // The owner's lists as of Init or the last Apply
    StockList m_savedStocks;
    PresetList m_savedPresets;
    DataFontList m_savedDataFonts;
};
