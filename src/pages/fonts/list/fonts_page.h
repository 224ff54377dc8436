// The Fonts page: lists every font that the driver knows for the printer, and opens the dialogs that change them.
#pragma once

#include "core/page/prtpage.h"
#include "fonts/downloaded/font_download_host.h"
#include "foundation/string.h"
#include "pages/fonts/list/font_details.h"
#include "pages/fonts/list/font_display.h"
#include "platform/win32.h"
#include "toolkit/list_view.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Works on the owner's own font lists. Downloaded fonts are saved at once, the other lists by Apply.
class ppFonts : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void OnSetActive() override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Fonts.html"; }

private:
    // ---- fonts_page.cpp
    void InitMenus();
    void InitList();
    void ReadOfferedFeatures();
    void InvalidateList();
    void FillList();
    void ShowDetails();
    void SortByColumn(int subItem);
    void SaveExpansionFonts();
    void SaveViewSettings();
    // Stores the downloaded fonts, and says so when not all of them could be stored.
    void SaveDownloadedFonts();
    // Tells the user which lists, given by their IDS_LIST_ names, were not stored whole.
    void ReportUnsavedLists(const std::vector<int>& listNames);
    [[nodiscard]] std::vector<FontDisplay> GetSelectedRows() const;
    // Nothing unless exactly one row is selected.
    [[nodiscard]] std::optional<FontDisplay> GetOnlySelectedRow() const;

    // ---- fonts_page_rows.cpp
    void BuildRows();
    void LoadResidentFonts();
    void SortRows();
    [[nodiscard]] int CompareRows(const FontDisplay& a, const FontDisplay& b, FontColumn column) const;
    [[nodiscard]] FontColumnTexts GetColumnTexts(const ResidentFontInfo& font);
    [[nodiscard]] FontColumnTexts GetColumnTexts(const DownloadedFont& font);
    [[nodiscard]] FontColumnTexts GetColumnTexts(const DataFont_BarCode& font);
    [[nodiscard]] FontColumnTexts GetColumnTexts(const DataFont_RFID& font);
    [[nodiscard]] FontColumnTexts GetColumnTexts(const AliasFont& font);
    [[nodiscard]] FontColumnTexts GetColumnTexts(const OptionalFontInfo& font);
    [[nodiscard]] OString StripModelPrefix(const OString& name);
    [[nodiscard]] OString GetSymbologyName(const DataFont_BarCode& font) const;
    [[nodiscard]] OString GetRfidTagTypeName(uint32_t tagType);

    // ---- fonts_page_details.cpp
    [[nodiscard]] OString GetDetailsText(const FontDisplay& row);
    void Describe(FontDetails& details, const ResidentFontInfo& font);
    void Describe(FontDetails& details, const DownloadedFont& font);
    void Describe(FontDetails& details, const DataFont_BarCode& font);
    void Describe(FontDetails& details, const DataFont_RFID& font);
    void Describe(FontDetails& details, const AliasFont& font);
    void Describe(FontDetails& details, const OptionalFontInfo& font);
    void DescribeCodePage(FontDetails& details, const DataFont& font);
    [[nodiscard]] OString DescribeScreenFont(const OptionalFontInfo& font) const;

    // ---- fonts_page_menus.cpp
    void UpdateMenu(UMenu& menu);
    void UpdateNewItems(UMenu& menu);
    void UpdateSelectionItems(UMenu& menu);
    void UpdateViewItems(UMenu& menu);
    void UpdatePrinterItems(UMenu& menu);
    void ShowContextMenu();
    [[nodiscard]] bool CanModify(const FontDisplay& row) const;
    [[nodiscard]] bool CanAddPredefinedFont();
    // False when the command is not one that shows or hides a kind of font.
    bool ToggleView(int command);

    // ---- fonts_page_commands.cpp
    // False for an unknown command.
    bool RunCommand(int command, int code);
    void RunAction(int action);
    void ReadFontStatus();
    void DownloadAllFonts();
    void ReportDownloadFailure();
    void NewBarCodeFont();
    void NewRfidFont();
    void NewDownloadedFont();
    void NewAliasFont(AliasFontKind kind);
    void NewOptionalFont(const PageEntry& dialog);
    void ShowNewFont(FontRecord font, uint32_t kind);
    void ModifySelectedFont();
    // Each is true when the user accepted its dialog.
    bool Modify(ResidentFontInfo&) { return false; }
    bool Modify(DownloadedFont&) { return false; }
    bool Modify(DataFont_BarCode& font);
    bool Modify(DataFont_RFID& font);
    bool Modify(AliasFont& font);
    bool Modify(OptionalFontInfo& font);
    void DeleteSelectedFonts();
    bool DeleteRow(const FontDisplay& row);
    void DeleteDownloadedFont(DownloadedFont& font);

    // The menus outlive the buttons that show them.
    UMenu m_menu;
    UMenu m_contextMenu;
    UPopButton m_fontButton;
    UPopButton m_viewButton;
    UPopButton m_toolsButton;
    UEdit_Details m_details;
    UListView_Data<int> m_list;  // indices into m_rows

    bool m_rebuild = false;
    bool m_refreshDetails = false;
    bool m_runningCommand = false;

    bool m_downloadedFontsOffered = false;
    bool m_userDefinedFontsOffered = false;
    bool m_substitutionsOffered = false;
    bool m_optionalFontsEditable = false;
    FontDownloadOptions m_downloadOptions;
    std::optional<int> m_predefinedFontCapacity;

    std::vector<FontDisplay> m_rows;
    std::vector<ResidentFontInfo> m_residentFonts;
    std::vector<FontRecord> m_fontsToSelect;  // by the next rebuild that shows them; only ever compared

    uint32_t m_viewMask = FontKind::kAllButResident;
    FontColumn m_sortColumn = FontColumn::Name;
    bool m_sortReverse = false;
};
